#include "backend/X11Errors.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace orvanta {
namespace {

constexpr int kTextSize = 256;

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

// Nothing more can be shown. The program ends as Xlib's own handler ends it, but says why.
int LoseDisplay(Display* display) {
  Logger().Print(Format("Error: the connection to the display %s was lost", DisplayString(display)));
  std::exit(EXIT_FAILURE);
}

}  // namespace

void PassOverX11Errors() {
  XSetErrorHandler(PassOver);
  XSetIOErrorHandler(LoseDisplay);
}

}  // namespace orvanta
