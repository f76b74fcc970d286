#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// A launchable app.
struct AppListEntry {
  std::string id, name, icon;
  int index = 0;       // its stored position in the paged launcher
  int alphaIndex = 0;  // its place in the host's name order, from 1
};

// A pair of a host list.
struct PackageRecord {
  std::string appID, appName;

  bool operator==(const PackageRecord&) const = default;
};

// A host list is a count and then its fields, separated by tabs. This reads one of pairs, up to its count.
std::vector<PackageRecord> ParsePackageRecords(std::string_view list);

}  // namespace orvanta
