#pragma once

#include <string>
#include <string_view>

#include "engine/Geometry.h"

// Values as scene documents write them. Parsing leaves the value alone and answers false for a bad text; a
// number is bad when it is not finite or lies beyond kLargestNumber.
namespace orvanta {

inline constexpr float kLargestNumber = 1e6f;

bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, Vec2& value);
// "x y z", or "x y", which leaves z.
bool ParseValue(std::string_view text, Vec3& value);
// "#rrggbb" or "r g b".
bool ParseValue(std::string_view text, Color& value);

std::string ValueText(bool value);
std::string ValueText(int value);
std::string ValueText(float value);
std::string ValueText(const std::string& value);
std::string ValueText(Vec2 value);
std::string ValueText(Vec3 value);
std::string ValueText(Color value);

}  // namespace orvanta
