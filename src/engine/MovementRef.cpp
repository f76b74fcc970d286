/*
 * Gives checked access to the scrolling state that a layer's node owns. Each call looks the
 * Movement up again through the layer handle, so a MovementRef kept from earlier turns empty once
 * scrolling is switched off. Setters then do nothing and getters answer zeros. The LayerRef
 * methods at the end create and remove that state and read its status and speed.
 */
#include "engine/MovementRef.h"

#include "engine/internal/Movement.h"

namespace orvanta {
namespace {

// Every plain setting goes through here: without a movement, or with a value that IsUsable
// refuses, the former setting stays. T can be deduced from the member pointer alone, which lets
// SetBound pass a braced pair.
template <class T>
void Set(Movement* movement, T Movement::Settings::*field, T value) {
  if (movement && IsUsable(value)) movement->settings.*field = value;
}

}  // namespace

Movement* MovementRef::movement() const { return layer_ ? layer_.node()->movement.get() : nullptr; }

int MovementRef::GetDirection() const { return movement() ? movement()->settings.direction : 0; }
void MovementRef::SetDamping(float damping) const { Set(movement(), &Movement::Settings::damping, damping); }
void MovementRef::SetFlickScale(float scale) const {
  Set(movement(), &Movement::Settings::flickScale, scale);
}
void MovementRef::SetFlickSpeed(float distance) const {
  Set(movement(), &Movement::Settings::flickSpeed, distance);
}
void MovementRef::SetMargin(float margin) const { Set(movement(), &Movement::Settings::margin, margin); }
void MovementRef::SetAutoBoundRecalc(bool automatic) const {
  Set(movement(), &Movement::Settings::autoBounds, automatic);
}
Vec2 MovementRef::GetVisiblePosition() const { return movement() ? movement()->VisiblePosition() : Vec2{}; }
int MovementRef::GetFirstVisibleIndex() const { return movement() ? movement()->FirstVisibleIndex() : 0; }

// Setting the present direction again returns early and so keeps the scroll position. A real
// change stores the direction first, then has the node handle it as a resize, and last puts the
// list back to its start.
void MovementRef::SetDirection(int direction) const {
  if (!movement() || direction == GetDirection()) return;
  movement()->settings.direction = direction;
  layer_.node()->Resized();
  movement()->SetScrollPosition(0);
}

void MovementRef::SetBound(float min, float max) const {
  Set(movement(), &Movement::Settings::bounds, {min, max});
  // Left on, the automatic mode would let the children's extent replace these bounds.
  SetAutoBoundRecalc(false);
}

// Places the single scroll position on the axis in use: 0.25 gives (0, 0.25) in a vertical list
// and (0.25, 0) in a horizontal one.
Vec2 MovementRef::GetScrollPosition() const {
  if (!movement()) return {};
  return (movement()->IsVertical() ? Vec2{0, 1} : Vec2{1, 0}) * movement()->ScrollPosition();
}

// Ignored by a vertical list, as SetScrollPosY is by a horizontal one.
void MovementRef::SetScrollPosX(float position) const {
  if (movement() && !movement()->IsVertical()) movement()->SetScrollPosition(position);
}

void MovementRef::SetScrollPosY(float position) const {
  if (movement() && movement()->IsVertical()) movement()->SetScrollPosition(position);
}

void MovementRef::Accelerate(float dx, float dy, float dt, float force) const {
  if (movement()) movement()->Accelerate({dx, dy}, dt, force);
}

void MovementRef::SetBuffer(ItemBuffer buffer, int itemCount) const {
  if (movement()) movement()->SetBuffer(std::move(buffer), itemCount);
}

MovementRef LayerRef::GetMovement() const { return MovementRef(*this); }
int LayerRef::GetMovementStatus() const { return GetMovement() ? node_->movement->Status() : QV_STATUS_STOP; }
float LayerRef::GetMovementVelocity() const { return GetMovement() ? node_->movement->velocity() : 0; }
bool LayerRef::GetMoveByChild() const { return Read(node(), &LayerState::moveByChild); }
void LayerRef::SetMoveByChild(bool moveByChild) const {
  Write(node(), &LayerState::moveByChild, moveByChild);
}

void LayerRef::SetMovement(bool movable) const {
  if (!node()) return;
  if (movable) {
    Movement::Enable(*node_);
  } else {
    // The movement goes first, so that Scrolled() already finds the node without one.
    node_->movement.reset();
    node_->Scrolled();
  }
}

void LayerRef::SetMovementStatus(int status) const {
  // The other states follow from the speed and the place.
  if (GetMovement() && status == QV_STATUS_STOP) node_->movement->Stop();
}

}  // namespace orvanta
