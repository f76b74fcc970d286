#include "home/AppList.h"

#include "home/Util.h"

namespace orvanta {

std::vector<PackageRecord> ParsePackageRecords(std::string_view list) {
  const std::vector<std::string> fields = Util::SplitStringWithTab(list);
  const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : ""; };
  // The count comes from outside: the text itself bounds it.
  const std::size_t count = Util::LimitValue(Util::ToInteger(field(0)), 0, static_cast<int>(fields.size()));

  std::vector<PackageRecord> records;
  for (std::size_t i = 0; i < count; ++i) records.push_back({field(2 * i + 1), field(2 * i + 2)});
  return records;
}

}  // namespace orvanta
