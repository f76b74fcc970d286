/*
 * Runs a private main context on its own thread until Stop, and hands it work from other threads.
 */
#include "host/system/GLibThread.h"

#include <gio/gio.h>

namespace orvanta {

void GLibThread::ContextUnref::operator()(GMainContext* context) const { g_main_context_unref(context); }

GLibThread::GLibThread() : context_(g_main_context_new()) {
  thread_ = std::thread([this] {
    g_main_context_push_thread_default(context_.get());
    while (!stopping_) g_main_context_iteration(context_.get(), true);
    g_main_context_pop_thread_default(context_.get());
  });
}

void GLibThread::Post(std::function<void()> work) {
  using Work = std::function<void()>;
  const auto run = [](gpointer data) -> gboolean {
    (*static_cast<Work*>(data))();
    return G_SOURCE_REMOVE;
  };
  // GLib calls this when it drops the source, so the copy is freed even if it never ran.
  const auto drop = [](gpointer data) { delete static_cast<Work*>(data); };
  g_main_context_invoke_full(context_.get(), G_PRIORITY_DEFAULT, run, new Work(std::move(work)), drop);
}

void GLibThread::Stop() {
  if (!thread_.joinable()) return;
  stopping_ = true;
  // The iteration blocks while idle; the flag must be set before this wakes it.
  g_main_context_wakeup(context_.get());
  thread_.join();
}

}  // namespace orvanta
