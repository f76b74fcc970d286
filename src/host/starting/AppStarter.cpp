#include "host/starting/AppStarter.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "host/apps/DefaultApps.h"
#include "host/apps/DesktopEntryReader.h"
#include "host/starting/Tasks.h"
#include "host/system/GLib.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

bool CanEnter(const std::string& folder) {
  std::error_code error;
  return fs::is_directory(folder, error) && access(folder.c_str(), X_OK) == 0;
}

// Why the entry's own folder cannot be the program's, or "".
std::string FolderFault(const std::string& folder) {
  std::error_code error;
  const fs::file_status status = fs::status(folder, error);
  if (!fs::exists(status)) return "its folder " + folder + " does not exist";
  if (!fs::is_directory(status)) return "its folder " + folder + " is not a folder";
  return CanEnter(folder) ? "" : "its folder " + folder + " cannot be entered";
}

// Without a folder of its own, a program starts where the user's files are, not in ours; a home that
// cannot be entered leaves it where we are.
std::string DefaultFolder() {
  const std::string home = BorrowText(g_get_home_dir());
  if (!home.empty() && CanEnter(home)) return home;
  std::error_code error;
  return fs::current_path(error);
}

// What the entry runs and where, as SpawnProgram takes them.
struct Plan {
  std::vector<std::string> arguments;
  std::string folder;
  std::string fault;
};

// The entry is read as the listing read it, so that a file put in its place meanwhile is refused the same
// way: never waited for, nor read whole when it is too large.
Plan PlanFor(const std::string& entryFile, const std::vector<std::string>& addresses) {
  EntryRefusal refusal;
  const std::optional<DesktopEntry> entry = DesktopEntryReader().Read(entryFile, &refusal);
  if (!entry) return {.fault = refusal.reason};
  if (entry->command.empty()) return {.fault = "its entry names no program"};
  std::optional<std::vector<std::string>> arguments = ArgumentsOf(*entry, entryFile, addresses);
  if (!arguments) return {.fault = "its command line " + QuotedForLog(entry->command) + " is malformed"};
  if (entry->terminal) {
    const std::optional<std::vector<std::string>> terminal = FindTerminal();
    if (!terminal) return {.fault = "it asks for a terminal, and none is installed"};
    arguments->insert(arguments->begin(), terminal->begin(), terminal->end());
  }
  if (entry->folder.empty()) return {.arguments = std::move(*arguments), .folder = DefaultFolder()};
  return {.arguments = std::move(*arguments), .folder = entry->folder, .fault = FolderFault(entry->folder)};
}

Launched Launch(const std::string& entryFile, const std::vector<std::string>& addresses) {
  const Plan plan = PlanFor(entryFile, addresses);
  Launched launched;
  launched.entryFile = entryFile;
  if (!plan.fault.empty()) {
    launched.fault = plan.fault;
  } else {
    static_cast<Spawned&>(launched) = SpawnProgram(plan.arguments, plan.folder);
  }
  return launched;
}

// The handler's entry as the user's choices and the installed entries give it; "" when there is none.
std::string HandlerOf(const std::string& address) {
  const std::string scheme = BorrowText(g_uri_peek_scheme(address.c_str()));
  if (scheme.empty()) return "";
  return DefaultAppFor("x-scheme-handler/" + scheme, AppChoicePlaces::OfUser());
}

}  // namespace

void AppStarter::Start(const std::string& entryFile, Done done) {
  Run([entryFile] { return Launch(entryFile, {}); }, std::move(done));
}

void AppStarter::Open(const std::string& address, Done done) {
  starts_.Run([this, address, done = std::move(done)](const WorkThreads::Deliver& deliver) {
    const std::string handler = HandlerOf(address);
    Launched launched{{.fault = "no app opens it"}, ""};
    if (!handler.empty()) launched = Launch(handler, {address});
    deliver([&] {
      if (launched.process > 0) ReapWhenEnded(glib_, launched.process);
      mailbox_.Post([done, launched] { done(launched); });
    });
  });
}

void AppStarter::Run(std::function<Launched()> work, Done done) {
  starts_.Run([this, work = std::move(work), done = std::move(done)](const WorkThreads::Deliver& deliver) {
    const Launched launched = work();
    deliver([&] { mailbox_.Post([done, launched] { done(launched); }); });
  });
}

}  // namespace orvanta
