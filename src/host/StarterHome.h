#pragma once

#include "host/apps/AppCatalog.h"
#include "host/stores/Profile.h"

namespace orvanta {

// Fills a new profile, so that no bundled theme is empty when it is first tried.
void LayOutStarterHome(Profile& profile, const AppCatalog& catalog);

}  // namespace orvanta
