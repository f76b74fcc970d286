#pragma once

#include "host/AppCatalog.h"
#include "host/Profile.h"

namespace orvanta {

// Fills a new profile, so that no bundled theme is empty when it is first tried.
void LayOutStarterHome(Profile& profile, const AppCatalog& catalog);

}  // namespace orvanta
