#pragma once

#include <functional>
#include <string>

#include "host/starting/Programs.h"
#include "host/system/GLibThread.h"
#include "host/system/Mailbox.h"
#include "host/system/WorkThreads.h"

namespace orvanta {

// A desktop entry's program that was started, or why it was not.
struct Launched : Spawned {
  // For a link, its handler's entry; "" when no app takes such links.
  std::string entryFile;
};

// Starts the programs of desktop entries on threads of their own, so that reading entries and forking never
// hold up a frame, and answers through the mailbox. Nothing here waits on another process: not on the
// session bus, and not on the program. A link's handler is found by the mimeapps.list rules, without GIO.
class AppStarter {
 public:
  using Done = std::function<void(const Launched&)>;

  AppStarter(Mailbox& mailbox, GLibThread& glib) : mailbox_(mailbox), glib_(glib) {}
  // Waits a second at most for the starts under way; what one still at work starts later is none of ours.
  ~AppStarter() = default;
  AppStarter(const AppStarter&) = delete;
  AppStarter& operator=(const AppStarter&) = delete;

  // `done` hears on the engine's thread, and must reap the process.
  void Start(const std::string& entryFile, Done done);
  // Hands the address to the default handler of its scheme, whose process is reaped here once it ends.
  void Open(const std::string& address, Done done);

 private:
  void Run(std::function<Launched()> work, Done done);

  Mailbox& mailbox_;
  GLibThread& glib_;
  // Last, so that it goes first: the starts reach the others.
  WorkThreads starts_;
};

}  // namespace orvanta
