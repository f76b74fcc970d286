// The dialogs about one folder or app, and the task list.
#include "engine/Encoding.h"
#include "home/HomeAppConst.h"
#include "host/Menus.h"
#include "host/apps/SampleApps.h"
#include "host/screens/Texts.h"

namespace orvanta {
namespace {

constexpr int kMaxFolderNameLength = 32;
constexpr char kOriginalIcon[] = "/host/images/original.png";

}  // namespace

// Asks for a new name, starting from the present one. An unknown ID opens nothing.
void Menus::OpenRename(const std::string& folderID) {
  const std::optional<StoredObject> folder = context_.profile.objects.Find(folderID);
  if (!folder) return;
  const auto rename = [this, folderID](const std::string& name) {
    // The folder may have gone while the prompt was open, so it is looked up again before the
    // rename.
    if (!context_.profile.objects.Find(folderID)) return;
    context_.profile.objects.Rename(folderID, name);
    // The profile keeps the name as it was entered; only the one sent to the home is converted.
    context_.Home().Android_OnFolderNameChanged(folderID, Utf8ToCp949(name));
  };
  context_.prompts.Open({.title = LocalText("title_edit_folder_name"),
                         .onAnswer = rename,
                         .initialText = folder->name,
                         .minLength = 1,
                         .maxLength = kMaxFolderNameLength});
}

void Menus::OpenLiveFolder(const std::string& folderID) {
  const std::optional<StoredObject> folder = context_.profile.objects.Find(folderID);
  if (!folder) return;
  Prompt prompt{.title = folder->name};
  for (const LiveFolderSource& source : LiveFolderSources()) {
    // A live folder's target holds the ID of its source. When no source matches, there are no
    // choices and the folder is shown as empty, just as when the source lists nothing.
    if (source.id != folder->target) continue;
    for (const std::string& id : source.list(apps_)) {
      // The apps are listed once, on opening; later changes show when the folder is opened again.
      prompt.choices.push_back(AppChoice(id, [=, this] { apps_.Start(id); }));
    }
  }
  if (prompt.choices.empty()) prompt.message = "This folder is empty.";
  context_.prompts.Open(std::move(prompt));
}

void Menus::OpenIconChoice(const std::string& ref) {
  Prompt prompt{.title = "Change icon"};
  // An empty icon means the original one: it is stored and compared as "", and only the picture in
  // the list is replaced by kOriginalIcon.
  const auto offer = [&](const std::string& label, const std::string& icon) {
    const auto choose = [=, this] {
      // The choice is stored before the signal, so that the home finds the new icon if it looks it
      // up in answer.
      context_.profile.objects.ChooseIcon(ref, icon);
      context_.Signal(SETTING_ICON_CHANGED);
    };
    prompt.choices.push_back({label, choose, "", icon.empty() ? kOriginalIcon : icon,
                              context_.profile.objects.ChosenIcon(ref) == icon});
  };
  offer("Original", "");
  for (const App& sample : SampleApps()) offer(sample.name, sample.icon);
  context_.prompts.Open(std::move(prompt));
}

void Menus::OpenAppInfo(const std::string& id) {
  const App* app = apps_.Find(id);
  if (!app) return context_.Toast("toast_not_installed");
  // The actions carry the ID, not the app pointer, which is used only while the prompt is being
  // built.
  Prompt prompt{.title = app->name, .choices = {{"Open", [=, this] { apps_.Start(id); }}}};
  for (const std::string& line :
       {app->description, app->id, app->IsBundled() ? "Comes with Orvanta" : app->command}) {
    // Empty lines are left out together with their line break, so an app without a description
    // starts with its ID.
    if (!line.empty()) prompt.message += (prompt.message.empty() ? "" : "\n") + line;
  }
  if (apps_.IsUninstallable(id)) prompt.choices.push_back({"Uninstall", [=, this] { OpenUninstall(id); }});
  prompt.choices.push_back({"Close"});
  context_.prompts.Open(std::move(prompt));
}

void Menus::OpenUninstall(const std::string& id) {
  // Checked here as well as on the app's page, since this can be called directly with an ID.
  // Nothing is removed until the user confirms.
  if (!apps_.IsUninstallable(id)) return context_.Toast("toast_cannot_uninstall");
  context_.prompts.Open({.title = "Uninstall " + apps_.NameOf(id) + "?",
                         .message = "Its icons and shortcuts will be removed too.",
                         .choices = {{"Uninstall", [=, this] { apps_.Uninstall(id); }}, {"Cancel"}}});
}

void Menus::OpenTaskList() {
  // Makes the action for one app or for many from the same code. The IDs are copied, and the home
  // is told once, after the last app has been ended.
  const auto end = [this](const std::vector<std::string>& ids) {
    return [this, ids] {
      for (const std::string& id : ids) apps_.End(id);
      context_.Home().Android_OnResponseTaskInfo();
    };
  };
  // The list is a snapshot from the opening: "End all" ends the apps listed here, not those
  // started since.
  const std::vector<std::string> running = apps_.Running();
  Prompt prompt{.title = "Running apps",
                .message = running.empty() ? "No apps are running." : "Choose an app to end it."};
  for (const std::string& id : running) prompt.choices.push_back(AppChoice(id, end({id})));
  // With one app running, "End all" would do the same as that app's own choice, so it is offered
  // from two on.
  if (running.size() > 1) prompt.choices.push_back({"End all", end(running)});
  prompt.choices.push_back({"Close"});
  context_.prompts.Open(std::move(prompt));
}

}  // namespace orvanta
