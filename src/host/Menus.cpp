// The option menu with its pages, and the menu that adds things.
#include "host/Menus.h"

#include <filesystem>

#include "home/HomeAppConst.h"
#include "host/apps/SampleApps.h"
#include "host/system/GLib.h"

namespace orvanta {
namespace {

constexpr int kMaxOptionLength = 200;

// An empty stored text counts as none: without a stored "common:DeskCount" the value in force is
// "2", the option's own default.
std::string ValueInForce(Profile& profile, const OptionInfo& option) {
  const std::string stored = profile.Option(option.key);
  return stored.empty() ? option.unset : stored;
}

// A listed value shows its label, as "true" shows "On". Other texts show as they are, which covers
// options typed freely, and an empty one shows "Not set".
std::string LabelOf(const OptionInfo& option, const std::string& text) {
  for (const OptionValue& value : option.values) {
    if (value.text == text) return value.label;
  }
  return text.empty() ? "Not set" : text;
}

// A folder as the user would type it.
std::string ShortPath(const std::string& folder) {
  const std::string home = BorrowText(g_get_home_dir());
  // The slash at the end keeps a home of "/home/me" from matching "/home/meg/x", while
  // "/home/me/x" becomes "~/x". With no home, or "/" for one, the prefix is empty and paths stay
  // whole.
  const std::string prefix = home.empty() || home == "/" ? "" : home + "/";
  return !prefix.empty() && folder.starts_with(prefix) ? "~/" + folder.substr(prefix.size()) : folder;
}

}  // namespace

bool Menus::IsHomeGroup() const { return group_ == OPTIONMENU_GROUP_HOMESCREEN; }

void Menus::OpenOptionMenu() {
  std::vector<Choice> choices;
  const auto offer = [&](const char* label, int command) {
    // The action copies the command, since it may run after this function and its lambda are gone.
    choices.push_back({label, [=, this] { SendCommand(command); }});
  };
  // Editing and uninstalling icons are offered only while a launcher's group is set, not on the
  // home screen.
  if (!IsHomeGroup()) {
    offer("Edit icons", OPTIONMENU_COMMAND_LAUNCHER_EDIT);
    offer("Uninstall", OPTIONMENU_COMMAND_LAUNCHER_UNINSTALL);
  }
  if (group_ == OPTIONMENU_GROUP_LAUNCHER_SORTBYNAME)
    offer("Sort by name", OPTIONMENU_COMMAND_LAUNCHER_SORTBYNAME);
  if (group_ == OPTIONMENU_GROUP_LAUNCHER_SORTBYPOSITION)
    offer("Custom order", OPTIONMENU_COMMAND_LAUNCHER_SORTBYPOSITION);
  choices.push_back({"Add", [this] { OpenAddMenu(); }});
  choices.push_back({"Theme", [this] { OpenThemes(); }});
  choices.push_back({"Settings", [this] { OpenSettings(); }});
  context_.prompts.Open({.title = "Menu", .choices = std::move(choices)});
}

// The sort order is stored before the home hears of the command, so that the new order is there if
// the home reads it in answer. Other commands are only passed on.
void Menus::SendCommand(int command) {
  Profile& profile = context_.profile;
  if (command == OPTIONMENU_COMMAND_LAUNCHER_SORTBYNAME)
    profile.SetOption(OPTION_ICON_SORT_KIND, OPT_VALUE_SORT_BY_NAME);
  if (command == OPTIONMENU_COMMAND_LAUNCHER_SORTBYPOSITION)
    profile.SetOption(OPTION_ICON_SORT_KIND, OPT_SORT_BY_POSITION);
  context_.Home().Android_OnLauncherOptionMenu(command);
}

void Menus::OpenThemes() {
  Prompt prompt{.title = "Theme", .onCancel = [this] { OpenOptionMenu(); }};
  // This is a bundled theme's name or the full path of a folder. The choices below compare with
  // the same two forms, so of two themes with the same label only the one in force is marked.
  const std::string current = settings_.Theme();
  for (const std::string& name : settings_.BundledThemes()) {
    prompt.choices.push_back(
        {.label = name, .action = [=, this] { settings_.ApplyTheme(name); }, .current = name == current});
  }
  // A theme of the user's own, which may have the name of a bundled one.
  if (const std::string folder = settings_.ThemeFolder(); !folder.empty()) {
    // Offered even while a bundled theme is in force, because the settings remember the folder
    // apart from the choice.
    prompt.choices.push_back({.label = std::filesystem::path(folder).filename(),
                              .action = [=, this] { settings_.ApplyTheme(folder); },
                              .detail = ShortPath(folder),
                              .current = folder == current});
  }
  context_.prompts.Open(std::move(prompt));
}

void Menus::OpenSettings() {
  Prompt prompt{.title = "Settings"};
  // Options() returns a list that lives only as long as this loop, so each action captures a copy
  // of its option, not a reference.
  for (const OptionInfo& option : settings_.Options()) {
    prompt.choices.push_back({option.label, [=, this] { OpenOption(option); },
                              LabelOf(option, ValueInForce(context_.profile, option))});
  }
  context_.prompts.Open(std::move(prompt));
}

// Shows one option as a list of its values, or as a text field when it has none. Either way the
// answer goes through the same lambda, and cancelling leads back to the settings.
void Menus::OpenOption(const OptionInfo& option) {
  const std::string inForce = ValueInForce(context_.profile, option);
  // The key is copied because the lambda outlives the reference to the option. Setting comes
  // before reopening the settings, so that the rebuilt list shows the new value.
  const auto set = [this, key = option.key](const std::string& text) {
    settings_.Set(key, text);
    OpenSettings();
  };
  Prompt prompt{.title = option.label, .onCancel = [this] { OpenSettings(); }};
  for (const OptionValue& value : option.values) {
    prompt.choices.push_back(
        {.label = value.label, .action = [=] { set(value.text); }, .current = value.text == inForce});
  }
  // Without listed values, as for "weather:Endpoint", the user types the text, starting from the
  // one in force.
  if (option.values.empty()) {
    prompt.onAnswer = set;
    prompt.initialText = inForce;
    prompt.maxLength = kMaxOptionLength;
  }
  context_.prompts.Open(std::move(prompt));
}

void Menus::OpenAddMenu() {
  const std::string images = "*/shared/widgets/android/images/";
  // The choices are filled by position: the empty third field is the detail, and it keeps the
  // picture in the fourth, the icon's.
  context_.prompts.Open(
      {.title = "Add",
       .choices = {
           {"Folder", [this] { additions_.AddFolder(); }, "", images + "ic_launcher_folder.png"},
           {"Live folder", [this] { OpenAddPage("Live folder", LiveFolderChoices()); }, "",
            images + "ic_launcher_live_folder.png"},
           {"Shortcut", [this] { OpenAddPage("Shortcut", ShortcutChoices()); }, "", BundledIcon("shortcut")},
           {"Widget", [this] { OpenAddPage("Widget", WidgetChoices()); }, "", BundledIcon("default")},
       }});
}

// Cancelling a page goes one step back, to the add menu, not out of the menus.
void Menus::OpenAddPage(std::string title, std::vector<Choice> choices) {
  context_.prompts.Open(
      {.title = std::move(title), .choices = std::move(choices), .onCancel = [this] { OpenAddMenu(); }});
}

std::vector<Choice> Menus::LiveFolderChoices() {
  std::vector<Choice> choices;
  for (const LiveFolderSource& source : LiveFolderSources()) {
    // The source is captured by value, since the page stays open after the loop's reference has
    // ended.
    choices.push_back({source.name, [this, source] { additions_.AddLiveFolder(source); }});
  }
  return choices;
}

std::vector<Choice> Menus::ShortcutChoices() {
  std::vector<Choice> choices;
  for (const App& app : apps_.Catalog().Listed()) {
    // Only the ID is kept for later; the name and picture are fetched now, so the page shows them
    // as they were when it opened.
    choices.push_back(AppChoice(app.id, [this, id = app.id] { additions_.AddShortcut(id); }));
  }
  return choices;
}

std::vector<Choice> Menus::WidgetChoices() {
  std::vector<Choice> choices;
  // Taking auto lets one lambda serve two unrelated types, which need only share the members name,
  // id and iconKey. Built-in widgets come first on the page.
  const auto offer = [&](const auto& widget) {
    choices.push_back(
        {widget.name, [this, id = widget.id] { additions_.AddWidget(id); }, "", BundledIcon(widget.iconKey)});
  };
  for (const BuiltInWidget& widget : BuiltInWidgets()) offer(widget);
  for (const AppWidgetKind& kind : AppWidgetKinds()) offer(kind);
  return choices;
}

Choice Menus::AppChoice(const std::string& id, Action action) {
  return {.label = apps_.NameOf(id), .action = std::move(action), .icon = apps_.ImageOf(id)};
}

}  // namespace orvanta
