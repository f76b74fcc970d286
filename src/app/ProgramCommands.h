#pragma once

namespace orvanta {

class Program;
class Script;

// The commands that work whatever the program shows: time, fingers, keys, text, and looking at the screen.
void AddProgramCommands(Script& script, Program& program);

}  // namespace orvanta
