#include "host/starting/Programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <system_error>

#include "host/system/GLib.h"

extern char** environ;

namespace orvanta {
namespace {

namespace fs = std::filesystem;

struct Terminal {
  const char* program;
  const char* option;  // null when it takes the program as it is
};

constexpr Terminal kTerminals[] = {
    {"x-terminal-emulator", "-e"},
    {"xdg-terminal-exec", nullptr},
    {"gnome-terminal", "--"},
    {"xfce4-terminal", "-x"},
    {"konsole", "-e"},
    {"mate-terminal", "-x"},
    {"xterm", "-e"},
};

// A shell trusts PWD only when it names the folder without "." or "..".
std::string PresentFolder(const std::string& folder) {
  std::error_code error;
  const fs::path absolute = fs::absolute(folder, error);
  for (const fs::path& part : absolute) {
    if (part == "." || part == "..") return fs::weakly_canonical(absolute, error);
  }
  return absolute;
}

// Ours, but for PWD.
std::vector<std::string> EnvironmentIn(const std::string& folder) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with("PWD=")) variables.emplace_back(*variable);
  }
  variables.push_back("PWD=" + PresentFolder(folder));
  return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

struct Actions {
  Actions() { posix_spawn_file_actions_init(&actions); }
  ~Actions() { posix_spawn_file_actions_destroy(&actions); }
  posix_spawn_file_actions_t actions;
};

struct Attributes {
  Attributes() { posix_spawnattr_init(&attributes); }
  ~Attributes() { posix_spawnattr_destroy(&attributes); }
  posix_spawnattr_t attributes;
};

// What we ignore or block, a curl's SIGPIPE among them, would pass to the program. And as a desktop's
// launcher starts it, the program leads a session of its own, without a terminal: Ctrl-C in the terminal
// that runs the home, or closing it, does not end what the user has open, and the program's processes are
// one group of their own that the home can end.
void StartAfresh(posix_spawnattr_t& attributes) {
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
}

}  // namespace

Spawned SpawnProgram(const std::vector<std::string>& arguments, const std::string& folder) {
  Actions files;
  posix_spawn_file_actions_addopen(&files.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&files.actions, STDERR_FILENO, STDOUT_FILENO);
  posix_spawn_file_actions_addchdir_np(&files.actions, folder.c_str());
  posix_spawn_file_actions_addclosefrom_np(&files.actions, STDERR_FILENO + 1);
  Attributes attributes;
  StartAfresh(attributes.attributes);
  std::vector<std::string> argumentTexts = arguments;
  std::vector<std::string> environment = EnvironmentIn(folder);
  const std::vector<char*> argv = Pointers(argumentTexts);
  const std::vector<char*> envp = Pointers(environment);
  pid_t process = 0;
  const int error =
      posix_spawnp(&process, argv.front(), &files.actions, &attributes.attributes, argv.data(), envp.data());
  if (error != 0) {
    return {.fault = "cannot run " + arguments.front() + ": " + std::generic_category().message(error)};
  }
  return {.process = process};
}

std::optional<std::vector<std::string>> FindTerminal() {
  for (const Terminal& terminal : kTerminals) {
    const std::string program = TakeText(g_find_program_in_path(terminal.program));
    if (program.empty()) continue;
    std::vector<std::string> command{program};
    if (terminal.option) command.emplace_back(terminal.option);
    return command;
  }
  return std::nullopt;
}

}  // namespace orvanta
