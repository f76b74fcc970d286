#pragma once

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <span>

#include "monkey/Ledger.h"
#include "support/HomeFixture.h"

namespace orvanta {

// Uses the starter home at random, and stops at the first fault with the events that led to it. The same seed
// gives the same events.
class Monkey : public HomeFixture {
 protected:
  void Play(unsigned seed, int events);

 private:
  using Layers = std::vector<LayerRef>;
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };

  // ---- Events and checks (Monkey.cpp)
  // Does one event and runs that long after it; the description is in the manner of a script.
  void Do(const std::string& description, const std::function<void()>& event, int milliseconds = 0);
  void Checkpoint();
  void Report(const std::vector<std::string>& faults);
  std::vector<std::string> TakeUnexpectedLog();

  // ---- Chance (Monkey.cpp)
  int Between(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }
  template <class List>
  auto OneOf(const List& list) {
    return std::data(list)[Between(0, std::ssize(list) - 1)];
  }
  template <class T>
  T OneOf(std::initializer_list<T> list) {
    return OneOf<std::initializer_list<T>>(list);
  }
  void Follow(std::span<const Habit> habits);

  // ---- The finger (MonkeyGestures.cpp)
  void Gesture();
  Vec2 AnyPoint();
  // On one of the shown layers that qualify; anywhere when there is none.
  Vec2 PointOn(bool (*qualifies)(const LayerRef&));
  bool FingerIsOn(bool (*qualifies)(const LayerRef&));
  void Press(Vec2 point, int milliseconds);
  void Slide(Vec2 point, int milliseconds);
  void Lift();
  void TapOn(Vec2 point);
  void TapControl();
  void TapAnywhere() { TapOn(AnyPoint()); }
  void Flick();
  void HoldControl();
  void DragItem();
  void OpenContainerAndDrag();
  void EditLauncher();
  void UseQuickMenu();
  void CarryAbout();
  void Pinch();

  // ---- What may come at any moment (MonkeyInterruptions.cpp)
  void Interrupt();
  void MaybeInterrupt();
  void AnswerHost();
  void Pause();
  void HitKey();
  void TypeText();
  void SendSignal();
  void SendCommand();
  void ChangeTheme();
  void ChangeOption();
  void ChangeHome();
  void ChangeApps();
  void ChangeDevice();
  void AddItem();
  void FillDesk();
  void LoseTouch();
  void ToggleWrites();
  void SetWritable(bool writable);

  std::mt19937 random_;
  // Each round has its own tastes, so that rare things meet in some of them.
  std::map<const Habit*, int> weights_;
  int interruptionPercent_ = 0;
  int events_ = 0;
  std::deque<std::string> trace_;
  Ledger ledger_;
  Ledger::Causes causes_;
  Vec2 finger_;
  bool pressedDelete_ = false;
  bool writable_ = true;
};

}  // namespace orvanta
