#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/apps/App.h"
#include "host/apps/DesktopEntries.h"

namespace orvanta {

struct AppChanges {
  std::vector<std::string> added;
  std::vector<App> removed;
  std::vector<App> changed;
};

// The apps listed, in name order. Never changed once made, so that a scan on another thread can compare
// against the list that the engine's thread shows.
struct AppList {
  std::vector<App> apps;
  // By ID, the index in apps: the launcher asks several times for each of thousands of apps.
  std::unordered_map<std::string, std::size_t> places;
};

// What a reading of the app folders found, with the samples, made on any thread, and how it differs from
// the list that it was compared against: with thousands of apps both take milliseconds that the engine's
// thread need not spend.
struct AppScan {
  std::shared_ptr<AppList> list = std::make_shared<AppList>();
  std::shared_ptr<const AppList> base;
  AppChanges changes;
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

  // Reads the folders and adds the samples that were not uninstalled, and compares the result with `base`;
  // safe on any thread. Without a session bus the entries that only the bus can start are left out. Once
  // `stop` is asked, no further entry is read, and what the scan holds is not the list.
  static AppScan Scan(const Sources& sources, bool withSessionBus,
                      std::vector<std::string> uninstalledSamples, std::shared_ptr<const AppList> base,
                      std::stop_token stop = {});
  // What a scan compares against.
  std::shared_ptr<const AppList> Shown() const { return listed_; }
  // Lists what the scan found and answers how the list differs from before. This only swaps lists, unless
  // the list changed since the scan took it or a sample was uninstalled meanwhile, when it compares them
  // anew. The scan is left with the list that went, for the caller to free where that holds no frame.
  AppChanges Apply(AppScan& scan, const std::vector<std::string>& uninstalledSamples);
  // Leaves out the samples that have been uninstalled since.
  AppChanges Forget(const std::vector<std::string>& uninstalledSamples);

  // What a launcher shows, in name order.
  const std::vector<App>& Listed() const { return listed_->apps; }
  // Listed or not; null when there is no such app. Valid until the next scan.
  const App* Find(const std::string& id) const;
  bool IsUninstallable(const std::string& id) const;

  const Sources& ScanSources() const { return sources_; }
  const std::vector<std::string>& Folders() const { return sources_.folders; }

 private:
  const App* FindListed(const std::string& id) const;

  Sources sources_;
  std::shared_ptr<const AppList> listed_ = std::make_shared<const AppList>();
  std::vector<App> unlisted_;
};

}  // namespace orvanta
