#include "desk_widgets/TaskWidget.h"

#include "home/HomeWidget.h"

namespace orvanta {
namespace {

constexpr char kTimerHandler[] = "task_OnTimer";
constexpr char kClickHandler[] = "task_OnClick";
constexpr int kRequestPeriodMs = 10000;

}  // namespace

void TaskWidget::RegisterHandlers(Engine& engine) {
  RegisterHandler(engine, kTimerHandler, &TaskWidget::OnTimer);
  RegisterHandler(engine, kClickHandler,
                  [](const LayerRef& button) { HostOf(button).Android_StartRunningTaskManager(); });
}

void TaskWidget::Initialize(const LayerRef& page) {
  page.FindLayer("close").SetEventHandler(ON_CLICK, kClickHandler);
  const LayerRef root = page.FindLayer("task");
  HomeApplicationEvents& events = EventsOf(page);
  if (!events.OnResponseTaskInfo.RegisterEventHandler(root, &TaskWidget::OnResponseTaskInfo)) return;
  events.OnResume.RegisterEventHandler(root, &TaskWidget::RequestTaskInfo);
  root.SetEventHandler(ON_TIMER, kTimerHandler);
  root.SetPictureTimer(TIMER_ID_TASK, kRequestPeriodMs);
  // Ask at once, or a new widget would claim that nothing runs until its first tick.
  root.Attach(TaskWidget(page)).RequestTaskInfo();
}

TaskWidget::TaskWidget(const LayerRef& page)
    : root_(page.FindLayer("task")), countLayer_(page.FindLayer("count")) {}

void TaskWidget::OnTimer(int timerID) {
  if (timerID == TIMER_ID_TASK) RequestTaskInfo();
}

void TaskWidget::RequestTaskInfo() { HostOf(root_).Android_RequestRunningTaskInfo(); }

void TaskWidget::OnResponseTaskInfo() {
  const int count = HostOf(root_).Android_GetRunningTaskCount();
  if (count != appcount_) UpdateTaskInfo(count);
}

void TaskWidget::UpdateTaskInfo(int count) {
  appcount_ = count;
  countLayer_.SetText(std::to_string(count));
}

}  // namespace orvanta
