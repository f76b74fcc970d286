#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/LayerRef.h"
#include "engine/Values.h"

namespace orvanta {

// One call of a function that the application offers to scenes: a <call> element, or a property that names
// one.
struct Call {
  // The layer or page that the element stands in, or the object that makes the call.
  LayerRef self;
  std::vector<std::pair<std::string, std::string>> arguments;

  // Null when the argument is not given.
  const std::string* Find(std::string_view name) const;

  // Nothing when the argument is not given. A bad value throws, which fails the call with a log line.
  template <class T>
  std::optional<T> Get(std::string_view name) const {
    const std::string* text = Find(name);
    if (!text) return std::nullopt;
    T value{};
    if (!ParseValue(*text, value)) Reject(name);
    return value;
  }
  template <class T>
  T Get(std::string_view name, T fallback) const {
    return Get<T>(name).value_or(std::move(fallback));
  }
  std::string Text(std::string_view name) const { return Get<std::string>(name, ""); }
  // The layer that the argument names, below `self` or else in its page; `self` when it is not given. A name
  // that finds nothing throws.
  LayerRef Layer(std::string_view name = "layer") const;

  // Sets an argument; a function answers by setting those that its caller reads back.
  template <class T>
  Call& Set(std::string_view name, const T& value) {
    return SetText(name, ValueText(value));
  }
  Call& SetText(std::string_view name, std::string text);

 private:
  [[noreturn]] void Reject(std::string_view name) const;
};

}  // namespace orvanta
