#pragma once

#include <cstddef>
#include <stdexcept>

namespace orvanta {

struct Node;
struct Scene;

struct OverBudget : std::runtime_error {
  OverBudget() : std::runtime_error("the theme asks for too many layers, animations or documents") {}
};

// Bounds the memory that a theme's scenes hold, and how much of it they may ask for in one entry into the
// engine. A small document can ask for any amount: counts multiply through lists, pieces and inline scenes.
// Bundled scenes are not charged, so the host's menus still open over a theme that has used it all.
class Budget {
 public:
  // Rough costs, in bytes.
  static constexpr std::size_t kPerLayer = 1 << 10;
  static constexpr std::size_t kPerScene = 64 << 10;
  static constexpr std::size_t kPerDocumentByte = 4;

  // Throws OverBudget unless the scene can have that much more.
  void Require(const Scene& scene, std::size_t cost) const;
  // The same, and counts it until the entry ends.
  void Spend(const Scene& scene, std::size_t cost);
  // Counts it until the node is released.
  void Hold(Node& node, std::size_t cost);
  void Release(Node& node);
  void EndEntry() { spent_ = 0; }

 private:
  std::size_t spent_ = 0, held_ = 0;
};

}  // namespace orvanta
