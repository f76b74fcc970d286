#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace orvanta {

// An element, a text, or the root that holds a document's top level. Only an element has a label.
struct XmlNode {
  std::string label;
  std::string text;  // never empty in a text
  std::map<std::string, std::string> xarg;
  std::vector<XmlNode> children;
  bool empty = false;  // written as a self-closing tag

  bool IsText() const { return !text.empty(); }
  // "" when the element lacks it.
  std::string Attribute(const std::string& name) const;
};

struct XmlError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A tolerant reader of XML in any ASCII-based encoding: what it does not know as a tag is text.
namespace XMLDataImporter {

inline constexpr std::size_t kMaxDepth = 256;

// Throws XmlError for markup that is badly nested, or deeper than kMaxDepth.
XmlNode ParseXML(std::string_view text);
// The elements that a path of labels, separated by "/", leads to. They point into `base`.
std::vector<const XmlNode*> FindElements(const XmlNode& base, std::string_view path);
// The first of them, or null.
const XmlNode* FindElement(const XmlNode& base, std::string_view path);
// The node's first child when that is a text, else ""; also for null.
std::string GetNodeValue(const XmlNode* node);

// Tables by name, each a list of rows. A field is a text, or an element when it began with one.
using Row = std::map<std::string, XmlNode>;
using DataSet = std::map<std::string, std::vector<Row>>;
DataSet RejointTable(const XmlNode& tree);
DataSet ImportXMLData(std::string_view text);

void PrintTable(const Logger& log, const XmlNode& node);

}  // namespace XMLDataImporter
}  // namespace orvanta
