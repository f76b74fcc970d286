#pragma once

#include <string_view>

// Classes of bytes, whatever the locale: no byte of a multibyte character is white space.
namespace orvanta::Ascii {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool IsLetter(char c) { return ToLower(c) >= 'a' && ToLower(c) <= 'z'; }
constexpr bool IsLetterOrDigit(char c) { return IsLetter(c) || IsDigit(c); }

constexpr std::string_view TrimEnd(std::string_view text) {
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}
constexpr std::string_view Trim(std::string_view text) {
  text = TrimEnd(text);
  return text.empty() ? text : text.substr(text.find_first_not_of(kWhiteSpace));
}

// The longest end of the text whose bytes all pass the test.
template <class Test>
constexpr std::string_view TrailingRun(std::string_view text, Test test) {
  std::size_t start = text.size();
  while (start > 0 && test(text[start - 1])) --start;
  return text.substr(start);
}

}  // namespace orvanta::Ascii
