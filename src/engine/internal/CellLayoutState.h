#pragma once

#include <optional>
#include <vector>

#include "engine/LayoutRef.h"
#include "engine/internal/Node.h"

namespace orvanta {

struct CellLayoutSettings {
  int rows = 1, columns = 1;
  float cellWidth = 1, cellHeight = 1;
  float speed = 10;
  bool enabled = true;
  // A scene chose it: the pressed child is selected and follows the finger.
  bool followsFinger = false;
};

struct CellLayoutState {
  struct Cell {
    CellPose target;
    std::optional<CellPose> origin;
    // Until its first pass a cell has no target of its own, and takes its child's place.
    bool placed = false;
    bool gliding = false;
  };

  Node& layer;
  NodePtr object;
  CellLayoutSettings settings;
  std::vector<Cell> cells;
  LayerRef selection, lastSelection;
  bool needsPass = true;
  bool inPass = false;
  long passes = 0;

  void ChildAdded(int index, Node& child);
  void ChildRemoved(int index);
  void SelectionChanged(Node& child);
  // One cell for each child, every one with a target.
  void MatchChildren();
  void RecordOrigins(bool again);
  void StartGliding();
};

// Gives the layer a layout whose class's script object is on `object`.
void AttachLayout(Node& layer, NodePtr object, const CellLayoutSettings& settings);
void AdvanceLayout(Node& layer, float frameTime);

}  // namespace orvanta
