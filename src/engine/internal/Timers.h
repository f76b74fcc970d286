#pragma once

#include <optional>
#include <vector>

#include "engine/LayerRef.h"

namespace orvanta {

struct World;

// Sixtieths of a second do not add up exactly.
inline bool IsDue(double due, double now) { return due <= now + 1e-6; }

class Timers {
 public:
  // What a timer's ticks do: any work; only look outside the engine, which they leave asleep unless the
  // handler changes what shows; or only change the picture.
  enum class Use { kWork, kQuiet, kPicture };

  explicit Timers(World& world) : world_(world) {}

  void Set(const LayerRef& layer, int id, double period, Use use = Use::kWork);
  void Kill(const LayerRef& layer, int id);
  // Of the timers that run now: a picture's wait while the frames cannot be seen.
  std::optional<double> NextDue() const;
  // Sends every tick that is due, in the order of time.
  void Tick(double now);

 private:
  struct Timer {
    LayerRef layer;
    int id;
    double period, due;
    Use use;
  };

  const Timer* Earliest() const;

  World& world_;
  std::vector<Timer> timers_;
};

}  // namespace orvanta
