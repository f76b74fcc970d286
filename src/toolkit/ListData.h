#pragma once

#include <string>
#include <string_view>
#include <vector>

// The two texts that a ListForm fills itself from: a line for each column, and a line for each item.
namespace orvanta {

struct ListColumn {
  std::string Name, Type, LayerName;

  bool operator==(const ListColumn&) const = default;
};

// An item's values, in column order.
using ListItem = std::vector<std::string>;

// The fields of one line. "\\", "\n" and "\," stand for a backslash, a line feed and a comma; any other pair
// is dropped, and so is a last field that ends in half a pair.
std::vector<std::string> ParseCommaSeparatedText(std::string_view text);

// Both skip empty lines; a column needs exactly three fields.
std::vector<ListColumn> BuildMappingTable(std::string_view mapping);
std::vector<ListItem> BuildItemsTable(std::string_view items);

}  // namespace orvanta
