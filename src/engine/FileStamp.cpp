/*
 * Takes a file's identity, size and status change time from one stat call; any failure gives the
 * all-zero stamp.
 */
#include "engine/FileStamp.h"

#include <sys/stat.h>

namespace orvanta {

FileStamp FileStamp::Of(const std::string& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return {};
  return {.device = status.st_dev,
          .inode = status.st_ino,
          .size = static_cast<std::uint64_t>(status.st_size),
          .changed = status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec};
}

}  // namespace orvanta
