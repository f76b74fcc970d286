#include "backend/SdlSubsystem.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace orvanta {
namespace {

constexpr const char* kSessionBusVariable = "DBUS_SESSION_BUS_ADDRESS";

int Start(unsigned flag) {
  // SDL would turn Ctrl-C into an event, which a script that waits for its next line never sees.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_InitSubSystem(flag);
}

}  // namespace

SdlSubsystem::SdlSubsystem(unsigned flag) : flag_(flag) {
  if (Start(flag) != 0) throw std::runtime_error(SDL_GetError());
}

// An address that names no bus fails at once, and SDL does not try again.
void KeepSdlOffSessionBus() {
  const char* named = std::getenv(kSessionBusVariable);
  const std::optional<std::string> address = named ? std::optional<std::string>(named) : std::nullopt;
  setenv(kSessionBusVariable, "", 1);
  Start(0);
  if (address) {
    setenv(kSessionBusVariable, address->c_str(), 1);
  } else {
    unsetenv(kSessionBusVariable);
  }
}

SdlSubsystem::~SdlSubsystem() {
  SDL_QuitSubSystem(flag_);
  if (SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0) SDL_Quit();
}

}  // namespace orvanta
