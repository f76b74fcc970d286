#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneRef.h"

// Operations that are not particular to the home. Comparing layers, converting between world and local
// coordinates and making textures are the handles' own; Format (engine/Log.h) writes a line for the log.
namespace orvanta::Util {

inline constexpr float MAX_NUMBER = 65536;
inline constexpr float MIN_NUMBER = -65536;

// ---- Failures (Util.cpp)
// Logs a condition that does not hold, and answers it.
bool Assert(const Logger& log, bool condition, std::string_view message = {});
// Runs a handler: a failure is logged and gives false.
bool SafeCall(Engine& engine, const std::function<void()>& function);

// ---- Layers (Util.cpp)
// The engine's current scene or page for a layer that has none.
SceneRef GetOwnerScene(const LayerRef& layer);
PageRef GetOwnerPage(const LayerRef& layer);
// The scene's document path and then its name.
std::string GetOwnerScenePath(const LayerRef& layer);
// Also for a scene inside that one, at any depth.
bool IsLayerBelongTo(const LayerRef& layer, const SceneRef& scene);
// The layers of that class: the children first, then those below each child.
std::vector<LayerRef> FindWidgets(const LayerRef& base, std::string_view className);
LayerRef FindWidget(const LayerRef& base, std::string_view className);

// ---- Text (UtilText.cpp)
// Every character of `separators` separates. Empty fields are dropped; the others are not trimmed.
std::vector<std::string> SplitString(std::string_view text, std::string_view separators);
inline std::vector<std::string> SplitStringWithTab(std::string_view text) { return SplitString(text, "\t"); }
inline std::vector<std::string> SplitStringWithComma(std::string_view text) { return SplitString(text, ","); }
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Removes the mark of a file on the device.
std::string StripColon(std::string_view path);
// "true" or "false", in any case.
bool ToBoolean(std::string_view text, bool fallback = false);
// A decimal number, or a hexadecimal one after 0x, with nothing but white space around it.
double ToNumber(std::string_view text, double fallback = 0);
// Rounded down, and limited to what an int holds.
int ToInteger(std::string_view text, int fallback = 0);

// ---- Files (UtilFiles.cpp). These take real paths; SceneRef::ResolvePath gives one for a scene's path.
bool FileExists(const std::string& path);
// Less one final line feed; "" when there is no such file. One that cannot be read, or is larger than a scene
// may be, gives "" and a line in the log.
std::string ReadTextFile(const Logger& log, const std::string& path);
std::vector<std::string> ReadTextFileAsTable(const Logger& log, const std::string& path);
bool WriteTextFile(const Logger& log, const std::string& path, std::string_view text);

using IniTable = std::map<std::string, std::map<std::string, std::string>>;
// Read as ReadTextFile reads.
IniTable ParseIni(const Logger& log, const std::string& path);
std::string GetIniValueAsString(const IniTable& ini, const std::string& section, const std::string& key,
                                std::string fallback = "");
bool GetIniValueAsBoolean(const IniTable& ini, const std::string& section, const std::string& key,
                          bool fallback = false);
double GetIniValueAsNumber(const IniTable& ini, const std::string& section, const std::string& key,
                           double fallback = 0);

// ---- Numbers and geometry (UtilGeometry.cpp)
// Unlike std::clamp it takes crossed limits: the upper one wins.
template <class T>
constexpr T LimitValue(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return std::min(std::max(value, min), max);
}
// Halves go upwards: -2.5 gives -2.
float Round(float x);
// At most MAX_NUMBER on either axis.
float Hypot(float x, float y);
// From 0 to 1, fast at first and slowing down.
float GetDecInterpolation(float factor, float input);
float GetScreenRatio();
float GetCameraDistance(float fieldOfView);

// In layer coordinates. Which of `top` and `bottom` is the larger y is told with each operation.
struct Rect {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Rect&) const = default;
};
Vec2 GetCenter(const Rect& rect);
std::string RectToString(const Rect& rect);

// `top` is the smaller y. A page's box always holds the origin.
Rect UnionRect(const Rect& a, const Rect& b);
std::optional<Rect> IntersectRect(const Rect& a, const Rect& b);
Rect GetLayerBoundingBox(const LayerRef& layer);
Rect GetPageBoundingBox(const LayerRef& page);

// `top` is the larger y. The children's box always holds the origin.
Rect UnionRectInverseY(const Rect& a, const Rect& b);
bool RectInRect(const Rect& inner, const Rect& outer);
Rect GetChildBoundingBox(const LayerRef& layer, const LayerRef& excluded = {});

// The sum of the positions up to the page, from the centre of the page's box; rotation and scale do not
// count.
Vec3 GetAbsolutePosition(const LayerRef& layer);

}  // namespace orvanta::Util
