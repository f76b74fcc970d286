#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "host/system/FileDescriptor.h"

// As GLib declares them, which only the sources include.
typedef struct _GMainContext GMainContext;
typedef struct _GSource GSource;

namespace orvanta {

// A source attached to a GLib context that calls `fired` once, on the context's thread. It owns what it
// waits on and what `fired` holds, and lets them go only once the context has let go of it. Destroying it
// before it fires means that `fired` is never called; safe from any thread.
class OneShotSource {
 public:
  OneShotSource() = default;
  // Once `file` is readable.
  OneShotSource(GMainContext* context, FileDescriptor file, std::function<void()> fired);
  // Once `wait` has passed.
  OneShotSource(GMainContext* context, std::chrono::milliseconds wait, std::function<void()> fired);

  // Leaves the source to its context, which lets it go once it has fired, or when the context itself goes.
  void Leave() &&;

 private:
  struct Destroy {
    void operator()(GSource* source) const;
  };
  OneShotSource(GMainContext* context, FileDescriptor file, std::optional<std::chrono::milliseconds> wait,
                std::function<void()> fired);

  std::unique_ptr<GSource, Destroy> source_;
};

}  // namespace orvanta
