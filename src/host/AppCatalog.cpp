/*
 * Builds the ordered list of apps and reports what changes in it. Scan reads desktop entries and
 * samples into an AppScan without touching the catalog's own list. Apply takes such a scan over,
 * and Forget drops uninstalled samples without reading again; both end in Take, which compares the
 * old list with the new one before replacing it. The list and its index by ID describe each other
 * and must be replaced together.
 */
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

// Case folding and decomposition make names that differ only in case or in how an accent is
// encoded compare equal. The ID then decides, so the order does not depend on how the entries were
// read.
std::pair<std::string, std::string> NameKey(const App& app) {
  const std::string folded = TakeText(g_utf8_casefold(app.name.c_str(), -1));
  return {TakeText(g_utf8_normalize(folded.c_str(), -1, G_NORMALIZE_NFD)), app.id};
}

// Moved, not copied: with thousands of entries a second copy of the list is the start's largest allocation.
void PutInNameOrder(AppScan& scan) {
  // The keys are made once for each app, not at every comparison of the sort.
  std::vector<std::pair<std::string, std::string>> keys;
  keys.reserve(scan.apps.size());
  for (const App& app : scan.apps) keys.push_back(NameKey(app));
  std::vector<std::size_t> order(scan.apps.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts places instead of apps: keys "b", "a", "c" give the order 1, 0, 2.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<App> sorted;
  sorted.reserve(order.size());
  scan.keys.clear();
  scan.keys.reserve(order.size());
  for (const std::size_t i : order) {
    sorted.push_back(std::move(scan.apps[i]));
    // Keys move along with their apps, so that keys[i] belongs to apps[i]; the merge in Scan
    // relies on it.
    scan.keys.push_back(std::move(keys[i]));
  }
  scan.apps = std::move(sorted);
}

void IndexByID(const std::vector<App>& apps, std::unordered_map<std::string, std::size_t>& places) {
  places.clear();
  places.reserve(apps.size());
  // When an ID occurs twice, emplace keeps the first place.
  for (std::size_t i = 0; i < apps.size(); ++i) places.emplace(apps[i].id, i);
}

}  // namespace

AppCatalog::AppCatalog(std::vector<std::string> folders, bool withSamples)
    : sources_{std::move(folders), withSamples}, unlisted_(UnlistedApps()) {}

// The few samples are merged into the order in one pass: an insertion each would move thousands of apps.
AppScan AppCatalog::Scan(const AppCatalog::Sources& sources, bool withSessionBus,
                         std::vector<std::string> uninstalledSamples) {
  AppScan scan;
  scan.apps = ReadDesktopEntries(sources.folders, withSessionBus, &scan.leftOut);
  PutInNameOrder(scan);
  // The test for a sample's ID below needs this index.
  IndexByID(scan.apps, scan.places);
  std::vector<std::pair<std::pair<std::string, std::string>, App>> samples;
  for (App& sample : sources.withSamples ? SampleApps() : std::vector<App>()) {
    // An entry may have a sample's ID; the entry counts.
    if (!Contains(uninstalledSamples, sample.id) && !scan.places.contains(sample.id))
      samples.emplace_back(NameKey(sample), std::move(sample));
  }
  // Kept so that Apply can tell whether the list has changed since the scan began.
  scan.uninstalledSamples = std::move(uninstalledSamples);
  if (samples.empty()) return scan;
  std::sort(samples.begin(), samples.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<App> apps;
  apps.reserve(scan.apps.size() + samples.size());
  // Both lists are in key order, so each sample goes in just before the first app with a greater
  // key: "clock" lands between "atlas" and "maps". Samples beyond the last app follow after the
  // loop.
  auto sample = samples.begin();
  for (std::size_t i = 0; i < scan.apps.size(); ++i) {
    for (; sample != samples.end() && sample->first < scan.keys[i]; ++sample)
      apps.push_back(std::move(sample->second));
    apps.push_back(std::move(scan.apps[i]));
  }
  for (; sample != samples.end(); ++sample) apps.push_back(std::move(sample->second));
  scan.apps = std::move(apps);
  // The keys match the list as it was before the merge, so they are dropped.
  scan.keys.clear();
  // The samples have shifted the apps behind them, so the places are counted anew.
  IndexByID(scan.apps, scan.places);
  return scan;
}

AppChanges AppCatalog::Apply(AppScan scan, const std::vector<std::string>& uninstalledSamples) {
  // A sample uninstalled while the folders were read.
  if (scan.uninstalledSamples != uninstalledSamples) {
    // Only bundled apps go; a desktop entry that shares a sample's ID stays.
    std::erase_if(scan.apps,
                  [&](const App& app) { return app.IsBundled() && Contains(uninstalledSamples, app.id); });
    IndexByID(scan.apps, scan.places);
  }
  return Take(std::move(scan.apps), std::move(scan.places));
}

AppChanges AppCatalog::Forget(const std::vector<std::string>& uninstalledSamples) {
  // Works on a copy, because Take needs the present list intact for its comparison.
  std::vector<App> apps = listed_;
  std::erase_if(apps,
                [&](const App& app) { return app.IsBundled() && Contains(uninstalledSamples, app.id); });
  std::unordered_map<std::string, std::size_t> places;
  IndexByID(apps, places);
  return Take(std::move(apps), std::move(places));
}

AppChanges AppCatalog::Take(std::vector<App> apps, std::unordered_map<std::string, std::size_t> places) {
  AppChanges changes;
  for (const App& app : listed_) {
    // Whole apps are recorded here, since their details are gone from the list afterwards.
    if (!places.contains(app.id)) changes.removed.push_back(app);
  }
  for (const App& app : apps) {
    // This still looks in the old list through the old index, so neither may be replaced before
    // the loop ends.
    const App* old = FindListed(app.id);
    if (!old) {
      changes.added.push_back(app.id);
    } else if (*old != app) {
      changes.changed.push_back(app);
    }
  }
  listed_ = std::move(apps);
  places_ = std::move(places);
  return changes;
}

const App* AppCatalog::FindListed(const std::string& id) const {
  const auto place = places_.find(id);
  // The pointer leads into the list and is good only until Take replaces it.
  return place == places_.end() ? nullptr : &listed_[place->second];
}

const App* AppCatalog::Find(const std::string& id) const {
  const App* app = FindListed(id);
  // A listed app hides an unlisted one with the same ID.
  return app ? app : FindIn(unlisted_, id);
}

bool AppCatalog::IsUninstallable(const std::string& id) const {
  const App* app = FindListed(id);
  // Unlisted apps and those from desktop entries cannot be uninstalled, nor can an unknown ID.
  return app && app->IsBundled();
}

}  // namespace orvanta
