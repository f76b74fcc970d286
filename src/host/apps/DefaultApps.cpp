#include "host/apps/DefaultApps.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>

#include "host/apps/DesktopEntries.h"
#include "host/apps/DesktopEntryReader.h"
#include "host/system/GLib.h"

namespace orvanta {
namespace {

constexpr const char* kDefaults = "Default Applications";
constexpr const char* kAdded = "Added Associations";
constexpr const char* kRemoved = "Removed Associations";
constexpr std::string_view kEntryEnding = ".desktop";

// What one folder's lists say of the type, the current desktops' own lists first.
struct Choices {
  std::vector<std::string> defaults;
  std::vector<std::string> added;
  std::vector<std::string> removed;
};

// The lists name entries by their file names; an app's ID has no ending.
void AddIDs(GKeyFile* list, const char* group, const std::string& type, std::vector<std::string>& ids) {
  char** names = g_key_file_get_string_list(list, group, type.c_str(), nullptr, nullptr);
  for (char** name = names; name && *name; ++name) {
    const std::string_view text(*name);
    if (text.ends_with(kEntryEnding)) ids.emplace_back(text.substr(0, text.size() - kEntryEnding.size()));
  }
  g_strfreev(names);
}

// The lists of one folder. An applications folder may also hold the list that older desktops kept, which
// still counts last, for its defaults alone.
Choices ChoicesIn(const std::string& folder, bool holdsEntries, const std::vector<std::string>& desktops,
                  const std::string& type) {
  std::vector<std::string> files;
  for (const std::string& desktop : desktops) files.push_back(folder + "/" + desktop + "-mimeapps.list");
  files.push_back(folder + "/mimeapps.list");
  if (holdsEntries) files.push_back(folder + "/defaults.list");
  Choices choices;
  for (const std::string& file : files) {
    std::string fault;
    const std::optional<std::string> content = ReadSmallFile(file, DesktopEntryReader::kLargestFile, fault);
    if (!content) continue;
    const KeyFilePtr list = NewKeyFile();
    if (!g_key_file_load_from_data(list.get(), content->data(), content->size(), G_KEY_FILE_NONE, nullptr))
      continue;
    AddIDs(list.get(), kDefaults, type, choices.defaults);
    if (file.ends_with("/defaults.list")) continue;
    AddIDs(list.get(), kAdded, type, choices.added);
    AddIDs(list.get(), kRemoved, type, choices.removed);
  }
  return choices;
}

class DefaultAppFinder {
 public:
  DefaultAppFinder(const std::string& type, const AppChoicePlaces& places) : type_(type), places_(places) {
    for (const std::string& folder : places.appFolders) {
      entries_.push_back(DesktopEntryFiles({folder}));
      for (const auto& [id, file] : entries_.back()) installed_.try_emplace(id, file);
    }
  }

  std::string Find() {
    std::vector<Choices> choices;
    for (const std::string& folder : places_.configFolders)
      choices.push_back(ChoicesIn(folder, false, places_.desktops, type_));
    for (const std::string& folder : places_.appFolders)
      choices.push_back(ChoicesIn(folder, true, places_.desktops, type_));
    for (const Choices& folder : choices) {
      for (const std::string& id : folder.defaults) {
        if (const std::string file = FileIfStartable(id); !file.empty()) return file;
      }
    }
    // A removal holds for what the later folders add and for the entries that name the type, but not for
    // what an earlier folder added.
    std::vector<std::string> tried;
    std::vector<std::string> removed;
    const auto tryID = [&](const std::string& id) -> std::string {
      if (Contains(removed, id) || Contains(tried, id)) return "";
      tried.push_back(id);
      return FileIfStartable(id);
    };
    const std::size_t configCount = places_.configFolders.size();
    for (std::size_t i = 0; i < choices.size(); ++i) {
      for (const std::string& id : choices[i].added) {
        if (const std::string file = tryID(id); !file.empty()) return file;
      }
      for (const std::string& id : choices[i].removed) {
        if (!Contains(tried, id)) removed.push_back(id);
      }
      if (i < configCount) continue;
      // Only the entries that count for their IDs: one in an earlier folder hides a later one's.
      for (const auto& [id, file] : entries_[i - configCount]) {
        if (installed_.at(id) != file || Contains(removed, id) || Contains(tried, id)) continue;
        const std::optional<DesktopEntry> entry = reader_.Read(file);
        if (entry && Contains(entry->mimeTypes, type_) && !entry->hidden && !entry->command.empty())
          return file;
      }
    }
    return "";
  }

 private:
  // The entry file of the app, if it is installed and can be started with what a link needs; else "".
  std::string FileIfStartable(const std::string& id) const {
    const auto file = installed_.find(id);
    if (file == installed_.end()) return "";
    const std::optional<DesktopEntry> entry = reader_.Read(file->second);
    return entry && !entry->hidden && !entry->command.empty() ? file->second : "";
  }

  const std::string& type_;
  const AppChoicePlaces& places_;
  const DesktopEntryReader reader_;
  // By folder.
  std::vector<std::vector<std::pair<std::string, std::string>>> entries_;
  std::unordered_map<std::string, std::string> installed_;
};

}  // namespace

AppChoicePlaces AppChoicePlaces::OfUser() {
  AppChoicePlaces places{.configFolders = {BorrowText(g_get_user_config_dir())},
                         .appFolders = DataFolders("applications")};
  for (const char* const* folder = g_get_system_config_dirs(); *folder; ++folder)
    places.configFolders.emplace_back(*folder);
  for (const std::string& desktop : CurrentDesktops())
    places.desktops.push_back(TakeText(g_ascii_strdown(desktop.c_str(), -1)));
  return places;
}

std::string DefaultAppFor(const std::string& type, const AppChoicePlaces& places) {
  return DefaultAppFinder(type, places).Find();
}

}  // namespace orvanta
