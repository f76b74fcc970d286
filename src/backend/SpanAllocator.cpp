/*
 * Keeps the free stretches in a map sorted by start, where Give merges a returned stretch with the
 * free neighbours on both sides.
 */
#include "backend/SpanAllocator.h"

namespace orvanta {

std::optional<int> SpanAllocator::Take(int length) {
  for (auto [start, room] : free_) {
    if (room < length) continue;
    // The loop's pair is a copy, so start and room outlive the erase.
    free_.erase(start);
    if (room > length) free_[start + length] = room - length;
    return start;
  }
  return std::nullopt;
}

void SpanAllocator::Give(int start, int length) {
  if (const auto after = free_.extract(start + length)) length += after.mapped();
  const auto next = free_.upper_bound(start);
  if (next != free_.begin()) {
    auto& [before, room] = *std::prev(next);
    if (before + room == start) {
      room += length;
      return;
    }
  }
  free_[start] = length;
}

}  // namespace orvanta
