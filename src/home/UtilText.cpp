/*
 * Splits, replaces and converts text. The conversions answer the caller's fallback for what they
 * cannot read: ToInteger builds on ToNumber, which takes off blanks and one sign before
 * ParseUnsigned reads the digits.
 */
#include <charconv>
#include <climits>
#include <cmath>

#include "home/Ascii.h"
#include "home/Util.h"

namespace orvanta::Util {
namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  // Only the first text is folded, so the second must already be in lower case.
  return std::ranges::equal(text, lowerCase, {}, Ascii::ToLower);
}

std::optional<double> ParseUnsigned(std::string_view text) {
  const bool hexadecimal = EqualsIgnoringCase(text.substr(0, 2), "0x");
  if (hexadecimal) text.remove_prefix(2);
  // from_chars would take a minus sign itself, so "--5" or "0x-5" would pass without this.
  if (text.starts_with('-')) return std::nullopt;

  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(
      text.data(), end, value, hexadecimal ? std::chars_format::hex : std::chars_format::general);
  // The whole text must be used up, so "12px" is refused. from_chars also reads "inf" and "nan",
  // which the last test keeps out.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> SplitString(std::string_view text, std::string_view separators) {
  std::vector<std::string> fields;
  std::size_t start = text.find_first_not_of(separators);
  while (start != std::string_view::npos) {
    const std::size_t end = text.find_first_of(separators, start);
    // Without a further separator the end is npos, and substr cuts the oversized count at the end
    // of the text.
    fields.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return fields;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty pattern would be found at 0 forever, so it is tested first. Replaced text is not
  // searched again.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string StripColon(std::string_view path) {
  return std::string(path.substr(path.starts_with(':') ? 1 : 0));
}

bool ToBoolean(std::string_view text, bool fallback) {
  if (EqualsIgnoringCase(text, "true")) return true;
  return EqualsIgnoringCase(text, "false") ? false : fallback;
}

double ToNumber(std::string_view text, double fallback) {
  text = Ascii::Trim(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const std::optional<double> value = ParseUnsigned(text);
  if (!value) return fallback;
  return negative ? -*value : *value;
}

int ToInteger(std::string_view text, int fallback) {
  // Limiting comes before the cast, which is undefined for a double outside the range of int.
  // Flooring makes "-1.5" into -2.
  return static_cast<int>(LimitValue(std::floor(ToNumber(text, fallback)), INT_MIN, INT_MAX));
}

}  // namespace orvanta::Util
