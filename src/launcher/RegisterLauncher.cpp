#include "launcher/RegisterLauncher.h"

#include "framework/ClassRecord.h"

namespace orvanta {

void RegisterLauncher([[maybe_unused]] Engine& engine) {}

}  // namespace orvanta
