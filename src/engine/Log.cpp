/*
 * Builds printf-style strings and turns log text into single UTF-8 lines for the sink or standard
 * error.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/Encoding.h"

namespace orvanta {

std::string Format(const char* format, ...) {
  va_list arguments, again;
  va_start(arguments, format);
  // Measuring uses up the first argument list, so writing needs its own copy. vsnprintf counts
  // without the terminator, hence the + 1 below.
  va_copy(again, arguments);
  std::string text(std::max(0, std::vsnprintf(nullptr, 0, format, arguments)), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  va_end(arguments);
  return text;
}

void Logger::Print(std::string_view text) const {
  std::string line = IsUtf8(text) ? std::string(text) : Cp949ToUtf8(text);
  std::replace_if(
      line.begin(), line.end(), [](unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7F; }, ' ');
  if (sink_) {
    sink_(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace orvanta
