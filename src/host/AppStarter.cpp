/*
 * Starts the program that a desktop entry names, or the one that handles an address's scheme,
 * without holding up the caller. Start and Open hand their work to Run, which gives it a thread of
 * its own and sends the outcome through the mailbox to the caller's callback. The work reads the
 * entry into a Plan and spawns a process only when the plan has no fault. The threads use this
 * object, so starts_ keeps their futures and the destructor waits for them.
 */
#include "host/AppStarter.h"

#include <gio/gdesktopappinfo.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "host/ExecLine.h"
#include "host/GLib.h"
#include "host/Tasks.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

using KeyFilePtr = std::unique_ptr<GKeyFile, decltype(&g_key_file_unref)>;

std::string Read(GKeyFile* keys, const char* key) {
  return TakeText(g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, key, nullptr));
}

std::string ReadTranslated(GKeyFile* keys, const char* key) {
  return TakeText(g_key_file_get_locale_string(keys, G_KEY_FILE_DESKTOP_GROUP, key, nullptr, nullptr));
}

bool CanEnter(const std::string& folder) {
  std::error_code error;
  // An executable file passes the X_OK test too, so the path must first prove to be a folder.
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
  // Looked at first: a plan with a fault is not run, even when the other fields are filled, as
  // they are when only the folder is at fault.
  std::string fault;
};

Plan PlanFor(const std::string& entryFile, const std::vector<std::string>& addresses) {
  const KeyFilePtr keys(g_key_file_new(), g_key_file_unref);
  if (!g_key_file_load_from_file(keys.get(), entryFile.c_str(), G_KEY_FILE_NONE, nullptr))
    return {.fault = "its entry cannot be read"};
  const std::string exec = Read(keys.get(), G_KEY_FILE_DESKTOP_KEY_EXEC);
  if (exec.empty()) return {.fault = "its entry names no program"};
  std::optional<std::vector<std::string>> arguments =
      ExpandExecLine(exec, {.addresses = addresses,
                            .icon = ReadTranslated(keys.get(), G_KEY_FILE_DESKTOP_KEY_ICON),
                            .name = ReadTranslated(keys.get(), G_KEY_FILE_DESKTOP_KEY_NAME),
                            .entryFile = entryFile});
  if (!arguments) return {.fault = "its command line " + QuotedForLog(exec) + " is malformed"};
  // A missing key reads as false, so an entry that says nothing of a terminal runs without one.
  if (g_key_file_get_boolean(keys.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_TERMINAL,
                             nullptr)) {
    const std::optional<std::vector<std::string>> terminal = FindTerminal();
    if (!terminal) return {.fault = "it asks for a terminal, and none is installed"};
    // The terminal's own words go in front: {"term", "-e"} and {"top"} would give {"term", "-e",
    // "top"}.
    arguments->insert(arguments->begin(), terminal->begin(), terminal->end());
  }
  const std::string folder = Read(keys.get(), G_KEY_FILE_DESKTOP_KEY_PATH);
  if (folder.empty()) return {.arguments = std::move(*arguments), .folder = DefaultFolder()};
  return {.arguments = std::move(*arguments), .folder = folder, .fault = FolderFault(folder)};
}

Launched Launch(const std::string& entryFile, const std::vector<std::string>& addresses) {
  const Plan plan = PlanFor(entryFile, addresses);
  Launched launched;
  // Set before the outcome is known, so that a failure can name its entry.
  launched.entryFile = entryFile;
  if (!plan.fault.empty()) {
    launched.fault = plan.fault;
  } else {
    // Assigns the Spawned part alone; entryFile keeps its value.
    static_cast<Spawned&>(launched) = SpawnProgram(plan.arguments, plan.folder);
  }
  return launched;
}

// The handler's entry as the user's choices and the installed entries give it; "" when there is none.
std::string HandlerOf(const std::string& address) {
  const std::string scheme = BorrowText(g_uri_peek_scheme(address.c_str()));
  if (scheme.empty()) return "";
  const GObjectPtr<GAppInfo> handler(g_app_info_get_default_for_uri_scheme(scheme.c_str()));
  // Only a handler that comes from a desktop entry has a file for Launch to read.
  if (!handler || !G_IS_DESKTOP_APP_INFO(handler.get())) return "";
  return BorrowText(g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(handler.get())));
}

}  // namespace

AppStarter::~AppStarter() {
  for (std::future<void>& start : starts_) start.wait();
}

void AppStarter::Start(const std::string& entryFile, Done done) {
  Run([entryFile] { return Launch(entryFile, {}); }, std::move(done));
}

void AppStarter::Open(const std::string& address, Done done) {
  Run(
      [this, address] {
        const std::string handler = HandlerOf(address);
        // The empty entryFile tells the callback that there was no handler, rather than one that
        // failed.
        if (handler.empty()) return Launched{{.fault = "no app opens it"}, ""};
        Launched launched = Launch(handler, {address});
        if (launched.process > 0) ReapWhenEnded(glib_, launched.process);
        return launched;
      },
      std::move(done));
}

void AppStarter::Run(std::function<Launched()> work, Done done) {
  // A future from std::async waits for its thread when destroyed, so only finished ones are
  // dropped; erasing a running one would block the caller.
  std::erase_if(starts_, [](const std::future<void>& start) {
    return start.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  starts_.push_back(std::async(std::launch::async, [this, work = std::move(work), done = std::move(done)] {
    // The capture calls work() here, on the new thread, before anything is posted; the mailbox is
    // left with only the callback.
    mailbox_.Post([done, launched = work()] { done(launched); });
  }));
}

}  // namespace orvanta
