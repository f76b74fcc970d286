#include "backend/X11Errors.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace orvanta {
namespace {

constexpr int kTextSize = 256;
// In milliseconds. A server that goes closes its end of every connection, but not of all at once.
constexpr long kLossPatience = 500;
// What the display's going can bring before Xlib sees it: a crash, or a write to the closed connection.
constexpr int kTroubles[] = {SIGSEGV, SIGBUS, SIGABRT, SIGPIPE};

// Made while the display is there, for a crash cannot make it.
char lostLine[kTextSize];
std::size_t lostLineSize = 0;
Display* watch = nullptr;  // our own connection to the display, kept for good
int watched = -1;          // its socket
struct sigaction previousActions[std::size(kTroubles)];
std::atomic_flag ending;

// Xlib calls it for an error in any request of any thread's connection.
int PassOver(Display* display, XErrorEvent* error) {
  static std::mutex guard;
  static std::set<std::pair<int, int>> seen;  // request and error codes
  {
    const std::lock_guard lock(guard);
    if (!seen.emplace(error->request_code, error->error_code).second) return 0;
  }
  char text[kTextSize] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  char request[kTextSize] = "";
  XGetErrorDatabaseText(display, "XRequest", std::to_string(error->request_code).c_str(), "", request,
                        sizeof request);
  Logger().Print(Format("The display refused request %d (%s), which is passed over: %s", error->request_code,
                        request, text));
  return 0;
}

// As the log writes it.
void MakeLostLine(const char* display) {
  const int size =
      std::snprintf(lostLine, sizeof lostLine, "Error: the connection to the display %s was lost\n", display);
  lostLineSize = std::min<std::size_t>(std::max(size, 1), sizeof lostLine - 1);
  lostLine[lostLineSize - 1] = '\n';
  for (std::size_t index = 0; index + 1 < lostLineSize; ++index) {
    const unsigned char c = lostLine[index];
    if ((c < ' ' && c != '\t') || c == 0x7F) lostLine[index] = ' ';
  }
}

// Safe in a signal handler. The threads that are left may be inside the driver or Xlib, so nothing that
// they share is touched: no destructor runs, and nothing is flushed but the line. A second thread that
// comes to an end meanwhile waits for the first one's.
[[noreturn]] void End(const char* display) {
  if (ending.test_and_set()) {
    for (;;) pause();
  }
  if (lostLineSize == 0) MakeLostLine(display ? display : "");
  for (std::size_t written = 0; written < lostLineSize;) {
    const ssize_t count = write(STDERR_FILENO, lostLine + written, lostLineSize - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    written += count;
  }
  _exit(EXIT_FAILURE);
}

// Nothing more can be shown.
int LoseDisplay(Display* display) { End(DisplayString(display)); }

long Milliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000 + now.tv_nsec / 1'000'000;
}

// Safe in a signal handler. Nobody reads the watching connection, and the server sends it nothing unasked
// but the odd notice to all, so the end of its stream is the display's end.
bool HasGone(long patience) {
  const long deadline = Milliseconds() + patience;
  for (;;) {
    char discarded[kTextSize];
    const ssize_t count = recv(watched, discarded, sizeof discarded, MSG_DONTWAIT);
    if (count == 0) return true;
    if (count > 0 || errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return true;
    const long left = deadline - Milliseconds();
    if (left <= 0) return false;
    pollfd socket{.fd = watched, .events = POLLIN};
    poll(&socket, 1, static_cast<int>(left));
  }
}

void OnTrouble(int trouble, siginfo_t* info, void*) {
  const int error = errno;
  if (HasGone(kLossPatience)) End(nullptr);
  for (std::size_t index = 0; index < std::size(kTroubles); ++index) {
    if (kTroubles[index] == trouble) sigaction(trouble, &previousActions[index], nullptr);
  }
  errno = error;
  // A fault comes again with the instruction that made it; a signal that was sent must be sent again.
  if (info->si_code <= 0) raise(trouble);
}

}  // namespace

void PassOverX11Errors() {
  XSetErrorHandler(PassOver);
  XSetIOErrorHandler(LoseDisplay);
}

bool WatchX11Display() {
  if (watched >= 0) return true;
  // The display that SDL's connection goes to.
  watch = XOpenDisplay(nullptr);
  if (!watch) return false;
  MakeLostLine(DisplayString(watch));
  watched = ConnectionNumber(watch);
  struct sigaction action {};
  action.sa_sigaction = OnTrouble;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  for (std::size_t index = 0; index < std::size(kTroubles); ++index) {
    sigaction(kTroubles[index], &action, &previousActions[index]);
  }
  return true;
}

bool IsX11DisplayLost() { return watched >= 0 && HasGone(kLossPatience); }

void LoseX11Display() { End(nullptr); }

}  // namespace orvanta
