/*
 * Builds the list of installed apps and swaps it in whole. Scan works only on its arguments: it
 * reads the desktop entries, sorts them, merges in the samples and compares the result with a base
 * list. Apply then makes that result the listed one, and Forget does the same with a reduced copy.
 * Lists are shared by pointer and replaced rather than edited, so a scan can go on reading its
 * base meanwhile. Lookups go through an index by ID that has to be rebuilt whenever a list's apps
 * move.
 */
#include "host/apps/AppCatalog.h"

#include <algorithm>
#include <numeric>

#include "host/apps/DesktopEntries.h"
#include "host/apps/SampleApps.h"
#include "host/system/GLib.h"

namespace orvanta {
namespace {

const App* FindIn(const std::vector<App>& apps, const std::string& id) {
  const auto found = std::find_if(apps.begin(), apps.end(), [&](const App& app) { return app.id == id; });
  return found == apps.end() ? nullptr : &*found;
}

// Case folding and then decomposition make names that differ only in case or in composed accents
// compare equal; the ID then settles ties, so the order does not depend on the reading order.
std::pair<std::string, std::string> NameKey(const App& app) {
  const std::string folded = TakeText(g_utf8_casefold(app.name.c_str(), -1));
  return {TakeText(g_utf8_normalize(folded.c_str(), -1, G_NORMALIZE_NFD)), app.id};
}

// Moved, not copied: with thousands of entries a second copy of the list is the start's largest allocation.
// Answers each app's place in the name order, for the samples to be merged in.
std::vector<std::pair<std::string, std::string>> PutInNameOrder(std::vector<App>& apps) {
  std::vector<std::pair<std::string, std::string>> keys;
  keys.reserve(apps.size());
  for (const App& app : apps) keys.push_back(NameKey(app));
  std::vector<std::size_t> order(apps.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indices, so that each key is made once and no app moves until its place is known.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<App> sorted;
  sorted.reserve(order.size());
  std::vector<std::pair<std::string, std::string>> sortedKeys;
  sortedKeys.reserve(order.size());
  for (const std::size_t i : order) {
    sorted.push_back(std::move(apps[i]));
    sortedKeys.push_back(std::move(keys[i]));
  }
  apps = std::move(sorted);
  return sortedKeys;
}

// The indices hold only for the present order of apps. Should an ID occur twice, emplace keeps the
// first.
void IndexByID(AppList& list) {
  list.places.clear();
  list.places.reserve(list.apps.size());
  for (std::size_t i = 0; i < list.apps.size(); ++i) list.places.emplace(list.apps[i].id, i);
}

const App* FindListedIn(const AppList& list, const std::string& id) {
  const auto place = list.places.find(id);
  return place == list.places.end() ? nullptr : &list.apps[place->second];
}

// Matches by ID, so a renamed app counts as changed and is given with its new values, while a
// removed one keeps its old ones.
AppChanges Compare(const AppList& before, const AppList& now) {
  AppChanges changes;
  for (const App& app : before.apps) {
    if (!now.places.contains(app.id)) changes.removed.push_back(app);
  }
  for (const App& app : now.apps) {
    const App* old = FindListedIn(before, app.id);
    if (!old) {
      changes.added.push_back(app.id);
    } else if (*old != app) {
      changes.changed.push_back(app);
    }
  }
  return changes;
}

void LeaveOut(AppList& list, const std::vector<std::string>& uninstalledSamples) {
  // A desktop entry that has an uninstalled sample's ID stays listed.
  std::erase_if(list.apps,
                [&](const App& app) { return app.IsBundled() && Contains(uninstalledSamples, app.id); });
  IndexByID(list);
}

}  // namespace

AppCatalog::AppCatalog(std::vector<std::string> folders, bool withSamples)
    : sources_{std::move(folders), withSamples}, unlisted_(UnlistedApps()) {}

// The few samples are merged into the order in one pass: an insertion each would move thousands of apps.
AppScan AppCatalog::Scan(const AppCatalog::Sources& sources, bool withSessionBus,
                         std::vector<std::string> uninstalledSamples, std::shared_ptr<const AppList> base,
                         std::stop_token stop) {
  AppScan scan;
  AppList& list = *scan.list;
  list.apps = ReadDesktopEntries(sources.folders, withSessionBus, &scan.leftOut, std::move(stop));
  const std::vector<std::pair<std::string, std::string>> keys = PutInNameOrder(list.apps);
  IndexByID(list);
  std::vector<std::pair<std::pair<std::string, std::string>, App>> samples;
  for (App& sample : sources.withSamples ? SampleApps() : std::vector<App>()) {
    // An entry may have a sample's ID; the entry counts.
    if (!Contains(uninstalledSamples, sample.id) && !list.places.contains(sample.id))
      samples.emplace_back(NameKey(sample), std::move(sample));
  }
  scan.uninstalledSamples = std::move(uninstalledSamples);
  if (!samples.empty()) {
    std::sort(samples.begin(), samples.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<App> apps;
    apps.reserve(list.apps.size() + samples.size());
    auto sample = samples.begin();
    for (std::size_t i = 0; i < list.apps.size(); ++i) {
      // keys[i] still belongs to apps[i], as neither has moved since the sort. With entries Atlas
      // and Notes and samples Books and Zebra, Books goes in before Notes, and Zebra is left for
      // the loop below.
      for (; sample != samples.end() && sample->first < keys[i]; ++sample)
        apps.push_back(std::move(sample->second));
      apps.push_back(std::move(list.apps[i]));
    }
    for (; sample != samples.end(); ++sample) apps.push_back(std::move(sample->second));
    list.apps = std::move(apps);
    IndexByID(list);
  }
  scan.changes = Compare(*base, list);
  scan.base = std::move(base);
  return scan;
}

AppChanges AppCatalog::Apply(AppScan& scan, const std::vector<std::string>& uninstalledSamples) {
  // A sample uninstalled while the folders were read.
  const bool uninstalledMeanwhile = scan.uninstalledSamples != uninstalledSamples;
  if (uninstalledMeanwhile) LeaveOut(*scan.list, uninstalledSamples);
  // Comparing pointers is enough: the scan holds its base, so no newer list can have the same
  // address.
  if (uninstalledMeanwhile || scan.base != listed_) scan.changes = Compare(*listed_, *scan.list);
  // Has to follow the comparison, which reads both lists. Afterwards scan.list is null, so a scan
  // can be applied once.
  scan.base = std::exchange(listed_, std::move(scan.list));
  return std::move(scan.changes);
}

AppChanges AppCatalog::Forget(const std::vector<std::string>& uninstalledSamples) {
  // Works on a copy, because a running scan may hold the listed one as its base.
  auto list = std::make_shared<AppList>(*listed_);
  LeaveOut(*list, uninstalledSamples);
  AppChanges changes = Compare(*listed_, *list);
  listed_ = std::move(list);
  return changes;
}

const App* AppCatalog::FindListed(const std::string& id) const { return FindListedIn(*listed_, id); }

const App* AppCatalog::Find(const std::string& id) const {
  const App* app = FindListed(id);
  // A listed app wins over an unlisted one with the same ID.
  return app ? app : FindIn(unlisted_, id);
}

bool AppCatalog::IsUninstallable(const std::string& id) const {
  const App* app = FindListed(id);
  return app && app->IsBundled();
}

}  // namespace orvanta
