/*
 * Turns the state of a home at rest into lines of text, one for each fault, so that an empty list
 * means that nothing was found. Collect flattens the layer tree, and both public searches walk the
 * result. FindDisagreements hands it to a Comparison, which writes shown and stored items in one
 * text format and compares the lists container by container. FindStuckParts asks WhatIsStuck about
 * each layer, then checks the engine and the launcher as a whole.
 */
#include "monkey/Inspection.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "desk/DeskController.h"
#include "folders/DeskFolder.h"
#include "folders/FolderDesk.h"
#include "folders/TextDesk.h"
#include "home/HomeAppUtil.h"
#include "home/HomeItem.h"
#include "launcher/DockMenu.h"
#include "launcher/Dockbar.h"
#include "launcher/Drawer.h"
#include "launcher/LauncherController.h"

namespace orvanta {
namespace {

using Lines = std::vector<std::string>;

// In units.
constexpr float kTolerance = 1;

// Goes depth first, a layer before what it holds. The null check ends the recursion, so a missing
// sub layer root or inline page can be passed in as it is.
void Collect(const LayerRef& layer, std::vector<LayerRef>& layers) {
  if (!layer) return;
  layers.push_back(layer);
  for (const LayerRef& child : layer.GetLayers()) Collect(child, layers);
  Collect(layer.GetSubLayerRoot(), layers);
  Collect(layer.GetInlineCurrentPage(), layers);
}

// Climbs to the root, whose missing parent gives an empty string: a layer "b" in a root "a"
// becomes "/a/b".
std::string PathOf(const LayerRef& layer) {
  return layer ? PathOf(layer.GetParent()) + "/" + layer.GetName() : "";
}

std::string Joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += " [" + line + "]";
  return text;
}

// Both sides of a comparison pass through this format, so equal text means equal ID, type and
// reference. ID "12", type 3 and reference "a" give "12 3 a".
std::string Entry(const std::string& id, int type, const std::string& ref) {
  return Format("%s %d %s", id.c_str(), type, ref.c_str());
}

std::string Entry(const StoredItem& item) { return Entry(item.id, item.type, item.ref); }

std::string Entry(const LayerRef& layer) {
  // Must be asked first, because the next step dereferences the HomeItem unchecked. Callers pass
  // only layers that have one of the two.
  if (const DeskFolder* folder = layer.Find<DeskFolder>()) return Entry(folder->id, EXT_ITEM_FOLDER, "");
  const HomeItem& item = *layer.Find<HomeItem>();
  return Entry(item.refItemID, item.refItemType, item.refItemAppID);
}

// As they are read: by rows from the top, each from the left.
std::vector<LayerRef> ItemsOf(const LayerRef& container) {
  std::vector<LayerRef> items = container.GetLayers();
  std::erase_if(items, [](const LayerRef& layer) { return !layer.Find<HomeItem>(); });
  std::stable_sort(items.begin(), items.end(), [](const LayerRef& a, const LayerRef& b) {
    const Vec3 apart = b.GetPosition() - a.GetPosition();
    // The y axis points up. With a at (0, 100) and b at (50, 60), apart.y is -40 and a comes
    // first; at equal heights the one further left does.
    return std::abs(apart.y) > kTolerance ? apart.y < 0 : apart.x > 0;
  });
  return items;
}

// Good for one Run, since the faults and launcher icons pile up in it. The visits have to precede
// CompareLauncher, which uses the icons that they gather.
class Comparison {
 public:
  Comparison(HomeApplication& home, DesktopHost& host) : home_(home), host_(host) {}

  Lines Run() {
    for (const LayerRef& layer : LayersIn(home_.mainPage)) Visit(layer);
    CompareFolderPopup();
    CompareLauncher();
    return faults_;
  }

 private:
  void Visit(const LayerRef& layer) {
    if (const Desk* desk = layer.As<Desk>(); desk && !desk->IsTemplate) CompareDesk(*desk);
    if (const auto* view = layer.As<IconListView>(); view && !view->IsTemplate)
      CompareList(layer, ItemsOf(layer), Store::kExtra, view->ContainerID);
    if (layer.Find<TextDesk>())
      CompareList(layer, ItemsOf(layer), Store::kExtra, TextDesk::CONTAINER_TEXT_DESK);
    if (layer.As<Dockbar>()) CompareList(layer, ItemsOf(layer.FindNode("ItemsListForm")), Store::kDock, "");
    if (layer.GetName() == "FolderListForm") {
      // This list shows its folders in the reverse of the stored order: stored 1, 2, 3 reads 3, 2,
      // 1 from the top, so it is turned round before the comparison.
      const std::vector<LayerRef> folders = ItemsOf(layer);
      CompareList(layer, {folders.rbegin(), folders.rend()}, Store::kExtra,
                  FolderDesk::CONTAINER_FOLDER_DESK);
    }
    if (const Launcher* launcher = layer.As<Launcher>(); launcher && !launcher->IsTemplate) {
      // The icons of several launchers go into one list, because the catalog they are checked
      // against is not divided among them.
      for (const LayerRef& icon : launcher->GetListForm().GetLayers()) launcherIcons_.push_back(icon);
    }
  }

  // The order counts here. Callers for whom it means nothing sort both lists beforehand.
  void Compare(const std::string& what, const Lines& shown, const Lines& stored) {
    if (shown != stored)
      faults_.push_back(what + " shows" + Joined(shown) + "\n  but the store has" + Joined(stored));
  }

  void CompareList(const LayerRef& list, const std::vector<LayerRef>& items, Store store,
                   const std::string& id) {
    Lines shown, stored;
    for (const LayerRef& item : items) shown.push_back(Entry(item));
    for (const StoredItem& item : items_.List(store, id)) stored.push_back(Entry(item));
    Compare(PathOf(list), shown, stored);
  }

  void CompareDesk(const Desk& desk) {
    Lines shown, stored;
    for (const LayerRef& item : desk.GetLayers()) {
      // A layer that is no desk item goes in under its bare name, which matches no stored entry,
      // so a stray layer on a desk is reported too.
      shown.push_back(Desk::IsDeskItemLayer(item) ? Entry(item) : item.GetName());
    }
    for (const StoredItem& item : items_.List(Store::kDesk, std::to_string(desk.GetDeskIndex()))) {
      const LayerRef layer = desk.FindItemLayer(item.id);
      // What lies outside this theme's grid waits for a theme that has the cell.
      if (layer || desk.GetEmptyCellsTable().IsAllowedPlace({{item.x, item.y}}))
        stored.push_back(Entry(item));
      if (layer) ComparePlace(desk, layer, item);
    }
    // The order of a desk's layers says nothing about their cells, so only the contents are
    // compared here; ComparePlace looks at the positions.
    std::sort(shown.begin(), shown.end());
    std::sort(stored.begin(), stored.end());
    Compare(PathOf(desk), shown, stored);
  }

  // The layer must carry a DeskItem, which is dereferenced unchecked.
  void ComparePlace(const Desk& desk, const LayerRef& layer, const StoredItem& item) {
    const GridBlock block = layer.Find<DeskItem>()->block;
    // These step aside on the screen alone.
    const bool givesWay = item.type == ITEM_EXT_WIDGET || home_.currentTemplate == TEMPLATE_3DROOM;
    if (!givesWay && block.origin != GridCell{item.x, item.y})
      faults_.push_back(PathOf(layer) + " is not in its stored cell");

    for (const LayerRef& other : desk.GetLayers()) {
      const DeskItem* neighbour = other.Find<DeskItem>();
      // Looks for this item's origin cell in the whole block of each neighbour, so an icon at (1,
      // 1) clashes with a two by two widget at (0, 0).
      if (other != layer && neighbour && neighbour->block.Contains({block.origin}))
        faults_.push_back(PathOf(layer) + " shares its cell with " + other.GetName());
    }
    // The host draws these widgets in layers of their own, outside the desk. Such a layer has to
    // show exactly while its desk is the current one, is shown and the home menu group is active;
    // a difference either way is a fault.
    const bool isInView = home_.deskController.As<DeskController>()->CurrentDeskIndex == desk.DeskIndex &&
                          desk.IsShown() && host_.menus.IsHomeGroup();
    if (item.type == ITEM_WIDGET && home_.mainPage.FindLayer("WidgetView_" + item.ref).IsShown() != isInView)
      faults_.push_back(PathOf(layer) +
                        (isInView ? " is not drawn by the host" : " is drawn out of its desk"));

    // Starts from the block that the layer holds now, not from the stored cell, so an item that
    // stepped aside is still checked against the cell it stands in.
    const Vec2 place = desk.GetLayoutFactors().GetPositionByGridPos(block.origin, block.span);
    if ((layer.GetPosition().xy() - place).Length() > kTolerance)
      faults_.push_back(PathOf(layer) + " stands beside its cell");
    if (std::abs(layer.GetScale().x - desk.ItemScale) > 0.01f)
      faults_.push_back(PathOf(layer) + Format(" has the scale %g", layer.GetScale().x));
  }

  void CompareFolderPopup() {
    const LayerRef list = home_.inlineFolder.GetInlineCurrentPage().FindLayer("ItemsListForm");
    const std::vector<LayerRef> items = ItemsOf(list);
    if (!list.IsShown() || items.empty()) return;
    // The container is learnt from the stored record of the first item shown. If the store has no
    // such record, the list is compared with what it keeps under an empty container name.
    const auto first = items_.Find(Store::kFolder, items.front().Find<HomeItem>()->refItemID);
    CompareList(list, items, Store::kFolder, first ? first->container : "");
  }

  void CompareLauncher() {
    if (!home_.packageListUpdated) return;
    const auto positions = host_.context.profile.LauncherPositions();
    // Positions matter only while a dock menu exists and the list is sorted by index; an entry
    // then reads like "app at 3". Otherwise it is enough that the same apps are there.
    const bool byPosition = home_.dockMenu && home_.appListSortKind == SORT_BY_INDEX;
    const auto entry = [&](const std::string& app, int position) {
      return byPosition ? app + " at " + std::to_string(position) : app;
    };
    Lines shown, stored;
    for (const LayerRef& icon : launcherIcons_) {
      const HomeItem* item = icon.Find<HomeItem>();
      shown.push_back(item ? entry(item->refItemAppID, item->refIndex) : icon.GetName());
    }
    for (const App& app : host_.apps.Catalog().Listed())
      stored.push_back(entry(app.id, positions.contains(app.id) ? positions.at(app.id) : 0));
    std::sort(shown.begin(), shown.end());
    std::sort(stored.begin(), stored.end());
    Compare("The launcher", shown, stored);
  }

  HomeApplication& home_;
  DesktopHost& host_;
  // Initialized from host_, so it has to stay declared below it.
  const ItemStore& items_ = host_.context.profile.items;
  std::vector<LayerRef> launcherIcons_;
  Lines faults_;
};

bool IsTinted(const LayerRef& layer) {
  // The quick menu greys its disabled buttons.
  const bool greyed = layer.GetColor() == HomeAppUtil::kPressTint && layer.GetName() != "icon";
  return greyed || layer.GetColor() == HomeAppUtil::kRecycleTint;
}

// Null when all is well.
const char* WhatIsStuck(const LayerRef& layer) {
  // The first match answers, so a layer with several faults is reported for one of them.
  const std::string& name = layer.GetName();
  if (IsTinted(layer)) return "is tinted";
  if (layer.GetCanDrag()) return "is in drag mode";
  if (layer.Find<HomeAppUtil::SavedDragScale>()) return "is lifted";
  if (layer.Find<HomeItem>() && layer.IsSelected()) return "is selected";
  if (layer.Find<HomeItem>() && !layer.GetSelectable()) return "cannot be touched";
  // Desk items are left out because their proper scale is the desk's ItemScale, which ComparePlace
  // checks.
  if (layer.Find<HomeItem>() && !Desk::IsDeskItemLayer(layer) && std::abs(layer.GetScale().x - 1) > 0.01f)
    return "is scaled";
  if ((name == "LeftEdge" || name == "RightEdge") && layer.GetVisible()) return "shows";
  if ((name == "DeskA" || name == "DeskB" || name == "DeskC") && layer.IsShown()) return "is in a transition";
  if (const auto* desks = layer.As<DeskController>(); desks && desks->PreventTransition)
    return "will not page";
  if (const auto* menu = layer.As<DockMenu>(); menu && menu->GetMode() == DOCKMENU_MODE_RECYCLE_BIN)
    return "is the bin";
  if (const Drawer* drawer = layer.As<Drawer>()) {
    if (layer.GetTextureFileName() != drawer->HandleImage) return "is pressed or the bin";
    // The drawer's first child has to be visible exactly when the state is "UP"; either one
    // without the other is a fault.
    if (layer.GetLayer(0).GetVisible() != (drawer->GetState() == "UP")) return "is half open";
  }
  return nullptr;
}

}  // namespace

std::vector<LayerRef> LayersIn(const LayerRef& layer) {
  std::vector<LayerRef> layers;
  Collect(layer, layers);
  return layers;
}

std::vector<std::string> FindDisagreements(HomeApplication& home, DesktopHost& host) {
  return Comparison(home, host).Run();
}

std::vector<std::string> FindStuckParts(HomeApplication& home) {
  Lines faults;
  if (home.engine.GetDraggingObject()) faults.push_back("A drag goes on");
  if (!home.engine.GetTouchBounding()) faults.push_back("Touches are unbounded");
  for (const LayerRef& layer : LayersIn(home.mainPage)) {
    if (const char* fault = WhatIsStuck(layer)) faults.push_back(PathOf(layer) + " " + fault);
  }

  const auto* drawer = home.drawer.As<Drawer>();
  const auto* menu = home.dockMenu.As<DockMenu>();
  // A drawer decides if there is one, else the dock menu; with neither, the launcher counts as
  // closed. Only then must the desks be visible, since an open launcher may hide them.
  const bool launcherIsOpen =
      drawer ? drawer->GetState() == "UP" : menu && menu->GetMode() == DOCKMENU_MODE_LAUNCHER;
  if (!launcherIsOpen && !home.inlineScreen.GetVisible()) faults.push_back("The desks stay hidden");
  return faults;
}

}  // namespace orvanta
