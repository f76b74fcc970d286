/*
 * Queues tasks under a lock and hands them over as one batch.
 */
#include "host/system/Mailbox.h"

#include <utility>

namespace orvanta {

void Mailbox::Post(Task task) {
  {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  // Called after unlocking, so that the woken thread can drain at once.
  if (wake_) wake_();
}

std::vector<Mailbox::Task> Mailbox::Drain() {
  const std::lock_guard lock(mutex_);
  return std::exchange(tasks_, {});
}

bool Mailbox::IsEmpty() const {
  const std::lock_guard lock(mutex_);
  return tasks_.empty();
}

}  // namespace orvanta
