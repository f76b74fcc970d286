/*
 * Checks the XML reader on good, odd and broken input: what becomes an element, what is decoded,
 * which nesting throws XmlError, and how a data set turns into tables of rows.
 */
#include "home/XMLDataImporter.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace XMLDataImporter;

std::string Repeat(const std::string& text, std::size_t times) {
  std::string result;
  while (times--) result += text;
  return result;
}

TEST(XMLDataImporter, ReadsElementsAndAttributesAndKeepsTheRestAsText) {
  // Names end at the hyphen, so a-b and a-c are both a and the pair closes. The prefix of xml:lang
  // is dropped, the second n wins with its entity undecoded, and attributes with blanks around the
  // sign or without quotes are left out.
  const XmlNode root = ParseXML(
      R"(<?xml v="1"?> <a-b><i xml:lang='x"' n="1" n="&amp;" loose = "2" bare=3/> <j/><i> t </i></a-c>)");
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(GetNodeValue(&root), R"(<?xml v="1"?> )");
  const auto found = FindElements(root, "/a//i");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_TRUE(found[0]->empty);
  EXPECT_EQ(found[0]->xarg, (std::map<std::string, std::string>{{"lang", "x\""}, {"n", "&amp;"}}));
  EXPECT_EQ(GetNodeValue(found[1]), " t ");
  EXPECT_EQ(GetNodeValue(FindElement(root, "a")), "");
  EXPECT_EQ(GetNodeValue(FindElement(root, "a/none")), "");
}

TEST(XMLDataImporter, DecodesText) {
  // Decoding is a single pass, so an escaped ampersand followed by lt; does not go on to become a
  // less-than sign. Hexadecimal references of one or two digits are decoded, while the one with
  // three digits and the decimal one stay as they are.
  const std::pair<std::string, std::string> cases[] = {
      {"&lt;&quot;&apos;&gt;", "<\"'>"},
      {"&amp;lt;", "&lt;"},
      {"&#x41;&#x9;&#x041;&#65;&#x;&nbsp;", "A\t&#x041;&#65;&#x;&nbsp;"},
      {"<![CDATA[<b>&amp;]]>]]>", "<b>&amp;]]>"},
      {"1 < 2 \xB0\xA1", "1 < 2 \xB0\xA1"}};
  for (const auto& [raw, text] : cases) {
    EXPECT_EQ(GetNodeValue(FindElement(ParseXML("<a>" + raw + "</a>"), "a")), text);
  }
}

TEST(XMLDataImporter, FailsOnBadNesting) {
  const std::pair<std::string, std::string> cases[] = {{"<a/></a>", "nothing to close with a"},
                                                       {"<a><b></a>", "trying to close b with a"},
                                                       {"<a><b>", "unclosed b"},
                                                       {Repeat("<a>", 100000), "nested too deeply at a"}};
  for (const auto& [text, message] : cases) {
    try {
      ParseXML(text);
      ADD_FAILURE() << message;
    } catch (const XmlError& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
}

TEST(XMLDataImporter, OpeningsThatNeverCloseStayText) {
  // The repetition would show if each opening searched on to the end of the text, as the work
  // would then grow with the square of 100000.
  for (const char* opening : {"<a ", "<![CDATA[", "&#x"}) {
    const std::string text = Repeat(opening, 100000);
    const XmlNode root = ParseXML(text);
    EXPECT_TRUE(GetNodeValue(&root) == text) << opening;
  }
}

TEST(XMLDataImporter, FlattensADataSetUpToItsFirstText) {
  // The later name B replaces A, and the empty code makes no column. Text ends its element: x cuts
  // the second row off before C, and stop keeps town from becoming a table.
  DataSet tables = ImportXMLData(
      "<r><dataset><city><name>A</name><name>B</name><code/></city><city><code>2</code>x<name>C</name></city>"
      "stop<town/></dataset></r>");
  ASSERT_EQ(tables.size(), 1u);
  ASSERT_EQ(tables["city"].size(), 2u);
  EXPECT_EQ(tables["city"][0].size(), 1u);
  EXPECT_EQ(tables["city"][0]["name"].text, "B");
  EXPECT_EQ(tables["city"][1].size(), 1u);
}

}  // namespace
}  // namespace orvanta
