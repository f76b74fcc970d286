#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Registry.h"
#include "engine/Values.h"
#include "framework/Handlers.h"
#include "framework/Widget.h"

namespace orvanta {

// Everything that scenes and the authoring tool know of a class. Write one with Describe.
struct ClassRecord {
  struct Property {
    std::string name;
    std::string defaultText;  // of a field that no member stands behind
    std::function<bool(Widget&, std::string_view)> store;
    std::function<std::string(const Widget&)> read;
    std::function<void(Widget&)> apply;
    std::function<float&(Widget&)> number;          // of a float member
    std::function<bool(std::string_view)> accepts;  // of a field whose texts are checked
  };
  struct Method {
    std::string name, callForm;
  };
  struct Message {
    MessageId id;
    std::string handler;
  };

  std::string name;
  std::unique_ptr<Widget> (*construct)() = nullptr;
  std::vector<Property> properties;
  std::vector<TypedProperty> typedProperties;
  std::vector<Method> methods;
  std::vector<Message> messages;
  std::vector<Handler> handlers;
  std::vector<std::pair<std::string, SceneFunction>> functions;
  std::vector<std::function<void(Widget&, float sx, float sy)>> scalings;
  bool focusable = false;
  // The float members behind "Width" and "Height", which follow the layer's size however it is set; empty
  // where there are none. Looked up once, since sizes are set all the time.
  std::function<float&(Widget&)> width, height;

  const Property* FindProperty(std::string_view property) const;
  // "Label_OnDblClick" for ON_DBL_CLICK.
  std::string HandlerName(MessageId id) const;
  // Binds the message, in place of an earlier binding; an empty function is the shared no-op.
  void AddMessage(MessageId id, std::string handler, HandlerFunction function);
  void AddHandler(std::string handler, HandlerFunction function);
  std::unique_ptr<Widget> CreateWidget(const LayerRef& object) const;
};

// Whether the text is a value of the property's type within its bounds: "float" and "int32" a number, "bool",
// "string" any text, and the other types ("color3" and so on) three numbers.
bool FitsType(const TypedProperty& property, std::string_view text);

// Writes a class record, a line for each property, operation and message:
//
//   ClassRecord Label::Record() {
//     return Describe<Label>("Label")
//         .Size(&Label::Width, &Label::Height)
//         .Property("Caption", &Label::Caption, &Label::SetText)
//         .Method("SetLabel", "text")
//         .On(ON_PRESS, &Label::OnPress)
//         .Ignores({ON_CLICK, ON_DRAW});
//   }
template <class T>
class Describe {
 public:
  explicit Describe(std::string name) {
    record_.name = std::move(name);
    record_.construct = []() -> std::unique_ptr<Widget> { return std::make_unique<T>(); };
  }
  operator ClassRecord() {
    for (auto [name, member] : {std::pair{"Width", &ClassRecord::width}, {"Height", &ClassRecord::height}}) {
      if (const ClassRecord::Property* property = record_.FindProperty(name))
        record_.*member = property->number;
    }
    return std::move(record_);
  }

  // A member of a type that engine/Values.h reads. Its initialiser is the default.
  template <class V, class C>
  Describe& Property(std::string name, V C::*member) {
    ClassRecord::Property& property = record_.properties.emplace_back();
    property.name = std::move(name);
    property.store = [member](Widget& w, std::string_view text) { return ParseValue(text, Self(w).*member); };
    property.read = [member](const Widget& w) { return ValueText(static_cast<const T&>(w).*member); };
    if constexpr (std::is_same_v<V, float>) {
      property.number = [member](Widget& w) -> float& { return Self(w).*member; };
    }
    return *this;
  }
  // `apply` is what OnPropertyUpdate does for it: an operation or a lambda of the object, with or without the
  // value.
  template <class V, class C, class Apply>
  Describe& Property(std::string name, V C::*member, Apply apply) {
    Property(std::move(name), member);
    record_.properties.back().apply = [member, apply](Widget& w) {
      if constexpr (std::is_invocable_v<Apply, T&, V>) {
        std::invoke(apply, Self(w), V(Self(w).*member));
      } else {
        std::invoke(apply, Self(w));
      }
    };
    return *this;
  }
  // What OnDisplayUpdate multiplies by sx and by sy.
  template <class C>
  Describe& Scales(float C::*x, float C::*y) {
    record_.scalings.emplace_back([x, y](Widget& w, float sx, float sy) {
      Self(w).*x *= sx;
      Self(w).*y *= sy;
    });
    return *this;
  }
  // The usual "Width" and "Height": applied with SetWidth and SetHeight, and scaled.
  template <class C>
  Describe& Size(float C::*width, float C::*height) {
    return Property("Width", width, &T::SetWidth)
        .Property("Height", height, &T::SetHeight)
        .Scales(width, height);
  }
  // Fields that are stored and listed but that nothing reads, with their default.
  Describe& Fields(std::initializer_list<const char*> names, const std::string& defaultText) {
    for (const char* name : names) record_.properties.push_back({name, defaultText});
    return *this;
  }
  // A field declared to the engine with its type, which a scene's value must fit.
  Describe& Typed(TypedProperty property) {
    record_.properties.push_back({property.name, property.defValue});
    record_.properties.back().accepts = [property](std::string_view text) {
      return FitsType(property, text);
    };
    record_.typedProperties.push_back(std::move(property));
    return *this;
  }
  Describe& Method(const std::string& name, const std::string& parameters = "") {
    record_.methods.push_back({name, record_.name + ":" + name + "(" + parameters + ")"});
    return *this;
  }
  // The layer handle's own operations, for a class that answers them as a plain layer does.
  Describe& LayerHandleMethods() {
    return Method("GetName")
        .Method("GetParent")
        .Method("SetSelect", "selected")
        .Method("SetPosition", "x, y, z")
        .Method("GetPosition")
        .Method("SetScale", "x, y, z")
        .Method("SetRotation", "x, y, z");
  }
  // Taps and arrow keys give its objects the key focus.
  Describe& Focusable() {
    record_.focusable = true;
    return *this;
  }

  // Binds a message to a handler (framework/Handlers.h), named after the class and the message unless a name
  // is given. A later line for the same message holds.
  template <class F>
  Describe& On(MessageId id, F handler) {
    return On(id, record_.HandlerName(id), handler);
  }
  template <class F>
  Describe& On(MessageId id, std::string name, F handler) {
    record_.AddMessage(id, std::move(name), MakeHandler(handler));
    return *this;
  }
  // Messages whose handlers exist and do nothing.
  Describe& Ignores(std::initializer_list<MessageId> ids) {
    for (MessageId id : ids) record_.AddMessage(id, record_.HandlerName(id), {});
    return *this;
  }
  // Messages that are declared with the handler name "".
  Describe& Unhandled(std::initializer_list<MessageId> ids) {
    for (MessageId id : ids) record_.AddMessage(id, "", {});
    return *this;
  }
  // Further handlers, which code or scenes bind to single layers by name.
  template <class F>
  Describe& Handler(std::string name, F handler) {
    record_.AddHandler(std::move(name), MakeHandler(handler));
    return *this;
  }
  Describe& EmptyHandlers(std::initializer_list<const char*> names) {
    for (const char* name : names) record_.AddHandler(name, {});
    return *this;
  }
  // A function for <call>.
  Describe& Function(std::string name, SceneFunction function) {
    record_.functions.emplace_back(std::move(name), std::move(function));
    return *this;
  }

 private:
  static T& Self(Widget& widget) { return static_cast<T&>(widget); }

  ClassRecord record_;
};

// Messages that most classes name together and ignore.
inline constexpr std::initializer_list<MessageId> kClickMessages = {ON_CLICK, ON_DBL_CLICK, ON_LONG_CLICK,
                                                                    ON_LONG_PRESS};
inline constexpr std::initializer_list<MessageId> kTouchMessages = {ON_PRESS, ON_DRAG, ON_RELEASE};
inline constexpr std::initializer_list<MessageId> kDragDropMessages = {ON_DDROP_START, ON_DDROP_MOVE,
                                                                       ON_DDROP_OVER, ON_DDROP_END};
inline constexpr std::initializer_list<MessageId> kLifeMessages = {ON_DRAW,   ON_HIDE,   ON_LOAD,  ON_MOVE,
                                                                   ON_RESIZE, ON_REVEAL, ON_UNLOAD};
inline constexpr std::initializer_list<MessageId> kFocusMessages = {ON_FOCUS_IN, ON_FOCUS_OUT, ON_KEY_DOWN,
                                                                    ON_KEY_UP};

// Declare the class with its typed properties, messages, handlers and functions. Every class registers as an
// object.
void RegisterObject(Engine& engine, ClassRecord record);
void RegisterWidget(Engine& engine, ClassRecord record);
void RegisterLayout(Engine& engine, ClassRecord record);

}  // namespace orvanta
