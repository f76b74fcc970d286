/*
 * Walks a folder tree depth first, reporting folders and other entries through two callbacks. Walk
 * reads the top, and Read calls itself for each real folder below while queueing the links to
 * folders it meets; Walk then reads the queue. Every folder passes through TakeNew first, whose
 * set of identities outlives a single Walk, while the count and the limit flag start anew with
 * each top.
 */
#include "host/apps/LinkedFolderWalk.h"

#include <sys/stat.h>

#include <algorithm>

namespace orvanta {

namespace fs = std::filesystem;

std::optional<FolderIdentity> FolderAt(const fs::path& path) {
  struct stat status {};
  // stat follows links, so a link gives its target's identity, and a dangling one gives nothing.
  if (stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  return FolderIdentity{status.st_dev, status.st_ino};
}

LinkedFolderWalk::LinkedFolderWalk(std::function<void(const Folder&)> onFolder,
                                   std::function<void(const Folder&, const fs::directory_entry&)> onOther,
                                   std::stop_token stop)
    : onFolder_(std::move(onFolder)), onOther_(std::move(onOther)), stop_(std::move(stop)) {}

// A top already walked, missing or cut short by a stop also answers true.
bool LinkedFolderWalk::Walk(const fs::path& top) {
  taken_ = 0;
  crowded_ = false;
  if (const std::optional<FolderIdentity> identity = TakeNew(top)) {
    Read({top, {}, *identity, false, false});
    // The queue does not grow here: Read is told it came through a link, so it follows further
    // links at once.
    for (std::size_t i = 0; i < links_.size() && !stop_.stop_requested(); ++i) {
      const auto [link, below] = links_[i];
      if (const std::optional<FolderIdentity> linked = TakeNew(link))
        Read({link, below, *linked, true, true});
    }
  }
  links_.clear();
  return !crowded_;
}

// A folder met beyond the limit is left for a walk that may take it: that of another top.
std::optional<FolderIdentity> LinkedFolderWalk::TakeNew(const fs::path& path) {
  if (crowded_ || stop_.stop_requested()) return std::nullopt;
  const std::optional<FolderIdentity> identity = FolderAt(path);
  if (!identity || walked_.contains(*identity)) return std::nullopt;
  // Tested only after the identity proved new, so a tree of exactly kMostFolders folders, or
  // repeats beyond them, does not count as crowded.
  if (taken_ == kMostFolders) {
    crowded_ = true;
    return std::nullopt;
  }
  ++taken_;
  walked_.insert(*identity);
  return identity;
}

// The entries of a folder that was taken all count, also once no more folders may be.
void LinkedFolderWalk::Read(const Folder& folder) {
  if (onFolder_) onFolder_(folder);
  // Gathered before going deeper, so that no directory stays open during the recursion. A listing
  // that fails midway keeps the entries read so far.
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  for (fs::directory_iterator it(folder.path, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end && !stop_.stop_requested(); it.increment(error)) {
    entries.push_back(*it);
  }
  std::sort(entries.begin(), entries.end());
  for (const fs::directory_entry& entry : entries) {
    if (stop_.stop_requested()) return;
    const fs::path below = folder.below / entry.path().filename();
    std::error_code unreadable;
    // This follows links too, so a dangling link goes to onOther_.
    if (!entry.is_directory(unreadable)) {
      if (onOther_) onOther_(folder, entry);
      continue;
    }
    const bool isLink = entry.is_symlink(unreadable);
    // With top/a linking to a folder that holds a link b, a is queued, and b is later read at once
    // with `below` as a/b.
    if (isLink && !folder.throughLink) {
      links_.emplace_back(entry.path(), below);
    } else if (const std::optional<FolderIdentity> identity = TakeNew(entry.path())) {
      Read({entry.path(), below, *identity, folder.throughLink || isLink, isLink});
    }
  }
}

}  // namespace orvanta
