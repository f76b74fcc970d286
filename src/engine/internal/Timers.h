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
  explicit Timers(World& world) : world_(world) {}

  // A timer that does not wake the world leaves it to the handler.
  void Set(const LayerRef& layer, int id, double period, bool wakes = true);
  void Kill(const LayerRef& layer, int id);
  std::optional<double> NextDue() const;
  // Sends every tick that is due, in the order of time.
  void Tick(double now);

 private:
  struct Timer {
    LayerRef layer;
    int id;
    double period, due;
    bool wakes;
  };

  const Timer* Earliest() const;

  World& world_;
  std::vector<Timer> timers_;
};

}  // namespace orvanta
