#include "host/system/WorkThreads.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <thread>

namespace orvanta {
namespace {

// A thread that is stuck is left behind after about a second, and what it hands over later reaches nothing.
TEST(WorkThreads, TheOwnersEndWaitsASecondAtMostAndThenNothingIsDelivered) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<bool> delivered;
  std::atomic<int> steps = 0;
  const auto began = std::chrono::steady_clock::now();
  {
    WorkThreads threads;
    threads.Run([&steps](const WorkThreads::Deliver& deliver) { deliver([&] { ++steps; }); });
    threads.Run([released, &delivered](const WorkThreads::Deliver& deliver) {
      released.wait();
      delivered.set_value(deliver([] { ADD_FAILURE() << "a step ran after its owner was gone"; }));
    });
  }
  const auto waited = std::chrono::steady_clock::now() - began;
  EXPECT_GE(waited, std::chrono::milliseconds(900));
  EXPECT_LT(waited, std::chrono::milliseconds(1500));
  EXPECT_EQ(steps, 1);
  release.set_value();
  EXPECT_FALSE(delivered.get_future().get());
}

// Work that looks at the stop ends as the owner's end begins, which then waits for it no longer.
TEST(WorkThreads, TheOwnersEndAsksTheWorkToStop) {
  std::atomic<bool> stopped = false;
  {
    WorkThreads threads;
    threads.Run([&stopped, stop = threads.Stopping()](const WorkThreads::Deliver&) {
      while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      stopped = true;
    });
  }
  EXPECT_TRUE(stopped);
}

}  // namespace
}  // namespace orvanta
