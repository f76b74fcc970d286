#pragma once

#include <functional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Values.h"
#include "engine/internal/Node.h"

namespace orvanta {

// Why a document does not load, beginning with its file and line.
struct DocumentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Document;

// An element with its attributes in code page 949. Reading an attribute takes it, so that what is left at the
// end is unknown.
class Element {
 public:
  Element(const Document& document, pugi::xml_node xml);

  std::string_view Tag() const { return xml_.name(); }
  int Line() const;
  std::string Where() const;
  // Tells it from others on its line.
  std::ptrdiff_t Offset() const { return xml_.offset_debug(); }
  std::vector<Element> Children() const;
  [[noreturn]] void Fail(const std::string& why) const;

  // Leaves the value alone and answers false when the attribute is not there.
  template <class T>
  bool Take(std::string_view name, T& value) {
    const std::optional<std::string> text = TakeText(name);
    if (text && !ParseValue(*text, value)) FailValue(name, *text);
    return text.has_value();
  }
  std::optional<std::string> TakeText(std::string_view name);
  std::string Require(std::string_view name);
  Attributes TakeRest() { return std::exchange(attributes_, {}); }
  const Attributes& Rest() const { return attributes_; }
  void Finish() const;
  [[noreturn]] void FailValue(std::string_view name, const std::string& text) const;

 private:
  const Document* document_;
  pugi::xml_node xml_;
  Attributes attributes_;
};

// A well-formed XML file.
class Document {
 public:
  // `admit` gets the file's size before it is read, and may throw.
  Document(std::string file, const std::function<void(std::size_t)>& admit);

  const std::string& file() const { return file_; }
  // Fails unless the root has that tag.
  Element Root(std::string_view tag) const;
  int LineAt(std::ptrdiff_t offset) const;

 private:
  std::string file_;
  std::vector<std::ptrdiff_t> lineEnds_;
  pugi::xml_document xml_;
};

// Sets the engine's own attributes of a layer.
void ReadLayerAttributes(Element& element, Node& node);

}  // namespace orvanta
