#pragma once

#include <string>

namespace orvanta {

// The texts that the home asks for by number or key; "" for one that is not known.
std::string ToastText(int messageID);
std::string LocalText(const std::string& key);
std::string QuickMenuText(int captionID);

}  // namespace orvanta
