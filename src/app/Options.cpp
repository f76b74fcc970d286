/*
 * Turns the command line into Options with CLI11. Each option writes straight into the caller's
 * struct, so one that is not given keeps its default. Help and errors are printed here and come
 * back as an exit status; an empty answer means that the program should run.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <filesystem>

#include "app/ExitStatus.h"

namespace orvanta {
namespace {

constexpr char kControls[] =
    "The mouse is the finger. Escape is BACK, Home is HOME, F1 or the right button is MENU.\n"
    "Ctrl-drag pinches, Alt with the arrow keys tilts, and Alt with Page Up or Page Down zooms a room.";

std::string CheckSetting(const std::string& setting) {
  // An empty answer is how CLI11 is told that a value is good. KEY= passes with an empty value,
  // while =VALUE and a bare KEY do not.
  return setting.find('=') == setting.npos || setting.front() == '=' ? "expected KEY=VALUE" : "";
}

// An app folder that is not there would start an empty drawer, and say nothing about the mistyped name.
std::string CheckFolder(const std::string& folder) {
  // With the error code, a folder that cannot be looked at counts as missing instead of throwing.
  std::error_code error;
  return std::filesystem::is_directory(folder, error) ? "" : "there is no folder " + folder;
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options) {
  CLI::App line("Orvanta, a themeable 3D home screen.", "orvanta");
  line.footer(kControls);
  line.add_option("--data", options.data, "The profile folder")->type_name("DIR");
  // Each --apps takes one folder and can be repeated; otherwise a list option would swallow the
  // words after it.
  line.add_option("--apps", options.apps, "List only the desktop entries in these folders")
      ->type_name("DIR")
      ->allow_extra_args(false)
      ->check(CheckFolder);
  line.add_option("--theme", options.theme, "Store the theme before the home starts")->type_name("NAME|DIR");
  line.add_option("--set", options.settings, "Store an option before the home starts")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false)
      ->check(CheckSetting);
  line.add_flag("--empty", options.empty, "Give a new profile no starter home");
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
    // Help also arrives as a ParseError, with exit code 0. The library's other codes are folded
    // into kExitBadInput.
    return line.exit(error) == 0 ? kExitSuccess : kExitBadInput;
  }
  return std::nullopt;
}

}  // namespace orvanta
