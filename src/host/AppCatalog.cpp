#include "host/AppCatalog.h"

#include <algorithm>
#include <map>

#include "host/DesktopEntries.h"
#include "host/GLib.h"
#include "host/SampleApps.h"

namespace orvanta {
namespace {

const App* FindIn(const std::vector<App>& apps, const std::string& id) {
  const auto found = std::find_if(apps.begin(), apps.end(), [&](const App& app) { return app.id == id; });
  return found == apps.end() ? nullptr : &*found;
}

// Moved, not copied: with thousands of entries a second copy of the list is the start's largest allocation.
std::vector<App> InNameOrder(std::vector<App> apps) {
  std::map<std::pair<std::string, std::string>, App*> order;
  for (App& app : apps) {
    const std::string folded = TakeText(g_utf8_casefold(app.name.c_str(), -1));
    order[{TakeText(g_utf8_normalize(folded.c_str(), -1, G_NORMALIZE_NFD)), app.id}] = &app;
  }
  std::vector<App> sorted;
  sorted.reserve(order.size());
  for (const auto& [key, app] : order) sorted.push_back(std::move(*app));
  return sorted;
}

AppChanges Compare(const std::vector<App>& before, const std::vector<App>& after) {
  AppChanges changes;
  for (const App& app : before) {
    if (!FindIn(after, app.id)) changes.removed.push_back(app);
  }
  for (const App& app : after) {
    const App* old = FindIn(before, app.id);
    if (!old) {
      changes.added.push_back(app.id);
    } else if (*old != app) {
      changes.changed.push_back(app);
    }
  }
  return changes;
}

}  // namespace

AppCatalog::AppCatalog(std::vector<std::string> folders, bool withSamples)
    : folders_(std::move(folders)), withSamples_(withSamples), unlisted_(UnlistedApps()) {}

AppChanges AppCatalog::Rescan(const std::vector<std::string>& uninstalledSamples, bool withSessionBus) {
  std::vector<App> apps = ReadDesktopEntries(folders_, withSessionBus);
  for (App& sample : withSamples_ ? SampleApps() : std::vector<App>()) {
    const bool uninstalled = std::count(uninstalledSamples.begin(), uninstalledSamples.end(), sample.id) > 0;
    if (!uninstalled && !FindIn(apps, sample.id)) apps.push_back(std::move(sample));
  }
  apps = InNameOrder(std::move(apps));
  AppChanges changes = Compare(listed_, apps);
  listed_ = std::move(apps);
  places_.clear();
  for (std::size_t i = 0; i < listed_.size(); ++i) places_.emplace(listed_[i].id, i);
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
