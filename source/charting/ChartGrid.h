#pragma once
// The chart editor's grid: eight columns of GRID_SIZE pixels, one row per
// step, sixteen rows to a drawn section. The left half always shows the
// opponent and the right half the player, whichever side leads the section:
// a section that the player leads keeps its lanes 0-3 in the right half.
//
//   const int lane = ChartGrid::laneOfColumn(mustHit, column);  // to store a click
//   const int column = ChartGrid::laneOfColumn(mustHit, lane);  // to draw an entry
//
// The table is its own inverse, so one function turns columns into lanes
// and lanes into columns.

class ChartGrid {
 public:
  ChartGrid() = delete;

  static constexpr int GRID_SIZE = 40;
  /// The rows of a drawn section, whatever its own length.
  static constexpr int SECTION_ROWS = 16;
  static constexpr int COLUMNS = 8;

  /// The lane shown in `column` (and the column of `lane`); -1 outside 0-7.
  static int laneOfColumn(bool mustHit, int column);

  /// What the held keys snap the cursor to.
  struct SnapKeys {
    bool control = false;
    bool shift = false;
    bool alt = false;
  };
  /// The cursor's top for the pointer at `mouseY`: whole cells, halves
  /// (CONTROL), quarters (CONTROL + SHIFT), triplets (ALT), half triplets
  /// (ALT + SHIFT), or the pointer itself (SHIFT).
  static double snapY(double mouseY, SnapKeys keys);

  /// Song time (ms, from the section's start) of a y on a section grid
  /// whose top is `gridTop` and height `gridHeight`, and back; linear and
  /// unclamped, sixteen steps to the grid.
  static double strumTimeOfY(double y, double gridTop, double gridHeight, double stepCrochet);
  static double yOfStrumTime(double strumTime, double gridTop, double gridHeight, double stepCrochet);
};
