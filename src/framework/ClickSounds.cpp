#include "framework/ClickSounds.h"

#include "engine/Engine.h"
#include "engine/Values.h"

namespace orvanta {

void EffectCall(const LayerRef& control, const std::string& mediaFormat, const std::string& path) {
  if (!control) return;
  Engine& engine = control.GetEngine();
  ClickSounds& sounds = engine.Ensure<ClickSounds>();
  if (!sounds.g_bEnableSound) return control.Log("Sound is off: no click is played.");
  control.Log("Sound is on: the click is played.");
  sounds.SoundObject = SoundPlayer{"EffectCall", path, mediaFormat};
  sounds.SoundObject->Play(engine, control.GetOwnerScene());
}

void SetEnableSound(Engine& engine, bool on) {
  engine.Ensure<ClickSounds>().g_bEnableSound = on;
  GetEnableSound(engine);
}

bool GetEnableSound(Engine& engine) {
  const bool on = engine.Ensure<ClickSounds>().g_bEnableSound;
  engine.GetLog().Print("EnableSound = " + ValueText(on));
  return on;
}

}  // namespace orvanta
