/*
 * Starts the home screen with the folder theme on stored folders and icons, then finds and moves
 * what appears. A test stores its folders and desk items first and calls Start next; the functions
 * that look up layers come after that, as they search the running scene at each call. Titles and
 * Contents read the store instead, so that a test can compare what is shown with what is kept.
 */
#pragma once

#include <string>
#include <vector>

#include "desk/DeskController.h"
#include "folders/FolderDesk.h"
#include "host/apps/SampleApps.h"
#include "support/HomeFixture.h"

namespace orvanta {

// The folder theme without its text desk, so that the folder desk is desk 1. Apps are named by their keys.
class FolderDeskFixture : public HomeFixture {
 protected:
  using Texts = std::vector<std::string>;

  // On top of those stored before. Answers the folder's ID.
  std::string StoreFolder(const std::string& title, const Texts& apps = {}) {
    const std::string id =
        profile().items.Append(Store::kExtra, FolderDesk::CONTAINER_FOLDER_DESK, EXT_ITEM_FOLDER, "", title);
    // The new folder's ID is the container of its apps, which are appended in the order given.
    for (const std::string& app : Apps(apps)) profile().items.Append(Store::kExtra, id, ITEM_APP, app);
    return id;
  }
  void StoreOnDesk(const std::string& app, int column, int row) {
    PutOnDesk(1, column, row, ITEM_APP, SampleAppID(app));
  }
  void Start() {
    profile().SetOption("common:useTextHome", "false");
    StartHome("folders");
  }

  static Texts Apps(Texts keys) {
    for (std::string& key : keys) key = SampleAppID(key);
    return keys;
  }
  // As stored, from the bottom up.
  Texts Titles() {
    Texts titles;
    for (const StoredItem& item : profile().items.List(Store::kExtra, FolderDesk::CONTAINER_FOLDER_DESK))
      titles.push_back(item.name);
    return titles;
  }
  Texts Contents(const std::string& folder) { return Refs(Store::kExtra, folder); }

  DeskController& Controller() { return *home().deskController.As<DeskController>(); }
  LayerRef List() {
    return Controller().GetDeskByIndex(1).GetInlineCurrentPage().FindLayer("FolderListForm");
  }
  LayerRef FolderLayer(const std::string& folder) { return List().FindLayer("Folder_" + folder); }
  LayerRef Part(const std::string& folder, const std::string& name) {
    return FolderLayer(folder).FindLayer(name);
  }
  LayerRef Icon(const std::string& app) { return List().FindLayer("App_" + SampleAppID(app)); }
  Vec2 BarOf(const std::string& folder) { return CenterOf(Part(folder, "TitleBarLayer")); }
  Vec2 AddBar() { return CenterOf(Find("AddBarLayer")); }
  // On the screen.
  float BottomOf(const LayerRef& layer) { return CenterOf(layer).y + layer.GetHeight() / 2; }

  // For a closed folder, as an open one does not show its title bar.
  void Open(const std::string& folder) {
    Tap(BarOf(folder));
    Settle();
  }
  void Carry(Vec2 from, Vec2 to) {
    // Holding first makes the movement a drag and not a scroll.
    Hold(from);
    MoveTo(to, 200);
    Up();
    Settle();
  }
};

}  // namespace orvanta
