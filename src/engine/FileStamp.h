#pragma once

#include <cstdint>
#include <string>

namespace orvanta {

// Tells a file written anew from the one that was seen before, even when an upgrade keeps its time and size.
struct FileStamp {
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t changed = 0;  // in nanoseconds
  bool operator==(const FileStamp&) const = default;

  // All zero when there is no such file.
  static FileStamp Of(const std::string& file);
};

}  // namespace orvanta
