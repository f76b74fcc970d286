/*
 * Two layouts that work out no slots. One answers the recalculation message by having the parent
 * layer lay out its children, and the other aims each cell at the place where its child already
 * is.
 */
#include "layouts/PlainLayouts.h"

#include "layouts/Cells.h"

namespace orvanta {

ClassRecord GridLayout::Record() {
  // Held in a variable because the entries below go in at the front, before those that the
  // description has already added.
  ClassRecord record = DescribeLayout<GridLayout>("GridLayout").On(ON_RECALC_LAYOUT, &GridLayout::Arrange);
  // Ahead of the shell's operations: the media player's entries, each naming an empty function.
  record.methods.insert(record.methods.begin(),
                        {
                            {"ADD_CUE_POINT", "GridLayout_AddCuePoint"},
                            {"DISPLAY_FULL", "GridLayout_DisplayFull"},
                            {"DISPLAY_NORMAL", "GridLayout_DisplayNormal"},
                            {"GET_CUE_POINT", "GridLayout_GetCuePoint"},
                            {"PLAY", "GridLayout_Play"},
                            {"PAUSE", "GridLayout_Pause"},
                            {"REMOVE_ALL_CUE_POINTS", "GridLayout_RemoveAllCuePoints"},
                            {"REMOVE_CUE_POINT", "GridLayout_RemoveCuePoint"},
                            {"SET_MEDIA", "GridLayout_SetMedia"},
                            {"STOP", "GridLayout_Stop"},
                        });
  return record;
}

ClassRecord SimpleLayout::Record() { return DescribeLayout<SimpleLayout>("SimpleLayout"); }

void SimpleLayout::RecalcCellLayout(const LayoutCell& cell, const LayerRef& layer, int, const LayoutPass&) {
  // The rotation is left at its default of zero, which is what straightens a tilted child.
  SetTarget(cell, layer.GetPosition());
}

}  // namespace orvanta
