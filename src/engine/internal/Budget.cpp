/*
 * Keeps two sums, what the current entry has spent and what nodes hold, and tests the larger plus
 * the new cost against one limit.
 */
#include "engine/internal/Budget.h"

#include <algorithm>

#include "engine/internal/Scene.h"

namespace orvanta {
namespace {

constexpr std::size_t kLimit = 64 << 20;

}  // namespace

void Budget::Require(const Scene& scene, std::size_t cost) const {
  if (!scene.bundled && std::max(spent_, held_) + cost > kLimit) throw OverBudget();
}

void Budget::Spend(const Scene& scene, std::size_t cost) {
  Require(scene, cost);
  if (!scene.bundled) spent_ += cost;
}

void Budget::Hold(Node& node, std::size_t cost) {
  if (node.scene->bundled) return;
  node.held += cost;
  held_ += cost;
}

// Clears the node's share, so a second release takes nothing off.
void Budget::Release(Node& node) { held_ -= std::exchange(node.held, 0); }

}  // namespace orvanta
