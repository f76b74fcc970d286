#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text in the application is code page 949: a character is one byte, or a lead byte and a trail byte.
namespace orvanta {

// A character outside the code page becomes its nearest spelling, or "?".
std::string Utf8ToCp949(std::string_view text);
// A byte that is no character becomes U+FFFD.
std::string Cp949ToUtf8(std::string_view text);
// One code point for each character that CountCharacters counts.
std::u32string DecodeCp949(std::string_view text);
bool IsUtf8(std::string_view text);

constexpr bool IsLeadByte(int byte) { return byte >= 0x81 && byte <= 0xFE; }
constexpr bool IsTrailByte(int byte) { return byte >= 0x41 && byte <= 0xFE; }

int CountCharacters(std::string_view text);
// Where the character with that index begins; the text's size when there are fewer.
std::size_t ByteOffsetOf(std::string_view text, int character);

}  // namespace orvanta
