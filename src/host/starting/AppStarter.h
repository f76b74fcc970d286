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

  // The starts run on `threads`, whose end waits for them together with its owner's other work, a second at
  // most; what one still at work then starts later is none of ours. `threads` must end before the starter
  // does, since the starts hand over through it.
  AppStarter(Mailbox& mailbox, GLibThread& glib, WorkThreads& threads)
      : mailbox_(mailbox), glib_(glib), starts_(threads) {}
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
  WorkThreads& starts_;
};

}  // namespace orvanta
