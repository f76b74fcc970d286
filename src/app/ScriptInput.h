#pragma once

#include <optional>
#include <string>

#include "host/system/FileDescriptor.h"

namespace orvanta {

class Program;

// The lines of a script. While the next one has not come, a window goes on handling its events.
class ScriptInput {
 public:
  // A file, or standard input for "-". Throws ScriptError when it cannot be read.
  explicit ScriptInput(const std::string& path);

  // Nothing at the end, or once the window has been closed.
  std::optional<std::string> NextLine(Program& program);

 private:
  void RunWindowUntilReadable(Program& program) const;
  void ReadMore();

  FileDescriptor file_;
  std::string pending_;
  bool ended_ = false;
};

}  // namespace orvanta
