#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "app/ExitStatus.h"

namespace orvanta {
namespace {

constexpr char kControls[] =
    "The mouse is the finger. Escape is BACK, Home is HOME, F1 or the right button is MENU.\n"
    "Ctrl-drag pinches, and Alt with the arrow keys tilts.";

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options) {
  CLI::App line("Orvanta, a themeable 3D home screen.", "orvanta");
  line.footer(kControls);
  line.add_option("--data", options.data, "The profile folder")->type_name("DIR");
  CLI::Option* scene =
      line.add_option("--scene", options.scene, "Show one scene document instead of the home")
          ->type_name("FILE");
  line.add_flag("--design", options.design, "Show it with the design-time flag on")->needs(scene);
  line.add_option("--script", options.script, "Take commands from a file or standard input, then exit")
      ->type_name("FILE|-");
  line.add_flag("--headless", options.headless, "Draw off screen, on a clock that only the script moves");

  try {
    line.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return line.exit(error) == 0 ? kExitSuccess : kExitBadInput;
  }
  return std::nullopt;
}

}  // namespace orvanta
