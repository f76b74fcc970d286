#pragma once

#include <string>

namespace orvanta {

// Texts are UTF-8.
struct App {
  std::string id;
  std::string name;
  std::string description;
  // A bundled image for an app of our own; a desktop entry's icon name or file.
  std::string icon;
  // The desktop entry and its command line; both "" for an app of our own.
  std::string entryFile;
  std::string command;
  // Its entry asks to be started by the session bus, where the ID is the app's name.
  bool busActivatable = false;

  bool IsBundled() const { return entryFile.empty(); }
  bool operator==(const App&) const = default;
};

}  // namespace orvanta
