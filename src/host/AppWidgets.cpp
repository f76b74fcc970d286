/*
 * Draws app widgets over the home's desks and handles their taps. Offer makes a hidden layer for a
 * stored widget and announces it to the home; Place takes in where the desk put it, and Update
 * moves, scales and shows the layer there. A widget's state is kept as the name of its stored
 * object: a tap stores a new one and redraws. Place, Touch and Tap ignore an ID that has no view
 * in views_.
 */
#include "host/AppWidgets.h"

#include <algorithm>
#include <utility>

#include "home/HomeAppConst.h"

namespace orvanta {
namespace {

constexpr int kOtherHomeOffset = 20;
enum Action { kPress = 1, kTap = 2 };
constexpr float kPressedTransparency = 50;

// Store indexes repeat every kOtherHomeOffset: 3 and 23 both give desk 3.
int DeskOf(int storeIndex) { return storeIndex % kOtherHomeOffset; }

}  // namespace

const AppWidgetKind* AppWidgets::KindOf(const std::string& widgetID) const {
  const std::optional<StoredObject> object = context_.profile.objects.Find(widgetID);
  return object && object->type == ITEM_WIDGET ? FindAppWidgetKind(object->target) : nullptr;
}

std::string AppWidgets::StateOf(const std::string& widgetID) const {
  return context_.profile.objects.Find(widgetID).value_or(StoredObject{}).name;
}

Vec2 AppWidgets::SizeOf(const std::string& widgetID) const {
  const AppWidgetKind* kind = KindOf(widgetID);
  return kind ? kind->size(StateOf(widgetID)) : Vec2{};
}

std::string AppWidgets::Add(const AppWidgetKind& kind) {
  const Vec2 size = kind.size("");
  if (!context_.Home().Agent_RequestItemPosition(currentDesk_, size.x, size.y)) {
    context_.Toast("toast_no_room_for_widget");
    return "";
  }
  // Stored before it is offered, since Offer finds the kind through the stored object.
  const std::string id = context_.profile.objects.Add({.type = ITEM_WIDGET, .target = kind.id});
  Offer(id, currentDesk_, "");
  // The desk's answer shows in the profile: an item for this ID means that it took the widget.
  // Otherwise both the view and the object are undone.
  if (context_.profile.items.CountShowing(id) > 0) return id;
  RemoveView(id);
  context_.profile.objects.Delete(id);
  return "";
}

void AppWidgets::Recreate(int storeIndex, const std::string& widgetID, const std::string& itemID) {
  // Keeps the generation of now: if RemoveAllViews raises 3 to 4 before this runs, the widget is
  // not offered.
  context_.mailbox.Post([=, this, generation = generation_] {
    if (generation == generation_) Offer(widgetID, DeskOf(storeIndex), itemID);
  });
}

void AppWidgets::Offer(const std::string& widgetID, int desk, const std::string& itemID) {
  const AppWidgetKind* kind = KindOf(widgetID);
  if (!kind) return;
  RemoveView(widgetID);
  const LayerRef layer = context_.engine.GetMainScene().CreateLayer("WidgetView_" + widgetID);
  context_.screen.Find("HostWidgets").AddLayer(layer);
  layer.SetInlineURL(kind->scene);
  layer.SetSelectable(false);
  layer.SetInheritance(QV_INHERITANCE_TRANSPARENCY);
  layer.SetVisible(false);
  // The entry must be there before Refresh, which looks it up with at(), and before the home is
  // told, since Place ignores an unknown ID.
  views_[widgetID] = {.kind = kind, .layer = layer, .desk = desk, .size = SizeOf(widgetID)};
  Refresh(widgetID);
  placesAreStale_ = true;
  context_.Home().Android_OnCreateWidget(desk, widgetID, itemID);
}

void AppWidgets::Refresh(const std::string& widgetID) {
  const View& view = views_.at(widgetID);
  const std::tm now = context_.engine.LocalTime();
  view.kind->show(view.layer.GetInlineCurrentPage(), StateOf(widgetID), now);
  const Vec2 size = SizeOf(widgetID);
  view.layer.SetSize(size.x, size.y);
}

void AppWidgets::RemoveView(const std::string& widgetID) {
  if (const auto removed = views_.extract(widgetID)) removed.mapped().layer.Delete();
}

void AppWidgets::RemoveAllViews() {
  ++generation_;
  for (const auto& [id, view] : std::exchange(views_, {})) view.layer.Delete();
}

void AppWidgets::Place(const std::string& widgetID, int storeIndex, Vec2 center, Vec2 size) {
  const auto found = views_.find(widgetID);
  if (found == views_.end()) return;
  View& view = found->second;
  view.desk = DeskOf(storeIndex);
  view.center = center;
  view.placed = true;
  // A report without a size keeps the old one, as Touch and Update divide by it.
  if (size.x > 0 && size.y > 0) view.size = size;
}

void AppWidgets::Touch(const std::string& widgetID, int action, Vec2 point) {
  const auto found = views_.find(widgetID);
  if (found == views_.end()) return;
  const View& view = found->second;
  view.layer.SetTransparent(action == kPress ? kPressedTransparency : 0);
  // A tap is passed on as a fraction of the view: (30, 10) in 120 x 40 is (0.25, 0.25).
  const Vec2 fraction{point.x / view.size.x, point.y / view.size.y};
  if (action == kTap) context_.mailbox.Post([=, this] { Tap(widgetID, fraction); });
}

void AppWidgets::Tap(const std::string& widgetID, Vec2 point) {
  const std::optional<StoredObject> before = context_.profile.objects.Find(widgetID);
  if (!before || !views_.contains(widgetID)) return;
  const AppWidgetKind& kind = *views_.at(widgetID).kind;
  context_.profile.objects.Rename(widgetID, kind.tap(before->name, point));
  Refresh(widgetID);
  if (SizeOf(widgetID) != kind.size(before->name)) ReportResize(*before);
}

// A desk deletes a widget that has outgrown it. The user only tapped, so it is put back as it was.
void AppWidgets::ReportResize(const StoredObject& before) {
  Profile& profile = context_.profile;
  // Copied before the desk is told, because it may delete the widget and its items.
  const std::vector<StoredItem> items = profile.items.ListAll(Store::kDesk);
  const int desk = views_.at(before.id).desk;
  context_.Home().Agent_OnWidgetSizeChanged(desk, before.id);
  if (profile.objects.Find(before.id)) return;

  // Brought back with its old state, and so its old size, before Offer looks it up again.
  profile.objects.Add(before);
  for (const StoredItem& item : items) {
    if (item.type != ITEM_WIDGET || item.ref != before.id) continue;
    Offer(item.ref, desk,
          profile.items.AddToDesk(std::stoi(item.container), item.x, item.y, item.type, item.ref));
  }
}

void AppWidgets::SetCurrentDesk(int desk) {
  currentDesk_ = desk;
  placesAreStale_ = true;
}

bool AppWidgets::IsDragged(const std::string& widgetID) const {
  return context_.engine.GetDraggingObject().GetName() == "Widget_" + widgetID;
}

// The desks of a 3D room stand in the wallpaper, where distance and tilt change what they reported.
std::optional<ScreenRect> AppWidgets::PlaceInRoom(const std::string& widgetID) const {
  const PageRef room =
      context_.screen.Find("WallpaperController").FindSubLayer("InlineLayer").GetInlineCurrentPage();
  return room.FindLayer("Widget_" + widgetID).GetScreenRect();
}

// The desk reports a dragged widget's place when it is dropped.
void AppWidgets::AskForPlaces() {
  for (const auto& [id, view] : views_) {
    if (view.desk == currentDesk_ && !IsDragged(id))
      context_.Home().Script_UpdateWidgetPosition(currentDesk_, id);
  }
}

void AppWidgets::Update(bool desksAtRest) {
  if (views_.empty()) return;
  if (!desksAtRest) {
    placesAreStale_ = true;
  } else if (std::exchange(placesAreStale_, false)) {
    AskForPlaces();
  }

  const int today = context_.engine.LocalTime().tm_yday;
  // shownDay_ starts at -1, which no tm_yday equals, so the first pass with views refreshes them
  // all.
  const bool isNewDay = std::exchange(shownDay_, today) != today;
  for (const auto& [id, view] : views_) {
    if (isNewDay) Refresh(id);
    const bool isDragged = IsDragged(id);
    Vec2 center = isDragged ? context_.engine.GetDraggingObject().GetWorldPosition() : view.center;
    // Shrinks but never enlarges: a 200 x 100 layer in a 100 x 80 place gives min(1, 0.5, 0.8) =
    // 0.5.
    float scale = std::min({1.0f, view.size.x / view.layer.GetWidth(), view.size.y / view.layer.GetHeight()});
    if (const std::optional<ScreenRect> seen = PlaceInRoom(id)) {
      center = ScreenToWorld(seen->Center());
      // The room's own shrinking comes on top: that 100 x 80 place seen as 50 x 40 turns 0.5 into
      // 0.25.
      scale *= std::min(seen->width / view.size.x, seen->height / view.size.y);
    }
    view.layer.SetPosition(center.x, center.y, 0);
    view.layer.SetScale(scale, scale, 1);
    // A dragged widget shows even while the desks move or before its place is known.
    view.layer.SetVisible(isDragged || (desksAtRest && view.placed && view.desk == currentDesk_));
  }
}

}  // namespace orvanta
