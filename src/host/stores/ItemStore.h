#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/stores/Database.h"

namespace orvanta {

enum class Store { kDesk, kDock, kFolder, kExtra };

struct StoredItem {
  std::string id;
  // A desk's store index, "" for the dock, a folder's ID or an extra container's ID.
  std::string container;
  // The cell on a desk; elsewhere x is the place in the container, from 1.
  int x = 0;
  int y = 0;
  int type = 0;
  std::string name;
  // The app, shortcut, folder or widget that the item shows.
  std::string ref;
};

// The items of the desks, the dock, the folders and the custom desks. IDs are unique across all four.
class ItemStore {
 public:
  explicit ItemStore(Database& db) : db_(db) {}

  // In stored order: desk items as they were added, the others by place.
  std::vector<StoredItem> List(Store store, const std::string& container) const;
  std::vector<StoredItem> ListAll(Store store) const;
  std::optional<StoredItem> Find(Store store, const std::string& id) const;
  // How many items, in any store, show `ref`.
  int CountShowing(const std::string& ref) const;

  // These answer the new item's ID, or "" when it could not be stored.
  std::string AddToDesk(int storeIndex, int x, int y, int type, const std::string& ref);
  std::string Append(Store store, const std::string& container, int type, const std::string& ref,
                     const std::string& name = "");
  std::string InsertInDock(int place, int type, const std::string& ref);

  void MoveOnDesks(const std::string& id, int storeIndex, int x, int y);
  void SetPlace(Store store, const std::string& id, int place);
  void SetName(Store store, const std::string& id, const std::string& name);

  void Delete(Store store, const std::string& id);
  void DeleteContainer(Store store, const std::string& container);
  void DeleteShowing(int type, const std::string& ref);

 private:
  std::string Add(Store store, const StoredItem& item);

  Database& db_;
};

}  // namespace orvanta
