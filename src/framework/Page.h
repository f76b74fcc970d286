#pragma once

#include <string>

#include "framework/Widget.h"

namespace orvanta {

// The class of every page: it follows the display's state with its master page and size.
class Page : public Widget {
 public:
  static ClassRecord Record();

  std::string State = "PORTRAIT";
  std::string PrevState = "NONE";
  std::string PortraitMaster = "NONE";
  std::string LandscapeMaster = "NONE";
  std::string DualMaster = "NONE";

  void OnCreate() override { UpdateMasterPage(); }

  const std::string& GetState() const { return State; }
  void SetState(std::string state) { State = std::move(state); }
  const std::string& GetPrevState() const { return PrevState; }
  void SetPrevState(std::string state) { PrevState = std::move(state); }

  void UpdateMasterPage();
  void EnterAnim() { PlayMenuAnimation(true); }
  void ExitAnim() { PlayMenuAnimation(false); }

 private:
  void OnShow();
  void OnDisplayPortrait() { ChangeState("PORTRAIT"); }
  void OnDisplayLandscape() { ChangeState("LANDSCAPE"); }
  void OnDisplayDual() { ChangeState("DUAL"); }

  void ChangeState(std::string state);
  void ApplyState(const std::string& master, Vec2 size);
  void PlayMenuAnimation(bool reverse);
};

}  // namespace orvanta
