#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/LayerRef.h"
#include "engine/Log.h"

namespace orvanta {

bool IsFirstHangulCode(int byte);
// Warns about a byte that is none, since the text is then not in code page 949.
bool IsSecondHangulCode(int byte, const Logger& log);
// The longest beginning of at most `count` bytes that does not end inside a character.
std::string MultiByteSubstr(std::string_view text, std::size_t count, const Logger& log);

// Where containers would shorten an icon's name. The name stays whole: the engine cuts it as it draws.
inline std::string TextEllipsisLayer(std::string text, const LayerRef& /*nameLayer*/, float /*spacing*/ = 0) {
  return text;
}

}  // namespace orvanta
