#pragma once

#include "engine/LayerRef.h"

namespace orvanta {

// What the quick menu asks of an item's parent that is no desk. The parent offers it through its class, or
// as an attachment.
class IItemContainer {
 public:
  virtual ~IItemContainer() = default;
  // Removes the item's layer and its stored entry, but never what the entry shows.
  virtual void DeleteItem(const LayerRef& item) = 0;
};

// Null when the item's parent is none.
inline IItemContainer* FindItemContainer(const LayerRef& item) {
  const LayerRef parent = item.GetParent();
  IItemContainer* attached = parent.Find<IItemContainer>();
  return attached ? attached : parent.As<IItemContainer>();
}

}  // namespace orvanta
