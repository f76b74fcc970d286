/*
 * Checks how a table of launcher positions moves, adds and packs its entries, by parsing a picture
 * into a table, changing it and drawing the result as a picture again.
 */
#include "launcher/LauncherPositions.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// A letter for each position, "." for a free one; the blanks between pages do not count.
LauncherPositions Parse(const std::string& picture) {
  LauncherPositions table;
  int position = 0;
  for (char letter : picture) {
    // A dot uses up a position without an entry: "A.B" puts A at 1 and B at 3.
    if (letter != ' ') ++position;
    if (letter != ' ' && letter != '.') table.Add(position, {std::string(1, letter)});
  }
  return table;
}

std::string Picture(const LauncherPositions& table) {
  std::string picture;
  // The table must not be empty, as its last key sets the end; free places after that are not
  // drawn.
  for (int position = 1; position <= table.entries().rbegin()->first; ++position) {
    if (position > 1 && position % LauncherPositions::kPerPage == 1) picture += ' ';
    picture += table.entries().contains(position) ? table.entries().at(position).appID : ".";
  }
  return picture;
}

TEST(LauncherPositions, AMovedIconLeavesNoGapAndFindsNoneBeforeIt) {
  const struct {
    const char* before;
    int from, to;
    const char* after;
  } cases[] = {
      {"ABCDEFGHIJKLMNOP QR", 1, 10, "BCDEFGHIJAKLMNOP QR"},
      {"ABCDEFGHIJKLMNOP QR", 16, 2, "APBCDEFGHIJKLMNO QR"},
      {"ABCDEFGHIJKLMNOP QR", 3, 17, "ABDEFGHIJKLMNOP. CQR"},
      {"ABCDEFGHIJKLMNOP QR", 2, 24, "ACDEFGHIJKLMNOP. QRB"},
      {"ABCDEFGHIJKLMNOP QR", 18, 1, "RABCDEFGHIJKLMNO PQ"},
      {"ABCDEFGHIJKLMNOP QR", 17, 40, "ABCDEFGHIJKLMNOP R............... Q"},
      {"ABCDEFGHIJKLMNOP abcdefghijklmnop Z", 33, 16, "ABCDEFGHIJKLMNOZ Pabcdefghijklmno p"},
      {"ABC", 3, 12, "ABC"},
      {"ABC", 7, 1, "ABC"},
  };
  // A full page pushes its last icon on: Z moved from 33 to 16 sends P to 17 and p to 33.
  for (const auto& [before, from, to, after] : cases) {
    LauncherPositions table = Parse(before);
    table.Move(from, to);
    EXPECT_EQ(Picture(table), after) << before << ", " << from << " to " << to;
  }
}

TEST(LauncherPositions, PackingStaysWithinEachPageAndPlacesCollisionsInTheFirstRoom) {
  LauncherPositions table = Parse("ABCDEFG.HIJKLMNO ..P..Q.......... ...R");
  // Both places are taken, so Add returns false but keeps the entries; Pack then puts x at 16 and
  // y at 19, and leaves the third page as it is.
  EXPECT_FALSE(table.Add(1, {"x"}));
  EXPECT_FALSE(table.Add(19, {"y"}));
  table.Pack(2);
  EXPECT_EQ(Picture(table), "ABCDEFGHIJKLMNOx PQy............. ...R");
}

}  // namespace
}  // namespace orvanta
