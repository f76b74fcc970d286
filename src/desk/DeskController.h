#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desk/Desk.h"
#include "desk/TransitionController.h"

namespace orvanta {

// Holds the desks of the home: builds them from the options, pages between them, and hands them the home's
// events. HomeOf(layer).deskController.As<DeskController>() finds it.
class DeskController : public HomeWidget, public IDeskController, public ITransitionTarget {
 public:
  enum TransitionMode { TRANS_MODE_NORMAL, TRANS_MODE_EDIT };

  static ClassRecord Record();

  float Width = 480;
  float Height = 800;
  int DeskCount = 3;
  int DefaultDesk = 1;
  std::string Transition = "Slide.Horz";
  // The name of a ScreenIndicator in the controller's page.
  std::string Indicator;

  int CurrentDeskIndex = 1;
  // While it is set, the finger does not move the desks.
  bool PreventTransition = false;

  void OnCreate() override;

  // ---- For a custom desk's scene
  // Counts only while the controller loads that scene. The controller keeps the delegate as long as the desk.
  void RegisterCurrentDeskDelegate(std::shared_ptr<IDeskDelegate> deskDelegate);
  // A desk with the items of that number, in no parent; nothing when the screen has no template.
  Ref<Desk> GetCopyOfDeskTemplate(const SceneRef& scene, int deskIndex);

  // A Desk, or the inline layer of a custom desk; nothing for a number without a desk.
  LayerRef GetDeskByIndex(int deskIndex) const;

  // ---- Paging (DeskPaging.cpp)
  void SetTransitionMode(TransitionMode mode) { transitionMode_ = mode; }
  void MovePrevious() { MoveAnimated(&TransitionController::MovePrevious); }
  void MoveNext() { MoveAnimated(&TransitionController::MoveNext); }
  // Without animation.
  void MoveToDesk(int deskIndex);

  // ---- IDeskController
  void ShowDesks() override { SetDesksVisible(true); }
  void HideDesks() override { SetDesksVisible(false); }
  bool ExistsOrvantaWidget(const std::string& widgetID, const LayerRef& carried) override;

  // ---- ITransitionTarget
  int GetSheetCount() const override { return DeskCount; }
  LayerRef GetSheet(int index) const override { return GetDeskByIndex(index); }
  int GetCurrentSheetIndex() const override { return CurrentDeskIndex; }
  void SetCurrentSheetIndex(int index) override;
  void AttachSheet(const LayerRef& sheet) override { rootLayer_.AddLayer(sheet); }
  void DetachSheet(const LayerRef& sheet) override { rootLayer_.RemoveLayer(sheet); }
  bool CanBounce(SheetEnd end) const override;
  void OnTransitionStart() override;
  void OnTransitionEnd() override;
  void OnTransitionMove(float x, float y) override;
  bool LendsSheets() const override { return !Is3DRoom(); }

 private:
  static constexpr int TIMER_ID_INIT = 5012;
  static constexpr int TIMER_ID_DRAGGING_IN_EDGE = 5014;
  static constexpr int INDICATOR_SHOW = 1;
  static constexpr int INDICATOR_IN_TRANSITION = 2;

  struct DeskEntry {
    LayerRef layer;
    // Of a custom desk, once its scene has registered one.
    std::shared_ptr<IDeskDelegate> delegate;
  };
  enum class Edge { kLeft, kRight };
  enum Reset { RESET_DESK_CONTROLLER = 1, RESET_TRANSITION };

  // Set-up and options (DeskController.cpp)
  void OnUpdate(float frameTime);
  void OnTimer(int timerID);
  void Initialize();
  void WaitForHome();
  void SetupDeskController();
  void AdoptSubLayers();
  void PrepareDeskTemplate();
  // Answers what the changes call for, in order.
  std::vector<Reset> UpdatePropertiesFromOption();
  std::string FindCustomDeskFile(int deskIndex) const;
  Ref<Desk> CopyDeskTemplate(const SceneRef& scene, int deskIndex) const;
  void CreateDesk(int deskIndex);
  void CreateCustomDesk(const std::string& customPath);
  std::vector<Ref<Desk>> GetNormalDesks() const;
  void DeleteAllDesks();
  void SetupTransition();
  void HandleSettingChanged(int signal);
  void ApplyScreenOptions();
  void ApplyWallpaperChange();

  // Handing events on (DeskRouting.cpp)
  void LinkHomeApplicationEventHandlers();
  static bool IsCustomDesk(const LayerRef& desk) { return desk && !desk.As<Desk>(); }
  IDeskDelegate* FindDelegate(int deskIndex) const;
  bool StoresOrvantaWidget(const std::string& widgetID, const std::string& exceptItemID) const;
  void ExecuteMethodToAllDesk(const std::function<void(IDeskDelegate&)>& method) const;
  // Answers false, 0 or nothing when there is no desk to ask.
  template <class Result, class... Parameters, class... Args>
  Result ExecuteFunctionToDesk(Result (IDeskDelegate::*operation)(Parameters...), int deskIndex,
                               const Args&... args) const;
  void HandleHomeItemBeginDrag(const LayerRef& source, const LayerRef& item, float x, float y);
  void HandleHomeItemEndDrag(const LayerRef& source, const LayerRef& item, float x, float y);
  void HandleScreenMove(const LayerRef& sender, bool isVertical, float currentPos, float total,
                        int deskCount);

  // DeskPaging.cpp
  TransitionController* GetTransitionController() const;
  bool IsMoving() const;
  // After the transition's end animation, when it has one.
  void FinishMove();
  // For when the desks or the transition are about to change under the move.
  void FinishMoveAtOnce();
  void MoveAnimated(void (TransitionController::*move)());
  void SetCurrentDeskIndex(int newIndex);
  void UpdateDeskPositions();
  void NotifyScreenMoveStart();
  void NotifyScreenMove(Vec2 offset);
  void NotifyScreenMoveEnd();
  Vec2 GetTouchEventArguments(float x, float y) const;
  void OnPress(float x, float y);
  void OnDrag(float x, float y);
  void OnRelease(float x, float y);
  void OnCancelTouch();
  void OnLongPress(float x, float y);
  void OnAnimationEnd(const std::string& name);
  void OnShow();
  LayerRef FindIndicator() const;
  void SetupIndicator();
  void FixIndicatorWidget();
  void UpdateIndicatorVisibility();
  void SetDesksVisible(bool visible);
  void HandleKeyDown(int key);
  void HandleMultiTouchDown(float x1, float y1, float x2, float y2);
  void HandleMultiTouchMove(float x1, float y1, float x2, float y2);
  void HandleMultiTouchUp() { PreventTransition = false; }

  // Paging at the edges while an item is dragged (DeskEdges.cpp)
  void SetupEdge(const LayerRef& layer, Edge edge);
  void ShowEdges();
  void HideEdges();
  void HandleEdgeOnDragOver(Edge edge, const DragEventArgs& args);
  void HandleEdgeOnDragLeave();
  bool HandleEdgeOnDragDrop(const LayerRef& layer, DragEventArgs& args);
  void StartCountInEdge();
  void EndCountInEdge() { KillTimer(TIMER_ID_DRAGGING_IN_EDGE); }
  void CountInEdge();

  // What the theme's template changes (DeskTemplates.cpp)
  bool Is3DRoom() const { return Home().currentTemplate == TEMPLATE_3DROOM; }
  bool IsRoom() const { return Is3DRoom() || Home().currentTemplate == TEMPLATE_2DROOM; }
  bool IsFolderHome() const { return Home().currentTemplate == TEMPLATE_FOLDER_HOME; }
  int GetRoomDeskCount() const;
  int GetFolderDeskIndex() const { return useTextHome_ ? 2 : 1; }
  void FitDesksToRoom() const;
  void ApplyIconLayout() const;
  void AttachDesksToWallpaper() const;
  void Ext_Initialize();
  void Ext_HandleScreenMove(float currentPos);
  void FadeUnderlay(float currentPos);
  void FadeIndicator(bool visible);
  bool CanDesksHiding() const;

  bool initialized_ = false;
  int updatedFrameCount_ = 0;
  int timeAmountFromInit_ = 0;
  bool useTextHome_ = true;
  bool desksVisible_ = true;
  // From the start of a move by finger to its end.
  bool fingerMove_ = false;

  LayerRef rootLayer_, leftEdge_, rightEdge_;
  Ref<Desk> deskTemplate_;
  // Desk n is entry n - 1.
  std::vector<DeskEntry> desks_;
  int currentLoadingDesk_ = 0;

  std::unique_ptr<TransitionController> normalModeTransController_, editModeTransController_;
  TransitionMode transitionMode_ = TRANS_MODE_NORMAL;

  LayerRef indicatorWidget_;
  int indicatorOption_ = INDICATOR_SHOW;
  // Off over the custom desks of the folder home.
  bool indicatorVisible_ = true;

  Vec2 longPressPos_;
  Vec2 pinchStart_;

  std::optional<Edge> enteredEdge_;
  int ticksInEdge_ = 0;
};

}  // namespace orvanta
