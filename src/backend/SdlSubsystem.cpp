#include "backend/SdlSubsystem.h"

#include <SDL.h>

#include <stdexcept>

namespace orvanta {

SdlSubsystem::SdlSubsystem(unsigned flag) : flag_(flag) {
  // SDL would turn Ctrl-C into an event, which a script that waits for its next line never sees.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(flag) != 0) throw std::runtime_error(SDL_GetError());
}

SdlSubsystem::~SdlSubsystem() {
  SDL_QuitSubSystem(flag_);
  if (SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0) SDL_Quit();
}

}  // namespace orvanta
