/*
 * Fills a layer from the attributes of its XML element. Each reader takes the attributes it knows
 * out of the element, and an absent one leaves the layer's value as it was, apart from the text
 * shadow. ReadLayerAttributes sets the order: name and size, then the properties of the layer's
 * script object, then the engine's remaining attributes. Whatever nobody took makes the document
 * fail.
 */
#include <algorithm>

#include "engine/MovementRef.h"
#include "engine/internal/Document.h"
#include "engine/internal/World.h"

namespace orvanta {
namespace {

constexpr float kLargestFontSize = 1000;

// Two numbers, or one for both.
bool TakePair(Element& element, std::string_view name, float& x, float& y) {
  const std::optional<std::string> text = element.TakeText(name);
  if (!text) return false;
  Vec2 pair;
  // A single number such as 4 sets both x and y to 4; only text that is no single number is tried
  // as a pair.
  if (ParseValue(*text, pair.x)) {
    pair.y = pair.x;
  } else if (!ParseValue(*text, pair)) {
    element.FailValue(name, *text);
  }
  x = pair.x;
  y = pair.y;
  return true;
}

// The place of the attribute's value among the choices.
bool TakeChoice(Element& element, std::string_view name, std::initializer_list<std::string_view> choices,
                int& index) {
  const std::optional<std::string> text = element.TakeText(name);
  if (!text) return false;
  const auto found = std::find(choices.begin(), choices.end(), *text);
  if (found == choices.end()) element.FailValue(name, *text);
  // CENTER among LEFT, CENTER and RIGHT gives 1, so the order of the choices has to match the
  // numbers the state uses.
  index = found - choices.begin();
  return true;
}

void StoreProperties(Element& element, Node& node, bool sized) {
  if (!node.object) return;
  Attributes properties;
  // The size attribute has already been taken by now, so the object gets it through these two
  // entries.
  if (sized) properties = {{"Width", ValueText(node.state.width)}, {"Height", ValueText(node.state.height)}};
  // Walks a copy, because TakeText erases from the element's own list.
  for (const auto& [name, text] : Attributes(element.Rest())) {
    if (node.object->HasProperty(name)) properties.emplace_back(name, *element.TakeText(name));
  }
  for (const auto& [name, text] : properties) {
    // Runs after the taking, so the values are stored in document order, behind the size.
    if (node.object->StoreProperty(name, text) == ScriptObject::Stored::kBadValue)
      element.FailValue(name, text);
  }
  if (!node.type->name.empty())
    node.setup.documentProperties = std::make_shared<Attributes>(std::move(properties));
}

void ReadSurface(Element& element, Node& node, bool sized) {
  LayerState& state = node.state;
  if (const auto image = element.TakeText("image")) {
    state.texture = node.world.textures.Get(*node.scene, *image, element.Line());
    const Vec2 size = state.texture.GetSize();
    if (state.texture && state.texture.source()->tooLarge)
      element.Fail("the scene holds an image that is too large");
    // Without a size attribute the layer takes on the size of its image.
    if (!sized) state.width = size.x, state.height = size.y;
  }
  if (element.Take("color", state.color)) state.fill = true;
  // Read after the colour, which turns filling on, so that an explicit fill has the last word.
  if (bool fill = false; element.Take("fill", fill)) state.fill = fill;
  TakePair(element, "round", state.roundX, state.roundY);
  TakePair(element, "tile", state.tileS, state.tileT);
  element.Take("flip", state.flip);
  element.Take("textureState", state.textureState);
  element.Take("transparency", state.transparency);
  element.Take("inheritance", state.inheritance);
  element.Take("visible", state.visible);
  element.Take("doubleSided", state.doubleSided);
  element.Take("depth", state.depth);
  element.Take("clip", state.clipChild);
  element.Take("clipRender", state.clipRender);
  TakePair(element, "clipOffset", state.clipTop, state.clipBottom);
}

void ReadText(Element& element, TextState& text) {
  element.Take("text", text.text);
  element.Take("font", text.fontName);
  element.Take("fontSize", text.fontSize);
  // Tested on the resulting value, whether or not the attribute was there.
  if (text.fontSize > kLargestFontSize) element.FailValue("fontSize", ValueText(text.fontSize));
  element.Take("textColor", text.color);
  TakeChoice(element, "hAlign", {"LEFT", "CENTER", "RIGHT"}, text.hAlign);
  TakeChoice(element, "vAlign", {"TOP", "MIDDLE", "BOTTOM"}, text.vAlign);
  TakePair(element, "textOffset", text.offsetX, text.offsetY);
  TakePair(element, "textSize", text.width, text.height);
  element.Take("multiline", text.multiline);
  element.Take("lineSpace", text.vSpace);
  // The shadow is on exactly when its colour is given; without the attribute it is switched off.
  text.shadow = element.Take("shadow", text.shadowColor);
  TakePair(element, "shadowOffset", text.shadowX, text.shadowY);
}

void ReadInput(Element& element, Node& node) {
  LayerState& state = node.state;
  element.Take("selectable", state.selectable);
  element.Take("enabled", state.enabled);
  TakePair(element, "selectOffset", state.selectOffsetX, state.selectOffsetY);
  // Naming a focus group is what makes the layer focusable here.
  if (element.Take("focusGroup", node.setup.focusGroup)) node.setup.focusable = true;
  element.Take("canDrag", state.canDrag);
  element.Take("canDrop", state.canDrop);
  element.Take("moveByChild", state.moveByChild);
  if (int direction = 0; TakeChoice(element, "movable", {"VERT", "HORZ"}, direction)) {
    // The movement has to be switched on before its direction can be set.
    node.Handle().SetMovement(true);
    node.Handle().GetMovement().SetDirection(direction == 0 ? QV_DIRECTION_PORTRAIT : QV_DIRECTION_LANDSCAPE);
  }
}

}  // namespace

void ReadLayerAttributes(Element& element, Node& node) {
  LayerState& state = node.state;
  node.setup.line = element.Line();
  // Counted before anything is taken, since taken attributes leave the list. Only the values
  // count, not the names.
  for (const auto& [name, text] : element.Rest()) node.setup.documentBytes += text.size();
  element.Take("name", node.setup.name);
  const bool sized = TakePair(element, "size", state.width, state.height);
  // A script property with the name of an engine attribute read further down, such as color, takes
  // the value, and the engine's reader then finds nothing.
  StoreProperties(element, node, sized);
  element.Take("position", state.position);
  element.Take("rotation", state.rotation);
  element.Take("scale", state.scale);
  element.Take("pivot", state.pivot);
  ReadSurface(element, node, sized);
  ReadText(element, node.text);
  ReadInput(element, node);
  element.Finish();
  // Comes last because the size may stem from the size attribute or from the image.
  node.Resized();
}

}  // namespace orvanta
