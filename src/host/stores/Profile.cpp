/*
 * Answers options and launcher positions straight from the database, and makes the changes that
 * span several tables. Forgetting an app removes its items, icon and launcher row, then each
 * shortcut to it through ForgetObject. The item and object stores work on the same database as the
 * statements here.
 */
#include "host/stores/Profile.h"

#include <algorithm>
#include <cstdlib>

#include "home/HomeAppConst.h"

namespace orvanta {

std::string Profile::Option(const std::string& key) {
  return db.Text("SELECT value FROM options WHERE key = ?", {key});
}

void Profile::SetOption(const std::string& key, const std::string& value) {
  db.Write("REPLACE INTO options VALUES (?, ?)", {key, value});
}

// Asking can write: a position given here is stored at once, so later calls answer the same one.
// With 1, 2 and 5 taken, a new app gets 6.
int Profile::LauncherPosition(const std::string& appID) {
  const std::string stored = db.Text("SELECT position FROM launcher WHERE app = ?", {appID});
  if (!stored.empty()) return std::atoi(stored.c_str());
  // After the last one: the gaps between the others are the user's.
  const int position = std::atoi(db.Text("SELECT coalesce(max(position), 0) + 1 FROM launcher").c_str());
  SetLauncherPosition(appID, position);
  return position;
}

void Profile::SetLauncherPosition(const std::string& appID, int position) {
  db.Write("REPLACE INTO launcher VALUES (?, ?)", {appID, position});
}

std::map<std::string, int> Profile::LauncherPositions() {
  std::map<std::string, int> positions;
  for (const auto& row : db.Query("SELECT app, position FROM launcher"))
    positions[row[0]] = std::atoi(row[1].c_str());
  return positions;
}

std::vector<std::string> Profile::UninstalledSamples() { return db.Column("SELECT app FROM uninstalled"); }

void Profile::MarkUninstalled(const std::string& appID) {
  db.Write("REPLACE INTO uninstalled VALUES (?)", {appID});
}

std::vector<std::string> Profile::ForgetApp(const std::string& appID) {
  items.DeleteShowing(ITEM_APP, appID);
  objects.ChooseIcon(appID, "");
  db.Write("DELETE FROM launcher WHERE app = ?", {appID});
  // Read before the loop, which deletes the rows this query finds. The IDs answered to the caller
  // no longer lead to an object.
  std::vector<std::string> shortcuts = objects.ShortcutsTo(appID);
  for (const std::string& id : shortcuts) ForgetObject(id);
  return shortcuts;
}

// The uninstalled samples need nothing: a sample keeps its ID. A new ID ends in the former one and is longer,
// so renaming the longer former IDs first never renames an app twice.
void Profile::RenameApps(const std::map<std::string, std::string>& formerIDs) {
  std::vector<std::pair<std::string, std::string>> renames(formerIDs.begin(), formerIDs.end());
  // Given "b" to "a.b" and "a.b" to "z.a.b", the longer goes first. The other way round, what
  // named "b" would become "a.b" and then "z.a.b".
  std::stable_sort(renames.begin(), renames.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  for (const auto& [former, id] : renames) {
    db.Write("UPDATE items SET ref = ? WHERE type = ? AND ref = ?", {id, ITEM_APP, former});
    db.Write("UPDATE objects SET target = ? WHERE type = ? AND target = ?", {id, ITEM_SHORTCUT, former});
    // What the new ID has already stays.
    db.Write("UPDATE OR IGNORE icons SET ref = ? WHERE ref = ?", {id, former});
    // OR IGNORE leaves the former row in place when the new ID already has one; this removes it.
    // After a successful update it matches nothing.
    db.Write("DELETE FROM icons WHERE ref = ?", {former});
    db.Write("UPDATE OR IGNORE launcher SET app = ? WHERE app = ?", {id, former});
    db.Write("DELETE FROM launcher WHERE app = ?", {former});
  }
}

void Profile::ForgetObject(const std::string& id) {
  // Looked up first because the type is needed to delete the items that show it. An unknown ID
  // changes nothing.
  const std::optional<StoredObject> object = objects.Find(id);
  if (!object) return;
  items.DeleteShowing(object->type, id);
  // Takes only the items: objects that they showed stay until DeleteUnused.
  items.DeleteContainer(Store::kFolder, id);
  objects.Delete(id);
}

}  // namespace orvanta
