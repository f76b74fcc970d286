/*
 * Converts text between UTF-8 and code page 949 one character at a time, so that a bad byte costs
 * one replacement and not the whole text. Each loop measures the next character, cuts it off the
 * front of a view with Take and converts the piece through iconv. Counting and offsets use the
 * same measuring as decoding, so their indices agree.
 */
#include "engine/Encoding.h"

#include <iconv.h>
#include <locale.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace orvanta {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

class Converter {
 public:
  Converter(const char* to, const char* from)
      : handle_(iconv_open(to, from)), locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)) {
    // iconv_open reports failure as -1 cast to its handle type, not as null.
    if (handle_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("code page 949 is not installed");
  }
  Converter(const Converter&) = delete;
  ~Converter() {
    iconv_close(handle_);
    if (locale_) freelocale(locale_);
  }

  // Converts one character; "" when it is none.
  std::string operator()(std::string_view character) {
    // A result that does not fit makes iconv fail, which counts as no character.
    char buffer[32];
    char* in = const_cast<char*>(character.data());
    char* out = buffer;
    std::size_t inLeft = character.size(), outLeft = sizeof buffer;
    // Nearest spellings come from the locale, and only a UTF-8 one has them.
    const locale_t before = uselocale(locale_);
    const bool converted = iconv(handle_, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    // uselocale acts on the whole thread, so the former locale is put back for other code. If the
    // locale could not be made, the null handle only queries and changes nothing.
    uselocale(before);
    return converted ? std::string(buffer, out) : std::string();
  }

 private:
  iconv_t handle_;
  locale_t locale_;
};

bool IsAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

// A lead byte without a valid trail byte, such as one at the end of the text, counts as one
// character, so loops always move on.
std::size_t Cp949Length(std::string_view text) {
  const bool pair = text.size() > 1 && IsLeadByte(static_cast<unsigned char>(text[0])) &&
                    IsTrailByte(static_cast<unsigned char>(text[1]));
  return pair ? 2 : 1;
}

// 0 when the text does not begin with a well-formed character.
std::size_t Utf8Length(std::string_view text) {
  // The text must not be empty, as its first byte is read unchecked.
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const int lead = byte(0);
  if (lead < 0x80) return 1;
  // C0 and C1 could only begin overlong forms, and bytes above F4 lie beyond Unicode.
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (text.size() < length) return 0;
  // The second byte's range rules out overlong forms, surrogates and what lies beyond Unicode.
  const int low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  // ED A0 80 would be the surrogate U+D800; its second byte is above 9F, so it is refused.
  const int high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

std::string CharacterToUtf8(std::string_view character) {
  if (IsAscii(character[0])) return std::string(character);
  // Each thread builds its own converter at its first character beyond ASCII, because an iconv
  // handle must not be used by two threads at once.
  thread_local Converter convert("UTF-8", "CP949");
  std::string converted = convert(character);
  return converted.empty() ? std::string(kReplacement) : converted;
}

std::string CharacterToCp949(std::string_view character) {
  if (IsAscii(character[0])) return std::string(character);
  thread_local Converter convert("CP949//TRANSLIT", "UTF-8");
  std::string converted = convert(character);
  return converted.empty() ? "?" : converted;
}

char32_t CodePoint(std::string_view utf8) {
  if (utf8.size() == 1) return utf8[0];
  // The mask strips the length bits of the lead byte. For EA B0 80 it is 0F, which leaves A; the
  // next bytes make it 2B0 and then AC00.
  char32_t point = utf8[0] & (0x7F >> utf8.size());
  for (char byte : utf8.substr(1)) point = point << 6 | (byte & 0x3F);
  return point;
}

// The length must not exceed the text's size. The piece points into the caller's storage.
std::string_view Take(std::string_view& text, std::size_t length) {
  const std::string_view taken = text.substr(0, length);
  text.remove_prefix(length);
  return taken;
}

}  // namespace

std::string Utf8ToCp949(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), IsAscii)) return std::string(text);
  // A malformed byte has length 0, which is raised to 1 so that the loop ends; it comes out as
  // "?".
  std::string result;
  while (!text.empty()) result += CharacterToCp949(Take(text, std::max<std::size_t>(1, Utf8Length(text))));
  return result;
}

std::string Cp949ToUtf8(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), IsAscii)) return std::string(text);
  std::string result;
  while (!text.empty()) result += CharacterToUtf8(Take(text, Cp949Length(text)));
  return result;
}

std::u32string DecodeCp949(std::string_view text) {
  std::u32string result;
  while (!text.empty()) result += CodePoint(CharacterToUtf8(Take(text, Cp949Length(text))));
  return result;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    // Length 0 marks a malformed character and makes the piece taken empty.
    if (Take(text, Utf8Length(text)).empty()) return false;
  }
  return true;
}

int CountCharacters(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) Take(text, Cp949Length(text));
  return count;
}

// For a two-byte character followed by "A", index 1 gives 2, and index 2 or more gives 3. A
// negative index gives 0.
std::size_t ByteOffsetOf(std::string_view text, int character) {
  std::string_view rest = text;
  for (; character > 0 && !rest.empty(); --character) Take(rest, Cp949Length(rest));
  return text.size() - rest.size();
}

}  // namespace orvanta
