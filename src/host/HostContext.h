#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "home/HostCallbacks.h"
#include "host/screens/HostScreen.h"
#include "host/screens/Prompts.h"
#include "host/stores/Profile.h"
#include "host/system/Mailbox.h"

namespace orvanta {

// What the parts of the desktop host share.
class HostContext {
 public:
  HostContext(Engine& engine, const std::string& profileFolder, Mailbox::Task wake);

  void Connect(HostCallbacks& home) { home_ = &home; }

  // Not for use inside a call of the home's: there the answer goes through the mailbox.
  HostCallbacks& Home() const;
  void Signal(int signal);
  // With a list of IDs; sends nothing for an empty one.
  void Signal(int signal, const std::vector<std::string>& ids);
  void Signal(int signal, const std::string& text);

  // By text key.
  void Toast(const std::string& key);

  Engine& engine;
  Profile profile;
  Mailbox mailbox;
  Prompts prompts;
  HostScreen screen;

 private:
  HostCallbacks* home_ = nullptr;
};

std::string JoinWithTabs(const std::vector<std::string>& fields);

}  // namespace orvanta
