#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/LayerRef.h"
#include "engine/SceneRef.h"

namespace orvanta {

struct ClassRecord;

// The base of every script object. It is the handle of its own layer, so it answers all of a layer's
// operations.
//
// A class derives from it, keeps its properties as public members with their defaults, and declares them in
// a static Record() (framework/ClassRecord.h). The layer is bound after construction: set up in OnCreate.
class Widget : public LayerRef, public ScriptObject {
 public:
  static ClassRecord Record();
  // The class "Layer" is a widget under another name.
  static ClassRecord LayerRecord();

  Widget() = default;
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  bool IsDesignTime() const { return GetEngine().IsDesignTime(); }
  CurrentEvent& GetCurrentEvent() const { return GetEngine().GetCurrentEvent(); }

  // ---- Lifecycle. The record supplies the last two: it applies the property and scales the stored sizes.
  void OnCreate() override {}
  void OnPropertyUpdate(std::string_view name) override;
  void OnDisplayUpdate(float sx, float sy) override;
  // Keep the properties Width and Height, when the class has them, however the layer's size was set.
  void OnWidthSet(float width) final;
  void OnHeightSet(float height) final;

  // ---- Properties by name, in their scene-document text
  bool HasProperty(std::string_view name) const final;
  Stored StoreProperty(std::string_view name, std::string_view text) final;
  // An edit, as the authoring tool makes it: stores the value, then OnPropertyUpdate.
  bool SetProperty(std::string_view name, std::string_view text);
  std::string GetProperty(std::string_view name) const;

  // ---- The authoring tool's listings; "" past the end
  int GetPropertyCount() const;
  std::string GetPropertyAt(int index) const;
  int GetMethodCount() const;
  std::string GetMethodAt(int index) const;

  // ---- The entrance of a scrolling container's children: "ONCE", "SEQUENTIAL" or "LIST"
  void AnimateEntrance(std::string_view kind);
  void StopEntrance();
  bool IsActiveEntrance() const;
  std::vector<LayerRef> GatherVisibleItems() const;
  LayerRef GetFirstVisibleItem() const;

 private:
  friend struct ClassRecord;

  const ClassRecord* record_ = nullptr;
  // Values given to the record's fields that no member stands behind.
  std::vector<std::pair<std::string, std::string>> fields_;
};

// A checked handle that also knows its layer's class or interface: `ref.` reaches the layer, `ref->` the
// object.
template <class T>
class Ref : public LayerRef {
 public:
  Ref() = default;
  // Empty unless the layer's script object is a T.
  Ref(const LayerRef& layer) : LayerRef(layer.As<T>() ? layer : LayerRef()) {}

  T* get() const { return As<T>(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* object = get();
    if (!object) throw std::logic_error("the object no longer exists");
    return object;
  }
};

}  // namespace orvanta
