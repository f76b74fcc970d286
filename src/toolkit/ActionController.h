#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/Widget.h"
#include "toolkit/ActionGesture.h"
#include "toolkit/ActionRule.h"

namespace orvanta {

// An invisible control whose rules play the page's animations and sounds on gestures, on the page's showing
// and on what happens in the home. It hooks the page and the layers that the rules name at its first show.
class ActionController : public Widget {
 public:
  static ClassRecord Record();

  float Width = 60;
  float Height = 60;
  // The rules (toolkit/ActionRule.h). They are fixed from the first show on.
  std::string Actions;

  void OnCreate() override;
  void OnPropertyUpdate(std::string_view name) override;

  // Runs every rule that matches; none before the first show.
  void DoAction(std::string_view targetName, std::string_view eventName, std::string_view arg1 = {});

  void HandleUpdateMissedBadge(int id);
  void HandleScreenMove();
  void HandleScreenMoveStart(const LayerRef& sender, int deskIndex);
  void HandleScreenMoveEnd(const LayerRef& sender, int deskIndex);

 private:
  struct Hook;
  struct PageHook;
  struct TouchHook;

  void ShowDummyTexture();
  void OnShow();
  void OnPageLoad() { RaiseForCurrentPage(ACTION_EVENT_PAGE_LOAD); }
  void OnPageShow() { RaiseForCurrentPage(ACTION_EVENT_PAGE_SHOW); }
  void OnSMSMessage() { DoAction(GetName(), ACTION_EVENT_SMS); }
  void HookEvents();
  // Takes the page and registers the rules' sounds with the host.
  void Init(const PageRef& ownerPage);
  void RaiseForCurrentPage(std::string_view eventName);

  AnimationRef FindAnimation(const std::string& name) const;
  // False when the rule's animation does not start now; its sound then stays silent.
  bool Play_Animation(const ActionRule& rule);
  void ApplyStopRule(const std::string& started);
  void PlayFollowUp(const std::string& ended);

  void Play_Sound(const ActionRule& rule);
  void Play_Sound_By_Path(const std::string& sound);

  std::vector<ActionRule> action_event_table;
  PageRef page;
  ActionGesture gesture_;
  int current_desk_index = -1;
};

}  // namespace orvanta
