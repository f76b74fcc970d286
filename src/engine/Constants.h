#pragma once

namespace orvanta {

// The direction of a movement object: portrait scrolls along y, landscape along x.
inline constexpr int QV_DIRECTION_PORTRAIT = 1;
inline constexpr int QV_DIRECTION_LANDSCAPE = 2;

inline constexpr int QV_STATUS_STOP = 1;
inline constexpr int QV_STATUS_FLICK = 2;
inline constexpr int QV_STATUS_DAMP = 3;
inline constexpr int QV_STATUS_OUTOFBOUNDS = 4;

// What a layer hands down to everything in it. A layer with DONTCARE takes nothing from above.
inline constexpr int QV_INHERITANCE_NONE = 0;
inline constexpr int QV_INHERITANCE_TRANSPARENCY = 1;
inline constexpr int QV_INHERITANCE_VISIBLE = 2;
inline constexpr int QV_INHERITANCE_ENABLE = 4;
inline constexpr int QV_INHERITANCE_ALL = 15;
inline constexpr int QV_INHERITANCE_DONTCARE = 16;

// Texture states. The filter values from 4092 on are no single bits; stored scenes carry them as they are.
inline constexpr int QV_REPEAT_S = 1;
inline constexpr int QV_REPEAT_T = 2;
inline constexpr int QV_REPEAT_R = 4;
inline constexpr int QV_CLAMP_S = 8;
inline constexpr int QV_CLAMP_T = 16;
inline constexpr int QV_CLAMP_R = 32;
inline constexpr int QV_MIRROR_S = 64;
inline constexpr int QV_MIRROR_T = 128;
inline constexpr int QV_MIRROR_R = 256;
inline constexpr int QV_REPEAT = 7;
inline constexpr int QV_CLAMP = 56;
inline constexpr int QV_MIRROR = 448;
inline constexpr int QV_NEAREST_MIN = 1024;
inline constexpr int QV_NEAREST_MAG = 2048;
inline constexpr int QV_NEAREST_MIP = 4092;
inline constexpr int QV_LINEAR_MIN = 8184;
inline constexpr int QV_LINEAR_MAG = 16368;
inline constexpr int QV_LINEAR_MIP = 32736;
inline constexpr int QV_NEAREST = 3072;
inline constexpr int QV_LINEAR = 16376;
inline constexpr int QV_TRILINEAR = 32760;

inline constexpr int QV_LAYER = 2;
inline constexpr int QV_WIDGET = 3;

// The two targets of a control's SetAlign.
inline constexpr int ALIGN_HORIZONTAL = 0;
inline constexpr int ALIGN_VERTICAL = 1;

// Text alignment codes: left or top, centre, right or bottom.
inline constexpr int kAlignStart = 0;
inline constexpr int kAlignCenter = 1;
inline constexpr int kAlignEnd = 2;

// Bits of SetTextureFlip.
inline constexpr int kFlipHorizontal = 1;
inline constexpr int kFlipVertical = 2;

}  // namespace orvanta
