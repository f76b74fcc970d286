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
};

// The apps that are installed now.
class AppCatalog {
 public:
  AppCatalog(std::vector<std::string> folders, bool withSamples);

  // Reads the folders again, and answers how the list differs from before. Without a session bus the entries
  // that only the bus can start are left out.
  AppChanges Rescan(const std::vector<std::string>& uninstalledSamples, bool withSessionBus);

  // What a launcher shows, in name order.
  const std::vector<App>& Listed() const { return listed_; }
  // Listed or not; null when there is no such app. Valid until the next scan.
  const App* Find(const std::string& id) const;
  bool IsUninstallable(const std::string& id) const;

  const std::vector<std::string>& Folders() const { return folders_; }

 private:
  const App* FindListed(const std::string& id) const;

  std::vector<std::string> folders_;
  bool withSamples_;
  std::vector<App> listed_;
  // By ID, the index in listed_: the launcher asks several times for each of thousands of apps.
  std::unordered_map<std::string, std::size_t> places_;
  std::vector<App> unlisted_;
};

}  // namespace orvanta
