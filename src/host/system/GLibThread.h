#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// As GLib declares it, which only the sources include.
typedef struct _GMainContext GMainContext;

namespace orvanta {

// A thread that runs a GLib main context, for the monitors, watches and bus calls that report through one.
// What they report arrives on that thread, not on the engine's.
class GLibThread {
 public:
  GLibThread();
  ~GLibThread() { Stop(); }
  GLibThread(const GLibThread&) = delete;
  GLibThread& operator=(const GLibThread&) = delete;

  GMainContext* Context() const { return context_.get(); }
  // Runs `work` on the thread, where the context is the default one, so that what it starts reports there.
  // Nothing waits for it: what it does may wait on other programs.
  void Post(std::function<void()> work);
  // After this nothing reports any more. The sources stay attached until their owners destroy them.
  void Stop();

 private:
  struct ContextUnref {
    void operator()(GMainContext* context) const;
  };
  std::unique_ptr<GMainContext, ContextUnref> context_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace orvanta
