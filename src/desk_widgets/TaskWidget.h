#pragma once

#include "engine/LayerRef.h"

namespace orvanta {

// Counts the running tasks, and has a button that opens the host's task manager. The page's layer "task" owns
// it.
class TaskWidget {
 public:
  static constexpr int TIMER_ID_TASK = 700000;

  static void RegisterHandlers(Engine& engine);
  static void Initialize(const LayerRef& page);
  explicit TaskWidget(const LayerRef& page);

 private:
  void OnTimer(int timerID);
  void RequestTaskInfo();
  void OnResponseTaskInfo();
  void UpdateTaskInfo(int count);

  LayerRef root_, countLayer_;
  int appcount_ = 0;
};

}  // namespace orvanta
