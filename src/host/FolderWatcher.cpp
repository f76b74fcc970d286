#include "host/FolderWatcher.h"

#include <glib.h>

#include <mutex>

#include "host/FolderWatches.h"

namespace orvanta {

// What the caller's Watch and the GLib thread's handling of events share, under the lock.
struct FolderWatcher::State {
  // What the source is made of; it owns the state.
  struct Source {
    GSource source;
    State* state;
  };

  State(Reach reach, std::chrono::milliseconds quietTime, std::function<void()> onChanged,
        std::function<void(const std::string&)> onUnwatched)
      : watches(reach == Reach::kTrees),
        quietTime(quietTime),
        onChanged(std::move(onChanged)),
        onUnwatched(std::move(onUnwatched)) {}

  std::mutex lock;
  FolderWatches watches;
  std::chrono::milliseconds quietTime;
  // Both empty once the watcher is gone.
  std::function<void()> onChanged;
  std::function<void(const std::string&)> onUnwatched;
  // The descriptor is waited on from when the kernel first gives one.
  bool polled = false;

  void Poll(GSource* source) {
    if (polled || watches.Descriptor() < 0) return;
    // Safe once the source is attached, from any thread.
    g_source_add_unix_fd(source, watches.Descriptor(), G_IO_IN);
    polled = true;
  }

  void TellUnwatched() {
    for (const std::string& news : watches.TakeNews()) {
      if (onUnwatched) onUnwatched(news);
    }
  }

  // Reading comes first: a change puts off the report of those before it.
  gboolean Dispatch(GSource* source) {
    const std::lock_guard hold(lock);
    if (!onChanged) return G_SOURCE_REMOVE;
    const bool changed = watches.ReadEvents();
    TellUnwatched();
    if (changed) {
      const std::chrono::microseconds delay = quietTime;
      g_source_set_ready_time(source, g_get_monotonic_time() + delay.count());
    } else if (const gint64 ready = g_source_get_ready_time(source);
               ready >= 0 && g_source_get_time(source) >= ready) {
      g_source_set_ready_time(source, -1);
      onChanged();
    }
    return G_SOURCE_CONTINUE;
  }
};

void FolderWatcher::SourceUnref::operator()(GSource* source) const { g_source_unref(source); }

FolderWatcher::FolderWatcher(GLibThread& glib, Reach reach, std::chrono::milliseconds quietTime,
                             std::function<void()> onChanged,
                             std::function<void(const std::string&)> onUnwatched) {
  static GSourceFuncs functions{
      .prepare = nullptr,
      .check = nullptr,
      .dispatch = [](GSource* source, GSourceFunc,
                     gpointer) { return reinterpret_cast<State::Source*>(source)->state->Dispatch(source); },
      .finalize = [](GSource* source) { delete reinterpret_cast<State::Source*>(source)->state; },
      .closure_callback = nullptr,
      .closure_marshal = nullptr,
  };
  source_.reset(g_source_new(&functions, sizeof(State::Source)));
  state_ = reinterpret_cast<State::Source*>(source_.get())->state =
      new State(reach, quietTime, std::move(onChanged), std::move(onUnwatched));
  // Safe from any thread; what it reports arrives on the GLib thread.
  g_source_attach(source_.get(), glib.Context());
}

FolderWatcher::~FolderWatcher() {
  {
    const std::lock_guard hold(state_->lock);
    state_->onChanged = nullptr;
    state_->onUnwatched = nullptr;
  }
  g_source_destroy(source_.get());
}

void FolderWatcher::Watch(const std::vector<std::string>& folders) {
  const std::lock_guard hold(state_->lock);
  state_->watches.Watch(folders);
  state_->Poll(source_.get());
  state_->TellUnwatched();
}

}  // namespace orvanta
