#pragma once

namespace orvanta {

inline constexpr int kExitSuccess = 0;
// There was nothing to show, or nowhere to show it.
inline constexpr int kExitFailure = 1;
// The command line or a line of the script is wrong.
inline constexpr int kExitBadInput = 2;

}  // namespace orvanta
