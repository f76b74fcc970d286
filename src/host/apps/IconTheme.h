#pragma once

#include <map>
#include <string>
#include <vector>

namespace orvanta {

// Finds the image file behind a desktop entry's icon name.
class IconTheme {
 public:
  // Searches the user's icon theme, the themes it inherits from, the fallback theme and then loose images.
  IconTheme();
  // The same, with `theme` looked up in the given folders.
  IconTheme(std::vector<std::string> baseFolders, std::string theme);

  // "" when there is none. An absolute path stands for itself.
  std::string Find(const std::string& icon);
  // Whether Find takes the icon for a file of its own rather than a name to look up.
  static bool IsFile(const std::string& icon) { return icon.starts_with('/'); }
  // Makes the next look-up read the disk again, and the user's choice of theme too.
  void Forget();
  // Where a change can change what Find answers: the folders searched, where a theme or a loose image may
  // come or go, each theme's own folder with its index, and the folder of the user's settings. Some may be
  // missing, and some named twice.
  std::vector<std::string> Sources();

 private:
  void FindFolders();
  void AddTheme(const std::string& theme);
  // The file behind the icon as the disk has it now, which Find keeps.
  std::string LookUpOnDisk(const std::string& icon);

  std::vector<std::string> baseFolders_;
  bool followsUser_ = false;
  std::string theme_;
  // Best first; filled at the first look-up.
  std::vector<std::string> themes_, folders_;
  std::map<std::string, std::string> found_;
};

}  // namespace orvanta
