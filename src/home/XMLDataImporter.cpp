/*
 * Turns XML text into a tree of nodes and, for a data set, the tree into tables of rows. ParseXML
 * first rewrites CDATA sections as escaped text, then takes tags off the front one by one and
 * keeps the elements still open on a stack, whose bottom is the unlabelled root. An element joins
 * its parent's children only when it is closed. RejointTable and the Find functions work on the
 * finished tree.
 */
#include "home/XMLDataImporter.h"

#include <charconv>
#include <optional>

#include "home/Ascii.h"
#include "home/Util.h"

namespace orvanta {

std::string XmlNode::Attribute(const std::string& name) const {
  const auto found = xarg.find(name);
  return found == xarg.end() ? "" : found->second;
}

namespace XMLDataImporter {
namespace {

constexpr auto kNone = std::string_view::npos;

// The ampersand is decoded last and escaped first.
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};

// Going backwards through the table escapes the ampersand first; otherwise "<" would become "&lt;"
// and then "&amp;lt;".
std::string Escape(std::string text) {
  for (auto entity = std::rbegin(kEntities); entity != std::rend(kEntities); ++entity) {
    text = Util::ReplaceAll(text, entity->second, entity->first);
  }
  return text;
}

// Once the content is escaped, TakeTag sees no markup in it and needs no rule for CDATA. AddText
// turns the entities back into characters.
std::string EscapeCData(std::string_view text) {
  constexpr std::string_view kOpen = "<![CDATA[";
  constexpr std::string_view kClose = "]]>";
  std::string result;
  for (std::size_t open; (open = text.find(kOpen)) != kNone;) {
    const std::size_t content = open + kOpen.size();
    const std::size_t close = text.find(kClose, content);
    // A section that is never closed stays in the text as it was written.
    if (close == kNone) break;
    result.append(text.substr(0, open)).append(Escape(std::string(text.substr(content, close - content))));
    text.remove_prefix(close + kClose.size());
  }
  return result.append(text);
}

// "&#x", one or two hexadecimal digits and ";" stand for one byte.
std::string DecodeBytes(std::string_view text) {
  constexpr std::string_view kOpen = "&#x";
  std::string result;
  for (std::size_t open; (open = text.find(kOpen)) != kNone;) {
    result.append(text.substr(0, open));
    text.remove_prefix(open + kOpen.size());
    // "&#x41;" gives "A". With "&#x123;" two digits are read and a "3" follows in place of the
    // ";", so it stays text.
    const std::string_view digits = text.substr(0, 2);
    unsigned byte = 0;
    const std::size_t length =
        std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data();
    if (length > 0 && text.substr(length).starts_with(';')) {
      result.push_back(static_cast<char>(byte));
      text.remove_prefix(length + 1);
    } else {
      // The opening was already taken off, so it is put back; the search goes on behind it and
      // cannot find it again.
      result.append(kOpen);
    }
  }
  return result.append(text);
}

void AddText(XmlNode& parent, std::string_view raw) {
  // Blanks between tags, such as indentation, make no node. Other text keeps its outer blanks.
  if (Ascii::Trim(raw).empty()) return;
  std::string text(raw);
  // The table's order matters here: "&amp;lt;" ends as "&lt;" and not as "<".
  for (const auto& [entity, character] : kEntities) text = Util::ReplaceAll(text, entity, character);
  parent.children.push_back({.text = DecodeBytes(text)});
}

std::map<std::string, std::string> ParseAttributes(std::string_view text) {
  std::map<std::string, std::string> attributes;
  for (std::size_t sign; (sign = text.find('=')) != kNone;) {
    const std::string_view name = Ascii::TrailingRun(text.substr(0, sign), Ascii::IsLetterOrDigit);
    text.remove_prefix(sign + 1);
    // The sign is already taken off, so skipping it here still moves the loop forward.
    if (name.empty() || !(text.starts_with('"') || text.starts_with('\''))) continue;
    const std::size_t close = text.find(text.front(), 1);
    if (close == kNone) continue;
    attributes[std::string(name)] = text.substr(1, close - 1);
    // The search resumes behind the closing quote, so a sign inside a value starts no attribute:
    // a="1=2" gives "1=2" under "a". A repeated name keeps its last value.
    text.remove_prefix(close + 1);
  }
  return attributes;
}

struct Tag {
  std::string_view textBefore, name, attributes;
  bool closing = false;
};

// Takes the next tag, with the text before it, off the front of the document.
std::optional<Tag> TakeTag(std::string_view& rest) {
  const auto inName = [](char c) { return Ascii::IsLetterOrDigit(c) || c == '_' || c == ':'; };
  for (std::size_t open = rest.find('<'); open != kNone; open = rest.find('<', open + 1)) {
    const bool closing = rest.substr(open + 1).starts_with('/');
    const std::size_t name = open + (closing ? 2 : 1);
    std::size_t nameEnd = name;
    while (nameEnd < rest.size() && inName(rest[nameEnd])) ++nameEnd;
    // A "<" with no name behind it, as in "a < b", "<!" or "<?", is no tag and stays in the text
    // before the next one.
    if (nameEnd == name) continue;

    const std::size_t close = rest.find('>', nameEnd);
    // No ">" is left from here on, so no later "<" could be a tag either.
    if (close == kNone) break;
    const Tag tag{rest.substr(0, open), rest.substr(name, nameEnd - name),
                  rest.substr(nameEnd, close - nameEnd), closing};
    // This moves only the view. The tag's views still point into the document, which must outlive
    // them.
    rest.remove_prefix(close + 1);
    return tag;
  }
  return std::nullopt;
}

void CloseElement(std::vector<XmlNode>& open, const std::string& name) {
  // The bottom of the stack is the root, which no tag may close.
  if (open.size() == 1) throw XmlError("nothing to close with " + name);
  // Moved out first, since pop_back destroys the node and its parent is then the last one.
  XmlNode element = std::move(open.back());
  open.pop_back();
  if (element.label != name) throw XmlError("trying to close " + element.label + " with " + name);
  open.back().children.push_back(std::move(element));
}

void AddTag(std::vector<XmlNode>& open, const Tag& tag) {
  std::string name(tag.name);
  // A self-closing element goes straight to its parent and never onto the stack, so it needs no
  // closing tag and is not held to the depth limit.
  if (tag.attributes.ends_with('/')) {
    open.back().children.push_back({.label = name, .xarg = ParseAttributes(tag.attributes), .empty = true});
  } else if (tag.closing) {
    CloseElement(open, name);
  } else {
    // The tree is walked and freed by recursion.
    if (open.size() > kMaxDepth) throw XmlError("nested too deeply at " + name);
    // The root counts in the stack's size, so 256 elements can be open at once and a 257th is
    // refused.
    open.push_back({.label = name, .xarg = ParseAttributes(tag.attributes)});
  }
}

// Searches depth first, starting with the node itself, so an outer data set wins over one inside
// it.
const XmlNode* FindDataSet(const XmlNode& node) {
  if (node.label == "dataset") return &node;
  for (const XmlNode& child : node.children) {
    if (const XmlNode* found = FindDataSet(child)) return found;
  }
  return nullptr;
}

Row ReadRow(const XmlNode& element) {
  Row row;
  for (const XmlNode& field : element.children) {
    if (field.IsText()) break;
    if (field.children.empty()) {
      // An empty field counts as absent and also removes an earlier one of the same name.
      // Otherwise the last of several counts.
      row.erase(field.label);
    } else {
      row[field.label] = field.children.front();
    }
  }
  return row;
}

void PrintNode(const Logger& log, const XmlNode& node, const std::string& indent) {
  const std::string deeper = indent + "    ";
  // The root has no label, so only its children are printed; a text shows on its parent's numbered
  // line.
  if (!node.label.empty()) {
    log.Print(indent + "label=" + node.label);
    if (node.empty) log.Print(indent + "empty=1");
    log.Print(indent + "xarg[table]");
    for (const auto& [name, value] : node.xarg) log.Print(deeper + name + "=" + value);
  }
  int number = 0;
  for (const XmlNode& child : node.children) {
    log.Print(indent + std::to_string(++number) + (child.IsText() ? "=" + child.text : "[table]"));
    PrintNode(log, child, deeper);
  }
}

}  // namespace

XmlNode ParseXML(std::string_view text) {
  const std::string document = EscapeCData(text);
  std::string_view rest = document;
  std::vector<XmlNode> open(1);
  while (const std::optional<Tag> tag = TakeTag(rest)) {
    AddText(open.back(), tag->textBefore);
    AddTag(open, *tag);
  }
  // What follows the last tag, or the whole document when it has none.
  AddText(open.back(), rest);
  // Names the innermost element that is still open.
  if (open.size() > 1) throw XmlError("unclosed " + open.back().label);
  return std::move(open.front());
}

std::vector<const XmlNode*> FindElements(const XmlNode& base, std::string_view path) {
  std::vector<const XmlNode*> found{&base};
  // Goes down one level for each label. Empty labels are dropped by the split, so "/a//b" equals
  // "a/b", an empty path gives the base itself, and texts, which have no label, never match.
  for (const std::string& label : Util::SplitString(path, "/")) {
    std::vector<const XmlNode*> next;
    for (const XmlNode* parent : found) {
      for (const XmlNode& child : parent->children) {
        if (child.label == label) next.push_back(&child);
      }
    }
    found = std::move(next);
  }
  return found;
}

const XmlNode* FindElement(const XmlNode& base, std::string_view path) {
  const std::vector<const XmlNode*> found = FindElements(base, path);
  return found.empty() ? nullptr : found.front();
}

std::string GetNodeValue(const XmlNode* node) {
  return node && !node->children.empty() ? node->children.front().text : "";
}

DataSet RejointTable(const XmlNode& tree) {
  DataSet tables;
  const XmlNode* dataSet = FindDataSet(tree);
  if (!dataSet) return tables;
  for (const XmlNode& element : dataSet->children) {
    if (element.IsText()) break;
    // Elements of one name form one table, in the document's order. An element without children
    // still adds an empty row.
    tables[element.label].push_back(ReadRow(element));
  }
  return tables;
}

DataSet ImportXMLData(std::string_view text) { return RejointTable(ParseXML(text)); }

void PrintTable(const Logger& log, const XmlNode& node) { PrintNode(log, node, ""); }

}  // namespace XMLDataImporter
}  // namespace orvanta
