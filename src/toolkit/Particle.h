#pragma once

#include "framework/Widget.h"

namespace orvanta {

// A cloud of specks that the engine builds. Its properties are in lower case.
class Particle : public Widget {
 public:
  static ClassRecord Record();

  float width = 100;
  float height = 100;
  float roundx = 5;
  float roundy = 5;

  void OnCreate() override { Build(); }

 private:
  void Build() { BuildParticle(width, height, roundx, roundy); }
};

}  // namespace orvanta
