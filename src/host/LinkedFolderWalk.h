#pragma once

#include <sys/types.h>

#include <compare>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace orvanta {

// Which folder a path names, whatever the path: two names for one folder give the same.
struct FolderIdentity {
  dev_t device;
  ino_t inode;
  friend auto operator<=>(const FolderIdentity&, const FolderIdentity&) = default;
};

// Links followed; nothing when the path names no folder.
std::optional<FolderIdentity> FolderAt(const std::filesystem::path& path);

// Walks folders and those below them as the desktop entry reader and the folder watcher both take them. Links
// to folders are followed, as a desktop does, but no folder is walked twice: a loop of links would never
// end, and two links to one folder would list its entries twice. Below a top, the real folders come first,
// so that a link never gives a folder reached by its own name another one, and names are taken in order, so
// that of two links to one folder the same one always counts. A folder is walked once for all the tops that
// one walk is given.
class LinkedFolderWalk {
 public:
  struct Folder {
    std::filesystem::path path;
    // Its path below the top.
    std::filesystem::path below;
    FolderIdentity identity;
    // Whether a link leads there from the top, and whether the last step is one.
    bool throughLink;
    bool isLink;
  };
  // `onFolder` hears of a folder before its entries are listed, so that what it starts there sees what is
  // made meanwhile; `onOther` hears of the entries that are not folders.
  LinkedFolderWalk(std::function<void(const Folder&)> onFolder,
                   std::function<void(const Folder&, const std::filesystem::directory_entry&)> onOther);

  void Walk(const std::filesystem::path& top);

 private:
  void Read(const Folder& folder);

  std::function<void(const Folder&)> onFolder_;
  std::function<void(const Folder&, const std::filesystem::directory_entry&)> onOther_;
  std::set<FolderIdentity> walked_;
  // Below the real folders of the top, to be walked once they all have been: by path, and path below the top.
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> links_;
};

}  // namespace orvanta
