#include "host/AppCatalog.h"

#include <algorithm>
#include <numeric>

#include "host/DesktopEntries.h"
#include "host/GLib.h"
#include "host/SampleApps.h"

namespace orvanta {
namespace {

const App* FindIn(const std::vector<App>& apps, const std::string& id) {
  const auto found = std::find_if(apps.begin(), apps.end(), [&](const App& app) { return app.id == id; });
  return found == apps.end() ? nullptr : &*found;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::pair<std::string, std::string> NameKey(const App& app) {
  const std::string folded = TakeText(g_utf8_casefold(app.name.c_str(), -1));
  return {TakeText(g_utf8_normalize(folded.c_str(), -1, G_NORMALIZE_NFD)), app.id};
}

// Moved, not copied: with thousands of entries a second copy of the list is the start's largest allocation.
void PutInNameOrder(AppScan& scan) {
  std::vector<std::pair<std::string, std::string>> keys;
  keys.reserve(scan.apps.size());
  for (const App& app : scan.apps) keys.push_back(NameKey(app));
  std::vector<std::size_t> order(scan.apps.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<App> sorted;
  sorted.reserve(order.size());
  scan.keys.clear();
  scan.keys.reserve(order.size());
  for (const std::size_t i : order) {
    sorted.push_back(std::move(scan.apps[i]));
    scan.keys.push_back(std::move(keys[i]));
  }
  scan.apps = std::move(sorted);
}

}  // namespace

AppCatalog::AppCatalog(std::vector<std::string> folders, bool withSamples)
    : folders_(std::move(folders)), withSamples_(withSamples), unlisted_(UnlistedApps()) {}

AppScan AppCatalog::Scan(const std::vector<std::string>& folders, bool withSessionBus) {
  AppScan scan;
  scan.apps = ReadDesktopEntries(folders, withSessionBus, &scan.passedOver);
  PutInNameOrder(scan);
  return scan;
}

AppChanges AppCatalog::Apply(AppScan scan, const std::vector<std::string>& uninstalledSamples) {
  for (App& sample : withSamples_ ? SampleApps() : std::vector<App>()) {
    if (Contains(uninstalledSamples, sample.id)) continue;
    const std::pair<std::string, std::string> key = NameKey(sample);
    const auto place = std::lower_bound(scan.keys.begin(), scan.keys.end(), key);
    // An entry may have a sample's ID; the entry counts.
    const auto same =
        std::find_if(scan.apps.begin(), scan.apps.end(), [&](const App& app) { return app.id == sample.id; });
    if (same != scan.apps.end()) continue;
    scan.apps.insert(scan.apps.begin() + (place - scan.keys.begin()), std::move(sample));
    scan.keys.insert(place, key);
  }
  return Take(std::move(scan.apps));
}

AppChanges AppCatalog::Forget(const std::vector<std::string>& uninstalledSamples) {
  std::vector<App> apps = listed_;
  std::erase_if(apps,
                [&](const App& app) { return app.IsBundled() && Contains(uninstalledSamples, app.id); });
  return Take(std::move(apps));
}

AppChanges AppCatalog::Take(std::vector<App> apps) {
  std::unordered_map<std::string, std::size_t> places;
  places.reserve(apps.size());
  for (std::size_t i = 0; i < apps.size(); ++i) places.emplace(apps[i].id, i);
  AppChanges changes;
  for (const App& app : listed_) {
    if (!places.contains(app.id)) changes.removed.push_back(app);
  }
  for (const App& app : apps) {
    const App* old = FindListed(app.id);
    if (!old) {
      changes.added.push_back(app.id);
    } else if (*old != app) {
      changes.changed.push_back(app);
    }
  }
  listed_ = std::move(apps);
  places_ = std::move(places);
  for (const App& app : listed_) {
    if (!app.formerID.empty() && !Find(app.formerID)) changes.renamed.emplace_back(app.formerID, app.id);
  }
  return changes;
}

const App* AppCatalog::FindListed(const std::string& id) const {
  const auto place = places_.find(id);
  return place == places_.end() ? nullptr : &listed_[place->second];
}

const App* AppCatalog::Find(const std::string& id) const {
  const App* app = FindListed(id);
  return app ? app : FindIn(unlisted_, id);
}

bool AppCatalog::IsUninstallable(const std::string& id) const {
  const App* app = FindListed(id);
  return app && app->IsBundled();
}

}  // namespace orvanta
