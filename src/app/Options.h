#pragma once

#include <optional>
#include <string>

namespace orvanta {

struct Options {
  std::string data;    // the profile folder; "" for the user's own
  std::string scene;   // "" for the home
  std::string script;  // "-" for standard input
  bool design = false;
  bool headless = false;
};

// Answers an exit status when there is nothing to run: after the help, or a line about what is wrong.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options);

}  // namespace orvanta
