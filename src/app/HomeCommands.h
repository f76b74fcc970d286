#pragma once

namespace orvanta {

class DesktopHost;
class Script;

// The commands that need the home: its prompts, options, signals and stores, and what a phone would report.
void AddHomeCommands(Script& script, DesktopHost& host);

}  // namespace orvanta
