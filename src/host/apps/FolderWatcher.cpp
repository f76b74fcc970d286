#include "host/apps/FolderWatcher.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <system_error>
#include <thread>
#include <utility>

#include "host/apps/FolderWatches.h"
#include "host/system/FileDescriptor.h"

namespace orvanta {

// The watches are the thread's alone. What the callers of Watch and the thread share is under the lock, which
// is never held across a call that may wait on a file system; the callbacks, which the watcher's end takes
// away, are under a lock of their own, held only while one of them runs.
struct FolderWatcher::State {
  using Clock = std::chrono::steady_clock;
  struct Request {
    std::vector<std::string> folders;
    bool done = false;
  };

  State(Reach reach, std::chrono::milliseconds quietTime, std::function<void()> onChanged,
        std::function<void(const std::string&)> onUnwatched)
      : watches(reach == Reach::kTrees, stop.get_token()),
        quietTime(quietTime),
        onChanged(std::move(onChanged)),
        onUnwatched(std::move(onUnwatched)) {}

  // Asked as the watcher goes.
  std::stop_source stop;
  FolderWatches watches;
  const std::chrono::milliseconds quietTime;

  std::mutex lock;
  std::condition_variable_any answered;
  std::deque<std::shared_ptr<Request>> requests;
  // Wakes the thread for a request or for its end; with it, the thread runs.
  FileDescriptor wake;
  // Why the thread could not be had, as last told; 0 once it runs.
  int toldNoThread = 0;

  std::mutex ownerLock;
  // Both empty once the watcher is gone.
  std::function<void()> onChanged;
  std::function<void(const std::string&)> onUnwatched;

  // Under the lock. Answers 0, or why there is no thread.
  static int Start(const std::shared_ptr<State>& state) {
    if (state->wake.Get() >= 0) return 0;
    const int wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake < 0) return errno;
    state->wake = FileDescriptor(wake);
    try {
      std::thread([state] { state->Run(); }).detach();
    } catch (const std::system_error& error) {
      state->wake = FileDescriptor();
      return error.code().value();
    }
    return 0;
  }

  // Under the lock. Only a counter that is full fails to count, and that one wakes the thread anyway.
  void Wake() const {
    if (wake.Get() >= 0) eventfd_write(wake.Get(), 1);
  }

  void TellUnwatched(const std::string& news) {
    const std::lock_guard hold(ownerLock);
    if (onUnwatched) onUnwatched(news);
  }

  void TellChanged() {
    const std::lock_guard hold(ownerLock);
    if (onChanged) onChanged();
  }

  // Reading comes first: a change puts off the report of those before it.
  void Run() {
    const std::stop_token stopping = stop.get_token();
    std::optional<Clock::time_point> due;
    while (!stopping.stop_requested()) {
      int timeout = -1;
      if (due) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*due - Clock::now());
        timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
      }
      // The descriptors stay open while the thread holds the state.
      pollfd ready[] = {{wake.Get(), POLLIN, 0}, {watches.Descriptor(), POLLIN, 0}};
      if (poll(ready, 2, timeout) < 0) continue;
      if (ready[0].revents & POLLIN) {
        eventfd_t count = 0;
        eventfd_read(wake.Get(), &count);  // fails only once nothing is left to read
      }
      if (stopping.stop_requested()) return;
      Serve();
      if ((ready[1].revents & POLLIN) && watches.ReadEvents()) due = Clock::now() + quietTime;
      for (const std::string& news : watches.TakeNews()) TellUnwatched(news);
      if (due && Clock::now() >= *due) {
        due.reset();
        TellChanged();
      }
    }
  }

  // The requests in turn, each watched without the lock.
  void Serve() {
    for (;;) {
      std::shared_ptr<Request> request;
      {
        const std::lock_guard hold(lock);
        if (requests.empty()) return;
        request = std::move(requests.front());
        requests.pop_front();
      }
      watches.Watch(request->folders);
      {
        const std::lock_guard hold(lock);
        request->done = true;
      }
      answered.notify_all();
    }
  }
};

FolderWatcher::FolderWatcher(Reach reach, std::chrono::milliseconds quietTime,
                             std::function<void()> onChanged,
                             std::function<void(const std::string&)> onUnwatched)
    : state_(std::make_shared<State>(reach, quietTime, std::move(onChanged), std::move(onUnwatched))) {}

FolderWatcher::~FolderWatcher() {
  state_->stop.request_stop();
  {
    const std::lock_guard hold(state_->ownerLock);
    state_->onChanged = nullptr;
    state_->onUnwatched = nullptr;
  }
  const std::lock_guard hold(state_->lock);
  state_->Wake();
}

void FolderWatcher::Handle::Watch(const std::vector<std::string>& folders) const {
  State& state = *state_;
  const std::stop_token stopping = state.stop.get_token();
  std::unique_lock hold(state.lock);
  if (stopping.stop_requested()) return;
  if (const int error = State::Start(state_)) {
    if (std::exchange(state.toldNoThread, error) == error) return;
    hold.unlock();
    return state.TellUnwatched(DescribeUnwatched(error, folders));
  }
  state.toldNoThread = 0;
  const auto request = std::make_shared<State::Request>(State::Request{folders});
  state.requests.push_back(request);
  state.Wake();
  state.answered.wait(hold, stopping, [&] { return request->done; });
}

}  // namespace orvanta
