#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/stores/Database.h"

namespace orvanta {

// Something the user made that an item can show: a shortcut, a folder, a live folder or an app widget.
struct StoredObject {
  std::string id;
  // The item type of the items that show it.
  int type = 0;
  // For an app widget, its state.
  std::string name;
  // A shortcut's app, a live folder's source or an app widget's kind.
  std::string target;
};

class ObjectStore {
 public:
  explicit ObjectStore(Database& db) : db_(db) {}

  std::optional<StoredObject> Find(const std::string& id) const;
  std::vector<std::string> Folders() const;
  std::vector<std::string> ShortcutsTo(const std::string& appID) const;

  // Makes an ID unless the object brings one. Answers the ID, or "" when it could not be stored.
  std::string Add(const StoredObject& object);
  void Rename(const std::string& id, const std::string& name);
  void Delete(const std::string& id);
  // Deletes the objects that no item shows any more. Folders stay: they hold items of their own.
  void DeleteUnused();

  // The icon that the user chose for an app or an object; "" for its own.
  std::string ChosenIcon(const std::string& ref) const;
  void ChooseIcon(const std::string& ref, const std::string& icon);

 private:
  Database& db_;
};

}  // namespace orvanta
