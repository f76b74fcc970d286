/*
 * Decides which layer gets the keys and typed text, and moves that focus by arrow key, tap or
 * call. A key goes first to Carry, which may use it up to pick up, move or put down a child of a
 * layout; then to the handlers; and an arrow finally to Step, which moves the caret or the focus.
 * Changes of focus pass through MoveTo, which first finishes the text being composed and puts down
 * a carried layer.
 */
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
// Far enough for one key to turn a carousel.
constexpr float kCarryStep = 26;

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
  // A hidden layer takes everything below it out of the search as well.
  if (!node || !node->state.visible || !node->state.ownVisible) return;
  if (node->page) CollectFocusable(node->page->master.node(), layers);
  if (node->setup.focusable && node->state.selectable) layers.push_back(node->Handle());
  CollectFocusable(node->sub.get(), layers);
  CollectFocusable(node->InlinePage(), layers);
  for (const NodePtr& child : node->children) CollectFocusable(child.get(), layers);
}

// The layout that arranges the layer, if a scene chose it.
CellLayoutState* SceneLayoutOver(const LayerRef& child) {
  const Node* parent = child ? child.node()->parent : nullptr;
  return parent && parent->layout && parent->layout->settings.followsFinger ? parent->layout.get() : nullptr;
}

// The focus selects a child as a tap would, so that keys can turn a fan.
void SelectInLayout(const LayerRef& child) {
  CellLayoutState* layout = SceneLayoutOver(child);
  if (!layout) return;
  layout->lastSelection = child;
  layout->needsPass = true;
}

bool CanBeCarried(const LayerRef& layer) {
  const CellLayoutState* layout = SceneLayoutOver(layer);
  // A layer that handles key presses itself keeps its OK key and is not picked up.
  return layout && layout->settings.enabled && layer.IsShown() && !layer.node()->Handles(ON_KEY_DOWN);
}

// Not out of its parent, where it would be lost from sight.
void Nudge(const LayerRef& layer, Vec2 step) {
  const Vec3 to = layer.GetPosition() + Vec3{step.x, step.y, 0};
  const Box area = Box::Around({}, layer.GetParent().GetSize());
  // A layer that is already outside may take any step, or it could not get back in.
  if (area.Contains(to.xy()) || !area.Contains(layer.GetPosition().xy())) layer.SetPosition(to);
}

}  // namespace

void Focus::MoveTo(const LayerRef& layer) {
  if (layer == layer_) return;
  const LayerRef next = layer;
  // Both calls still need the old layer_: the composed text is typed into it, and a carried layer
  // is deselected.
  FlushComposition();
  PutDown();
  const LayerRef former = std::exchange(layer_, next);
  locked = false;
  SelectInLayout(next);
  world_.RequestRedraw();
  world_.Deliver(former, ON_FOCUS_OUT, {.object = next});
  // A handler of ON_FOCUS_OUT may have moved the focus on, and then this layer never got it.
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
    // The page's default focus wins over layers found earlier; without one in the group, the first
    // found is used.
    if (layer == layer.GetOwnerPage().GetDefaultFocus()) return layer;
    if (!first) first = layer;
  }
  return first;
}

void Focus::Tapped(const LayerRef& layer) {
  ResetHighlight();
  PutDown();
  for (const LayerRef& candidate : RouteFrom(layer)) {
    // The first focusable layer on the route takes the focus. If there is none, the focus stays
    // where it was.
    if (!candidate.node()->setup.focusable) continue;
    // A text area that the OK key has disabled still has the focus, and wakes up only by getting it.
    if (candidate == layer_ && !candidate.GetEnable()) world_.Deliver(candidate, ON_FOCUS_IN);
    return MoveTo(candidate);
  }
}

bool Focus::HoldsTextLayer() const { return layer_.IsShown() && layer_.node()->Handles(ON_CHAR); }

bool Focus::Asleep() const { return HoldsTextLayer() && !layer_.GetEnable(); }

LayerRef Focus::Receiver() const {
  return layer_.IsShown() ? layer_ : world_.engine.GetMainScene().GetCurrentPage();
}

LayerRef Focus::Neighbour(Vec2 direction) const {
  const std::vector<LayerRef> layers = Focusable();
  if (!layer_.IsShown()) return layers.empty() ? LayerRef() : layers.front();

  // What lies beside the layer, short of its edge, is not ahead of it.
  const ScreenRect rect = layer_.GetScreenRect().value_or(ScreenRect{});
  // For a layer 80 wide and a sideways key, a neighbour has to be at least 40 ahead. The minimum
  // of 1 rules out the focused layer itself, which is 0 ahead, even when it has no size.
  const float edge = std::max(1.0f, (direction.x != 0 ? rect.width : rect.height) / 2);
  LayerRef best;
  float lowestCost = std::numeric_limits<float>::max();
  for (const LayerRef& layer : layers) {
    if (layer.GetFocusGroup() != layer_.GetFocusGroup()) continue;
    const Vec2 away = layer.GetWorldPosition() - layer_.GetWorldPosition();
    const float ahead = away.x * direction.x + away.y * direction.y;
    // The cross product gives the distance to the side. Going right, a layer at (100, 20) costs
    // 100 + 3 * 20 = 160 and loses to one at (150, 0), which costs 150.
    float cost = ahead + kSidewaysCost * std::abs(away.x * direction.y - away.y * direction.x);
    if (layer.GetParent() == layer_) cost -= kOwnChildBonus;
    if (ahead < edge || cost >= lowestCost) continue;
    lowestCost = cost;
    best = layer;
  }
  return best ? best : layer_;
}

void Focus::Step(int key, Vec2 direction) {
  // Up and down move the caret only while the focus is locked; otherwise they leave the text
  // layer.
  if (world_.engine.WantsTextInput() && (locked || key == KeyDown_Left || key == KeyDown_Right)) {
    // The composed text has to be in the layer before the caret position is read.
    FlushComposition();
    if (!layer_ || direction.y == 0) return layer_.SetCaretPos(layer_.GetCaretPos() + int(direction.x));
    const TextLayout& text = layer_.node()->LaidOutText();
    // Aims one line height above or below the present caret; y grows upwards, so Up adds to it.
    return layer_.MoveCaretTo(text.carets[layer_.GetCaretPos()] + direction * text.lineHeight);
  }
  if (locked && layer_.IsShown()) return;

  const LayerRef next = Neighbour(direction);
  Highlight(next);
  for (const LayerRef& ancestor : RouteFrom(next)) {
    if (next && ancestor.GetMovement()) ancestor.node()->movement->Reveal(*next.node());
  }
}

bool Focus::Carry(int key) {
  // The key is not used up here: a layer that can no longer be carried is put down, and the key
  // goes on to the handlers.
  if (!CanBeCarried(layer_) || world_.touch.IsDown()) {
    PutDown();
    return false;
  }
  if (!carrying_) {
    if (key != KeyDown_Ok) return false;
    carrying_ = true;
    // The layer already has the focus, so MoveTo returns at once and does not put it down again.
    Highlight(layer_);
    layer_.SetSelect(true);
    world_.Deliver(layer_.GetParent(), ON_SELECTION_CHANGE, {.object = layer_});
  } else if (const auto direction = ArrowDirection(key)) {
    Nudge(layer_, *direction * kCarryStep);
  } else {
    // Any key but an arrow ends the carrying, OK included, and is used up by it.
    PutDown();
  }
  return true;
}

void Focus::PutDown() {
  if (std::exchange(carrying_, false)) layer_.SetSelect(false);
}

void Focus::KeyDown(int key) {
  if (Carry(key)) return;
  const LayerRef before = layer_;
  world_.Bubble(Receiver(), ON_KEY_DOWN, {.number = key});
  // If a handler moved the focus, the arrow has done its work and must not move it a second time.
  if (const auto direction = ArrowDirection(key); direction && layer_ == before) Step(key, *direction);
}

void Focus::KeyUp(int key) { world_.Bubble(Receiver(), ON_KEY_UP, {.number = key}); }

bool Focus::TakesText() const { return HoldsTextLayer() && layer_.GetEnable(); }

void Focus::Type(const std::string& text) {
  const MessageArgs args{.text = text};
  // Typed text ends the composition, even when the layer is asleep and the text itself is dropped.
  composition_.clear();
  if (Asleep()) return;
  world_.Bubble(Receiver(), ON_CHAR, args);
}

void Focus::Compose(const std::string& text) {
  if (Asleep()) return;
  composition_ = text;
  world_.Bubble(Receiver(), ON_CHAR_COMPOSING, {.text = text});
}

void Focus::FlushComposition() {
  if (composition_.empty()) return;
  const std::string text = composition_;
  // Emptied before typing, so that a handler that moves the focus finds nothing left to flush and
  // the text is not typed twice.
  ClearComposition();
  Type(text);
}

void Focus::ClearComposition() {
  composition_.clear();
  if (resetInputMethod) resetInputMethod();
}

}  // namespace orvanta
