/*
 * Checks how a launcher line is split into words, how field codes are filled in from an
 * ExecFields, and which lines give no words at all. The first test pairs a line and its fields
 * with the exact words expected, the second expects nullopt throughout.
 */
#include "host/apps/ExecLine.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using Words = std::vector<std::string>;

const ExecFields kApp{.icon = "mine", .name = "My App", .entryFile = "/apps/my.desktop"};
// The space in the address shows that values go in after the splitting: --file=%f stays one word.
// With no icon set here, %i adds neither --icon nor an empty word.
const ExecFields kLink{
    .addresses = {"https://example.org/a b"}, .name = "Web", .entryFile = "/apps/web.desktop"};

TEST(ExecLine, SplitsQuotesAndFillsInTheFieldCodes) {
  // Quoted "%%%u" gives %%u: the pair becomes one percent sign, then %u stays as text. A bare code
  // without a value drops its word, while a quoted "" remains an empty one.
  const struct {
    const char* line;
    const ExecFields& fields;
    Words words;
  } cases[] = {
      {"prog  a\tb ", kApp, {"prog", "a", "b"}},
      {R"(sh -c "pwd > \"my file\"; echo \$HOME \`x\` \\ \n")",
       kApp,
       {"sh", "-c", R"(pwd > "my file"; echo $HOME `x` \ \n)"}},
      {R"(prog "" 'it''s %f' a\ b c;d)", kLink, {"prog", "", "its %f", "a b", "c;d"}},
      {"prog %f %u %F %U", kApp, {"prog"}},
      {"prog %u --file=%f %U",
       kLink,
       {"prog", "https://example.org/a b", "--file=https://example.org/a b", "https://example.org/a b"}},
      // What a link brings never enters a quoted argument, where the quoting is undone first.
      {R"(sh -c "open %u")", kLink, {"sh", "-c", "open %u"}},
      {R"(prog "100%%" '%%u' "%%%u" %%"x" "a"%%)", kLink, {"prog", "100%", "%u", "%%u", "%x", "a%"}},
      {R"(sh -c "date +%%s")", kApp, {"sh", "-c", "date +%s"}},
      {"prog %i %c %k 100%% %d%D%n%N%v%m",
       kApp,
       {"prog", "--icon", "mine", "My App", "/apps/my.desktop", "100%"}},
      {"prog %i", kLink, {"prog"}},
  };
  for (const auto& [line, fields, words] : cases)
    EXPECT_THAT(ExpandExecLine(line, fields), testing::Optional(words)) << line;
}

TEST(ExecLine, RefusesAMalformedLine) {
  for (const char* line : {"", "  ", "\"\" a", R"(prog "open)", "prog 'open", "prog \\", "prog %", "prog %z",
                           "prog x%F", "prog %Ux", "prog \"\"%U", "prog --%i",
                           // A field code glued to quoted or escaped text.
                           R"(sh -c "xdg-open "%u)", R"(prog %u"x")", "prog %f''", R"(sh -c xdg-open\ %u)",
                           R"(prog %c\;)", R"(prog "a"%d)",
                           // A field code for the program, which a link would name.
                           "%u prog", "%k", "%i prog", "/bin/%c", "%d prog"}) {
    // kLink has a name and a file, so %k or /bin/%c is refused for its place as the program, not
    // for lack of a value.
    EXPECT_EQ(ExpandExecLine(line, kLink), std::nullopt) << line;
  }
}

}  // namespace
}  // namespace orvanta
