#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/DesktopHost.h"

namespace orvanta {

// Counts what the four stores hold together. A move changes no count, so any change needs a cause.
class Ledger {
 public:
  // What the user did since the last audit.
  struct Causes {
    // Dropped an item on the bin or had the quick menu delete it: one item may go, with its contents.
    bool deleted = false;
    // Dropped a launcher's icon, or answered a prompt: one item may come.
    bool added = false;
  };

  // Answers a line for each item that came or went without a cause since the last call.
  std::vector<std::string> Audit(DesktopHost& host, Causes causes);

  // From one container to another.
  int moves() const { return moves_; }

 private:
  struct Holding {
    StoredItem item;
    // For a shortcut, the app that it starts; else what the item shows.
    std::string app;
  };

  // By item ID.
  std::map<std::string, Holding> before_;
  int moves_ = 0;
  bool opened_ = false;
};

}  // namespace orvanta
