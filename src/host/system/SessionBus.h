#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "host/system/OneShotSource.h"

// As GLib declares them, which only the sources include.
typedef struct _GCancellable GCancellable;
typedef struct _GDBusConnection GDBusConnection;

namespace orvanta {

// The user's session bus, shared by every request, on the GLib thread, which it never holds up: it connects
// without waiting, once for all that ask meanwhile, and a bus that takes the connection and never answers
// fails each request after a moment.
class SessionBus {
 public:
  using Done = std::function<void(bool started)>;

  SessionBus() = default;
  // Once the GLib thread has stopped.
  ~SessionBus();
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;

  // On the GLib thread: asks the bus to start the app that owns `busName`, or to bring it to the front.
  // `done` hears there whether the app answered.
  void Activate(const std::string& busName, Done done);

 private:
  struct Request {
    std::string busName;
    Done done;
    // Fails the request when the bus keeps it waiting.
    OneShotSource deadline;
  };
  void Connect();
  void Connected(GDBusConnection* bus, bool cancelled);
  void Answer(GDBusConnection* bus);
  void GiveUp(int request);

  GDBusConnection* bus_ = nullptr;
  // While a connection is being made.
  GCancellable* connecting_ = nullptr;
  std::map<int, Request> waiting_;
  int lastRequest_ = 0;
};

// Whether the session names a bus that has not let a connection in within `patience`, which is as long as the
// caller waits. Call it before any other thread runs: the attempt is made in a child process.
bool SessionBusIsDeaf(std::chrono::milliseconds patience);

// Whether the user's session has a bus. This never starts one.
bool SessionBusRuns();

}  // namespace orvanta
