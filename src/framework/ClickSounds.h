#pragma once

#include <optional>
#include <string>

#include "engine/SoundPlayer.h"

namespace orvanta {

// The controls' click sounds; one for each engine.
struct ClickSounds {
  bool g_bEnableSound = true;
  std::optional<SoundPlayer> SoundObject;
};

// Plays a control's sound once, unless click sounds are switched off.
void EffectCall(const LayerRef& control, const std::string& mediaFormat, const std::string& path);
void SetEnableSound(Engine& engine, bool on);
bool GetEnableSound(Engine& engine);

}  // namespace orvanta
