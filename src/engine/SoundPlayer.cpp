/*
 * Resolves a sound's source against its scene and starts it through the engine's media, keeping
 * the voice so that Stop can end it.
 */
#include "engine/SoundPlayer.h"

#include "engine/Engine.h"
#include "engine/Media.h"

namespace orvanta {

void SoundPlayer::Play(Engine& engine, const SceneRef& scene) {
  if (source.empty()) return;
  if (const auto file = scene.ResolvePath(source)) {
    voice = engine.GetMedia().PlaySound(*file, loop);
  } else {
    engine.GetLog().Print("Error: " + scene.GetPath() + ": cannot play sound \"" + source + "\"");
  }
}

void SoundPlayer::Stop(Engine& engine) {
  if (voice >= 0) engine.GetMedia().StopSound(voice);
  // So a second Stop has nothing to end.
  voice = -1;
}

}  // namespace orvanta
