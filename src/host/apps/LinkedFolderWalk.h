#pragma once

#include <sys/types.h>

#include <compare>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stop_token>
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
//
// Below each top at most kMostFolders folders are taken, the top among them: a link to "/" or to a home
// folder would otherwise have the whole file system read and watched. Those taken still count; the rest
// are left out.
class LinkedFolderWalk {
 public:
  // Applications trees hold tens of folders, a prefix of programs for another system a few hundred; a
  // limit far above them costs a walk of the whole limit a few tenths of a second and as many inotify
  // watches, well within what a user may watch. A count bounds the work whatever the tree's shape, where a
  // depth would cut a deep small tree and leave a broad one unbounded.
  static constexpr std::size_t kMostFolders = 2000;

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
  // made meanwhile; `onOther` hears of the entries that are not folders. Once `stop` is asked, no further
  // folder is taken.
  LinkedFolderWalk(std::function<void(const Folder&)> onFolder,
                   std::function<void(const Folder&, const std::filesystem::directory_entry&)> onOther,
                   std::stop_token stop = {});

  // Answers false when folders below the top were left out for the limit.
  bool Walk(const std::filesystem::path& top);

 private:
  // The folder at `path`, if it is one that is yet to be walked and the limit lets the walk take it.
  std::optional<FolderIdentity> TakeNew(const std::filesystem::path& path);
  void Read(const Folder& folder);

  std::function<void(const Folder&)> onFolder_;
  std::function<void(const Folder&, const std::filesystem::directory_entry&)> onOther_;
  std::stop_token stop_;
  std::set<FolderIdentity> walked_;
  // Below the real folders of the top, to be walked once they all have been: by path, and path below the top.
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> links_;
  // Of the top being walked.
  std::size_t taken_ = 0;
  bool crowded_ = false;
};

}  // namespace orvanta
