/*
 * Keeps the entries in a map from position to entry, so at most one stands at each position, and
 * sets aside those whose place was taken. Moves and packing take map nodes out and put them back
 * under new keys, each aimed at a key that is free by then.
 */
#include "launcher/LauncherPositions.h"

#include <utility>

namespace orvanta {

bool LauncherPositions::Add(int position, Entry entry) {
  if (entries_.try_emplace(position, entry).second) return true;
  duplicated_.push_back(std::move(entry));
  return false;
}

void LauncherPositions::Pack(int pageCount) {
  for (int page = 1; page <= pageCount; ++page) {
    int free = FirstOf(page);
    for (int position = free; position <= LastOf(page); ++position) {
      // `free` trails behind `position`, so entries keep their order: 1, 3, 4 become 1, 2, 3.
      if (entries_.contains(position)) Shift(position, free++);
    }
  }
  int free = 1;
  for (Entry& entry : std::exchange(duplicated_, {})) {
    free = FirstFree(free);
    entries_.emplace(free, std::move(entry));
  }
}

void LauncherPositions::Move(int from, int to) {
  if (from == to || !entries_.contains(from)) return;
  auto moved = entries_.extract(from);
  for (int next = from + 1; next <= LastOf(PageOf(from)) && entries_.contains(next); ++next) {
    Shift(next, next - 1);
  }
  // Works from the back, so each entry steps into a place just vacated.
  for (int free = FirstFree(to); free > to; --free) Shift(free - 1, free);

  int landing = to;
  while (landing > FirstOf(PageOf(to)) && !entries_.contains(landing - 1)) --landing;
  moved.key() = landing;
  entries_.insert(std::move(moved));
}

void LauncherPositions::Shift(int from, int to) {
  auto entry = entries_.extract(from);
  entry.key() = to;
  entries_.insert(std::move(entry));
}

int LauncherPositions::FirstFree(int from) const {
  while (entries_.contains(from)) ++from;
  return from;
}

}  // namespace orvanta
