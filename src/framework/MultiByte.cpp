#include "framework/MultiByte.h"

#include "engine/Encoding.h"

namespace orvanta {

bool IsFirstHangulCode(int byte) { return IsLeadByte(byte); }

bool IsSecondHangulCode(int byte, const Logger& log) {
  if (IsTrailByte(byte)) return true;
  log.Print(Format("Warning: byte 0x%02X cannot end a character; the text is not in code page 949.", byte));
  return false;
}

std::string MultiByteSubstr(std::string_view text, std::size_t count, const Logger& log) {
  const std::string_view window = text.substr(0, count);
  const auto byte = [window](std::size_t at) { return static_cast<unsigned char>(window[at]); };
  std::size_t end = 0;
  for (; end < window.size(); ++end) {
    if (!IsFirstHangulCode(byte(end))) continue;
    if (end + 1 == window.size()) break;
    if (IsSecondHangulCode(byte(end + 1), log)) ++end;
  }
  return std::string(window.substr(0, end));
}

}  // namespace orvanta
