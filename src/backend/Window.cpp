#include "backend/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/X11Errors.h"
#include "engine/Log.h"

namespace orvanta {
namespace {

constexpr char kOffScreenDriver[] = "offscreen";
constexpr double kLongestWait = 3'600'000;
// In bytes.
constexpr std::size_t kAlertLineLength = 72;

unsigned ChooseVideo(Window::Kind kind) {
  PassOverX11Errors();
  if (kind == Window::Kind::kOffScreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffScreenDriver, SDL_HINT_OVERRIDE);
  }
  // Keeping the screen saver away would wake us twice a minute.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  return SDL_INIT_VIDEO;
}

// SDL's reason, if any, comes after the display's name.
DisplayUnusable NoDesktop(const char* reason) {
  const char* display = std::getenv("DISPLAY");
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!display || !*display || (asked && std::string_view(asked) == kOffScreenDriver)) {
    return DisplayUnusable("there is no display to open a window on; --headless needs none");
  }
  return DisplayUnusable(reason ? Format("the display %s could not be used: %s", display, reason)
                                : Format("the display %s could not be used", display));
}

// Returned as it is made, for SdlSubsystem neither copies nor moves.
SdlSubsystem StartVideo(Window::Kind kind) {
  const unsigned flag = ChooseVideo(kind);
  try {
    return SdlSubsystem(flag);
  } catch (const std::runtime_error& error) {
    if (kind == Window::Kind::kOffScreen) throw;
    throw NoDesktop(error.what());
  }
}

void ChooseContext(Window::Kind kind) {
  if (kind == Window::Kind::kDesktop) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Without a display, SDL falls back to drawing off screen and says nothing.
    if (driver == kOffScreenDriver) throw NoDesktop(nullptr);
    if (driver == "x11" && !WatchX11Display()) throw NoDesktop(nullptr);
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

std::optional<DesktopRect> UsableArea(int display) {
  SDL_Rect area;
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return std::nullopt;
  return DesktopRect{area.x, area.y, area.w, area.h};
}

// The frame is known only once the window is framed, so this first guess leaves it out.
std::optional<DesktopRect> FirstPlace(Window::Kind kind, Vec2 size) {
  const std::optional<DesktopRect> area = kind == Window::Kind::kDesktop ? UsableArea(0) : std::nullopt;
  return area ? std::optional(PlaceWindow(size, *area, {})) : std::nullopt;
}

// Hidden, for it to be shown without waiting for the window manager.
SDL_Window* Open(Window::Kind kind, Vec2 size, const std::optional<DesktopRect>& place) {
  ChooseContext(kind);
  constexpr unsigned kFlags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (!place) {
    return SDL_CreateWindow("Orvanta", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                            static_cast<int>(size.x), static_cast<int>(size.y), kFlags);
  }
  return SDL_CreateWindow("Orvanta", place->x, place->y, place->width, place->height, kFlags);
}

// Inside its frame.
DesktopRect Geometry(SDL_Window* window) {
  DesktopRect rect;
  SDL_GetWindowPosition(window, &rect.x, &rect.y);
  SDL_GetWindowSize(window, &rect.width, &rect.height);
  return rect;
}

// In milliseconds.
double Now() { return static_cast<double>(SDL_GetTicks64()); }

// Mesa keeps some memory for good. Were it unloaded with the window, a leak checker would find that memory
// lost.
void KeepDriverLoaded() {
  std::vector<std::string> libraries;
  const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &libraries);
  for (const std::string& library : libraries) {
    if (library.ends_with("_dri.so") || library.find("_mesa.so") != library.npos) {
      dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
  }
}

Viewport Measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
  int width = 0, height = 0;
  getSize(window, &width, &height);
  return {{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))}};
}

// The box breaks lines only where the text does, and one long line would be wider than a small screen.
std::string BreakLines(std::string_view text) {
  std::string broken;
  std::size_t lineStart = 0;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    if (broken.size() > lineStart) {
      const bool full = broken.size() - lineStart + 1 + word.size() > kAlertLineLength;
      broken += full ? '\n' : ' ';
      if (full) lineStart = broken.size();
    }
    broken += word;
    text.remove_prefix(space == text.npos ? text.size() : space + 1);
  }
  return broken;
}

}  // namespace

Window::Preparation::Preparation() : video_(StartVideo(Kind::kDesktop)) {
  ChooseContext(Kind::kDesktop);
  // A failure shows again, with its reason, when the window opens.
  driver_ = std::async(std::launch::async, [] { return SDL_GL_LoadLibrary(nullptr) == 0; });
}

Window::Preparation::~Preparation() {
  if (!driver_.get()) return;
  KeepDriverLoaded();
  SDL_GL_UnloadLibrary();
}

Window::Window(Kind kind, Vec2 size)
    : video_(StartVideo(kind)),
      size_(size),
      place_(FirstPlace(kind, size)),
      window_(Open(kind, size, place_), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext),
      x11_(window_ && kind == Kind::kDesktop ? X11Window::Find(window_.get()) : nullptr) {
  if (!context_) {
    // What failed may be the display going.
    if (kind == Kind::kDesktop && IsX11DisplayLost()) LoseX11Display();
    throw std::runtime_error(Format("cannot draw with OpenGL ES 3: %s", SDL_GetError()));
  }
  // SDL may have left a handler of its own in force.
  PassOverX11Errors();
  KeepDriverLoaded();
  SDL_SetWindowMinimumSize(window_.get(), kScreenWidth * kSmallestWindowScale,
                           kScreenHeight * kSmallestWindowScale);
  SDL_GL_SetSwapInterval(1);
  SetTextInput(false);
  if (!x11_) {
    SDL_ShowWindow(window_.get());
    return;
  }
  // The frame and the work area are told by X's own events.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  frame_ = x11_->ReadFrame();
  area_ = UsableArea(SDL_GetWindowDisplayIndex(window_.get()));
  if (place_) fit_.emplace(size_, *place_, Now());
  x11_->Show(Now());
}

Window::~Window() = default;

void Window::SetIcon(const Bitmap& icon) {
  // The desktop takes colours that are not premultiplied.
  std::vector<Pixel> pixels = icon.pixels;
  for (Pixel& pixel : pixels) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (std::uint8_t* channel : {&pixel.b, &pixel.g, &pixel.r}) *channel = *channel * 255 / pixel.a;
  }
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32, icon.width * 4,
                                         SDL_PIXELFORMAT_BGRA32),
      SDL_FreeSurface);
  if (surface) SDL_SetWindowIcon(window_.get(), surface.get());
}

Viewport Window::GetViewport() const { return Measure(window_.get(), SDL_GL_GetDrawableSize); }

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

// SDL follows the map, leaving out a window manager's reframing, and on X _NET_WM_STATE_HIDDEN too.
bool Window::IsSeen() const {
  return !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void Window::DeliverEvents(InputTranslator& input, std::optional<double> patience) {
  // While the window is not mapped, the wait ends in time to ask again.
  if (const std::optional<double> again = x11_ ? x11_->NextShowTime() : std::nullopt) {
    patience = std::min(patience.value_or(kLongestWait), std::max(*again - Now(), 0.));
  }
  const int timeout = patience ? static_cast<int>(std::ceil(std::clamp(*patience, 0., kLongestWait))) : -1;
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeout)) {
    do {
      if (event.type == SDL_SYSWMEVENT) {
        Notice(event);
      } else {
        input.Translate(event, Measure(window_.get(), SDL_GetWindowSize));
      }
    } while (SDL_PollEvent(&event));
  }
  if (!x11_) return;
  x11_->ShowAgainIfDue(Now());
  Fit();
}

void Window::Notice(const SDL_Event& event) {
  if (!x11_) return;
  switch (x11_->Read(*event.syswm.msg)) {
    case X11Window::News::kMapped:
      x11_->FocusUnlessManaged();
      break;
    case X11Window::News::kReframed:
      if (fit_) fit_->Reframe(Now());
      break;
    case X11Window::News::kFrameChanged:
      frame_ = x11_->ReadFrame();
      break;
    case X11Window::News::kWorkAreaChanged:
      area_ = UsableArea(SDL_GetWindowDisplayIndex(window_.get()));
      break;
    case X11Window::News::kNothing:
      break;
  }
}

// After each round of events, so that a new frame or work area is seen together with the moves that came
// with it, and only while the window shows: a window manager places a window before it maps it, and may tell
// the frame before the place.
void Window::Fit() {
  if (!fit_ || !fit_->IsHeld() || !area_ || !IsSeen()) return;
  const std::optional<DesktopRect> place = fit_->Take({Geometry(window_.get()), frame_, *area_}, Now());
  if (place) x11_->MoveAndResize(*place, frame_);
}

void Window::Wake() {
  SDL_Event event{.type = SDL_USEREVENT};
  SDL_PushEvent(&event);
}

bool Window::Alert(const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Orvanta", BreakLines(text).c_str(), nullptr) == 0;
}

void Window::SetTextInput(bool wanted) {
  if (wanted != static_cast<bool>(SDL_IsTextInputActive()))
    (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

void Window::ResetTextInput() {
  if (!SDL_IsTextInputActive()) return;
  SDL_StopTextInput();
  SDL_StartTextInput();
}

}  // namespace orvanta
