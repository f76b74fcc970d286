/*
 * Reads a script in blocks and deals it out line by line, without freezing an open window.
 * NextLine takes lines from the pending text and reads more only when that holds no line feed.
 * With a window it first runs the window until a read would not block, or until the window is
 * closed.
 */
#include "app/ScriptInput.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "app/Program.h"
#include "app/Script.h"
#include "engine/Log.h"

namespace orvanta {
namespace {

constexpr int kNoTimeLimit = -1;

// False when neither file has anything to say within that many milliseconds.
bool AwaitEither(int first, int second, int milliseconds) {
  // The end of a pipe counts as well, since poll reports a hang-up unasked.
  pollfd files[] = {{first, POLLIN}, {second, POLLIN}};
  return TEMP_FAILURE_RETRY(poll(files, std::size(files), milliseconds)) != 0;
}

}  // namespace

ScriptInput::ScriptInput(const std::string& path)
    : file_(path == "-" ? fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0)
                        : open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  struct stat status {};
  if (fstat(file_.Get(), &status) != 0 || S_ISDIR(status.st_mode)) {
    throw ScriptError(Format("cannot read the script %s", path.c_str()));
  }
}

std::optional<std::string> ScriptInput::NextLine(Program& program) {
  while (!ended_ && pending_.find('\n') == pending_.npos) {
    if (program.GetDisplay().GetWindow()) RunWindowUntilReadable(program);
    if (program.IsClosed()) return std::nullopt;
    ReadMore();
  }
  // Text left at the end without a line feed is still a line.
  if (pending_.empty() || program.IsClosed()) return std::nullopt;
  const std::string line = pending_.substr(0, pending_.find('\n'));
  pending_.erase(0, line.size() + 1);
  return line;
}

// The window's wait knows no files, so a thread watches ours and ends it.
void ScriptInput::RunWindowUntilReadable(Program& program) const {
  if (AwaitEither(file_.Get(), file_.Get(), 0)) return;
  const FileDescriptor stop(eventfd(0, EFD_CLOEXEC));
  std::atomic<bool> readable = false;
  // Declared last, so it is stopped and joined before the event file and the flag that it uses are
  // gone. The stop writes to the event file, which ends the endless poll when the window closes
  // before any input comes.
  const std::jthread watcher([&](std::stop_token token) {
    const std::stop_callback interrupt(token, [&] { eventfd_write(stop.Get(), 1); });
    AwaitEither(file_.Get(), stop.Get(), kNoTimeLimit);
    readable = true;
    program.Wake();
  });
  program.RunUntil([&] { return readable.load(); });
}

void ScriptInput::ReadMore() {
  char block[4096];
  const ssize_t size = TEMP_FAILURE_RETRY(read(file_.Get(), block, sizeof block));
  ended_ = size <= 0;
  if (!ended_) pending_.append(block, size);
}

}  // namespace orvanta
