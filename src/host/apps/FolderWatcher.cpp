#include "host/apps/FolderWatcher.h"

#include <glib.h>

#include <memory>
#include <mutex>
#include <stop_token>

#include "host/apps/FolderWatches.h"

namespace orvanta {

// What Watch and the GLib thread's handling of events share, under the lock, and what the watcher's end
// takes away, under a lock of its own that is held only as long as a call to those lasts: so that end never
// waits behind a walk.
struct FolderWatcher::State {
  // What the source is made of; it shares the state.
  struct Source {
    GSource source;
    std::shared_ptr<State> state;
  };

  State(Reach reach, std::chrono::milliseconds quietTime, std::function<void()> onChanged,
        std::function<void(const std::string&)> onUnwatched)
      : watches(reach == Reach::kTrees, stop.get_token()),
        quietTime(quietTime),
        onChanged(std::move(onChanged)),
        onUnwatched(std::move(onUnwatched)) {}

  // Asked as the watcher goes.
  std::stop_source stop;
  std::mutex lock;
  FolderWatches watches;
  std::chrono::milliseconds quietTime;
  // The descriptor is waited on from when the kernel first gives one.
  bool polled = false;

  std::mutex ownerLock;
  // All empty once the watcher is gone.
  std::function<void()> onChanged;
  std::function<void(const std::string&)> onUnwatched;
  GSource* source = nullptr;

  // Under the lock.
  void Poll() {
    if (polled || watches.Descriptor() < 0) return;
    const std::lock_guard hold(ownerLock);
    if (!source) return;
    // Safe once the source is attached, from any thread.
    g_source_add_unix_fd(source, watches.Descriptor(), G_IO_IN);
    polled = true;
  }

  // Under the lock.
  void TellUnwatched() {
    for (const std::string& news : watches.TakeNews()) {
      const std::lock_guard hold(ownerLock);
      if (onUnwatched) onUnwatched(news);
    }
  }

  void TellChanged() {
    const std::lock_guard hold(ownerLock);
    if (onChanged) onChanged();
  }

  // Reading comes first: a change puts off the report of those before it.
  gboolean Dispatch(GSource* dispatched) {
    const std::lock_guard hold(lock);
    if (stop.stop_requested()) return G_SOURCE_REMOVE;
    const bool changed = watches.ReadEvents();
    TellUnwatched();
    if (changed) {
      const std::chrono::microseconds delay = quietTime;
      g_source_set_ready_time(dispatched, g_get_monotonic_time() + delay.count());
    } else if (const gint64 ready = g_source_get_ready_time(dispatched);
               ready >= 0 && g_source_get_time(dispatched) >= ready) {
      g_source_set_ready_time(dispatched, -1);
      TellChanged();
    }
    return G_SOURCE_CONTINUE;
  }
};

void FolderWatcher::SourceUnref::operator()(GSource* source) const { g_source_unref(source); }

FolderWatcher::FolderWatcher(GLibThread& glib, Reach reach, std::chrono::milliseconds quietTime,
                             std::function<void()> onChanged,
                             std::function<void(const std::string&)> onUnwatched)
    : state_(std::make_shared<State>(reach, quietTime, std::move(onChanged), std::move(onUnwatched))) {
  static GSourceFuncs functions{
      .prepare = nullptr,
      .check = nullptr,
      .dispatch = [](GSource* source, GSourceFunc,
                     gpointer) { return reinterpret_cast<State::Source*>(source)->state->Dispatch(source); },
      .finalize = [](GSource* source) { std::destroy_at(&reinterpret_cast<State::Source*>(source)->state); },
      .closure_callback = nullptr,
      .closure_marshal = nullptr,
  };
  source_.reset(g_source_new(&functions, sizeof(State::Source)));
  std::construct_at(&reinterpret_cast<State::Source*>(source_.get())->state, state_);
  state_->source = source_.get();
  // Safe from any thread; what it reports arrives on the GLib thread.
  g_source_attach(source_.get(), glib.Context());
}

FolderWatcher::~FolderWatcher() {
  state_->stop.request_stop();
  {
    const std::lock_guard hold(state_->ownerLock);
    state_->onChanged = nullptr;
    state_->onUnwatched = nullptr;
    state_->source = nullptr;
  }
  g_source_destroy(source_.get());
}

void FolderWatcher::Handle::Watch(const std::vector<std::string>& folders) const {
  if (state_->stop.stop_requested()) return;
  const std::lock_guard hold(state_->lock);
  state_->watches.Watch(folders);
  state_->Poll();
  state_->TellUnwatched();
}

}  // namespace orvanta
