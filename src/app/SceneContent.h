#pragma once

#include <string>

#include "app/Content.h"

namespace orvanta {

class Engine;

// One scene document, as a designer looks at it.
class SceneContent final : public Content {
 public:
  SceneContent(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

  bool Start() override;

 private:
  Engine& engine_;
  std::string file_;
};

}  // namespace orvanta
