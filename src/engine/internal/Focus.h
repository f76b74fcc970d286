#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/LayerRef.h"

namespace orvanta {

struct World;

// The key focus, its highlight and the input method.
class Focus {
 public:
  explicit Focus(World& world) : world_(world) {}

  bool locked = false;
  bool newInputMethod = true;
  std::function<void()> resetInputMethod;

  const LayerRef& Layer() const { return layer_; }
  LayerRef Highlighted() const { return highlighted_ ? layer_ : LayerRef(); }
  // The child of a layout that the OK key has picked up, for the arrow keys to move as a finger would.
  LayerRef Carried() const { return carrying_ ? layer_ : LayerRef(); }
  void MoveTo(const LayerRef& layer);
  void Highlight(const LayerRef& layer);
  void ResetHighlight();
  LayerRef ActivateGroup(const std::string& group) const;
  void Tapped(const LayerRef& layer);

  void KeyDown(int key);
  void KeyUp(int key);
  // Shown, enabled and editing. A text area that the OK key has disabled keeps the focus for the key, but
  // what is typed meanwhile goes nowhere.
  bool TakesText() const;
  void Type(const std::string& text);
  void Compose(const std::string& text);
  void FlushComposition();
  void ClearComposition();

 private:
  // The focused layer while it shows, else the main page.
  LayerRef Receiver() const;
  // A shown text layer has the focus, enabled or not.
  bool HoldsTextLayer() const;
  // A disabled text layer with the focus.
  bool Asleep() const;
  std::vector<LayerRef> Focusable() const;
  LayerRef Neighbour(Vec2 direction) const;
  void Step(int key, Vec2 direction);
  // True when the key picked up, moved or put down a layer.
  bool Carry(int key);
  void PutDown();

  World& world_;
  LayerRef layer_;
  bool highlighted_ = false;
  bool carrying_ = false;
  std::string composition_;
};

}  // namespace orvanta
