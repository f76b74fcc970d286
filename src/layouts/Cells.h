#pragma once

#include <vector>

#include "engine/LayoutRef.h"

// Steps that several layouts take.
namespace orvanta {

// A cell for each child, in their order.
std::vector<LayoutCell> CellsOf(const LayoutRef& layout);

void SetTarget(const LayoutCell& cell, Vec3 position, Vec3 rotation = {});

// Between the cells' targets, in all three dimensions.
float GetCellDistance(const LayoutCell& a, const LayoutCell& b);

// Brings the cell to that distance from the anchor, on the side where it lies now and onto z = 0. A cell that
// lies right on the anchor goes to the right.
void KeepAtDistance(const LayoutCell& cell, const LayoutCell& anchor, float distance);

}  // namespace orvanta
