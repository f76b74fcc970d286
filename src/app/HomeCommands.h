#pragma once

#include <functional>

namespace orvanta {

class DesktopHost;
class Script;

// The commands that need the home: its prompts, options, signals and stores, and what a phone would report.
// `runFrame` lets the time of one frame pass.
void AddHomeCommands(Script& script, DesktopHost& host, std::function<void()> runFrame);

}  // namespace orvanta
