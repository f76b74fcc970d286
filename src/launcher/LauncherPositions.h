#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/LayerRef.h"

namespace orvanta {

// Which app stands where in the paged launcher, and the rules by which they make room for each other.
// Positions and pages count from 1.
class LauncherPositions {
 public:
  static constexpr int kColumns = 4;
  static constexpr int kRows = 4;
  static constexpr int kPerPage = kColumns * kRows;

  struct Entry {
    std::string appID;
    LayerRef itemLayer;
  };

  static int PageOf(int position) { return (position - 1) / kPerPage + 1; }
  static int FirstOf(int page) { return (page - 1) * kPerPage + 1; }
  static int LastOf(int page) { return page * kPerPage; }

  // False when the position is taken; the entry then waits for Pack.
  bool Add(int position, Entry entry);
  // Closes the gaps within each of that many pages, then gives the waiting entries the lowest free positions.
  void Pack(int pageCount);
  // The entry leaves no gap behind and has none before it where it lands. A full page hands its last entry on
  // to the next.
  void Move(int from, int to);

  const std::map<int, Entry>& entries() const { return entries_; }

 private:
  void Shift(int from, int to);
  int FirstFree(int from) const;

  std::map<int, Entry> entries_;
  std::vector<Entry> duplicated_;
};

}  // namespace orvanta
