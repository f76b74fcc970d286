/*
 * Puts the home under Program: the command line's options become the host's, the session is
 * started, and phone input is shared out between the host, the engine and the home. The host gets
 * the first look at a press of a hardware key and can hold back a pinch. Program calls AfterStep
 * after each input, which finishes the session's step.
 */
#include "app/HomeContent.h"

#include <chrono>
#include <thread>

#include "app/HomeCommands.h"
#include "app/Program.h"
#include "host/apps/DesktopEntries.h"

namespace orvanta {
namespace {

HostOptions ToHostOptions(Program& program, const Options& options) {
  HostOptions host{.profileFolder = options.data.empty() ? UsersProfileFolder() : options.data,
                   .appFolders = options.apps.empty() ? SystemAppFolders() : options.apps,
                   .sampleApps = options.apps.empty(),
                   .starterHome = !options.empty,
                   .theme = options.theme,
                   .wake = [&program] { program.Wake(); }};
  // Splits at the first equals sign, so a=b=c stores b=c under a. CheckSetting has made sure that
  // there is one; without it the whole text would become both key and value.
  for (const std::string& setting : options.settings) {
    const std::size_t equals = setting.find('=');
    host.options.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
  }
  return host;
}

std::optional<int> HardwareKey(PhoneKey key) {
  if (key == PhoneKey::kHome) return KEY_HOME;
  if (key == PhoneKey::kBack) return KEY_BACK;
  if (key == PhoneKey::kMenu) return KEY_MENU;
  return std::nullopt;
}

}  // namespace

HomeContent::HomeContent(Program& program, const Options& options)
    : program_(program),
      engine_(program.GetEngine()),
      headless_(options.headless),
      session_(engine_, ToHostOptions(program, options)) {}

bool HomeContent::Start() {
  session_.Start();
  return session_.home.themeSetUp;
}

void HomeContent::AddCommands(Script& script) {
  AddHomeCommands(script, session_.host, [this] { program_.RunFrame(); });
}

bool HomeContent::OnKey(PhoneKey key, bool down) {
  const std::optional<int> code = HardwareKey(key);
  if (!code) return session_.host.ShowsCardOnly();
  // A release goes to the engine even when the host took the press; only presses can be kept from
  // it.
  if (!down) {
    engine_.KeyUp(*code);
  } else if (!session_.host.HandleKey(*code)) {
    engine_.KeyDown(*code);
  }
  return true;
}

void HomeContent::OnPinch(const Pinch& pinch) {
  const auto& [phase, a, b] = pinch;
  // The end of a pinch is passed on before the cover is looked at, so a pinch that began on the
  // open home still ends after something covers it.
  if (phase == Pinch::Phase::kUp) return session_.home.Android_OnMultiTouchUp(a.x, a.y, b.x, b.y);
  if (session_.host.CoversHome()) return;
  if (phase == Pinch::Phase::kDown) return session_.home.Android_OnMultiTouchDown(a.x, a.y, b.x, b.y);
  session_.home.Android_OnMultiTouchMove(a.x, a.y, b.x, b.y);
}

// The keys tilt away from the way a phone is usually held.
void HomeContent::OnTilt(float roll, float pitch) {
  session_.host.device.HoldTilted(roll, Device::kRestingPitch + pitch);
}

void HomeContent::OnFlick(bool towardsUser) { session_.host.device.Flick(towardsUser); }

// The script's clock would outrun any server or the reading of the app folders, so it keeps to real time,
// awake, while an answer is due.
void HomeContent::Poll() {
  if (!headless_ || !(session_.host.IsFetching() || session_.host.apps.IsScanning())) return;
  std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(Program::kFrameTime));
  // Awake, the engine is not at rest, so Program::Settle keeps running frames, within its limit,
  // until the answer is in.
  engine_.Wake();
}

}  // namespace orvanta
