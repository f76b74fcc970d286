#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/App.h"
#include "host/DesktopEntries.h"

namespace orvanta {

struct AppChanges {
  std::vector<std::string> added;
  std::vector<App> removed;
  std::vector<App> changed;
};

// What a reading of the app folders found, in name order, with the samples, made on any thread.
struct AppScan {
  std::vector<App> apps;
  // Each entry's place in the name order, while the samples are merged in.
  std::vector<std::pair<std::string, std::string>> keys;
  // By ID, the index in apps: made here rather than on the engine's thread.
  std::unordered_map<std::string, std::size_t> places;
  // Those left out.
  std::vector<std::string> uninstalledSamples;
  // For the log.
  EntriesLeftOut leftOut;
};

// The apps that are installed now.
class AppCatalog {
 public:
  // What a scan reads.
  struct Sources {
    std::vector<std::string> folders;
    bool withSamples = false;
  };

  AppCatalog(std::vector<std::string> folders, bool withSamples);

  // Reads the folders and adds the samples that were not uninstalled; safe on any thread. Without a session
  // bus the entries that only the bus can start are left out.
  static AppScan Scan(const Sources& sources, bool withSessionBus,
                      std::vector<std::string> uninstalledSamples);
  // Lists what the scan found and answers how the list differs from before. Nothing is read: with thousands
  // of apps this takes a few milliseconds.
  AppChanges Apply(AppScan scan, const std::vector<std::string>& uninstalledSamples);
  // Leaves out the samples that have been uninstalled since.
  AppChanges Forget(const std::vector<std::string>& uninstalledSamples);

  // What a launcher shows, in name order.
  const std::vector<App>& Listed() const { return listed_; }
  // Listed or not; null when there is no such app. Valid until the next scan.
  const App* Find(const std::string& id) const;
  bool IsUninstallable(const std::string& id) const;

  const Sources& ScanSources() const { return sources_; }
  const std::vector<std::string>& Folders() const { return sources_.folders; }

 private:
  // `places` are the apps' indexes by ID.
  AppChanges Take(std::vector<App> apps, std::unordered_map<std::string, std::size_t> places);
  const App* FindListed(const std::string& id) const;

  Sources sources_;
  std::vector<App> listed_;
  // By ID, the index in listed_: the launcher asks several times for each of thousands of apps.
  std::unordered_map<std::string, std::size_t> places_;
  std::vector<App> unlisted_;
};

}  // namespace orvanta
