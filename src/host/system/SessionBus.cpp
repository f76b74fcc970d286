#include "host/system/SessionBus.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <utility>

#include "host/system/FileDescriptor.h"
#include "host/system/GLib.h"

namespace orvanta {
namespace {

// A bus that runs answers a connection at once.
constexpr std::chrono::milliseconds kConnectionWait(2000);
constexpr const char* kApplicationInterface = "org.freedesktop.Application";
// A connection of our own, not the shared one of GIO's, whose making holds a lock that every other user of
// the bus in the program would then wait for.
constexpr auto kOwnConnection = static_cast<GDBusConnectionFlags>(
    G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);

std::string SessionBusAddress() {
  return TakeText(g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
}

// As the freedesktop rules derive it: "org.example.App-2" has "/org/example/App_2".
std::string ObjectPathOf(const std::string& busName) {
  std::string path = "/" + busName;
  std::replace(path.begin(), path.end(), '.', '/');
  std::replace(path.begin(), path.end(), '-', '_');
  return path;
}

void Call(GDBusConnection* bus, const std::string& busName, SessionBus::Done done) {
  using Done = SessionBus::Done;
  const auto answered = [](GObject* bus, GAsyncResult* result, gpointer data) {
    const std::unique_ptr<Done> done(static_cast<Done*>(data));
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, &error);
    if (reply) g_variant_unref(reply);
    if (error) g_error_free(error);
    (*done)(reply != nullptr);
  };
  GVariantBuilder platformData;
  g_variant_builder_init(&platformData, G_VARIANT_TYPE_VARDICT);
  g_dbus_connection_call(bus, busName.c_str(), ObjectPathOf(busName).c_str(), kApplicationInterface,
                         "Activate", g_variant_new("(a{sv})", &platformData), nullptr, G_DBUS_CALL_FLAGS_NONE,
                         -1, nullptr, answered, new Done(std::move(done)));
}

}  // namespace

SessionBus::~SessionBus() {
  if (connecting_) {
    g_cancellable_cancel(connecting_);
    g_object_unref(connecting_);
  }
  if (bus_) g_object_unref(bus_);
}

void SessionBus::Activate(const std::string& busName, Done done) {
  if (bus_ && g_dbus_connection_is_closed(bus_)) g_clear_object(&bus_);
  if (bus_) return Call(bus_, busName, std::move(done));
  if (!SessionBusRuns()) return done(false);
  const int id = ++lastRequest_;
  OneShotSource deadline(g_main_context_get_thread_default(), kConnectionWait, [this, id] { GiveUp(id); });
  waiting_.emplace(id, Request{busName, std::move(done), std::move(deadline)});
  if (!connecting_) Connect();
}

void SessionBus::Connect() {
  const std::string address = SessionBusAddress();
  if (address.empty()) return Answer(nullptr);
  connecting_ = g_cancellable_new();
  const auto connected = [](GObject*, GAsyncResult* result, gpointer self) {
    GError* error = nullptr;
    GDBusConnection* connection = g_dbus_connection_new_for_address_finish(result, &error);
    const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    if (error) g_error_free(error);
    static_cast<SessionBus*>(self)->Connected(connection, cancelled);
  };
  g_dbus_connection_new_for_address(address.c_str(), kOwnConnection, nullptr, connecting_, connected, this);
}

void SessionBus::Connected(GDBusConnection* bus, bool cancelled) {
  g_clear_object(&connecting_);
  // Given up by those who asked before; those who asked since get a connection of their own.
  if (cancelled && !waiting_.empty()) return Connect();
  Answer(bus);
}

void SessionBus::Answer(GDBusConnection* bus) {
  bus_ = bus;
  for (auto& [id, request] : std::exchange(waiting_, {})) {
    request.deadline = {};
    if (bus) {
      Call(bus, request.busName, std::move(request.done));
    } else {
      request.done(false);
    }
  }
}

void SessionBus::GiveUp(int id) {
  const auto request = waiting_.find(id);
  if (request == waiting_.end()) return;
  const Done done = std::move(request->second.done);
  waiting_.erase(request);
  // Nobody waits for it any more, and it may never end: the next request tries afresh.
  if (waiting_.empty() && connecting_) g_cancellable_cancel(connecting_);
  done(false);
}

// A bus that does not answer may never do so. The attempt is made in a child process, which is ended when it
// takes too long: no thread of this process is left waiting on the bus, nor runs meanwhile.
bool SessionBusIsDeaf(std::chrono::milliseconds patience) {
  if (!SessionBusRuns()) return false;
  const std::string address = SessionBusAddress();
  if (address.empty()) return false;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  const FileDescriptor reading(ends[0]);
  FileDescriptor writing(ends[1]);
  const pid_t child = fork();
  if (child == 0) {
    // The pipe closes as the child ends, however the attempt went.
    if (GDBusConnection* bus = g_dbus_connection_new_for_address_sync(address.c_str(), kOwnConnection,
                                                                      nullptr, nullptr, nullptr)) {
      g_object_unref(bus);
    }
    _exit(0);
  }
  writing = FileDescriptor();
  if (child < 0) return false;
  pollfd ended{.fd = reading.Get(), .events = POLLIN};
  const bool answered = poll(&ended, 1, static_cast<int>(patience.count())) != 0;
  if (!answered) kill(child, SIGKILL);
  TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0));
  return !answered;
}

// Whether the session names a bus, without connecting: that would block the engine's thread, and a bus that
// is slow to answer would empty the list. Without one GIO would try to start a bus of its own.
bool SessionBusRuns() {
  const std::string runtime = BorrowText(g_getenv("XDG_RUNTIME_DIR"));
  return !BorrowText(g_getenv("DBUS_SESSION_BUS_ADDRESS")).empty() ||
         (!runtime.empty() && g_file_test((runtime + "/bus").c_str(), G_FILE_TEST_EXISTS));
}

}  // namespace orvanta
