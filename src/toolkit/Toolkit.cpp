#include "toolkit/Toolkit.h"

#include "framework/ClassRecord.h"

namespace orvanta {

void RegisterToolkit(Engine& engine) { (void)engine; }

}  // namespace orvanta
