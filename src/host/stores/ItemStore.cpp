/*
 * Keeps the items of all four stores in one SQL table, told apart by a store name and a container
 * text. Queries for whole items go through ToItems, which converts the text rows and sorts those
 * off the desks by place. Inserts end in Add, which answers the ID that the database gave. Only
 * InsertInDock shifts other items to make room.
 */
#include "host/stores/ItemStore.h"

#include <algorithm>
#include <cstdlib>

namespace orvanta {
namespace {

// Indexed by the enum's value, so the names must follow the order of Store.
std::string NameOf(Store store) {
  constexpr const char* kNames[] = {"desk", "dock", "folder", "extra"};
  return kNames[static_cast<int>(store)];
}

int Number(const std::string& text) { return std::atoi(text.c_str()); }

// Columns are read by position: a query passed here must select id, container, x, y, type, name
// and ref in that order.
std::vector<StoredItem> ToItems(Store store, const std::vector<Database::Row>& rows) {
  std::vector<StoredItem> items;
  for (const Database::Row& row : rows) {
    items.push_back({row[0], row[1], Number(row[2]), Number(row[3]), Number(row[4]), row[5], row[6]});
  }
  if (store != Store::kDesk) {
    // Equal places keep the query's order, by ID in List and ListAll. In ListAll the containers
    // interleave, since only x is compared.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  }
  return items;
}

}  // namespace

std::vector<StoredItem> ItemStore::List(Store store, const std::string& container) const {
  return ToItems(store, db_.Query("SELECT id, container, x, y, type, name, ref FROM items "
                                  "WHERE store = ? AND container = ? ORDER BY id",
                                  {NameOf(store), container}));
}

std::vector<StoredItem> ItemStore::ListAll(Store store) const {
  return ToItems(
      store, db_.Query("SELECT id, container, x, y, type, name, ref FROM items WHERE store = ? ORDER BY id",
                       {NameOf(store)}));
}

std::optional<StoredItem> ItemStore::Find(Store store, const std::string& id) const {
  const std::vector<StoredItem> items = ToItems(
      store, db_.Query("SELECT id, container, x, y, type, name, ref FROM items WHERE id = ? AND store = ?",
                       {id, NameOf(store)}));
  if (items.empty()) return std::nullopt;
  return items.front();
}

// Matches on ref alone, while DeleteShowing needs the type to match too.
int ItemStore::CountShowing(const std::string& ref) const {
  return Number(db_.Text("SELECT count(*) FROM items WHERE ref = ?", {ref}));
}

std::string ItemStore::Add(Store store, const StoredItem& item) {
  const int id =
      db_.Insert("INSERT INTO items (store, container, x, y, type, name, ref) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {NameOf(store), item.container, item.x, item.y, item.type, item.name, item.ref});
  // An ID of 0 is taken as a failed insert. The item's own id is not read.
  return id == 0 ? "" : std::to_string(id);
}

std::string ItemStore::AddToDesk(int storeIndex, int x, int y, int type, const std::string& ref) {
  return Add(Store::kDesk,
             {.container = std::to_string(storeIndex), .x = x, .y = y, .type = type, .ref = ref});
}

std::string ItemStore::Append(Store store, const std::string& container, int type, const std::string& ref,
                              const std::string& name) {
  // One past the highest place, not the count: places 1, 2 and 5 give 6, an empty container gives
  // 1.
  const int place =
      Number(db_.Text("SELECT coalesce(max(x), 0) + 1 FROM items WHERE store = ? AND container = ?",
                      {NameOf(store), container}));
  return Add(store, {.container = container, .x = place, .type = type, .name = name, .ref = ref});
}

std::string ItemStore::InsertInDock(int place, int type, const std::string& ref) {
  // Deletions leave gaps, so the place counts items and not stored numbers.
  const std::vector<StoredItem> dock = List(Store::kDock, "");
  // A place equal to the size still inserts before the last item; only one beyond it appends.
  if (place > static_cast<int>(dock.size()) || dock.empty()) return Append(Store::kDock, "", type, ref);
  // With stored places 1, 4 and 5, place 2 picks x = 4: the old 4 and 5 become 5 and 6, and the
  // new item takes 4. A place below 1 counts as 1.
  const int x = dock[std::max(place, 1) - 1].x;
  // Must come before Add, or the new item would be shifted along with the others.
  db_.Write("UPDATE items SET x = x + 1 WHERE store = ? AND x >= ?", {NameOf(Store::kDock), x});
  return Add(Store::kDock, {.x = x, .type = type, .ref = ref});
}

void ItemStore::MoveOnDesks(const std::string& id, int storeIndex, int x, int y) {
  db_.Write("UPDATE items SET container = ?, x = ?, y = ? WHERE id = ? AND store = ?",
            {std::to_string(storeIndex), x, y, id, NameOf(Store::kDesk)});
}

void ItemStore::SetPlace(Store store, const std::string& id, int place) {
  db_.Write("UPDATE items SET x = ? WHERE id = ? AND store = ?", {place, id, NameOf(store)});
}

void ItemStore::SetName(Store store, const std::string& id, const std::string& name) {
  db_.Write("UPDATE items SET name = ? WHERE id = ? AND store = ?", {name, id, NameOf(store)});
}

void ItemStore::Delete(Store store, const std::string& id) {
  db_.Write("DELETE FROM items WHERE id = ? AND store = ?", {id, NameOf(store)});
}

void ItemStore::DeleteContainer(Store store, const std::string& container) {
  db_.Write("DELETE FROM items WHERE store = ? AND container = ?", {NameOf(store), container});
}

void ItemStore::DeleteShowing(int type, const std::string& ref) {
  db_.Write("DELETE FROM items WHERE type = ? AND ref = ?", {type, ref});
}

}  // namespace orvanta
