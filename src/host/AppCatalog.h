#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/App.h"

namespace orvanta {

struct AppChanges {
  std::vector<std::string> added;
  std::vector<App> removed;
  std::vector<App> changed;
  // Former and new IDs of the apps that what is stored may still name by the former. Told at every scan
  // while no app has the former ID.
  std::vector<std::pair<std::string, std::string>> renamed;
};

// What a reading of the app folders found, in name order, made on any thread.
struct AppScan {
  std::vector<App> apps;
  // Each app's place in the name order.
  std::vector<std::pair<std::string, std::string>> keys;
  // For the log: the entry files that were passed over, and why.
  std::vector<std::pair<std::string, std::string>> passedOver;
};

// The apps that are installed now.
class AppCatalog {
 public:
  AppCatalog(std::vector<std::string> folders, bool withSamples);

  // Reads the folders; safe on any thread. Without a session bus the entries that only the bus can start are
  // left out.
  static AppScan Scan(const std::vector<std::string>& folders, bool withSessionBus);
  // Lists what the scan found, with the samples that were not uninstalled, and answers how the list differs
  // from before. Nothing is read: with thousands of apps this takes a few milliseconds.
  AppChanges Apply(AppScan scan, const std::vector<std::string>& uninstalledSamples);
  // Leaves out the samples that have been uninstalled since.
  AppChanges Forget(const std::vector<std::string>& uninstalledSamples);

  // What a launcher shows, in name order.
  const std::vector<App>& Listed() const { return listed_; }
  // Listed or not; null when there is no such app. Valid until the next scan.
  const App* Find(const std::string& id) const;
  bool IsUninstallable(const std::string& id) const;

  const std::vector<std::string>& Folders() const { return folders_; }

 private:
  AppChanges Take(std::vector<App> apps);
  const App* FindListed(const std::string& id) const;

  std::vector<std::string> folders_;
  bool withSamples_;
  std::vector<App> listed_;
  // By ID, the index in listed_: the launcher asks several times for each of thousands of apps.
  std::unordered_map<std::string, std::size_t> places_;
  std::vector<App> unlisted_;
};

}  // namespace orvanta
