#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace orvanta {

// Work for the engine's thread: answers that must not arrive inside the call that asked for them, and news
// from other threads.
class Mailbox {
 public:
  using Task = std::function<void()>;

  // `wake` ends the engine's sleep, from any thread.
  explicit Mailbox(Task wake) : wake_(std::move(wake)) {}

  // From any thread.
  void Post(Task task);
  // Empties the mailbox, and answers what was posted so far, oldest first.
  std::vector<Task> Drain();
  bool IsEmpty() const;

 private:
  const Task wake_;
  mutable std::mutex mutex_;
  std::vector<Task> tasks_;
};

}  // namespace orvanta
