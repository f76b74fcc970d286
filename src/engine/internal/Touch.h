#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/internal/Stage.h"

namespace orvanta {

// Follows the finger from its press to its release. Points are world points.
class Touch {
 public:
  explicit Touch(World& world) : world_(world) {}

  Engine::TouchPreview preview;
  bool bounded = true;

  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  void Cancel();
  void SecondFingerDown();
  void Tick(double now);
  // A drag takes the touch: its receivers get ON_CANCEL_TOUCH and nothing more.
  void HandOver();

  bool IsDown() const { return down_; }
  bool IsCancelling() const { return gesture_.cancelled; }
  Vec2 Point() const { return point_; }
  std::optional<double> LongPressTime() const;
  // The pressed child of a layout that a scene chose.
  const LayerRef& Follower() const { return gesture_.follower; }

 private:
  struct Receiver {
    LayerRef layer;
    bool fromChild;
  };
  struct Sample {
    Vec2 point;
    double time;
  };
  struct Gesture {
    Sample press;
    std::vector<Sample> recent;
    // Each hit layer with all its ancestors, and those of them that got the press.
    std::vector<Route> routes;
    std::vector<std::vector<Receiver>> chains;
    bool mayClick = true, mayLongPress = true, longPressed = false, handedOver = false, cancelled = false;
    LayerRef scroller, follower;
    Vec2 followerGrab;
  };

  void Preview(MessageId kind, const LayerRef& layer);
  LayerRef FirstHit() const;
  MessageArgs ArgsFor(const LayerRef& layer) const;
  void DeliverPress(const std::vector<Hit>& hits);
  void DeliverToChains(MessageId id, const std::optional<MessageArgs>& args = std::nullopt);
  void DeliverAlongRoutes(MessageId id);
  // Takes the touch from the receivers inside that layer, or from all.
  void CancelReceivers(const Node* inside, int releaseKind);

  void StopFlings();
  void OfferToMovement();
  void StartFollowing();
  void Follow();
  void LetGo();
  void Flick();
  void Click();

  World& world_;
  bool down_ = false;
  Vec2 point_;
  Gesture gesture_;
  LayerRef lastClicked_;
  double lastClickTime_ = 0;
};

}  // namespace orvanta
