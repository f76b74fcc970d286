#include "engine/internal/Focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/internal/CellLayoutState.h"
#include "engine/internal/Movement.h"
#include "engine/internal/World.h"

namespace orvanta {
namespace {

// A neighbour straight ahead wins over a nearer one to the side.
constexpr float kSidewaysCost = 3;
// A layer's own children, such as the items of an open list, win over what they cover.
constexpr float kOwnChildBonus = kScreenHeight;

std::optional<Vec2> ArrowDirection(int key) {
  switch (key) {
    case KeyDown_up:
      return Vec2{0, 1};
    case KeyDown_Down:
      return Vec2{0, -1};
    case KeyDown_Left:
      return Vec2{-1, 0};
    case KeyDown_Right:
      return Vec2{1, 0};
    default:
      return std::nullopt;
  }
}

// Also what is scrolled out of view.
void CollectFocusable(Node* node, std::vector<LayerRef>& layers) {
  if (!node || !node->state.visible || !node->state.ownVisible) return;
  if (node->page) CollectFocusable(node->page->master.node(), layers);
  if (node->setup.focusable && node->state.selectable) layers.push_back(node->Handle());
  CollectFocusable(node->sub.get(), layers);
  CollectFocusable(node->InlinePage(), layers);
  for (const NodePtr& child : node->children) CollectFocusable(child.get(), layers);
}

// Under a layout that a scene chose, the focus selects a child as a tap would, so that keys can turn a fan.
void SelectInLayout(const LayerRef& child) {
  const Node* parent = child ? child.node()->parent : nullptr;
  if (!parent || !parent->layout || !parent->layout->settings.followsFinger) return;
  parent->layout->lastSelection = child;
  parent->layout->needsPass = true;
}

}  // namespace

void Focus::MoveTo(const LayerRef& layer) {
  if (layer == layer_) return;
  const LayerRef next = layer;
  FlushComposition();
  const LayerRef former = std::exchange(layer_, next);
  locked = false;
  SelectInLayout(next);
  world_.RequestRedraw();
  world_.Deliver(former, ON_FOCUS_OUT, {.object = next});
  if (layer_ == next) world_.Deliver(next, ON_FOCUS_IN, {.object = former});
}

void Focus::Highlight(const LayerRef& layer) {
  if (!layer) return;
  // Under the finger the layer shows its own focused look, and needs no frame around it.
  highlighted_ = !world_.touch.IsDown();
  world_.RequestRedraw();
  MoveTo(layer);
}

void Focus::ResetHighlight() {
  if (std::exchange(highlighted_, false)) world_.RequestRedraw();
}

std::vector<LayerRef> Focus::Focusable() const {
  std::vector<LayerRef> layers;
  if (world_.mainScene) CollectFocusable(world_.mainScene->currentPage, layers);
  return layers;
}

LayerRef Focus::ActivateGroup(const std::string& group) const {
  if (layer_.IsShown() && layer_.GetFocusGroup() == group) return layer_;
  LayerRef first;
  for (const LayerRef& layer : Focusable()) {
    if (layer.GetFocusGroup() != group) continue;
    if (layer == layer.GetOwnerPage().GetDefaultFocus()) return layer;
    if (!first) first = layer;
  }
  return first;
}

void Focus::Tapped(const LayerRef& layer) {
  ResetHighlight();
  for (const LayerRef& candidate : RouteFrom(layer)) {
    if (candidate.node()->setup.focusable) return MoveTo(candidate);
  }
}

LayerRef Focus::Receiver() const {
  return layer_.IsShown() ? layer_ : world_.engine.GetMainScene().GetCurrentPage();
}

LayerRef Focus::Neighbour(Vec2 direction) const {
  const std::vector<LayerRef> layers = Focusable();
  if (!layer_.IsShown()) return layers.empty() ? LayerRef() : layers.front();

  // What lies beside the layer, short of its edge, is not ahead of it.
  const ScreenRect rect = layer_.GetScreenRect().value_or(ScreenRect{});
  const float edge = std::max(1.0f, (direction.x != 0 ? rect.width : rect.height) / 2);
  LayerRef best;
  float lowestCost = std::numeric_limits<float>::max();
  for (const LayerRef& layer : layers) {
    if (layer.GetFocusGroup() != layer_.GetFocusGroup()) continue;
    const Vec2 away = layer.GetWorldPosition() - layer_.GetWorldPosition();
    const float ahead = away.x * direction.x + away.y * direction.y;
    float cost = ahead + kSidewaysCost * std::abs(away.x * direction.y - away.y * direction.x);
    if (layer.GetParent() == layer_) cost -= kOwnChildBonus;
    if (ahead < edge || cost >= lowestCost) continue;
    lowestCost = cost;
    best = layer;
  }
  return best ? best : layer_;
}

void Focus::Step(int key, Vec2 direction) {
  if (world_.engine.WantsTextInput() && (locked || key == KeyDown_Left || key == KeyDown_Right)) {
    FlushComposition();
    if (!layer_ || direction.y == 0) return layer_.SetCaretPos(layer_.GetCaretPos() + int(direction.x));
    const TextLayout& text = layer_.node()->LaidOutText();
    return layer_.MoveCaretTo(text.carets[layer_.GetCaretPos()] + direction * text.lineHeight);
  }
  if (locked && layer_.IsShown()) return;

  const LayerRef next = Neighbour(direction);
  Highlight(next);
  for (const LayerRef& ancestor : RouteFrom(next)) {
    if (next && ancestor.GetMovement()) ancestor.node()->movement->Reveal(*next.node());
  }
}

void Focus::KeyDown(int key) {
  const LayerRef before = layer_;
  world_.Bubble(Receiver(), ON_KEY_DOWN, {.number = key});
  if (const auto direction = ArrowDirection(key); direction && layer_ == before) Step(key, *direction);
}

void Focus::KeyUp(int key) { world_.Bubble(Receiver(), ON_KEY_UP, {.number = key}); }

void Focus::Type(const std::string& text) {
  const MessageArgs args{.text = text};
  composition_.clear();
  world_.Bubble(Receiver(), ON_CHAR, args);
}

void Focus::Compose(const std::string& text) {
  composition_ = text;
  world_.Bubble(Receiver(), ON_CHAR_COMPOSING, {.text = text});
}

void Focus::FlushComposition() {
  if (composition_.empty()) return;
  const std::string text = composition_;
  ClearComposition();
  Type(text);
}

void Focus::ClearComposition() {
  composition_.clear();
  if (resetInputMethod) resetInputMethod();
}

}  // namespace orvanta
