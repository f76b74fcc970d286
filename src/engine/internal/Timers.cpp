#include "engine/internal/Timers.h"

#include <algorithm>
#include <cmath>

#include "engine/TimeSource.h"
#include "engine/internal/World.h"

namespace orvanta {
namespace {

// After a stall or a suspend, ticks older than this many periods are dropped.
constexpr int kMostTicksAtOnce = 50;

}  // namespace

void Timers::Set(const LayerRef& layer, int id, double period, Use use) {
  Kill(layer, id);
  period = std::max(1.0, period);
  timers_.push_back({layer, id, period, world_.time.Now() + period, use});
}

void Timers::Kill(const LayerRef& layer, int id) {
  std::erase_if(timers_, [&](const Timer& timer) { return timer.layer == layer && timer.id == id; });
}

const Timers::Timer* Timers::Earliest() const {
  const Timer* earliest = nullptr;
  for (const Timer& timer : timers_) {
    const bool runs = timer.layer && (timer.use != Use::kPicture || world_.seen);
    if (runs && (!earliest || timer.due < earliest->due)) earliest = &timer;
  }
  return earliest;
}

std::optional<double> Timers::NextDue() const {
  const Timer* timer = Earliest();
  return timer ? std::optional(timer->due) : std::nullopt;
}

void Timers::Tick(double now) {
  std::erase_if(timers_, [](const Timer& timer) { return !timer.layer; });
  for (Timer& timer : timers_) {
    timer.due = std::max(timer.due, now - kMostTicksAtOnce * timer.period);
    // A picture shows what is current: the ticks it missed would only draw what has gone.
    if (timer.use == Use::kPicture && timer.due + timer.period <= now) {
      timer.due += std::floor((now - timer.due) / timer.period) * timer.period;
    }
  }

  for (const Timer* next = Earliest(); next && IsDue(next->due, now); next = Earliest()) {
    Timer& timer = timers_[next - timers_.data()];
    timer.due += timer.period;
    if (timer.use != Use::kQuiet) world_.Wake();
    // The handler may set or kill timers, which moves them in the list.
    const LayerRef layer = timer.layer;
    world_.Deliver(layer, ON_TIMER, {.number = timer.id});
  }
}

}  // namespace orvanta
