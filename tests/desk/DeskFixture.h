/*
 * Drives a stored home of three desks with touches and reads back the result. Item() asks the
 * desks for a layer while StoredPlace() asks the profile, so a test can tell what is shown from
 * what is kept. The options go into the profile in the constructor, ahead of the StartHome() that
 * each test calls itself.
 */
#pragma once

#include <gmock/gmock.h>

#include "desk/DeskController.h"
#include "support/HomeFixture.h"

namespace orvanta {

// A home of three desks.
class DeskFixture : public HomeFixture {
 protected:
  // Where an item is stored.
  struct Place {
    int desk, column, row;

    bool operator==(const Place&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Place& place) {
      return out << "desk " << place.desk << ", cell " << place.column << ' ' << place.row;
    }
  };

  static constexpr char kMail[] = "org.orvanta.mail";
  static constexpr char kMaps[] = "org.orvanta.maps";
  static constexpr Vec2 kRightEdge{474, 380};
  static constexpr Vec2 kLeftEdge{6, 380};

  DeskFixture() { StoreOptions(); }
  // A test that moves its profile to disk calls this again before StartHome().
  void StoreOptions() {
    profile().SetOption("common:DeskCount", "3");
    profile().SetOption("common:UseDockBar", "false");
  }

  // Cells count from 1, so Cell(1, 1) is {60, 153}. Halves point between cells: Cell(1.5f, 1.5f),
  // {120, 228}, is the middle of a two by two block whose first cell is 1 1.
  static Vec2 Cell(float column, float row) { return {column * 120 - 60, row * 150 + 3}; }

  DeskController& controller() { return *Ref<DeskController>(home().deskController); }
  Desk& desk(int index) { return *Ref<Desk>(controller().GetDeskByIndex(index)); }
  // The layer of a stored item, on any desk.
  LayerRef Item(const std::string& itemID) {
    for (int index = 1; index <= controller().DeskCount; ++index) {
      if (const LayerRef item = desk(index).FindItemLayer(itemID)) return item;
    }
    return {};
  }
  Place StoredPlace(const std::string& itemID) {
    const std::optional<StoredItem> item = profile().items.Find(Store::kDesk, itemID);
    // An id that the store does not hold gives desk 0, cell 0 0.
    return item ? Place{std::stoi(item->container), item->x, item->y} : Place{};
  }
  void FillRows(int deskIndex, int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row) {
      for (int column = 1; column <= 4; ++column) PutOnDesk(deskIndex, column, row, ITEM_APP, kMaps);
    }
  }
  std::vector<int> TakeToasts() {
    std::vector<int> toasts;
    for (const HostRequest& request : TakeRequests("Android_RequestToast"))
      toasts.push_back(std::get<int>(request.arguments[0]));
    return toasts;
  }

  void Drag(Vec2 from, Vec2 to) {
    Hold(from);
    MoveTo(to, 100);
    Drop();
  }
  void Drop() {
    Up();
    Settle();
  }
  void SwipeToNext(Vec2 from = {400, 380}) {
    Swipe(from, from - Vec2{150, 0});
    Settle();
  }
};

}  // namespace orvanta
