/*
 * Turns an icon's name into the path of an image file by trying a flat list of folders, best
 * first. The first search that needs the list builds it from the user's theme, the themes that one
 * inherits, hicolor and, last, the bare base folders. Answers are kept by name, failed ones too,
 * so an icon that was missed once stays missed until Forget drops both the answers and the list.
 */
#include "host/IconTheme.h"

#include <algorithm>

#include "host/GLib.h"

namespace orvanta {
namespace {

// An icon's side in a window at twice the scale.
constexpr int kWantedSize = 144;
constexpr const char* kImageSuffixes[] = {".png", ".svg", ".xpm"};

class KeyFile {
 public:
  bool Load(const std::string& path) {
    // GKeyFile splits lists at semicolons unless told otherwise, while theme indexes use commas;
    // without this "Directories" would come back as one long name.
    g_key_file_set_list_separator(file_.get(), ',');
    return g_key_file_load_from_file(file_.get(), path.c_str(), G_KEY_FILE_NONE, nullptr);
  }
  std::string Text(const std::string& group, const char* key) const {
    return TakeText(g_key_file_get_string(file_.get(), group.c_str(), key, nullptr));
  }
  int Number(const std::string& group, const char* key) const {
    // A missing or unreadable number comes back as 0, which Misfit rates 144 * 8 = 1152, worse
    // than for sizes above 0 up to the wanted one.
    return g_key_file_get_integer(file_.get(), group.c_str(), key, nullptr);
  }
  std::vector<std::string> List(const char* group, const char* key) const {
    gsize count = 0;
    const std::unique_ptr<char*, decltype(&g_strfreev)> list(
        g_key_file_get_string_list(file_.get(), group, key, &count, nullptr), g_strfreev);
    // A missing key leaves a null list and a count of 0, which makes an empty range.
    return {list.get(), list.get() + count};
  }

 private:
  std::unique_ptr<GKeyFile, decltype(&g_key_file_unref)> file_{g_key_file_new(), g_key_file_unref};
};

bool IsFile(const std::string& path) { return g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR); }

std::vector<std::string> SystemBaseFolders() {
  std::vector<std::string> folders = DataFolders("icons");
  for (std::string& folder : DataFolders("pixmaps")) folders.push_back(std::move(folder));
  return folders;
}

std::string UsersTheme() {
  KeyFile settings;
  settings.Load(BorrowText(g_get_user_config_dir()) + "/gtk-3.0/settings.ini");
  const std::string theme = settings.Text("Settings", "gtk-icon-theme-name");
  return theme.empty() ? "Adwaita" : theme;
}

// Lower is better: shrinking a picture looks fine, enlarging it does not.
int Misfit(int size) { return size >= kWantedSize ? size - kWantedSize : (kWantedSize - size) * 8; }

// The multimap sorts by misfit and keeps folders of equal misfit in the order of the index. Fixed
// sizes of 256, 128 and 48 rate 112, 128 and 768, so 256 is tried first.
std::vector<std::string> SubfoldersByFit(const KeyFile& index) {
  std::multimap<int, std::string> order;
  for (const std::string& folder : index.List("Icon Theme", "Directories")) {
    const bool scalable =
        index.Text(folder, "Type") == "Scalable" && index.Number(folder, "MaxSize") >= kWantedSize;
    order.emplace(scalable ? kWantedSize : Misfit(index.Number(folder, "Size")), folder);
  }
  std::vector<std::string> folders;
  for (const auto& [misfit, folder] : order) folders.push_back(folder);
  return folders;
}

}  // namespace

IconTheme::IconTheme() : IconTheme(SystemBaseFolders(), UsersTheme()) {}

IconTheme::IconTheme(std::vector<std::string> baseFolders, std::string theme)
    : baseFolders_(std::move(baseFolders)), theme_(std::move(theme)) {}

std::string IconTheme::Find(const std::string& icon) {
  const auto [entry, isNew] = found_.try_emplace(icon);
  // An empty name keeps the empty answer just put in; Search must not get it, since it looks at
  // the first character.
  if (isNew && !icon.empty()) entry->second = Search(icon);
  return entry->second;
}

void IconTheme::Forget() {
  folders_.clear();
  found_.clear();
}

// The visited list ends circles of themes that inherit each other, and leaves a theme reached
// twice at its first, better place.
void IconTheme::AddTheme(const std::string& theme, std::vector<std::string>& visited) {
  if (std::count(visited.begin(), visited.end(), theme) > 0) return;
  visited.push_back(theme);

  KeyFile index;
  const auto load = [&](const std::string& base) { return index.Load(base + "/" + theme + "/index.theme"); };
  // Stops at the first base folder with a readable index, and that index then describes the theme
  // in all of them. A theme without one adds neither folders nor parents.
  if (std::none_of(baseFolders_.begin(), baseFolders_.end(), load)) return;
  // Fit counts before the base folder, and the parents' folders come after all of the theme's own,
  // so even a poor fit here beats a good one in a parent.
  for (const std::string& subfolder : SubfoldersByFit(index)) {
    for (const std::string& base : baseFolders_) {
      const std::string folder = base + "/" + theme + "/" + subfolder;
      if (g_file_test(folder.c_str(), G_FILE_TEST_IS_DIR)) folders_.push_back(folder);
    }
  }
  for (const std::string& parent : index.List("Icon Theme", "Inherits")) AddTheme(parent, visited);
}

std::string IconTheme::Search(const std::string& icon) {
  if (icon.front() == '/') return IsFile(icon) ? icon : "";
  if (folders_.empty()) {
    std::vector<std::string> visited;
    AddTheme(theme_, visited);
    AddTheme("hicolor", visited);
    // Pictures that belong to no theme lie directly in the base folders, so these are tried last.
    folders_.insert(folders_.end(), baseFolders_.begin(), baseFolders_.end());
  }
  for (const std::string& folder : folders_) {
    for (const char* suffix : kImageSuffixes) {
      // Some entries write the suffix themselves.
      const std::string file = folder + "/" + icon + (icon.ends_with(suffix) ? "" : suffix);
      if (IsFile(file)) return file;
    }
  }
  return "";
}

}  // namespace orvanta
