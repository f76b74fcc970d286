#include "monkey/Monkey.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "launcher/Launcher.h"
#include "monkey/Inspection.h"

namespace orvanta {
namespace {

constexpr int kEventsBetweenCheckpoints = 20;
constexpr std::size_t kTraceLength = 50;
// An event that takes this long hangs, and the alarm ends the program.
constexpr unsigned kPatienceSeconds = 120;

// What the home logs as it refuses something: an item on the text desk, or a weather service that is no
// address.
constexpr const char* kRefusals[] = {"Error: folder is not supported", "Error: widget is not supported",
                                     "Error: Invalid weather data."};

struct Fault {};

bool IconsWobble(const LayerRef& page) {
  for (const LayerRef& layer : LayersIn(page)) {
    if (const Launcher* launcher = layer.As<Launcher>(); launcher && launcher->Mode != Launcher::MODE_NORMAL)
      return true;
  }
  return false;
}

}  // namespace

void Monkey::Play(unsigned seed, int events) {
  random_.seed(seed);
  interruptionPercent_ = OneOf({3, 10, 20, 35});
  options.starterHome = true;
  Reopen();
  const std::vector<std::string> themes = host().settings.BundledThemes();
  StartHome(themes[seed % themes.size()]);
  host().device.SetBattery(0, 50);  // not the machine's own
  ledger_.Audit(host(), {});

  try {
    while (events_ < events) {
      for (const int end = events_ + Between(1, 2 * kEventsBetweenCheckpoints); events_ < end;) Gesture();
      Checkpoint();
    }
  } catch (const Fault&) {
  }
  alarm(0);
  std::printf("%d events, %d moves between containers\n", events_, ledger_.moves());
}

void Monkey::Do(const std::string& description, const std::function<void()>& event, int milliseconds) {
  alarm(kPatienceSeconds);
  trace_.push_back(Format("%d (%s): %s, wait %d", ++events_, host().settings.Theme().c_str(),
                          description.c_str(), milliseconds));
  if (trace_.size() > kTraceLength) trace_.pop_front();
  if (std::getenv("ORVANTA_MONKEY_TRACE")) std::fprintf(stderr, "%s\n", trace_.back().c_str());

  causes_.added |= prompts().Current() != nullptr;
  engine.Wake();
  event();
  AfterStep();
  Wait(milliseconds);
  if (engine.NeedsRedraw()) Draw();

  Report(TakeUnexpectedLog());
  Report(ledger_.Audit(host(), std::exchange(causes_, {})));
}

void Monkey::Checkpoint() {
  if (!writable_) SetWritable(true);
  // Only a wallpaper and icons that are being edited may move for ever.
  const auto still = [this] {
    RunFrames(30);
    // A store that took no change is tried less and less often: what the home shows until it finds the
    // store again, and reloads, may still move.
    const double end = engine.Now() + DesktopHost::kLongestStoreWaitMs;
    while (host().WaitsForStore() && engine.Now() < end) RunFrames();
    home().wallpaperController.As<IWallpaperController>()->EnableAnimation(false);
    Settle();
  };
  Do("checkpoint", still);
  if (!engine.IsAsleep() && !IconsWobble(home().mainPage)) Report({"The engine never sleeps"});
  Report(FindStuckParts(home()));
  Report(FindDisagreements(home(), host()));
  home().ApplyWallpaperAnimSetting();
}

void Monkey::Report(const std::vector<std::string>& faults) {
  if (faults.empty()) return;
  std::string text;
  for (const std::string& event : trace_) text += event + "\n";
  for (const std::string& fault : faults) text += "Fault: " + fault + "\n";
  ADD_FAILURE() << text;
  throw Fault();
}

std::vector<std::string> Monkey::TakeUnexpectedLog() {
  for (const char* refusal : kRefusals) TakeLog(refusal);
  // Apps that cannot be given a launcher position all have the same one.
  if (!writable_) TakeLog("Error: Duplicated index");
  std::vector<std::string> lines = std::exchange(log, {});
  std::erase_if(lines, [](const std::string& line) {
    return !line.starts_with("Error") && !line.starts_with("Warning");
  });
  return lines;
}

void Monkey::Follow(std::span<const Habit> habits) {
  int total = 0;
  for (const Habit& habit : habits) {
    if (!weights_.contains(&habit)) weights_[&habit] = habit.weight * OneOf({1, 4, 4, 16});
    total += weights_[&habit];
  }
  int lot = Between(1, total);
  for (const Habit& habit : habits) {
    if ((lot -= weights_[&habit]) <= 0) return (this->*habit.act)();
  }
}

}  // namespace orvanta
