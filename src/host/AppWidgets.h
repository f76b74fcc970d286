#pragma once

#include <map>
#include <string>

#include "host/HostContext.h"
#include "host/SampleWidgets.h"

namespace orvanta {

// The app widgets. The desk keeps a hidden stand-in for each and reports its place; the host draws it there.
class AppWidgets {
 public:
  explicit AppWidgets(HostContext& context) : context_(context) {}

  // Makes a widget and offers it to the current desk. Answers its ID, or "" when the desk refused.
  std::string Add(const AppWidgetKind& kind);
  // Makes the view of a stored widget, and tells its desk later.
  void Recreate(int storeIndex, const std::string& widgetID, const std::string& itemID);
  void RemoveView(const std::string& widgetID);
  void RemoveAllViews();

  // 0 x 0 for an unknown widget.
  Vec2 SizeOf(const std::string& widgetID) const;
  void Place(const std::string& widgetID, int storeIndex, Vec2 center, Vec2 size);
  void Touch(const std::string& widgetID, int action, Vec2 point);

  int CurrentDesk() const { return currentDesk_; }
  void SetCurrentDesk(int desk);
  // After every step. Views show only while the desks stand still in front.
  void Update(bool desksAtRest);

 private:
  struct View {
    const AppWidgetKind* kind = nullptr;
    LayerRef layer;
    int desk = 0;
    Vec2 center;
    // As the desk last reported it, and so the frame of its touches. It caps a view that is too large.
    Vec2 size;
    bool placed = false;
  };

  const AppWidgetKind* KindOf(const std::string& widgetID) const;
  std::string StateOf(const std::string& widgetID) const;
  void Offer(const std::string& widgetID, int desk, const std::string& itemID);
  void Refresh(const std::string& widgetID);
  void Tap(const std::string& widgetID, Vec2 point);
  void ReportResize(const StoredObject& before);
  bool IsDragged(const std::string& widgetID) const;
  std::optional<ScreenRect> PlaceInRoom(const std::string& widgetID) const;
  void AskForPlaces();

  HostContext& context_;
  std::map<std::string, View> views_;
  int currentDesk_ = 1;
  // Counts the times that the desks were deleted, so that a late answer does not reach their successors.
  int generation_ = 0;
  // A desk reports places in world coordinates, which hold only where that desk stood at the time.
  bool placesAreStale_ = false;
  int shownDay_ = -1;
};

}  // namespace orvanta
