#include "backend/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace orvanta {
namespace {

constexpr char kOffScreenDriver[] = "offscreen";
constexpr double kLongestWait = 3'600'000;
// The least share of the screen's size that the window shrinks to.
constexpr float kSmallestScale = 0.25f;
// In milliseconds: how long after it shows a window may still be framed, and how often to look until then.
constexpr double kFramePatience = 2000;
constexpr double kFrameLook = 20;

unsigned ChooseVideo(Window::Kind kind) {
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

void ChooseContext(Window::Kind kind) {
  // Without a display, SDL falls back to drawing off screen and says nothing.
  if (kind == Window::Kind::kDesktop && std::string_view(SDL_GetCurrentVideoDriver()) == kOffScreenDriver) {
    throw std::runtime_error("there is no display to open a window on; --headless needs none");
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

SDL_Window* Open(Window::Kind kind, Vec2 size) {
  ChooseContext(kind);
  constexpr unsigned kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  const std::optional<DesktopRect> area = kind == Window::Kind::kDesktop ? UsableArea(0) : std::nullopt;
  if (!area) {
    return SDL_CreateWindow("Orvanta", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                            static_cast<int>(size.x), static_cast<int>(size.y), kFlags);
  }
  // The frame is known only once the window is framed, so this first guess leaves it out.
  const DesktopRect place = PlaceWindow(size, *area, {});
  return SDL_CreateWindow("Orvanta", place.x, place.y, place.width, place.height, kFlags);
}

WindowFrame ReportedFrame(SDL_Window* window) {
  WindowFrame frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
  return frame;
}

// SDL would wait for the window manager to carry out each of a resize and a move. One request, that nothing
// waits for, keeps the engine's thread going; the window's size comes back as an event, as a user's does.
void MoveAndResize(SDL_Window* window, const DesktopRect& place, const WindowFrame& frame) {
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (SDL_GetWindowWMInfo(window, &system) && system.subsystem == SDL_SYSWM_X11) {
    // The window manager places a framed window by its frame's corner.
    XMoveResizeWindow(system.info.x11.display, system.info.x11.window, place.x - frame.left,
                      place.y - frame.top, place.width, place.height);
    XFlush(system.info.x11.display);
    return;
  }
#endif
  SDL_SetWindowSize(window, place.width, place.height);
  SDL_SetWindowPosition(window, place.x, place.y);
}

// Now that the window manager has framed the window, the frame must fit on the screen too.
void FitFrame(SDL_Window* window, Vec2 size, const WindowFrame& frame) {
  const std::optional<DesktopRect> area = UsableArea(SDL_GetWindowDisplayIndex(window));
  if (!area) return;
  const DesktopRect place = PlaceWindow(size, *area, frame);
  int width = 0, height = 0, x = 0, y = 0;
  SDL_GetWindowSize(window, &width, &height);
  SDL_GetWindowPosition(window, &x, &y);
  if (DesktopRect{x, y, width, height} != place) MoveAndResize(window, place, frame);
}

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

}  // namespace

DesktopRect PlaceWindow(Vec2 size, const DesktopRect& area, const WindowFrame& frame) {
  const float room = std::min(static_cast<float>(area.width - frame.left - frame.right) / size.x,
                              static_cast<float>(area.height - frame.top - frame.bottom) / size.y);
  const float scale = std::clamp(room, kSmallestScale, 1.f);
  const int width = static_cast<int>(size.x * scale), height = static_cast<int>(size.y * scale);
  const int outerWidth = width + frame.left + frame.right, outerHeight = height + frame.top + frame.bottom;
  return {area.x + (area.width - outerWidth) / 2 + frame.left,
          area.y + (area.height - outerHeight) / 2 + frame.top, width, height};
}

std::optional<WindowFrame> FirstFit::Take(const WindowFrame& reported, double now) {
  if (!deadline_) return std::nullopt;
  if (now >= *deadline_) {
    deadline_.reset();
    return std::nullopt;
  }
  if (reported == WindowFrame{}) return std::nullopt;
  deadline_.reset();
  return reported;
}

Window::Preparation::Preparation() : video_(ChooseVideo(Kind::kDesktop)) {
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
    : video_(ChooseVideo(kind)),
      size_(size),
      window_(Open(kind, size), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext),
      firstFit_(kind == Kind::kDesktop ? std::optional(SDL_GetTicks64() + kFramePatience) : std::nullopt) {
  if (!context_) throw std::runtime_error(Format("cannot draw with OpenGL ES 3: %s", SDL_GetError()));
  KeepDriverLoaded();
  SDL_SetWindowMinimumSize(window_.get(), kScreenWidth * kSmallestScale, kScreenHeight * kSmallestScale);
  SDL_GL_SetSwapInterval(1);
  SetTextInput(false);
}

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

void Window::DeliverEvents(InputTranslator& input, std::optional<double> patience) {
  // Being framed sends no event of its own.
  if (firstFit_.IsPending()) patience = std::min(patience.value_or(kFrameLook), kFrameLook);
  const int timeout = patience ? static_cast<int>(std::ceil(std::clamp(*patience, 0., kLongestWait))) : -1;
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeout)) {
    do {
      input.Translate(event, Measure(window_.get(), SDL_GetWindowSize));
    } while (SDL_PollEvent(&event));
  }
  FitOnceFramed();
}

void Window::FitOnceFramed() {
  if (!firstFit_.IsPending()) return;
  const std::optional<WindowFrame> frame =
      firstFit_.Take(ReportedFrame(window_.get()), static_cast<double>(SDL_GetTicks64()));
  if (frame) FitFrame(window_.get(), size_, *frame);
}

void Window::Wake() {
  SDL_Event event{.type = SDL_USEREVENT};
  SDL_PushEvent(&event);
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
