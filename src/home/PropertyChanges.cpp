/*
 * Changes a property over a tree of layers so that it can be put back later. Each public function
 * picks a property and a scope, and three templates do the work by walking the tree. The first
 * change keeps the old value in a SavedProperties attached to the layer, later changes leave that
 * value alone, and a restore writes it back and forgets it. A restore has to cover the scope of
 * the change, since layers outside it keep both the changed value and the saved one.
 */
#include <utility>

#include "home/HomeAppUtil.h"

namespace orvanta::HomeAppUtil {
namespace {

// A layer's values from before their first change.
struct SavedProperties {
  std::optional<Color> color;
  std::optional<float> transparency;
  std::optional<int> inheritance;
  std::optional<bool> selectable, visible;
};

// Ties a saved slot to the getter and setter of the same property, so that the templates below
// serve every property alike.
template <class V>
struct Property {
  std::optional<V> SavedProperties::*saved;
  V (LayerRef::*get)() const;
  void (LayerRef::*set)(V) const;
};

constexpr Property<Color> kColor{&SavedProperties::color, &LayerRef::GetColor, &LayerRef::SetColor};
constexpr Property<float> kTransparency{&SavedProperties::transparency, &LayerRef::GetTransparency,
                                        &LayerRef::SetTransparent};
constexpr Property<int> kInheritance{&SavedProperties::inheritance, &LayerRef::GetInheritance,
                                     &LayerRef::SetInheritance};
constexpr Property<bool> kSelectable{&SavedProperties::selectable, &LayerRef::GetSelectable,
                                     &LayerRef::SetSelectable};
constexpr Property<bool> kVisible{&SavedProperties::visible, &LayerRef::GetVisible, &LayerRef::SetVisible};

// Visits a layer before what lies below it. The tests are "at least", so the scopes must keep
// rising from the layer itself over children and sub layers to inline pages.
template <class Treat>
void Walk(const LayerRef& layer, ChangeScope scope, const Treat& treat) {
  // An empty sub layer root ends the recursion here.
  if (!layer) return;
  treat(layer);
  if (scope >= CP_SCOPE_INC_CHILD) {
    for (const LayerRef& child : layer.GetLayers()) Walk(child, scope, treat);
  }
  if (scope >= CP_SCOPE_INC_SUB) Walk(layer.GetSubLayerRoot(), scope, treat);
  if (scope >= CP_SCOPE_INC_ALL) {
    for (const LayerRef& child : layer.GetInlineCurrentPage().GetLayers()) Walk(child, scope, treat);
  }
}

template <class V>
void StoreProperty(const LayerRef& base, const Property<V>& property, ChangeScope scope) {
  Walk(base, scope, [&](const LayerRef& layer) {
    std::optional<V>& saved = layer.Ensure<SavedProperties>().*property.saved;
    // Only the first value is kept: a colour that goes from red to blue to green leaves red here,
    // so one restore undoes both changes.
    if (!saved) saved = (layer.*property.get)();
  });
}

template <class V>
void ChangeProperty(const LayerRef& base, const Property<V>& property, V value, ChangeScope scope) {
  // The old values must be read before the first write, or the new value would be saved as the old
  // one.
  StoreProperty(base, property, scope);
  Walk(base, scope, [&](const LayerRef& layer) { (layer.*property.set)(value); });
}

template <class V>
void RestoreProperty(const LayerRef& base, const Property<V>& property, ChangeScope scope) {
  Walk(base, scope, [&](const LayerRef& layer) {
    // Find, unlike Ensure, attaches nothing to layers that were never changed.
    SavedProperties* all = layer.Find<SavedProperties>();
    if (!all) return;
    // Emptying the slot makes a second restore do nothing, and lets the next change save afresh.
    if (const auto saved = std::exchange(all->*property.saved, std::nullopt)) (layer.*property.set)(*saved);
  });
}

}  // namespace

void ChangeColor(const LayerRef& layer, Color color, ChangeScope scope) {
  ChangeProperty(layer, kColor, color, scope);
}
void RestoreColor(const LayerRef& layer, ChangeScope scope) { RestoreProperty(layer, kColor, scope); }

void ChangeTransparency(const LayerRef& layer, float transparency) {
  ChangeProperty(layer, kTransparency, transparency, CP_SCOPE_INC_ALL);
}
// Saves without changing, so that a transparency set directly on the layers afterwards can still
// be undone.
void StoreTransparency(const LayerRef& layer) { StoreProperty(layer, kTransparency, CP_SCOPE_INC_ALL); }
void RestoreTransparency(const LayerRef& layer) { RestoreProperty(layer, kTransparency, CP_SCOPE_INC_ALL); }

void ChangeInheritance(const LayerRef& layer, int flags) {
  ChangeProperty(layer, kInheritance, flags, CP_SCOPE_INC_ALL);
}
void RestoreInheritance(const LayerRef& layer) { RestoreProperty(layer, kInheritance, CP_SCOPE_INC_ALL); }

void ChangeSelectable(const LayerRef& layer, bool selectable) {
  ChangeProperty(layer, kSelectable, selectable, CP_SCOPE_INC_ALL);
}
void RestoreSelectable(const LayerRef& layer) { RestoreProperty(layer, kSelectable, CP_SCOPE_INC_ALL); }

// The children's own flags are neither saved nor written.
void ChangeVisible(const LayerRef& layer, bool visible) {
  ChangeProperty(layer, kVisible, visible, CP_SCOPE_ONLY_SELF);
}
void RestoreVisible(const LayerRef& layer) { RestoreProperty(layer, kVisible, CP_SCOPE_ONLY_SELF); }

}  // namespace orvanta::HomeAppUtil
