#include "backend/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace orvanta {
namespace {

// In milliseconds.
constexpr double kShowPatience = 1000;
// Of the states that the window manager writes in WM_STATE.
constexpr long kIconicState = 3;
// More than any window manager sets at once.
constexpr int kMostNetStates = 32;

Atom Intern(Display* display, const char* name) { return XInternAtom(display, name, False); }

// Of a property of 32-bit numbers; as many as it has, up to `count`.
int ReadNumbers(Display* display, ::Window window, Atom property, long* numbers, int count) {
  Atom type = None;
  int format = 0;
  unsigned long length = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, count, False, AnyPropertyType, &type, &format, &length,
                         &after, &data) != Success) {
    return 0;
  }
  const int read = format == 32 ? static_cast<int>(std::min<unsigned long>(length, count)) : 0;
  for (int index = 0; index < read; ++index) numbers[index] = reinterpret_cast<long*>(data)[index];
  if (data) XFree(data);
  return read;
}

}  // namespace

std::unique_ptr<X11Window> X11Window::Find(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return nullptr;
  return std::make_unique<X11Window>(system.info.x11.display, system.info.x11.window);
}

X11Window::X11Window(Display* display, ::Window window)
    : display_(display),
      window_(window),
      root_(DefaultRootWindow(display)),
      frameExtents_(Intern(display, "_NET_FRAME_EXTENTS")),
      workArea_(Intern(display, "_NET_WORKAREA")),
      supportingCheck_(Intern(display, "_NET_SUPPORTING_WM_CHECK")),
      wmState_(Intern(display, "WM_STATE")),
      netWmState_(Intern(display, "_NET_WM_STATE")),
      netWmHidden_(Intern(display, "_NET_WM_STATE_HIDDEN")) {
  // SDL already hears the window's own properties; the root's tell the work area. Others may listen to the
  // root on this connection too.
  XWindowAttributes root{};
  XGetWindowAttributes(display, root_, &root);
  XSelectInput(display, root_, root.your_event_mask | PropertyChangeMask);
}

void X11Window::Show(double now) {
  XMapRaised(display_, window_);
  XFlush(display_);
  nextShow_ = now + kShowPatience;
}

// Asking again for an iconic window would raise it.
std::optional<double> X11Window::NextShowTime() const { return iconic_ ? std::nullopt : nextShow_; }

// A window manager that starts while the window is mapped may take the request and never carry it out.
void X11Window::ShowAgainIfDue(double now) {
  if (const std::optional<double> due = NextShowTime(); due && now >= *due) Show(now);
}

X11Window::News X11Window::Read(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return News::kNothing;
  const XEvent& event = message.msg.x11.event;
  switch (event.type) {
    case MapNotify:
      if (event.xmap.window != window_ || !nextShow_) return News::kNothing;
      nextShow_.reset();
      return News::kMapped;
    case ReparentNotify:
      return event.xreparent.window == window_ ? News::kReframed : News::kNothing;
    case PropertyNotify:
      if (event.xproperty.window == window_ && event.xproperty.atom == frameExtents_) {
        return News::kFrameChanged;
      }
      if (event.xproperty.window == window_ &&
          (event.xproperty.atom == wmState_ || event.xproperty.atom == netWmState_)) {
        ReadState();
        return News::kNothing;
      }
      if (event.xproperty.window == root_ && event.xproperty.atom == workArea_) return News::kWorkAreaChanged;
      return News::kNothing;
    default:
      return News::kNothing;
  }
}

// As the window manager tells, which may set either alone.
void X11Window::ReadState() {
  long state = 0;
  long states[kMostNetStates] = {};
  const int count = ReadNumbers(display_, window_, netWmState_, states, kMostNetStates);
  iconic_ = (ReadNumbers(display_, window_, wmState_, &state, 1) == 1 && state == kIconicState) ||
            std::find(states, states + count, static_cast<long>(netWmHidden_)) != states + count;
}

WindowFrame X11Window::ReadFrame() const {
  long extents[4] = {};  // left, right, top and bottom
  if (ReadNumbers(display_, window_, frameExtents_, extents, 4) != 4) return {};
  return {.top = static_cast<int>(extents[2]),
          .left = static_cast<int>(extents[0]),
          .bottom = static_cast<int>(extents[3]),
          .right = static_cast<int>(extents[1])};
}

void X11Window::FocusUnlessManaged() const {
  long manager = 0;
  if (ReadNumbers(display_, root_, supportingCheck_, &manager, 1) == 1) return;
  // A window manager that has just started may have taken the window meanwhile: the error is passed over.
  XSetInputFocus(display_, window_, RevertToNone, CurrentTime);
  XFlush(display_);
}

void X11Window::MoveAndResize(const DesktopRect& place, const WindowFrame& frame) const {
  XMoveResizeWindow(display_, window_, place.x - frame.left, place.y - frame.top, place.width, place.height);
  XFlush(display_);
}

}  // namespace orvanta
