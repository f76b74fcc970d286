#pragma once

#include <map>
#include <string>

#include "engine/LayerRef.h"
#include "home/Scroller.h"
#include "home/VelocityTracker.h"

namespace orvanta {

// Makes any layer a vertical list: it takes over the layer's touches, drags and flings the children, and
// springs them back from beyond an end. The layer owns it.
class ListFormDelegate {
 public:
  enum Mode {
    MODE_NONE,
    MODE_DRAG,
    MODE_SCROLL,  // a spring runs
    MODE_FLYING,
    MODE_LOCKED,  // the gesture goes sideways and is not the list's
  };

  static void Register(Engine& engine);
  static ListFormDelegate& Create(const LayerRef& listForm, const LayerRef& shadowLayer = {});

  explicit ListFormDelegate(const LayerRef& listForm);

  // How far a drag must go before it is judged.
  void SetTouchCompetition(float distance) { touchEffectiveMinValue_ = distance; }
  // Puts the children flush with the top edge and makes that position 0. Later children wait for the next
  // call.
  void InitLayout();
  // How far the children stand above their first places.
  void SetScrollPosition(float position);
  void FlyToPosition(float position);
  // Springs back when the position lies more than `threshold` beyond an end.
  void SpringAtEnd(float position, float threshold);
  bool IsAutoScrollingMode() const { return scrollMode_ == MODE_FLYING || scrollMode_ == MODE_SCROLL; }

  void HandlePress(float x, float y);
  void HandleDrag(float x, float y);
  void HandleRelease(float x, float y);
  void HandleUpdate();

  Mode scrollMode() const { return scrollMode_; }
  float currentScrollPos() const { return currentScrollPos_; }
  float scrollMax() const { return scrollMax_; }
  // There is a shadow layer, and content above the top edge.
  bool shadowVisible() const { return shadowLayer_ && currentScrollPos_ > 0; }

 private:
  static void OnMessage(const LayerRef& listForm);

  void TakeOverHandlers();
  void MoveChildren(float deltaY);
  void Track(float x, float y);
  void Spring(float from, float distance);

  LayerRef listForm_, shadowLayer_;
  VelocityTracker velocityTracker_;
  Scroller scroller_;
  std::map<MessageId, std::string> oldMessageHandlers_;
  Mode scrollMode_ = MODE_NONE;
  float currentScrollPos_ = 0, scrollMax_ = 0;
  float touchEffectiveMinValue_ = 50;
  Vec2 pressPoint_;
  float py_ = 0;
  double lastFlyingY_ = 0;
};

}  // namespace orvanta
