#pragma once

#include <string>
#include <string_view>

#include "framework/Widget.h"
#include "support/EngineFixture.h"
#include "toolkit/Toolkit.h"

namespace orvanta {

class ControlFixture : public EngineFixture {
 protected:
  explicit ControlFixture(bool designTime = false) : EngineFixture(designTime) { RegisterToolkit(engine); }

  // Shows one control in the middle of the screen.
  template <class T>
  T& Show(const std::string& className, const std::string& attributes = "", const std::string& content = "") {
    LoadPage("<layer><" + className + " name='Control' " + attributes + ">" + content + "</" + className +
             "></layer>");
    return *Ref<T>(Find("Control"));
  }
  static std::string Piece(const std::string& name) {
    return "<include src='*/shared/widgets/pieces/" + name + ".qvf'/>";
  }
  static std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }
  static std::string ImageOf(const LayerRef& layer) { return FileName(layer.GetTextureFileName()); }
  // As a desk does with a widget under the finger: the controls in it get no release.
  void DragAway(const LayerRef& layer) {
    ASSERT_TRUE(engine.SetDraggingObject(layer));
    RunFrames();
    Up();
  }
  // The sounds played since the last call.
  std::string TakeSounds() {
    std::string names;
    for (const std::string& sound : media.sounds) names += (names.empty() ? "" : " ") + FileName(sound);
    media.sounds.clear();
    return names;
  }

  static constexpr Vec2 kMiddle = {240, 400};
};

}  // namespace orvanta
