/*
 * Keeps the user's objects in one table and the chosen icons in another, whose ref is an object's
 * or an app's ID. Items point at objects by that same ID, which is how DeleteUnused finds those
 * that nothing shows.
 */
#include "host/stores/ObjectStore.h"

#include <cstdlib>

#include "home/HomeAppConst.h"

namespace orvanta {
namespace {

// A widget's ID is the bare serial; every type other than widget and shortcut gets the folder
// prefix.
std::string IdPrefix(int type) {
  if (type == ITEM_WIDGET) return "";
  return type == ITEM_SHORTCUT ? "shortcut:" : "folder:";
}

}  // namespace

std::optional<StoredObject> ObjectStore::Find(const std::string& id) const {
  const auto rows = db_.Query("SELECT type, name, target FROM objects WHERE id = ?", {id});
  if (rows.empty()) return std::nullopt;
  return StoredObject{id, std::atoi(rows[0][0].c_str()), rows[0][1], rows[0][2]};
}

std::vector<std::string> ObjectStore::Folders() const {
  return db_.Column("SELECT id FROM objects WHERE type = ? ORDER BY serial", {ITEM_FOLDER});
}

std::vector<std::string> ObjectStore::ShortcutsTo(const std::string& appID) const {
  return db_.Column("SELECT id FROM objects WHERE type = ? AND target = ? ORDER BY serial",
                    {ITEM_SHORTCUT, appID});
}

std::string ObjectStore::Add(const StoredObject& object) {
  const int serial = db_.Insert("INSERT INTO objects (type, name, target) VALUES (?, ?, ?)",
                                {object.type, object.name, object.target});
  // The ID is made from the serial, so the row has to be inserted before it can be named: a
  // shortcut with serial 7 becomes "shortcut:7".
  const std::string id = object.id.empty() ? IdPrefix(object.type) + std::to_string(serial) : object.id;
  return db_.Write("UPDATE objects SET id = ? WHERE serial = ?", {id, serial}) ? id : "";
}

void ObjectStore::Rename(const std::string& id, const std::string& name) {
  db_.Write("UPDATE objects SET name = ? WHERE id = ?", {name, id});
}

void ObjectStore::Delete(const std::string& id) {
  db_.Write("DELETE FROM objects WHERE id = ?", {id});
  // An empty icon removes the row, so no choice outlives its object.
  ChooseIcon(id, "");
}

void ObjectStore::DeleteUnused() {
  // In SQL, NOT IN matches nothing once the subquery yields a NULL, so every item needs a ref.
  for (const std::string& id : db_.Column(
           "SELECT id FROM objects WHERE type != ? AND id NOT IN (SELECT ref FROM items)", {ITEM_FOLDER})) {
    Delete(id);
  }
}

std::string ObjectStore::ChosenIcon(const std::string& ref) const {
  return db_.Text("SELECT icon FROM icons WHERE ref = ?", {ref});
}

void ObjectStore::ChooseIcon(const std::string& ref, const std::string& icon) {
  if (icon.empty()) {
    db_.Write("DELETE FROM icons WHERE ref = ?", {ref});
  } else {
    db_.Write("REPLACE INTO icons VALUES (?, ?)", {ref, icon});
  }
}

}  // namespace orvanta
