#include "host/FolderWatcher.h"

#include <atomic>
#include <thread>

#include "host/GLib.h"

namespace orvanta {

struct FolderWatcher::Loop {
  std::chrono::milliseconds quietTime;
  std::function<void()> onChanged;
  std::unique_ptr<GMainContext, decltype(&g_main_context_unref)> context{g_main_context_new(),
                                                                         g_main_context_unref};
  // Fires at its ready time, which every change puts off.
  std::unique_ptr<GSource, decltype(&g_source_unref)> quietTimer{nullptr, g_source_unref};
  GSourceFuncs timerFunctions{};
  std::vector<GObjectPtr<GFileMonitor>> monitors;
  std::atomic<bool> stopping = false;
  std::thread thread;

  void StartQuietTimer() {
    timerFunctions.dispatch = [](GSource* source, GSourceFunc, gpointer self) -> gboolean {
      g_source_set_ready_time(source, -1);
      static_cast<Loop*>(self)->onChanged();
      return G_SOURCE_CONTINUE;
    };
    quietTimer.reset(g_source_new(&timerFunctions, sizeof(GSource)));
    g_source_set_callback(quietTimer.get(), nullptr, this, nullptr);
    g_source_attach(quietTimer.get(), context.get());
  }

  void Watch(const std::string& folder) {
    const GObjectPtr<GFile> file(g_file_new_for_path(folder.c_str()));
    GObjectPtr<GFileMonitor> monitor(
        g_file_monitor_directory(file.get(), G_FILE_MONITOR_NONE, nullptr, nullptr));
    if (!monitor) return;
    g_signal_connect_swapped(monitor.get(), "changed", G_CALLBACK(PutOffTimer), this);
    monitors.push_back(std::move(monitor));
  }

  static void PutOffTimer(Loop* self) {
    const std::chrono::microseconds delay = self->quietTime;
    g_source_set_ready_time(self->quietTimer.get(), g_get_monotonic_time() + delay.count());
  }
};

FolderWatcher::FolderWatcher(const std::vector<std::string>& folders, std::chrono::milliseconds quietTime,
                             std::function<void()> onChanged)
    : loop_(std::make_unique<Loop>()) {
  loop_->quietTime = quietTime;
  loop_->onChanged = std::move(onChanged);
  loop_->StartQuietTimer();

  // A monitor reports to the context that is the default when it is made.
  g_main_context_push_thread_default(loop_->context.get());
  for (const std::string& folder : folders) loop_->Watch(folder);
  g_main_context_pop_thread_default(loop_->context.get());

  loop_->thread = std::thread([loop = loop_.get()] {
    while (!loop->stopping) g_main_context_iteration(loop->context.get(), true);
  });
}

FolderWatcher::~FolderWatcher() {
  loop_->stopping = true;
  g_main_context_wakeup(loop_->context.get());
  loop_->thread.join();
  g_source_destroy(loop_->quietTimer.get());
  loop_->quietTimer.reset();
}

}  // namespace orvanta
