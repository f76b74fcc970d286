#include "toolkit/ListData.h"

#include "engine/Encoding.h"
#include "home/Util.h"

namespace orvanta {
namespace {

std::string_view EscapeChar(std::string_view escaped) {
  if (escaped == "n") return "\n";
  return escaped == "\\" || escaped == "," ? escaped : "";
}

}  // namespace

std::vector<std::string> ParseCommaSeparatedText(std::string_view text) {
  if (text.empty()) return {};
  const auto takeCharacter = [&text] {
    const std::string_view character = text.substr(0, ByteOffsetOf(text.substr(0, 2), 1));
    text.remove_prefix(character.size());
    return character;
  };
  std::vector<std::string> fields(1);
  while (!text.empty()) {
    const std::string_view character = takeCharacter();
    if (character == ",") {
      fields.emplace_back();
    } else if (character != "\\") {
      fields.back() += character;
    } else if (text.empty()) {
      fields.pop_back();
    } else {
      fields.back() += EscapeChar(takeCharacter());
    }
  }
  return fields;
}

std::vector<ListColumn> BuildMappingTable(std::string_view mapping) {
  std::vector<ListColumn> columns;
  for (const ListItem& fields : BuildItemsTable(mapping)) {
    if (fields.size() == 3) columns.push_back({fields[0], fields[1], fields[2]});
  }
  return columns;
}

std::vector<ListItem> BuildItemsTable(std::string_view items) {
  std::vector<ListItem> table;
  for (const std::string& line : Util::SplitString(items, "\n"))
    table.push_back(ParseCommaSeparatedText(line));
  return table;
}

}  // namespace orvanta
