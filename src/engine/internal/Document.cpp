/*
 * Loads an XML file and hands out its elements, with attribute values converted from UTF-8 to code
 * page 949. An Element copies its attributes when it is made; readers then take them out one by
 * one, and Finish fails on what is left. It also keeps a pointer to its Document, which therefore
 * has to outlive it. Fail puts the file and line in front of the reason, the line being worked out
 * from a byte offset.
 */
#include "engine/internal/Document.h"

#include <algorithm>

#include "engine/Encoding.h"
#include "engine/Log.h"
#include "engine/ThemeFile.h"

namespace orvanta {
namespace {

constexpr std::size_t kMostAttributes = 200;

std::string ReadFile(const std::string& file, const std::function<void(std::size_t)>& admit) {
  try {
    return ReadThemeFile(file, admit);
  } catch (const ThemeFileError& error) {
    throw DocumentError(error.what());
  }
}

}  // namespace

Element::Element(const Document& document, pugi::xml_node xml) : document_(&document), xml_(xml) {
  for (const pugi::xml_attribute& attribute : xml.attributes()) {
    // Tested before the append, so the 200th attribute still fits and the 201st fails.
    if (attributes_.size() == kMostAttributes) Fail("too many attributes");
    attributes_.emplace_back(attribute.name(), Utf8ToCp949(attribute.value()));
  }
}

int Element::Line() const { return document_->LineAt(Offset()); }
std::string Element::Where() const { return Format("%s:%d", document_->file().c_str(), Line()); }
void Element::Fail(const std::string& why) const { throw DocumentError(Where() + ": " + why); }

void Element::FailValue(std::string_view name, const std::string& text) const {
  Fail("bad value \"" + Cp949ToUtf8(text.substr(0, 60)) + "\" for " + std::string(name));
}

std::vector<Element> Element::Children() const {
  std::vector<Element> children;
  for (const pugi::xml_node& child : xml_.children()) {
    if (child.type() == pugi::node_element) children.emplace_back(*document_, child);
  }
  return children;
}

std::optional<std::string> Element::TakeText(std::string_view name) {
  const auto found =
      std::find_if(attributes_.begin(), attributes_.end(), [name](const auto& a) { return a.first == name; });
  if (found == attributes_.end()) return std::nullopt;
  std::string text = std::move(found->second);
  // Only the first match goes; a second attribute of the same name stays in the list.
  attributes_.erase(found);
  return text;
}

std::string Element::Require(std::string_view name) {
  std::optional<std::string> text = TakeText(name);
  if (!text) Fail("<" + std::string(Tag()) + "> needs the attribute " + std::string(name));
  return std::move(*text);
}

void Element::Finish() const {
  if (!attributes_.empty())
    Fail("<" + std::string(Tag()) + "> has no attribute " + attributes_.front().first);
}

Document::Document(std::string file, const std::function<void(std::size_t)>& admit) : file_(std::move(file)) {
  const std::string text = ReadFile(file_, admit);
  for (auto end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) lineEnds_.push_back(end);
  // Line breaks in attributes stay: a list's items are written one to a line.
  const auto options = pugi::parse_default & ~pugi::parse_wconv_attribute;
  // Naming UTF-8 spares the text a conversion, so that pugixml's offsets count the same bytes as
  // lineEnds_.
  const pugi::xml_parse_result result =
      xml_.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (!result)
    throw DocumentError(Format("%s:%d: %s", file_.c_str(), LineAt(result.offset), result.description()));
}

Element Document::Root(std::string_view tag) const {
  Element root(*this, xml_.document_element());
  if (root.Tag() != tag) root.Fail("the document is no <" + std::string(tag) + ">");
  return root;
}

int Document::LineAt(std::ptrdiff_t offset) const {
  return 1 + (std::lower_bound(lineEnds_.begin(), lineEnds_.end(), offset) - lineEnds_.begin());
}

}  // namespace orvanta
