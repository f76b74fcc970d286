/*
 * Keeps one scroll offset per layer and moves it by finger, flick, spring or direct request.
 * Changes of the offset go through SetOffset, which has the layer drop its cached geometry and
 * then lets Refill hand the reusable blocks of a buffered list to the items near the view. Bounds,
 * derived from the measured content or from the settings, says how far the offset may go, and
 * Overshoot how far it is past that. Grab suspends Advance until LetGo; after that Advance runs
 * down the velocity that Accelerate set, and once it is zero pulls an overshoot back.
 */
#include "engine/internal/Movement.h"

#include <algorithm>
#include <cmath>

#include "engine/internal/World.h"

namespace orvanta {
namespace {

// Rates per second.
constexpr float kBrakePerDamping = 5;
// In a frame of 1/60 s this leaves exp(-0.5), about 61%, of the speed.
constexpr float kBrakePastEnd = 30;
// An overshoot of 60 shrinks to 60 * exp(-1.4), about 15, in a tenth of a second.
constexpr float kSpring = 14;
// Units per second.
constexpr float kAtRest = 15;
// Serves twice: Status reports slower movement as damping, and Advance ends movement past an end
// below this speed, so that the spring takes over sooner.
constexpr float kBraking = 300;
// The force and flick scale that together fling at the finger's speed.
constexpr float kNeutralFlick = 2 * 10;
// Room for the highlight around a layer that the keys bring into view.
constexpr float kRevealMargin = 6;
constexpr int kMostBufferBlocks = 500;
constexpr int kMostBufferItems = 100000;

}  // namespace

// The handle is erased before it is appended, so the layer stands in the world's list once, at the
// end.
Movement& Movement::Enable(Node& layer) {
  if (!layer.movement) {
    layer.movement = std::make_unique<Movement>(layer);
    std::erase(layer.world.movements, layer.Handle());
    layer.world.movements.push_back(layer.Handle());
  }
  return *layer.movement;
}

// Spans grow in the direction of scrolling. As y points up, portrait negates it: a child at y =
// -150 with height 100 covers 100 to 200.
Movement::Range Movement::SpanOf(Vec3 position, Vec2 size) const {
  const float center = IsVertical() ? -position.y : position.x;
  const float half = std::abs(IsVertical() ? size.y : size.x) / 2;
  return {center - half, center + half};
}

Movement::Range Movement::Content() {
  // An item on its way out of the list must not stretch it.
  const Node* dragged = layer_.world.dragDrop.Item().node();
  // During such a drag the last measured range is returned and its version left alone, so changes
  // made meanwhile are measured by a later call.
  if (contentVersion_ == layer_.childrenVersion || (dragged && dragged->parent == &layer_)) return content_;
  contentVersion_ = layer_.childrenVersion;

  std::optional<Range> content;
  const auto add = [&](Range span) {
    content = content ? Range{std::min(content->start, span.start), std::max(content->end, span.end)} : span;
  };
  // A buffered list is measured by the places of all its items, since its few blocks cover just
  // the part in view.
  if (buffer_) {
    for (Vec3 position : buffer_->positions) add(SpanOf(position, buffer_->blockSize));
  } else {
    for (const NodePtr& child : layer_.children) {
      if (child->state.visible) add(SpanOf(*child));
    }
  }
  return content_ = content.value_or(Range{});
}

// With a view of 400 and children from -180 to 700, half is 200, overflow 500 and the gap 20, so
// the range is 0 to 520. Content that fits gives end equal to start, which leaves nothing to
// scroll.
Movement::Range Movement::Bounds() {
  if (!settings.autoBounds)
    return {settings.bounds.start, std::max(settings.bounds.start, settings.bounds.end)};
  const Range content = Content();
  const float half = ViewLength() / 2;
  // Buffered items are placed from the centre on, so their list starts where the first one meets the edge.
  const float start = buffer_ ? content.start + half : 0;
  const float overflow = content.end - half;
  // Content that has to scroll keeps the same gap at its end as at its start.
  const float gap = std::clamp(content.start + half - start, 0.0f, std::abs(half) / 2);
  return {start, overflow > start ? overflow + gap : start};
}

// Negative before the start, positive past the end and exactly 0 in between; callers rely on the
// sign.
float Movement::Overshoot() {
  const Range bounds = Bounds();
  return offset_ - std::clamp(offset_, bounds.start, bounds.end);
}

void Movement::SetOffset(float offset) {
  // A NaN differs from every number, so without the second test it would be stored and spoil all
  // later offsets.
  if (offset == offset_ || !std::isfinite(offset)) return;
  offset_ = offset;
  layer_.Scrolled();
  Refill();
}

float Movement::ScrollPosition() {
  const Range bounds = Bounds();
  return bounds.end > bounds.start
             ? std::clamp((offset_ - bounds.start) / (bounds.end - bounds.start), 0.0f, 1.0f)
             : 0;
}

void Movement::SetScrollPosition(float position) {
  const Range bounds = Bounds();
  Stop();
  SetOffset(std::lerp(bounds.start, bounds.end, std::clamp(position, 0.0f, 1.0f)));
}

// Climbs to the direct child that holds the descendant, then scrolls as little as possible. With a
// view of 400, half is 194: from offset 0 a child at 300 to 400 needs 206, which leaves 6 units
// below it. A child longer than the view is shown from its start, because the outer min wins.
void Movement::Reveal(Node& descendant) {
  Node* child = &descendant;
  while (child && child->Above() != &layer_) child = child->Above();
  if (!child || child->kind != Node::Kind::kLayer) return;
  const Range span = SpanOf(*child), bounds = Bounds();
  const float half = ViewLength() / 2 - kRevealMargin;
  const float wanted = std::min(std::max(offset_, span.end - half), span.start + half);
  Stop();
  SetOffset(std::clamp(wanted, bounds.start, bounds.end));
}

int Movement::FirstVisibleIndex() const {
  for (int i = 0; i < std::ssize(layer_.children); ++i) {
    const Range span = SpanOf(*layer_.children[i]);
    // Strict comparisons: a child that merely touches the edge of the view does not count. If none
    // is in view the result is 0, as for the first child.
    if (span.end > offset_ - ViewLength() / 2 && span.start < offset_ + ViewLength() / 2) return i;
  }
  return 0;
}

int Movement::Status() {
  if (Overshoot() != 0) return QV_STATUS_OUTOFBOUNDS;
  return velocity_ == 0 ? QV_STATUS_STOP : std::abs(velocity_) < kBraking ? QV_STATUS_DAMP : QV_STATUS_FLICK;
}

void Movement::Drag(Vec2 step) {
  const Range bounds = Bounds();
  const float margin = std::max(0.0f, settings.margin);
  // Past an end the content follows at half the finger's pace.
  const float pulled = offset_ + Overshoot() + Along(step);
  const float inside = std::clamp(pulled, bounds.start, bounds.end);
  SetOffset(inside + std::clamp((pulled - inside) / 2, -margin, margin));
}

void Movement::LetGo() {
  held_ = false;
  layer_.world.Wake();
}

void Movement::Accelerate(Vec2 flick, float seconds, float force) {
  const float limit = std::abs(settings.flickSpeed) * 60;
  const float velocity = Along(flick) / seconds * force * settings.flickScale / kNeutralFlick;
  // Zero seconds give an infinity or a NaN here; the velocity then stays as it was.
  if (!std::isfinite(velocity)) return;
  velocity_ = std::clamp(velocity, -limit, limit);
  layer_.world.Wake();
}

void Movement::Advance(float frameTime) {
  // A buffered list is looked at even at offset 0, because its range need not contain 0.
  if (held_ || (velocity_ == 0 && offset_ == 0 && !buffer_)) return;
  const float overshoot = Overshoot();
  if (velocity_ != 0) {
    const float brake =
        overshoot * velocity_ > 0 ? kBrakePastEnd : std::max(0.01f, settings.damping) * kBrakePerDamping;
    velocity_ *= std::exp(-brake * frameTime);
    const Range bounds = Bounds();
    const float margin = std::max(0.0f, settings.margin);
    const float free = offset_ + velocity_ * frameTime;
    const float offset = std::clamp(free, bounds.start - margin, bounds.end + margin);
    // Ends the movement when the margin stops it or it has become too slow; a later frame then
    // takes the spring branch.
    if (offset != free || std::abs(velocity_) < (overshoot == 0 ? kAtRest : kBraking)) velocity_ = 0;
    layer_.world.Wake();
    SetOffset(offset);
  } else if (overshoot != 0) {
    const float left = overshoot * std::exp(-kSpring * frameTime);
    const Range bounds = Bounds();
    // Within half a unit the offset lands exactly on the bound, so Overshoot becomes 0 and the
    // spring ends.
    SetOffset((overshoot < 0 ? bounds.start : bounds.end) + (std::abs(left) < 0.5f ? 0 : left));
  }
}

// Places all items first, then makes at most one block per item. The new buffer is put into
// buffer_ once its blocks exist.
void Movement::SetBuffer(ItemBuffer source, int itemCount) {
  const LayerRef list = layer_.Handle();
  const LayerRef block = list.GetOwnerScene().FindBlock(source.block);
  const int items = block ? std::clamp(std::min(itemCount, source.maxItems), 0, kMostBufferItems) : 0;
  const auto buffer = std::make_shared<Buffer>(Buffer{std::move(source), block.GetSize()});
  buffer->positions.resize(items);
  buffer->scales.resize(items, {1, 1, 1});
  for (int i = 0; i < items && buffer->source.place; ++i)
    buffer->source.place(i, buffer->positions[i], buffer->scales[i]);

  list.DeleteLayerAll();
  for (int i = std::min({items, buffer->source.blockCount, kMostBufferBlocks}); i > 0; --i) {
    list.AddLayer(buffer->slots.emplace_back(Slot{block.Duplicate()}).block);
  }
  if (!list) return;
  buffer_ = buffer;
  // Childrens' versions count up from 0, so -1 forces Content to measure the new positions.
  contentVersion_ = -1;
  SetScrollPosition(0);
  // SetOffset skips its own Refill if the offset stays the same, and the new blocks still have to
  // be filled. A second run passes over slots that already have their item.
  Refill();
}

void Movement::Refill() {
  // The local pointer keeps the buffer alive if a fill handler sets another one.
  const std::shared_ptr<Buffer> buffer = buffer_;
  if (!buffer || buffer->slots.empty()) return;
  const auto distance = [this](Vec3 position) { return std::abs(SpanOf(position, {}).start - offset_); };
  const int middle = std::min_element(buffer->positions.begin(), buffer->positions.end(),
                                      [&](Vec3 a, Vec3 b) { return distance(a) < distance(b); }) -
                     buffer->positions.begin();
  const int count = buffer->slots.size();
  // There are never more slots than items, so the upper limit is not negative.
  const int first = std::clamp<int>(middle - count / 2, 0, buffer->positions.size() - count);

  World& world = layer_.world;
  for (int item = first; item < first + count; ++item) {
    // The remainder keeps items in their slots while scrolling: with 5 slots, going from items
    // 10-14 to 11-15 refills just slot 0, which passes from 10 to 15.
    Slot& slot = buffer->slots[item % count];
    // The item is noted before fill runs, so a Refill started from within the handler does not
    // fill this slot for it again.
    if (std::exchange(slot.item, item) == item || !slot.block) continue;
    slot.block.SetPosition(buffer->positions[item]);
    slot.block.SetScale(buffer->scales[item]);
    std::vector<LayerRef> collection;
    for (const std::string& name : buffer->source.collect) collection.push_back(slot.block.FindLayer(name));
    if (buffer->source.fill)
      world.Guarded(slot.block, [&] { buffer->source.fill(slot.block, collection, item); });
  }
}

}  // namespace orvanta
