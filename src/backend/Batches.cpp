/*
 * Collects a frame's triangles by draw state, joining an earlier batch where that does not change
 * what lies on top.
 */
#include "backend/Batches.h"

#include <algorithm>

namespace orvanta {
namespace {

constexpr std::size_t kLookBack = 8;

}  // namespace

std::vector<Vertex>& Batches::For(const DrawState& state, const Box& area) {
  Batch* batch = FindJoinable(state, area);
  if (!batch) {
    if (count_ == batches_.size()) batches_.emplace_back();
    batch = &batches_[count_++];
    batch->state = state;
    batch->triangles.clear();
    batch->areas.clear();
  }
  batch->areas.push_back(area);
  return batch->triangles;
}

// Joining a batch draws the area beneath all later ones, so the search ends at the first batch of
// another state that overlaps it.
Batch* Batches::FindJoinable(const DrawState& state, const Box& area) {
  const auto overlaps = [&](const Box& other) { return other.Overlaps(area); };
  for (std::size_t back = 1; back <= std::min(count_, kLookBack); ++back) {
    Batch& batch = batches_[count_ - back];
    if (batch.state == state) return &batch;
    if (std::any_of(batch.areas.begin(), batch.areas.end(), overlaps)) break;
  }
  return nullptr;
}

}  // namespace orvanta
