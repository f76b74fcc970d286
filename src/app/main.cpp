#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/ExitStatus.h"
#include "app/HomeContent.h"
#include "app/Options.h"
#include "app/Program.h"
#include "app/ProgramCommands.h"
#include "app/SceneContent.h"
#include "app/Script.h"
#include "app/ScriptInput.h"
#include "backend/SdlSubsystem.h"
#include "backend/Window.h"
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

constexpr std::string_view kErrorStart = "Error: ";

// A start that the content refused, after the line in the log that says why.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Keeps the engine's last error, which is why a content does not start, while its lines go where they would.
class LastError {
 public:
  void Follow(Logger& log) {
    log.SetSink([this](const std::string& line) {
      if (line.starts_with(kErrorStart)) last_ = line.substr(kErrorStart.size());
      std::fprintf(stderr, "%s\n", line.c_str());
    });
  }
  const std::string& Get() const { return last_; }

 private:
  std::string last_;
};

// Headless, nobody types through an input method, and a window waits for a bus only as long as one that runs
// takes to answer.
constexpr std::chrono::milliseconds kBusPatience{1000};

int Run(const Options& options) {
  if (options.headless || SessionBusIsDeaf(kBusPatience)) KeepSdlOffSessionBus();
  std::optional<ScriptInput> script;
  if (!options.script.empty()) script.emplace(options.script);

  LastError error;  // outlives the program, which may log to the end
  Program program(options, BundledRoot());
  error.Follow(program.GetEngine().GetLog());
  RegisterFramework(program.GetEngine());
  RegisterClasses(program.GetEngine());
  if (!program.Start(MakeContent(program, options))) throw Refusal(error.Get());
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

// Why the home ended with status 1 is told on standard error, which nobody reads when the home was started
// from a menu or a session: on a display, a box shows it too, once the window and all but this thread have
// gone. Under a script or headless, or without a display, nothing may wait for a click.
int Refuse(const Options& options, const std::string& reason) {
  if (options.headless || !options.script.empty() || reason.empty()) return kExitFailure;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* display = std::getenv(variable);
    if (display && *display) {
      Window::Alert(reason);
      break;
    }
  }
  return kExitFailure;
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
  Options options;
  try {
    const std::optional<int> status = ParseCommandLine(argc, argv, options);
    return status ? *status : Run(options);
  } catch (const ScriptError& error) {
    return Fail(error, kExitBadInput);
  } catch (const DisplayUnusable& error) {
    return Fail(error, kExitFailure);  // nothing shows there
  } catch (const Refusal& error) {
    return Refuse(options, error.what());
  } catch (const std::exception& error) {
    Fail(error, kExitFailure);
    return Refuse(options, error.what());
  }
}
