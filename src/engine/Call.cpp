/*
 * Looks up, replaces and rejects the text arguments of a call, and turns a layer's name into a
 * handle.
 */
#include "engine/Call.h"

#include <stdexcept>

#include "engine/SceneRef.h"
#include "engine/internal/Node.h"

namespace orvanta {

// The pointer leads into `arguments`, so SetText may leave it dangling.
const std::string* Call::Find(std::string_view name) const {
  for (const auto& [key, text] : arguments) {
    if (key == name) return &text;
  }
  return nullptr;
}

LayerRef Call::Layer(std::string_view name) const {
  const std::string* wanted = Find(name);
  if (!wanted) return self;
  // The caller's own subtree comes first, so a near layer wins over a namesake elsewhere in the
  // page.
  for (const LayerRef& root : {self, LayerRef(self.GetOwnerPage())}) {
    if (Node* found = root ? root.node()->FindAnywhere(*wanted) : nullptr) return found->Handle();
  }
  throw std::runtime_error("there is no layer \"" + *wanted + "\"");
}

Call& Call::SetText(std::string_view name, std::string text) {
  std::erase_if(arguments, [name](const auto& argument) { return argument.first == name; });
  arguments.emplace_back(name, std::move(text));
  return *this;
}

// The argument must exist, since Find's result is dereferenced unchecked.
void Call::Reject(std::string_view name) const {
  throw std::runtime_error("bad value \"" + *Find(name) + "\" for " + std::string(name));
}

}  // namespace orvanta
