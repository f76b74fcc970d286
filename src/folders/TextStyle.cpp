#include "folders/TextStyle.h"

#include <algorithm>

namespace orvanta {
namespace {

constexpr char kNameLayer[] = "AppName";
constexpr float kLineSpacing = 1.2f;
constexpr float kTextMargin = 5;

Box BoxOf(const LayerRef& layer) { return Box::Around(layer.GetPosition().xy(), layer.GetSize()); }

bool NameContains(const LayerRef& layer, std::string_view word) {
  return layer.GetName().find(word) != std::string::npos;
}

TextStyle::Align ReadAlign(const LayerRef& layer) {
  if (NameContains(layer, "Left")) return TextStyle::ALIGN_LEFT;
  if (NameContains(layer, "Right")) return TextStyle::ALIGN_RIGHT;
  return NameContains(layer, "Center") ? TextStyle::ALIGN_CENTER : TextStyle::ALIGN_NONE;
}

TextStyle ReadStyle(const LayerRef& layer, float lineAbove) {
  TextStyle style{.templateLayer = layer,
                  .autoSize = NameContains(layer, "AutoSize"),
                  .indexed = NameContains(layer, "Indexed"),
                  .vspace = lineAbove - BoxOf(layer).max.y,
                  .align = ReadAlign(layer)};
  if (const LayerRef name = layer.FindLayer(kNameLayer); name && style.autoSize) {
    style.leftMargin = BoxOf(name).min.x + layer.GetWidth() / 2;
    style.rightMargin = layer.GetWidth() / 2 - BoxOf(name).max.x;
  }
  return style;
}

void FitToText(const LayerRef& layer, const std::string& text, float maxWidth) {
  layer.SetText(text);
  layer.SetWidth(maxWidth);
  if (text.empty()) return;
  const Vec2 size = layer.GetTextSize();
  layer.SetSize(std::min(size.x + 2 * layer.GetTextOffsetX(), maxWidth),
                size.y * kLineSpacing + 2 * kTextMargin);
  layer.UpdateConstraints();
}

}  // namespace

std::vector<TextStyle> TextStyle::CollectTemplates(const LayerRef& templatesLayer, float topLine) {
  std::vector<TextStyle> styles;
  float lineAbove = topLine;
  for (const LayerRef& layer : templatesLayer.GetLayers()) {
    if (!layer.GetVisible()) break;
    styles.push_back(ReadStyle(layer, lineAbove));
    lineAbove = BoxOf(layer).min.y;
    // Touches are for the line as a whole.
    for (const LayerRef& child : layer.GetLayers()) child.SetSelectable(false);
  }
  return styles;
}

void TextStyle::Write(const LayerRef& entry, const std::string& text, float maxWidth) const {
  const LayerRef name = entry.FindLayer(kNameLayer);
  FitToText(name ? name : entry, text, maxWidth);
  if (name && autoSize) entry.SetWidth(name.GetWidth() + leftMargin + rightMargin);
  entry.UpdateConstraints();
}

}  // namespace orvanta
