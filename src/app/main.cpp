#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <iostream>

#include "app/ExitStatus.h"
#include "app/HomeContent.h"
#include "app/Options.h"
#include "app/Program.h"
#include "app/ProgramCommands.h"
#include "app/SceneContent.h"
#include "app/Script.h"
#include "app/ScriptInput.h"
#include "backend/SdlSubsystem.h"
#include "framework/Framework.h"
#include "host/system/SessionBus.h"
#include "session/Classes.h"

namespace orvanta {
namespace {

// The build lays the assets out beside the program.
std::string BundledRoot() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets"; }

std::unique_ptr<Content> MakeContent(Program& program, const Options& options) {
  if (options.scene.empty()) return std::make_unique<HomeContent>(program, options);
  return std::make_unique<SceneContent>(program.GetEngine(), options.scene);
}

void RunScript(Program& program, ScriptInput& input) {
  Script script;
  AddProgramCommands(script, program);
  program.GetContent().AddCommands(script);
  program.Settle();
  script.Run([&] { return input.NextLine(program); }, std::cout, [&] { program.GetContent().AfterStep(); });
}

// Headless, nobody types through an input method, and a window waits for a bus only as long as one that runs
// takes to answer.
constexpr std::chrono::milliseconds kBusPatience{1000};

int Run(const Options& options) {
  if (options.headless || SessionBusIsDeaf(kBusPatience)) KeepSdlOffSessionBus();
  std::optional<ScriptInput> script;
  if (!options.script.empty()) script.emplace(options.script);

  Program program(options, BundledRoot());
  RegisterFramework(program.GetEngine());
  RegisterClasses(program.GetEngine());
  if (!program.Start(MakeContent(program, options))) return kExitFailure;
  if (script) {
    RunScript(program, *script);
  } else if (options.headless) {
    program.Settle();
  } else {
    program.RunUntil([] { return false; });
  }
  return kExitSuccess;
}

int Fail(const std::exception& error, int status) {
  Logger().Print(Format("Error: %s", error.what()));
  return status;
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
  using namespace orvanta;
#ifdef __GLIBC__
  // Decoded icons and their scaled copies are tens of kilobytes and short-lived. Left in the heap between the
  // long-lived objects, they would keep pages that scrolling a long list never gives back.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  // The few other threads allocate little, and a heap of their own each would keep pages for it.
  mallopt(M_ARENA_MAX, 1);
#endif
  try {
    Options options;
    const std::optional<int> status = ParseCommandLine(argc, argv, options);
    return status ? *status : Run(options);
  } catch (const ScriptError& error) {
    return Fail(error, kExitBadInput);
  } catch (const std::exception& error) {
    return Fail(error, kExitFailure);
  }
}
