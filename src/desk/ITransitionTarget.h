#pragma once

#include "engine/LayerRef.h"

namespace orvanta {

enum SheetEnd { FIRST_SHEET, LAST_SHEET };

// What a paged component offers to its TransitionController. Sheets count from 1.
class ITransitionTarget {
 public:
  virtual ~ITransitionTarget() = default;

  virtual int GetSheetCount() const = 0;
  // Nothing outside the range.
  virtual LayerRef GetSheet(int index) const = 0;
  virtual int GetCurrentSheetIndex() const = 0;
  // Also lays the sheets out again.
  virtual void SetCurrentSheetIndex(int index) = 0;
  // Takes the sheet back into the target's own layers, and out of them.
  virtual void AttachSheet(const LayerRef& sheet) = 0;
  virtual void DetachSheet(const LayerRef& sheet) = 0;
  // Whether that sheet may be dragged beyond the end of the row.
  virtual bool CanBounce(SheetEnd) const { return true; }

  virtual void OnTransitionStart() = 0;
  // The sheets are back in the target, which puts them in their places.
  virtual void OnTransitionEnd() = 0;
  // The view's offset from the current sheet: a sheet's length when the next one is in place.
  virtual void OnTransitionMove(float x, float y) = 0;

  // Whether the first and the last sheet are neighbours.
  virtual bool IsCircular() const { return false; }
  // How far the finger goes to turn one sheet.
  virtual Vec2 GetSheetSize() const { return {kScreenWidth, kScreenHeight}; }
  // False for a target that moves its sheets itself, by the reported offsets.
  virtual bool LendsSheets() const { return true; }
};

}  // namespace orvanta
