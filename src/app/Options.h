#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

struct Options {
  std::string data;                   // the profile folder; "" for the user's own
  std::string scene;                  // "" for the home
  std::string script;                 // "-" for standard input
  std::string theme;                  // "" for the stored one
  std::vector<std::string> apps;      // none for the sample and installed apps
  std::vector<std::string> settings;  // each is KEY=VALUE
  bool empty = false;
  bool design = false;
  bool headless = false;
};

// Answers an exit status when there is nothing to run: after the help, or a line about what is wrong.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options);

}  // namespace orvanta
