#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

// A program that was started, or why it was not.
struct Spawned {
  pid_t process = 0;
  // For people; "" once there is a process.
  std::string fault;
};

// Starts `arguments` without a shell, the program looked for in PATH, in `folder` with PWD naming it, and
// with the signals as a new program expects them, in a session and process group of its own that the
// process leads. It must neither read the script nor write among its answers: its input is empty and its
// output goes to our log. The caller reaps the process.
Spawned SpawnProgram(const std::vector<std::string>& arguments, const std::string& folder);

// The terminal to run a program in, and the option after which it takes the program and its arguments, as a
// Debian desktop chooses: the system's choice first. Nothing when none is installed.
std::optional<std::vector<std::string>> FindTerminal();

}  // namespace orvanta
