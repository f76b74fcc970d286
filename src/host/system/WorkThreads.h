#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>

namespace orvanta {

// Threads for work that may wait on what nothing here can hurry: a file system that does not answer, a
// program that is slow to fork. The owner's end asks them to stop and waits for them all together, a second
// at most in all however many there are; one still at work then is left behind, and from then on it reaches
// nothing of the owner's. So owners whose ends must not add up share one. A thread touches what its owner
// keeps only in the steps that it hands to Deliver, which run while the owner lives, one at a time, and must
// wait on nothing.
class WorkThreads {
 public:
  // Runs `step` and answers true, or answers false once the owner is gone.
  using Deliver = std::function<bool(const std::function<void()>& step)>;

  WorkThreads() = default;
  ~WorkThreads();
  WorkThreads(const WorkThreads&) = delete;
  WorkThreads& operator=(const WorkThreads&) = delete;

  // `work` runs on a new thread.
  void Run(std::function<void(const Deliver&)> work);
  // Asked as the owner's end begins: work that looks at it may end early, and should then hand over nothing.
  std::stop_token Stopping() const { return shared_->stop.get_token(); }

 private:
  static constexpr std::chrono::seconds kPatience{1};

  struct Shared {
    std::mutex lock;
    std::condition_variable ended;
    int running = 0;
    bool ownerGone = false;
    std::stop_source stop;
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace orvanta
