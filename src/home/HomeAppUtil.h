#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneRef.h"
#include "home/HomeAppConst.h"
#include "home/HomeItem.h"
#include "home/IDropTarget.h"

namespace orvanta {

class Host;

// What the containers of items, and the scenes of themes, have in common.
namespace HomeAppUtil {

// ---- Temporary changes (PropertyChanges.cpp). A layer keeps the value from before the first change until
// that is restored; restoring what was never changed does nothing. Without a scope, a change reaches all that
// the layer holds, but visibility the layer alone.
inline constexpr Color kPressTint{128, 128, 128};
inline constexpr Color kRecycleTint{255, 128, 128};

void ChangeColor(const LayerRef& layer, Color color, ChangeScope scope = CP_SCOPE_INC_ALL);
void RestoreColor(const LayerRef& layer, ChangeScope scope = CP_SCOPE_INC_ALL);
void ChangeTransparency(const LayerRef& layer, float transparency);
void StoreTransparency(const LayerRef& layer);
void RestoreTransparency(const LayerRef& layer);
void ChangeInheritance(const LayerRef& layer, int flags);
void RestoreInheritance(const LayerRef& layer);
void ChangeSelectable(const LayerRef& layer, bool selectable);
void RestoreSelectable(const LayerRef& layer);
void ChangeVisible(const LayerRef& layer, bool visible);
void RestoreVisible(const LayerRef& layer);

// Two ready handlers, for an item whose press and release do nothing but tint it and undo that.
inline void TintPressed(const LayerRef& layer) { ChangeColor(layer, kPressTint); }
inline void UndoTint(const LayerRef& layer) { RestoreColor(layer); }

// ---- Effects (ItemEffects.cpp)
// Attached to an item between the two drag effects. A container may change the scale that it will settle at.
struct SavedDragScale {
  Vec3 scale;
};
// Nothing for an item that the engine does not drag: only the end of the engine's drag, however it comes,
// reaches the container that plays the end effect.
void PlayDragStartEffect(const LayerRef& item);
// Nothing for an item that did not have the start effect.
void PlayDragEndEffect(const LayerRef& item);
void PlayIconEditModeEffect(const LayerRef& icon);
void StopIconEditModeEffect(const LayerRef& icon);
void PlayPopOutEffect(const LayerRef& layer);
void PlayPopInEffect(const LayerRef& layer);
// Binds each track to its layer's namesake below `base`, and drops those that have none.
void RebindKeyFrames(const AnimationRef& animation, const LayerRef& base);
// Pausing lets the current page's loops run out, and notes by name which animations loop.
using LoopRecord = std::map<std::string, bool>;
void PauseAnimations(const SceneRef& scene, LoopRecord& loops);
void ResumeAnimations(const SceneRef& scene, const LoopRecord& loops);

// ---- An item's icon and name (ItemLayers.cpp)
inline constexpr char kAppIconBlock[] = "AppIconBlock";
inline constexpr char kAppIconLayer[] = "AppIconLayer";
inline constexpr char kAppNameLayer[] = "AppNameLayer";

// The image that shows an icon path of the host; "" for "".
std::string ToImagePath(const std::string& hostIcon);
// "" for a type that has none.
std::string GetIconPath(Host& host, int itemType, const std::string& id);
std::string GetAppName(Host& host, int itemType, const std::string& id);
// Attaches the record and names the layer "App_" and its app ID.
HomeItem& SetHomeItem(const LayerRef& layer, HomeItem item);
// The item's icon layer, else the item itself, shows the image. False, and no change, for an empty path.
bool UpdateItemIconLayer(const LayerRef& item, const std::string& iconPath);
// Shows the name at the top of a name layer of that width.
void UpdateItemNameLayer(const LayerRef& item, const std::string& name, float width);
// Shows the name and makes its layer as wide as the text, at most maxWidth, plus the padding. An empty name,
// or modifyWidth off, leaves the width.
struct NameFit {
  float maxWidth = 0;
  float padding = 20;
  bool modifyWidth = true;
};
void UpdateItemNameLayerImpl(const LayerRef& item, const std::string& name, NameFit fit);
// The container's children that show it, in their order.
std::vector<LayerRef> FindItemLayersByAppID(const LayerRef& container, const std::string& appID);
// Deletes the children that show any of these; true when there was one.
bool DeleteItemLayersByAppIDs(const LayerRef& container, const std::vector<std::string>& appIDs);

// ---- Items as data and as layers (ItemHelpers.cpp)
int StringToItemType(std::string_view text);
std::string ItemTypeToString(int itemType);
// Nothing, and a line in the log, for a layer that is no HomeItem.
std::optional<DragEventArgs> MakeDragArgumentTable(const LayerRef& source, const LayerRef& item, float x,
                                                   float y);
// Left to right, and top to bottom.
void SortLayersByXPos(std::vector<LayerRef>& layers);
void SortLayersByYPos(std::vector<LayerRef>& layers);
// To depth 0, where it is seen at the same place.
void MoveToZ0(const LayerRef& layer);

// ---- Missed-count badges (Badges.cpp)
// Made, hidden, on first use.
LayerRef GetBadgeLayer(const LayerRef& item, const std::string& appID);
// Notes whether the app can have a badge; again when the layer is given to another app.
void TagReceivableBadge(const LayerRef& item, const std::string& appID);
void UpdateBadgeInformation(const LayerRef& item, const std::string& appID);
void UpdateTextDeskBadgeInformation(const LayerRef& item, const std::string& appID);

// ---- Built-in scene widgets (ExtWidgets.cpp). Loading answers whether the inline layer shows a scene.
bool LoadExtWidget(const LayerRef& item, const std::string& widgetID);
// Tries the file whose name has the prefix first.
bool LoadExtWidgetWithPrefix(const LayerRef& item, const std::string& widgetID, const std::string& prefix);
bool LoadExtWidgetAlternate(const LayerRef& item, const std::string& widgetID,
                            const std::string& alternatePath);
// True, and a toast, when the widget is already in the home of that layer, elsewhere than in `carried`: a
// widget carried from one container to another is a move, not a second one.
bool CheckExistsOrvantaWidget(const LayerRef& anyLayer, const std::string& widgetID,
                              const LayerRef& carried = {});

// ---- Layers of a theme that open something on a click (LinkedLayers.cpp)
void LinkURL(const LayerRef& page, std::string_view layerName, std::string url);
void LinkApplication(const LayerRef& page, std::string_view layerName, std::string packageName,
                     std::string activityName);
void RegisterLinkedLayers(Engine& engine);

}  // namespace HomeAppUtil
}  // namespace orvanta
