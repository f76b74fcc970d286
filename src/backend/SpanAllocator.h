#pragma once

#include <map>
#include <optional>

namespace orvanta {

// Hands out stretches of a line, first fit, and joins them again when they come back.
class SpanAllocator {
 public:
  explicit SpanAllocator(int length) : length_(length), free_{{0, length}} {}

  // Answers where the stretch starts.
  std::optional<int> Take(int length);
  void Give(int start, int length);
  bool IsUnused() const { return !free_.empty() && free_.begin()->second == length_; }

 private:
  int length_;
  std::map<int, int> free_;  // start to length
};

}  // namespace orvanta
