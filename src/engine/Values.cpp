/*
 * Turns the text of scene documents into typed values and back. The numeric overloads go through
 * ParseNumbers, which splits the text at blanks, and each then checks the count that it needs.
 * They parse into locals and assign only after the last check, which is what leaves the caller's
 * value alone on a bad text.
 */
#include "engine/Values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/Log.h"

namespace orvanta {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Reads up to three numbers over what `numbers` holds and answers how many; 0 for a bad text.
int ParseNumbers(std::string_view text, std::array<float, 3>& numbers) {
  int count = 0;
  for (std::size_t at = text.find_first_not_of(kBlanks); at != text.npos;
       at = text.find_first_not_of(kBlanks, at)) {
    const std::size_t end = std::min(text.find_first_of(kBlanks, at), text.size());
    if (count == 3) return 0;
    float& number = numbers[count++];
    const auto [stop, error] = std::from_chars(text.data() + at, text.data() + end, number);
    // The whole word must be used up, so "12px" is bad. The comparison is negated because NaN
    // fails every comparison and is refused this way too.
    if (error != std::errc() || stop != text.data() + end || !(std::abs(number) <= kLargestNumber)) return 0;
    at = end;
  }
  return count;
}

}  // namespace

bool ParseValue(std::string_view text, bool& value) {
  if (text != "true" && text != "false" && text != "1" && text != "0") return false;
  value = text == "true" || text == "1";
  return true;
}

bool ParseValue(std::string_view text, int& value) {
  float number = 0;
  // The bound on numbers keeps whole ones exact in a float and the cast within range. "2.0" gives
  // 2, and "2.5" is refused.
  if (!ParseValue(text, number) || number != std::floor(number)) return false;
  value = static_cast<int>(number);
  return true;
}

bool ParseValue(std::string_view text, float& value) {
  std::array<float, 3> numbers{};
  if (ParseNumbers(text, numbers) != 1) return false;
  value = numbers[0];
  return true;
}

bool ParseValue(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
  std::array<float, 3> numbers{};
  if (ParseNumbers(text, numbers) != 2) return false;
  value = {numbers[0], numbers[1]};
  return true;
}

bool ParseValue(std::string_view text, Vec3& value) {
  // Starts with the present z, so "1 2" over a z of 7 gives 1 2 7.
  std::array<float, 3> numbers{0, 0, value.z};
  if (ParseNumbers(text, numbers) < 2) return false;
  value = {numbers[0], numbers[1], numbers[2]};
  return true;
}

bool ParseValue(std::string_view text, Color& value) {
  if (text.size() == 7 && text[0] == '#') {
    unsigned rgb = 0;
    // All six digits must be read. "#ff8000" becomes 255, 128, 0, as each cast keeps the low byte
    // of the shifted number.
    if (std::from_chars(text.data() + 1, text.data() + 7, rgb, 16).ptr != text.data() + 7) return false;
    value = {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    return true;
  }
  std::array<float, 3> numbers{};
  if (ParseNumbers(text, numbers) != 3) return false;
  value = Color::FromVector({numbers[0], numbers[1], numbers[2]});
  return true;
}

std::string ValueText(bool value) { return value ? "true" : "false"; }
std::string ValueText(int value) { return std::to_string(value); }

std::string ValueText(float value) {
  char buffer[64];
  // Without a precision this writes the fewest digits that read back as the same float, and no
  // exponent.
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr};
}

std::string ValueText(const std::string& value) { return value; }
std::string ValueText(Vec2 value) { return ValueText(value.x) + " " + ValueText(value.y); }
std::string ValueText(Vec3 value) { return ValueText(value.xy()) + " " + ValueText(value.z); }
std::string ValueText(Color value) { return Format("%d %d %d", value.r, value.g, value.b); }

}  // namespace orvanta
