/*
 * Runs each piece of work on a detached thread that co-owns the shared state, so the lock and the
 * flags outlast an owner that stopped waiting.
 */
#include "host/system/WorkThreads.h"

#include <thread>

namespace orvanta {

WorkThreads::~WorkThreads() {
  shared_->stop.request_stop();
  std::unique_lock lock(shared_->lock);
  shared_->ended.wait_for(lock, kPatience, [this] { return shared_->running == 0; });
  shared_->ownerGone = true;
}

void WorkThreads::Run(std::function<void(const Deliver&)> work) {
  {
    const std::lock_guard lock(shared_->lock);
    ++shared_->running;
  }
  std::thread([shared = shared_, work = std::move(work)] {
    const Deliver deliver = [&shared](const std::function<void()>& step) {
      // Held throughout the step, so the owner cannot go in the middle of it; a step that calls
      // Deliver or Run on the same object would deadlock.
      const std::lock_guard lock(shared->lock);
      if (shared->ownerGone) return false;
      step();
      return true;
    };
    work(deliver);
    const std::lock_guard lock(shared->lock);
    --shared->running;
    shared->ended.notify_all();
  }).detach();
}

}  // namespace orvanta
