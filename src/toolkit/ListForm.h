#pragma once

#include <map>
#include <string>
#include <utility>

#include "framework/Widget.h"
#include "toolkit/ListData.h"

namespace orvanta {

// A container whose children scroll under the finger. Its owner fills it, or it fills itself from `Mapping`
// and `Items` at its first show.
class ListForm : public Widget {
 public:
  static ClassRecord Record();

  // "VERT" scrolls vertically, anything else horizontally.
  std::string Direction = "VERT";
  // Opacity in percent.
  float Transparent = 100;
  float Width = 200;
  float Height = 200;
  float RoundX = 0;
  float RoundY = 0;
  std::string ImageBack;
  int CurSelectedIndex = -1;
  std::string Entrance = "NONE";
  float ForceScale = 2;
  float Damping = 0.5f;
  float FlickScale = 10;
  float FlickSpeed = 100;

  std::string Mapping;
  std::string Items;
  std::string ItemBlockName;
  bool UseBuffer = false;
  int BufferItemCount = 50;
  int MaxItemCount = 2000;
  // A function that gets "index" and answers "pos" and "scale"; without one the items are stacked.
  std::string CustomItemPosCallback;

  // By a child's ID, the click handler that it had before "ListForm_OnChildClick" was bound to it.
  std::map<int, std::string> OldEventHandlers;

  void OnCreate() override;
  void OnPropertyUpdate(std::string_view name) override;

  // ---- Scrolling. A position runs from 0 at the start to 1 at the end.
  void SetScrollPos(float position);
  float GetScrollPos() const;
  void SetMargin(float value);
  void SetBound(float min, float max);
  void SetAutoBoundRecalc(bool automatic);

  // ---- Placing the children
  void SetDirection(std::string direction);
  void AlignPositions();
  // Puts the content flush with the top edge, or with the left one.
  void RecalcPosition();
  void MoveLayers(float dx, float dy);
  // The children that reach highest and lowest, or furthest right and left.
  std::pair<LayerRef, LayerRef> GetBoundaryLayers() const;

  void SetImage(std::string filename);
  const std::string& GetImage() const { return ImageBack; }
  void SetListFormSize(float width, float height);
  Vec2 GetListFormSize() const { return {Width, Height}; }
  int GetSelIndex() const { return CurSelectedIndex; }

  // ---- Data binding (ListFormBinding.cpp). Storing either text builds nothing.
  void InitializeListForm();
  const std::string& GetMapping() const { return Mapping; }
  void SetMapping(std::string value) { Mapping = std::move(value); }
  const std::string& GetItems() const { return Items; }
  void SetItems(std::string value) { Items = std::move(value); }

 private:
  bool IsVertical() const { return Direction == "VERT"; }
  void ApplyDirection();
  void ApplyTransparent();
  void FollowPageState();

  void OnShow();
  void OnFlicker(float dx, float dy, float dt);
  void OnSelChanged(const LayerRef& selected);
  void OnKeySelChanged(const LayerRef& selected);
  static void OnBranchKeyDown(const LayerRef& child);
  static void OnChildClick(const LayerRef& child);
  void HookChildClicks();

  void BuildItemLayers();
  void BuildItemBuffer();
  void InitItemPosCallback(int index, Vec3& position, Vec3& scale) const;
  void UpdateBufferCallback(const LayerRef& block, const std::vector<LayerRef>& collection, int index) const;
  void SetupItemLayer(const LayerRef& itemLayer, const ListItem& values) const;
  bool AskItemPose(int index, Vec3& position, Vec3& scale) const;

  bool isInit_ = false;
  // By a child's ID, the key handler that it had before the list wrapped it.
  std::map<int, std::string> handlers_;
  std::vector<ListColumn> MappingTable;
  std::vector<ListItem> ItemsTable;
};

}  // namespace orvanta
