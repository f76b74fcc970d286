#pragma once

#include <map>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// Changes a scene document the way a hostile author would, so that it mostly still loads: extreme values,
// classes in odd places, parts missing, and handlers and calls on the wrong layers and messages.
class SceneMutator {
 public:
  // Learns from the registry which words of a libFuzzer dictionary are classes, handlers and functions.
  explicit SceneMutator(const std::string& dictionaryFile);

  // "" when the document is not well-formed.
  std::string Mutate(std::string_view document, unsigned seed);

 private:
  using Words = std::vector<std::string>;
  // Names with a sample value, which tells the type.
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  template <class List>
  const auto& Pick(const List& list) {
    return *std::next(std::begin(list), random_() % std::size(list));
  }
  void Survey(pugi::xml_node element);
  void MutateOnce();
  std::string ValueLike(const std::string& sample);
  std::pair<std::string, std::string> AnyProperty(pugi::xml_node layer);
  void AddBinding(pugi::xml_node layer);
  void AddCall(pugi::xml_node parent, pugi::xml_node layer);

  std::map<std::string, Attributes> classes_;
  Words handlers_, functions_, layouts_, words_;
  std::minstd_rand random_;
  // Of the document in hand.
  std::vector<pugi::xml_node> elements_, layers_, objects_;
  Words names_;
};

}  // namespace orvanta
