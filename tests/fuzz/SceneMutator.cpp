/*
 * Makes a changed scene out of an existing one, with words and values that the engine knows, so
 * that the result has a fair chance to load. The constructor sorts the words of a dictionary, with
 * the help of the registry, into handlers, functions, layouts and classes with their properties.
 * Mutate parses the document, puts bundled pieces into it, and then surveys the tree and changes
 * something in it, one to five times over. The survey collects the places and names from which the
 * next change is picked.
 */
#include "SceneMutator.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "Rigs.h"
#include "framework/Widget.h"
#include "home/Util.h"

namespace orvanta {
namespace {

constexpr const char* kNumbers[] = {"0",   "1",   "-1",   "2",       "3",       "7",
                                    "100", "480", "-300", "1000000", "-1000000"};
constexpr const char* kFractions[] = {"0.5", "0.001", "1e-30", "-1e-30", "965.685"};
constexpr const char* kMessages[] = {
    "ON_PRESS", "ON_DRAG",      "ON_RELEASE",     "ON_CLICK",   "ON_LONG_PRESS",    "ON_UPDATE",
    "ON_SHOW",  "ON_HIDE",      "ON_LOAD",        "ON_UNLOAD",  "ON_TIMER",         "ON_KEY_DOWN",
    "ON_CHAR",  "ON_FOCUS_IN",  "ON_FOCUS_OUT",   "ON_RESIZE",  "ON_ANIMATION_END", "ON_SELECTION_CHANGE",
    "ON_MOVE",  "ON_DDROP_END", "ON_DDROP_START", "ON_FLICKER", "ON_RECALC_LAYOUT", "ON_CHANGE"};
// The second text is a sample of which only the form counts: ValueLike answers "0 0" with two
// numbers and "true" with a truth value.
constexpr std::pair<const char*, const char*> kLayerAttributes[] = {
    {"name", ""},          {"size", "0 0"},     {"position", "0 0 0"}, {"scale", "0 0 0"},
    {"rotation", "0 0 0"}, {"round", "0"},      {"text", ""},          {"fontSize", "0"},
    {"clip", "true"},      {"visible", "true"}, {"multiline", "true"}, {"canDrag", "true"},
    {"canDrop", "true"},   {"tile", "0 0"},     {"focusGroup", ""},    {"lineSpace", "0"},
    {"textOffset", "0 0"}, {"pivot", "0 0 0"}};
constexpr std::pair<const char*, const char*> kArguments[] = {
    {"layer", ""},  {"name", ""},    {"onEnd", ""},    {"playTime", "0"}, {"position", "0"},
    {"page", "0"},  {"part", ""},    {"x", "0"},       {"app", ""},       {"scaleSize", "0"},
    {"align", "0"}, {"vspace", "0"}, {"endValue", "0"}};
constexpr const char* kTexts[] = {"",     "Screen", "Wallpaper", "Drawer",          "Dockbar",
                                  "HORZ", "VERT",   "main.qvf",  "/host/blank.qvf", "com.orvanta.home2"};

// Taking the old attribute away first keeps its name unique in the element; appending alone would
// leave two.
void Set(pugi::xml_node element, const std::string& name, const std::string& value) {
  element.remove_attribute(name.c_str());
  element.append_attribute(name.c_str()) = value.c_str();
}

// Puts bundled pieces in the place of their <include>, where they can be changed too.
void ExpandIncludes(pugi::xml_document& xml) {
  // The comment that puts a scene into a theme also tells where its relative paths start.
  const std::string place = xml.first_child().value();
  // The comment "paged/drawer.qvf" gives "/themes/paged/".
  const std::string theme = "/themes/" + place.substr(0, place.find('/')) + "/";
  // An include with elements of its own is left as it is. The nodes are collected before the loop,
  // so an include inside a piece that was just put in stays too.
  for (const pugi::xpath_node& found : xml.select_nodes("//include[not(*)]")) {
    const pugi::xml_node include = found.node();
    const std::string path = Util::ReplaceAll(include.attribute("src").value(), "*/", "/");
    pugi::xml_document piece;
    const std::string text =
        Util::ReadTextFile(Logger(), BundledRoot() + (path.starts_with('/') ? "" : theme) + path);
    // An include whose piece cannot be parsed stays in place.
    if (!piece.load_string(text.c_str())) continue;
    // Each child goes in just before the include, which keeps their order. The include marks the
    // place and can be removed only after the last one.
    for (const pugi::xml_node child : piece.document_element())
      include.parent().insert_copy_before(child, include);
    include.parent().remove_child(include);
  }
}

}  // namespace

SceneMutator::SceneMutator(const std::string& dictionaryFile) {
  // The rig is needed for its registry, which knows the registered classes, and is gone after the
  // constructor. What is kept from it is therefore copied as text.
  SceneRig rig;
  const Registry& registry = rig.engine.GetRegistry();
  words_ = Util::SplitString(Util::ReadTextFile(Logger(), dictionaryFile), "\"\n");
  for (const std::string& word : words_) {
    if (registry.FindHandler(word)) handlers_.push_back(word);
    if (registry.FindFunction(word)) functions_.push_back(word);
    const ObjectType* type = registry.FindType(word);
    if (!type) continue;
    if (word.ends_with("Layout")) layouts_.push_back(word);
    for (const auto& [message, handler] : type->messages) {
      // Handlers from a class's message table come in by their own names, even when the dictionary
      // does not list them. The table can also hold a message without a handler.
      if (handler) handlers_.push_back(handler->name);
    }
    const std::unique_ptr<ScriptObject> object = type->create({});
    // A cast to a reference throws when the object is not a Widget, so the dictionary may name
    // only types that are.
    const auto& widget = dynamic_cast<const Widget&>(*object);
    Attributes& properties = classes_[word];
    for (int index = 0; index < widget.GetPropertyCount(); ++index) {
      const std::string name = widget.GetPropertyAt(index);
      // The value in a new object serves as the sample that shows ValueLike which form the
      // property takes.
      properties.emplace_back(name, widget.GetProperty(name));
    }
  }
}

// Gives an empty text when the document does not parse or has no layer to change.
std::string SceneMutator::Mutate(std::string_view document, unsigned seed) {
  pugi::xml_document xml;
  // Comments are kept because the first one can name the theme file that the scene replaces.
  // Without parse_wconv_attribute, line breaks in attribute values stay as they are; turned into
  // spaces, they would join the lines of a list.
  const unsigned options = (pugi::parse_default | pugi::parse_comments) & ~pugi::parse_wconv_attribute;
  if (!xml.load_buffer(document.data(), document.size(), options, pugi::encoding_utf8)) return "";
  random_.seed(seed);
  ExpandIncludes(xml);
  for (int left = 1 + random_() % 5; left > 0; --left) {
    // The last change may have removed elements, and a pugixml handle to a removed one must not be
    // used again. All lists are therefore filled anew in each round.
    elements_.clear();
    layers_.clear();
    objects_.clear();
    names_ = {"Main"};
    Survey(xml.document_element());
    if (layers_.empty()) return "";
    MutateOnce();
  }
  std::ostringstream out;
  // With no declaration in front, the theme comment is the first thing in the text again, where
  // FuzzScene looks for it.
  xml.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

// Begins with the children, so the root itself is in no list and cannot be picked for removal.
void SceneMutator::Survey(pugi::xml_node element) {
  for (const pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string tag = child.name();
    elements_.push_back(child);
    if (tag == "layer" || tag == "page" || tag == "block" || classes_.contains(tag)) layers_.push_back(child);
    if (classes_.contains(tag)) objects_.push_back(child);
    if (child.attribute("name")) names_.push_back(child.attribute("name").value());
    Survey(child);
  }
}

void SceneMutator::MutateOnce() {
  // If the scene has elements of a known class, two picks in three come from those alone.
  pugi::xml_node layer = Pick(objects_.empty() || random_() % 3 == 0 ? layers_ : objects_),
                 element = Pick(elements_);
  // Cases 0 to 8 have one chance in twelve each; the other three go to default, which sets
  // properties.
  switch (random_() % 12) {
    case 0:
      element.parent().remove_child(element);
      break;
    case 1:
      layer.append_copy(Pick(layers_));
      break;
    case 2:
      // pugixml refuses to move an element into itself or into its own descendants, so such a pick
      // changes nothing.
      layer.append_move(Pick(layers_));
      break;
    case 3:
      Set(layer.append_child(Pick(classes_).first.c_str()), "size", "300 300");
      break;
    case 4:
      element = layer.append_child("layout");
      Set(element, "class", Pick(layouts_));
      for (const char* name : {"rows", "columns", "speed"}) Set(element, name, Pick(kNumbers));
      Set(element, "cell", ValueLike("0 0"));
      break;
    case 5:
      return AddBinding(layer);
    case 6:
      for (int left = 8; left > 0; --left) AddBinding(layer);
      break;
    case 7:
      return AddCall(layer, layer);
    case 8:
      for (pugi::xml_attribute attribute : element.attributes()) {
        // Most other words fail the load.
        const bool numeric = std::isdigit(static_cast<unsigned char>(*attribute.value()));
        // A value that begins with a digit is replaced one time in two, another one time in
        // twelve. A minus sign is not a digit, so "-300" is among the others.
        if (random_() % (numeric ? 2 : 12) == 0) attribute = ValueLike(attribute.value()).c_str();
      }
      break;
    default:
      // An element with a class attribute, such as a layout from case 4, takes the place of the
      // layer, and AnyProperty then finds its properties by that class.
      if (element.attribute("class")) layer = element;
      for (int left = 1 + random_() % 3; left > 0; --left) {
        const auto [name, value] = AnyProperty(layer);
        Set(layer, name, value);
      }
  }
}

std::string SceneMutator::ValueLike(const std::string& sample) {
  if (sample == "true" || sample == "false") return random_() % 2 ? "true" : "false";
  if (sample.empty() || sample.find_first_not_of("0123456789.-e ") != sample.npos) {
    // Half of the picks are names from the scene itself, which are likely to lead somewhere; the
    // other half is shared evenly by words, functions and fixed texts.
    const unsigned kind = random_() % 6;
    return kind == 0 ? Pick(words_) : kind == 1 ? Pick(functions_) : kind == 2 ? Pick(kTexts) : Pick(names_);
  }
  std::string value;
  // Makes one number for each in the sample, so "0 0 0" may become "480 -1 0.5". About one in ten
  // is a fraction.
  for (std::size_t left = Util::SplitString(sample, " ").size(); left > 0; --left) {
    value.append(random_() % 10 ? Pick(kNumbers) : Pick(kFractions)).append(left > 1 ? " " : "");
  }
  return value;
}

std::pair<std::string, std::string> SceneMutator::AnyProperty(pugi::xml_node layer) {
  const auto found = classes_.find(layer.attribute("class").as_string(layer.name()));
  // Three times in four the property is one of the class, provided that the class is known and has
  // any. Otherwise it is an attribute that layers have in common.
  const bool ofClass = found != classes_.end() && !found->second.empty() && random_() % 4 != 0;
  const auto [name, sample] = ofClass ? Pick(found->second) : Attributes::value_type(Pick(kLayerAttributes));
  return {name, ValueLike(sample)};
}

void SceneMutator::AddBinding(pugi::xml_node layer) {
  const pugi::xml_node binding = layer.append_child("on");
  Set(binding, "message", Pick(kMessages));
  // The layer goes along because its class, and not the binding, decides which properties the call
  // can set.
  if (random_() % 2) return AddCall(binding, layer);
  // A class's handlers do nothing on a layer of another class.
  const std::string prefix = layer.name() + std::string("_");
  Words own;
  std::copy_if(handlers_.begin(), handlers_.end(), std::back_inserter(own),
               [&](const auto& name) { return name.starts_with(prefix); });
  // For a ListForm the prefix is "ListForm_". One time in three, or when no handler begins with
  // the prefix, the pick is from all handlers.
  Set(binding, "handler", Pick(own.empty() || random_() % 3 == 0 ? handlers_ : own));
}

// parent is where the call goes, and layer is the one whose properties it may set; they differ
// when the call sits in a binding.
void SceneMutator::AddCall(pugi::xml_node parent, pugi::xml_node layer) {
  const pugi::xml_node call = parent.append_child("call");
  if (random_() % 3 == 0) {
    const auto [name, value] = AnyProperty(layer);
    Set(call, "function", "Layer.SetProperty");
    Set(call, "name", name);
    return Set(call, "value", value);
  }
  // Each argument is added one time in two, whatever the function is, so functions also meet
  // arguments that are missing or of no use to them.
  Set(call, "function", Pick(functions_));
  for (const auto& [name, sample] : kArguments) {
    if (random_() % 2) Set(call, name, ValueLike(sample));
  }
}

}  // namespace orvanta
