#include "toolkit/Particle.h"

#include "framework/ClassRecord.h"

namespace orvanta {

ClassRecord Particle::Record() {
  return Describe<Particle>("Particle")
      .Property("width", &Particle::width, &Particle::Build)
      .Property("height", &Particle::height, &Particle::Build)
      .Property("roundx", &Particle::roundx, &Particle::Build)
      .Property("roundy", &Particle::roundy, &Particle::Build)
      .Fields({"ellapsedTime"}, "0")
      .Ignores({ON_CLICK})
      .Ignores(kLifeMessages)
      .Ignores(kFocusMessages);
}

}  // namespace orvanta
