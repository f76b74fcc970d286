/*
 * Walks a top folder in two rounds: Read goes down the real folders at once and puts links to
 * folders aside, then Walk follows those links in the order they were found. Both rounds share the
 * set of walked identities, which is kept between calls of Walk, so later tops skip what earlier
 * ones covered.
 */
#include "host/LinkedFolderWalk.h"

#include <sys/stat.h>

#include <algorithm>

namespace orvanta {

namespace fs = std::filesystem;

std::optional<FolderIdentity> FolderAt(const fs::path& path) {
  struct stat status {};
  // stat follows links, so a link and its target give the same device and inode.
  if (stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  return FolderIdentity{status.st_dev, status.st_ino};
}

LinkedFolderWalk::LinkedFolderWalk(std::function<void(const Folder&)> onFolder,
                                   std::function<void(const Folder&, const fs::directory_entry&)> onOther)
    : onFolder_(std::move(onFolder)), onOther_(std::move(onOther)) {}

void LinkedFolderWalk::Walk(const fs::path& top) {
  const std::optional<FolderIdentity> identity = FolderAt(top);
  if (!identity || !walked_.insert(*identity).second) return;
  Read({top, {}, *identity, false, false});
  for (std::size_t i = 0; i < links_.size(); ++i) {
    const auto [link, below] = links_[i];
    const std::optional<FolderIdentity> linked = FolderAt(link);
    if (linked && walked_.insert(*linked).second) Read({link, below, *linked, true, true});
  }
  links_.clear();
}

void LinkedFolderWalk::Read(const Folder& folder) {
  if (onFolder_) onFolder_(folder);
  // The entries are gathered first because a directory is listed in no particular order, and so
  // that it is closed again before Read goes deeper.
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  for (fs::directory_iterator it(folder.path, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error)) {
    entries.push_back(*it);
  }
  std::sort(entries.begin(), entries.end());
  for (const fs::directory_entry& entry : entries) {
    const fs::path below = folder.below / entry.path().filename();
    std::error_code unreadable;
    // This test follows links too, so a link to a file, or to nothing, is handed to onOther_.
    if (!entry.is_directory(unreadable)) {
      if (onOther_) onOther_(folder, entry);
      continue;
    }
    const bool isLink = entry.is_symlink(unreadable);
    // Below a followed link, further links are walked on the spot, so links_ does not grow while
    // Walk goes through it.
    if (isLink && !folder.throughLink) {
      links_.emplace_back(entry.path(), below);
    } else if (const std::optional<FolderIdentity> identity = FolderAt(entry.path());
               identity && walked_.insert(*identity).second) {
      Read({entry.path(), below, *identity, folder.throughLink || isLink, isLink});
    }
  }
}

}  // namespace orvanta
