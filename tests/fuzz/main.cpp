// libFuzzer's entry points: fuzzer --target=NAME [libFuzzer's own options]. tools/fuzz.sh runs it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "FuzzTargets.h"
#include "SceneMutator.h"

namespace {

// libFuzzer passes no context.
orvanta::FuzzTarget target;
// Stays empty unless the target is "scene" and a -dict= option came with it;
// LLVMFuzzerCustomMutator tests for that before each use.
std::optional<orvanta::SceneMutator> sceneMutator;

// Gives what follows the prefix in the first argument that starts with it: "-dict=a.txt" gives
// "a.txt". An absent option and one without a value both give "".
std::string Option(std::span<char*> arguments, std::string_view prefix) {
  for (const std::string_view argument : arguments) {
    if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
  }
  return "";
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
  const std::span<char*> arguments(*values, *count);
  const std::string name = Option(arguments, "--target=");
  for (const orvanta::FuzzTarget& candidate : orvanta::FuzzTargets()) {
    if (name == candidate.name) target = candidate;
  }
  // A name that matched no candidate has left target as it began, with no function to run.
  if (!target.run) {
    std::fprintf(stderr, "There is no --target=%s\n", name.c_str());
    std::exit(2);
  }
  orvanta::CutOffFromOutside();
  const std::string dictionary = Option(arguments, "-dict=");
  if (name == "scene" && !dictionary.empty()) sceneMutator.emplace(dictionary);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target.run({reinterpret_cast<const char*>(data), size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  char* text = reinterpret_cast<char*>(data);
  // Changing bytes seldom leaves a document that loads, so only a share of the scenes get that.
  const std::string changed = sceneMutator && seed % 4 != 0 ? sceneMutator->Mutate({text, size}, seed) : "";
  // Mutate has worked on a string of its own, so data still holds the input here. A result above
  // maxSize is dropped whole, since a cut document would no longer be well-formed.
  if (changed.empty() || changed.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  return changed.copy(text, maxSize);
}
