#pragma once

#include <string>
#include <vector>

namespace orvanta {

// Where the choices of apps for each type of file or link are kept, and the entries that can be chosen.
struct AppChoicePlaces {
  // Each holds lists of choices only: the user's own first, then the system's.
  std::vector<std::string> configFolders;
  // Each holds entries and lists of choices, as older desktops kept them (defaults.list among them, for its
  // defaults alone): the user's own first.
  std::vector<std::string> appFolders;
  // The current desktops in lower case, whose own lists come before the common one in each folder.
  std::vector<std::string> desktops;

  // As the user's session names them.
  static AppChoicePlaces OfUser();
};

// The app that opens a type, such as "x-scheme-handler/https", by the rules of the mimeapps.list files:
// every list's defaults in the order of the folders, the user's first, and in each folder the current
// desktops' lists, the common one and then defaults.list; then folder by folder the apps that
// a list adds for the type, less those that a list removes, and those whose entries name it. The first such
// app that is installed and that has a program to start counts. Answers its entry file, or "".
std::string DefaultAppFor(const std::string& type, const AppChoicePlaces& places);

}  // namespace orvanta
