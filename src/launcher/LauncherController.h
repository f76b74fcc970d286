#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desk/TransitionController.h"
#include "launcher/Launcher.h"

namespace orvanta {

class ScreenIndicator;

// The paged launcher. It makes a Launcher for every 16 positions from its template "LauncherBlock", turns
// between them, and keeps the icons' positions while they are moved.
class LauncherController : public HomeWidget, private ITransitionTarget {
 public:
  static ClassRecord Record();

  float Width = 480;
  float Height = 800;
  std::string Transition = "Slide.Horz";
  // The first and the last page are neighbours.
  bool Circular = true;
  // The name of a ScreenIndicator on its page.
  std::string Indicator;

  // From 1.
  int CurrentLauncherIndex = 1;
  Launcher::LauncherMode Mode = Launcher::MODE_NORMAL;

  void OnCreate() override;
  void Initialize();

  // ---- Pages
  int LauncherCount() const { return pages_.size(); }
  // Nothing outside the range.
  Ref<Launcher> GetLauncherByIndex(int index) const;
  // The positions of a page, and the page of a position.
  static Launcher::Range GetItemRange(int index);
  Ref<Launcher> GetOwnerLauncher(int position) const;
  // Shifts the pages, until they are next put in their places.
  void MoveLauncherController(float dx, float dy);
  void SetCurrentLauncherIndex(int index);
  // Without animation.
  void MoveToLauncher(int index);
  void MovePrevious();
  void MoveNext();
  // Ends a page move at once, on the page that it was heading for.
  void EndTransitionMode();

  // ---- Modes and positions (LauncherControllerPositions.cpp)
  void SetMode(Launcher::LauncherMode mode);
  // Stores the positions and returns to the normal mode.
  void LeaveEditMode();
  // Packs the pages, stores every position and shows the result.
  void RearrangeItemIndexs();
  void EnableIconMove();
  void MoveItem(const LayerRef& item, int position);
  // The icon was dropped.
  void DisableIconMove();

 private:
  void Subscribe();
  bool SetupLauncherController();
  Ref<Launcher> FindTemplate();
  int EvaluateLauncherCount() const;
  Ref<Launcher> AddLauncher();
  // The app list does not know of the moves made since it was built, so these get no icons from it.
  void AddEmptyLaunchers(int count);
  void DeleteLastLauncher();
  void UpdateLauncherPositions();
  Ref<ScreenIndicator> FindIndicator() const;
  void SetupIndicator();
  // After pages were added or deleted.
  void UpdatePages();

  void OnPress(float x, float y);
  void OnDrag(float x, float y);
  void OnRelease();
  void OnUpdate(float frameTime);

  int GetSheetCount() const override { return LauncherCount(); }
  LayerRef GetSheet(int index) const override { return GetLauncherByIndex(index); }
  int GetCurrentSheetIndex() const override { return CurrentLauncherIndex; }
  void SetCurrentSheetIndex(int index) override;
  void AttachSheet(const LayerRef& sheet) override;
  void DetachSheet(const LayerRef& sheet) override { RemoveLayer(sheet); }
  void OnTransitionStart() override { NotifyLauncherMoveStart(); }
  void OnTransitionMove(float x, float y) override { NotifyLauncherMove(x, y); }
  void OnTransitionEnd() override;
  bool IsCircular() const override { return Circular; }
  Vec2 GetSheetSize() const override { return {Width, Height}; }

  void NotifyLauncherMoveStart();
  void NotifyLauncherMove(float x, float y);
  void NotifyLauncherMoveEnd();

  bool IsInPositionOrder() const;
  void ComeToRest();
  void BuildAppListTable();
  void ApplyChangesToDB();
  void ApplyChangesToUI();

  void HandleBeforeUpdateAppList();
  void HandleUpdatePackageList();
  void HandlePackageChanged();
  void RestoreOldMode();
  void HandleSettingChanged(int signal);
  void HandleLauncherOptionMenuClick(int command);
  void HandleKeyDown(int key);
  void HandleUpdateMissedBadge();

  bool initialized_ = false;
  Ref<Launcher> template_;
  // In order. During a move, up to three of them are in the transition's slots and no children.
  std::vector<Ref<Launcher>> pages_;
  std::optional<TransitionController> transition_;
  LauncherPositions appListTable_;
  // The mode to return to once the app list has been rebuilt.
  std::optional<Launcher::LauncherMode> oldMode_;
  bool iconMoving_ = false;
};

}  // namespace orvanta
