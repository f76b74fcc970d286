/*
 * Compares the item IDs in the four stores with those of the previous call and explains each
 * difference. An ID that went is first paired with a new one of the same type and reference, which
 * makes a move. What stays unpaired needs a reason: a folder that went along, an uninstalled app,
 * or a cause that the caller passed in.
 */
#include "monkey/Ledger.h"

#include <algorithm>
#include <utility>

#include "home/HomeAppConst.h"

namespace orvanta {
namespace {

bool IsUninstalled(DesktopHost& host, const StoredItem& item, const std::string& app) {
  return (item.type == ITEM_APP || item.type == ITEM_SHORTCUT) && !host.apps.Catalog().Find(app);
}

}  // namespace

std::vector<std::string> Ledger::Audit(DesktopHost& host, Causes causes) {
  std::map<std::string, Holding> now;
  std::vector<Holding> came, went;
  for (Store store : {Store::kDesk, Store::kDock, Store::kFolder, Store::kExtra}) {
    for (const StoredItem& item : host.context.profile.items.ListAll(store)) {
      if (before_.contains(item.id)) {
        // A known item keeps the app found when it arrived, because a shortcut's app may no longer
        // be found once it is uninstalled.
        now[item.id] = {item, before_[item.id].app};
      } else {
        const App* app = item.type == ITEM_SHORTCUT ? host.apps.Find(item.ref) : nullptr;
        came.push_back(now[item.id] = {item, app ? app->id : item.ref});
      }
    }
  }
  for (const auto& [id, holding] : before_) {
    if (!now.contains(id)) went.push_back(holding);
  }
  before_ = std::move(now);
  // The first call only records the stock; otherwise each item present at the start would count as
  // having appeared.
  if (!std::exchange(opened_, true)) return {};

  std::vector<std::string> faults;
  for (const Holding& gone : went) {
    // Named, not bound: clang 14 cannot capture a structured binding in the lambdas below.
    const StoredItem& item = gone.item;
    const auto moved = std::ranges::find_if(came, [&](const Holding& other) {
      return other.item.type == item.type && other.item.ref == item.ref;
    });
    // The folder is sought among all that went, so it does not matter which of the two is met
    // first.
    const bool wentWithItsFolder = std::ranges::any_of(went, [&](const Holding& other) {
      return (other.item.type == ITEM_FOLDER && other.item.ref == item.container) ||
             (other.item.type == EXT_ITEM_FOLDER && other.item.id == item.container);
    });
    if (moved != came.end()) {
      // One arrival pays for one departure: if two equal items go and one comes, that is one move
      // and one item still to explain.
      came.erase(moved);
      ++moves_;
    } else if (!wentWithItsFolder && !IsUninstalled(host, item, gone.app) &&
               !std::exchange(causes.deleted, false)) {
      faults.push_back(Format("%s vanished from \"%s\"", item.ref.c_str(), item.container.c_str()));
    }
  }
  // Only arrivals that no departure was paired with are left.
  for (const auto& [item, app] : came) {
    // The folder desk's add bar makes a folder for what is dropped on it.
    if (item.type != EXT_ITEM_FOLDER && !std::exchange(causes.added, false))
      faults.push_back(Format("%s appeared in \"%s\"", item.ref.c_str(), item.container.c_str()));
  }
  return faults;
}

}  // namespace orvanta
