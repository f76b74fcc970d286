#pragma once

#include <string>

#include "engine/SceneRef.h"

namespace orvanta {

// Plays one sound file of a scene. Dropping the player lets the sound finish.
struct SoundPlayer {
  std::string name;
  std::string source;
  std::string mediaFormat;
  bool loop = false;
  int voice = -1;

  void Play(Engine& engine, const SceneRef& scene);
  void Stop(Engine& engine);
};

}  // namespace orvanta
