#include "host/system/OneShotSource.h"

#include <glib.h>

namespace orvanta {
namespace {

struct Owned {
  FileDescriptor file;
  std::function<void()> fired;
};

// What the source is made of.
struct Source {
  GSource source;
  Owned* owned;
};

Owned& OwnedBy(GSource* source) { return *reinterpret_cast<Source*>(source)->owned; }

// GLib finds the source ready by its file or its time; it finalizes it once nobody holds it, which is after
// it has left the context: the file is closed only when nothing polls it any more.
GSourceFuncs* Functions() {
  static GSourceFuncs functions{
      .prepare = nullptr,
      .check = nullptr,
      .dispatch = [](GSource* source, GSourceFunc, gpointer) -> gboolean {
        OwnedBy(source).fired();
        return G_SOURCE_REMOVE;
      },
      .finalize = [](GSource* source) { delete &OwnedBy(source); },
      .closure_callback = nullptr,
      .closure_marshal = nullptr,
  };
  return &functions;
}

}  // namespace

void OneShotSource::Destroy::operator()(GSource* source) const {
  g_source_destroy(source);
  g_source_unref(source);
}

OneShotSource::OneShotSource(GMainContext* context, FileDescriptor file, std::function<void()> fired)
    : OneShotSource(context, std::move(file), std::nullopt, std::move(fired)) {}

OneShotSource::OneShotSource(GMainContext* context, std::chrono::milliseconds wait,
                             std::function<void()> fired)
    : OneShotSource(context, FileDescriptor(), wait, std::move(fired)) {}

OneShotSource::OneShotSource(GMainContext* context, FileDescriptor file,
                             std::optional<std::chrono::milliseconds> wait, std::function<void()> fired)
    : source_(g_source_new(Functions(), sizeof(Source))) {
  auto* owned = reinterpret_cast<Source*>(source_.get())->owned =
      new Owned{std::move(file), std::move(fired)};
  if (owned->file.Get() >= 0) g_source_add_unix_fd(source_.get(), owned->file.Get(), G_IO_IN);
  if (wait) {
    const std::chrono::microseconds delay = *wait;
    g_source_set_ready_time(source_.get(), g_get_monotonic_time() + delay.count());
  }
  g_source_attach(source_.get(), context);
}

void OneShotSource::Leave() && { g_source_unref(source_.release()); }

}  // namespace orvanta
