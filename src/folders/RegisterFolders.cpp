#include "folders/RegisterFolders.h"

#include "framework/ClassRecord.h"

namespace orvanta {

void RegisterFolders([[maybe_unused]] Engine& engine) {}

}  // namespace orvanta
