#pragma once

#include <string_view>

namespace orvanta {

class LayerRef;
class LayoutCell;

// The application's object that stands beside a layer, a page or a layout for its whole life. After its layer
// is deleted it lives until the outermost dispatch ends, so a handler may delete its own layer and go on.
class ScriptObject {
 public:
  enum class Stored { kYes, kNoSuchProperty, kBadValue };

  virtual ~ScriptObject() = default;

  // Stores a property from its text in a scene document, without applying it.
  virtual Stored StoreProperty(std::string_view name, std::string_view text) = 0;
  virtual bool HasProperty(std::string_view name) const = 0;

  virtual void OnDisplayUpdate(float sx, float sy) = 0;
  virtual void OnCreate() = 0;
  virtual void OnPropertyUpdate(std::string_view name) = 0;
  // The layer's width or height was set through a handle, whichever: an object that keeps its size follows.
  virtual void OnWidthSet(float /*width*/) {}
  virtual void OnHeightSet(float /*height*/) {}
};

// The script object of a cell layout also takes the three steps of a delegated pass.
class LayoutDelegate {
 public:
  virtual void BeforeRecalcLayout(const LayerRef& parent) = 0;
  virtual void RecalcCell(const LayoutCell& cell, const LayerRef& child, int index) = 0;
  virtual void AfterRecalcLayout(const LayerRef& parent) = 0;

 protected:
  ~LayoutDelegate() = default;
};

}  // namespace orvanta
