#pragma once

#include <string>

#include "folders/IconListView.h"

namespace orvanta {

// One folder of the folder desk: a title bar that opens into an area of icons. It looks after what is inside
// its layer; the desk says where that stands.
class DeskFolder {
 public:
  // Takes a copy of the scene's folder template, and loads the folder's icons into it.
  DeskFolder(const LayerRef& layer, std::string entryID, int storedIndex);
  DeskFolder(const DeskFolder&) = delete;

  // Of its entry in the store, and of the container of its icons.
  const std::string id;
  // Its stored place in the stack, from 1 at the bottom.
  int index;

  const LayerRef folderLayer, titlebarLayer, itemAreaContainer, itemAreaLayer, captionBigLayer, editIconLayer;
  const Ref<IconListView> itemListView;

  const std::string& GetTitle() const { return title_; }
  void SetTitle(std::string title);
  void SetHighlighted(bool highlighted) const;
  // Highlighted, and with its edit icon.
  void SetSelected(bool selected) const;
  void SetItemAreaHeight(float height) const;

  // While it opens or closes, this is still the state that it came from.
  bool IsExpanded() const { return expanded_; }
  void StartOpening() { StartMotion(Motion::kExpanding); }
  void StartClosing() { StartMotion(Motion::kCollapsing); }
  // One frame of opening or closing.
  void Step();
  // Gives up opening or closing, and takes the height of its state at once.
  void Rest();

 private:
  enum class Motion { kNone, kExpanding, kCollapsing };

  void StartMotion(Motion motion);
  float HeightWhen(bool expanded) const;
  void ArrangeFolder() const;
  void ArrangeItemArea() const;

  std::string title_;
  bool expanded_ = false;
  Motion motion_ = Motion::kNone;
};

}  // namespace orvanta
