#pragma once

#include <string_view>

#include "engine/Geometry.h"

namespace orvanta {

// Tells a rub, a drag and a click apart in the points of one touch.
class ActionGesture {
 public:
  void Press(Vec2 point);
  // True at every fourth quick stroke to and fro: a rub.
  bool Drag(Vec2 point);
  // The event of the direction in which the finger has gone; "" when it stayed near the press.
  std::string_view Release(Vec2 point);
  // From the press until a rub or a drag has used the touch up.
  bool IsOpen() const { return release_enable; }

 private:
  Vec2 press_, last_;
  // The stroke that the last sample counted, pointing back; 0 on an axis where it counted none.
  Vec2 stroke_;
  int rub_count = 0;
  bool release_enable = false;
};

}  // namespace orvanta
