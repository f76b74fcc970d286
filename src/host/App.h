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
  // The name on the session bus that starts the app, when its entry asks to be started so; else "".
  std::string busName;

  bool IsBundled() const { return entryFile.empty(); }
  bool operator==(const App&) const = default;
};

}  // namespace orvanta
