#include "host/apps/IconTheme.h"

#include <algorithm>
#include <optional>

#include "host/apps/DesktopEntryReader.h"
#include "host/system/GLib.h"

namespace orvanta {
namespace {

// An icon's side in units, and the window's scale that pictures are chosen for.
constexpr int kWantedSize = 72, kWantedScale = 2;
constexpr const char* kImageSuffixes[] = {".png", ".svg", ".xpm"};

class KeyFile {
 public:
  // As the entries are read: a pipe or a device put in the file's place is not waited on.
  bool Load(const std::string& path) {
    std::string fault;
    const std::optional<std::string> content = ReadSmallFile(path, DesktopEntryReader::kLargestFile, fault);
    if (!content) return false;
    g_key_file_set_list_separator(file_.get(), ',');
    return g_key_file_load_from_data(file_.get(), content->data(), content->size(), G_KEY_FILE_NONE, nullptr);
  }
  std::string Text(const std::string& group, const char* key) const {
    return TakeText(g_key_file_get_string(file_.get(), group.c_str(), key, nullptr));
  }
  int Number(const std::string& group, const char* key, int fallback) const {
    GError* error = nullptr;
    const int number = g_key_file_get_integer(file_.get(), group.c_str(), key, &error);
    if (!error) return number;
    g_error_free(error);
    return fallback;
  }
  std::vector<std::string> List(const char* group, const char* key) const {
    gsize count = 0;
    const std::unique_ptr<char*, decltype(&g_strfreev)> list(
        g_key_file_get_string_list(file_.get(), group, key, &count, nullptr), g_strfreev);
    return {list.get(), list.get() + count};
  }

 private:
  KeyFilePtr file_ = NewKeyFile();
};

bool IsRegularFile(const std::string& path) { return g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR); }

// The user's own folder comes first, as it always has on the desktop.
std::vector<std::string> SystemBaseFolders() {
  std::vector<std::string> folders{BorrowText(g_get_home_dir()) + "/.icons"};
  for (std::string& folder : DataFolders("icons")) folders.push_back(std::move(folder));
  for (std::string& folder : DataFolders("pixmaps")) folders.push_back(std::move(folder));
  if (std::count(folders.begin(), folders.end(), "/usr/share/pixmaps") == 0)
    folders.push_back("/usr/share/pixmaps");
  return folders;
}

std::string SettingsFolder() { return BorrowText(g_get_user_config_dir()) + "/gtk-3.0"; }

std::string UsersTheme() {
  KeyFile settings;
  settings.Load(SettingsFolder() + "/settings.ini");
  const std::string theme = settings.Text("Settings", "gtk-icon-theme-name");
  return theme.empty() ? "Adwaita" : theme;
}

// How far the pictures of a subfolder are from the wanted size in pixels; lower is better. Shrinking a
// picture looks fine and enlarging a bitmap does not, but a vector image is sharp at any size.
int Misfit(const KeyFile& index, const std::string& folder) {
  const int size = index.Number(folder, "Size", 0);
  const int scale = std::max(index.Number(folder, "Scale", 1), 1);
  const std::string type = index.Text(folder, "Type");
  const bool scalable = type == "Scalable";
  int smallest = size, largest = size;
  if (scalable) {
    smallest = index.Number(folder, "MinSize", size);
    largest = index.Number(folder, "MaxSize", size);
  } else if (type != "Fixed") {
    const int threshold = index.Number(folder, "Threshold", 2);
    smallest = size - threshold;
    largest = size + threshold;
  }
  constexpr int wanted = kWantedSize * kWantedScale;
  if (wanted < smallest * scale) return smallest * scale - wanted;
  if (wanted > largest * scale) return (wanted - largest * scale) * (scalable ? 1 : 8);
  return 0;
}

// Equally good ones in the theme's order.
std::vector<std::string> SubfoldersByFit(const KeyFile& index) {
  std::multimap<int, std::string> order;
  for (const std::string& folder : index.List("Icon Theme", "Directories")) {
    order.emplace(Misfit(index, folder), folder);
  }
  std::vector<std::string> folders;
  for (const auto& [misfit, folder] : order) folders.push_back(folder);
  return folders;
}

}  // namespace

IconTheme::IconTheme() : IconTheme(SystemBaseFolders(), UsersTheme()) { followsUser_ = true; }

IconTheme::IconTheme(std::vector<std::string> baseFolders, std::string theme)
    : baseFolders_(std::move(baseFolders)), theme_(std::move(theme)) {}

std::string IconTheme::Find(const std::string& icon) {
  const auto [entry, isNew] = found_.try_emplace(icon);
  if (isNew && !icon.empty()) entry->second = LookUpOnDisk(icon);
  return entry->second;
}

void IconTheme::Forget() {
  if (followsUser_) theme_ = UsersTheme();
  themes_.clear();
  folders_.clear();
  found_.clear();
}

// Not the folders below a theme's that it does not list: nothing there is ever read.
std::vector<std::string> IconTheme::Sources() {
  if (folders_.empty()) FindFolders();
  std::vector<std::string> sources = folders_;
  for (const std::string& theme : themes_) {
    for (const std::string& base : baseFolders_) sources.push_back(base + "/" + theme);
  }
  if (followsUser_) sources.push_back(SettingsFolder());
  return sources;
}

void IconTheme::FindFolders() {
  AddTheme(theme_);
  AddTheme("hicolor");
  folders_.insert(folders_.end(), baseFolders_.begin(), baseFolders_.end());
}

void IconTheme::AddTheme(const std::string& theme) {
  if (std::count(themes_.begin(), themes_.end(), theme) > 0) return;
  themes_.push_back(theme);

  KeyFile index;
  const auto load = [&](const std::string& base) { return index.Load(base + "/" + theme + "/index.theme"); };
  if (std::none_of(baseFolders_.begin(), baseFolders_.end(), load)) return;
  for (const std::string& subfolder : SubfoldersByFit(index)) {
    for (const std::string& base : baseFolders_) {
      const std::string folder = base + "/" + theme + "/" + subfolder;
      if (g_file_test(folder.c_str(), G_FILE_TEST_IS_DIR)) folders_.push_back(folder);
    }
  }
  for (const std::string& parent : index.List("Icon Theme", "Inherits")) AddTheme(parent);
}

std::string IconTheme::LookUpOnDisk(const std::string& icon) {
  if (IsFile(icon)) return IsRegularFile(icon) ? icon : "";
  if (folders_.empty()) FindFolders();
  for (const std::string& folder : folders_) {
    for (const char* suffix : kImageSuffixes) {
      // Some entries write the suffix themselves.
      const std::string file = folder + "/" + icon + (icon.ends_with(suffix) ? "" : suffix);
      if (IsRegularFile(file)) return file;
    }
  }
  return "";
}

}  // namespace orvanta
