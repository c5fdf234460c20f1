/*
 * Converts between the editor's pixels and chart values: columns and lanes, pointer heights and
 * snapped heights, heights and song times.
 */
#include "charting/ChartGrid.h"

#include <array>

#include "flx/core/Math.h"
#include "rt/Num.h"

namespace {

constexpr std::array<int, 8> playerLeads = {4, 5, 6, 7, 0, 1, 2, 3};

// Rounds down to the top of the cell that holds y: with a cell of 40, y = 95 gives 80.
double snapTo(double y, double cell) { return rt::floorInt(y / cell) * cell; }

}  // namespace

int ChartGrid::laneOfColumn(bool mustHit, int column) {
  if (column < 0 || column >= COLUMNS) return -1;
  return mustHit ? playerLeads[static_cast<std::size_t>(column)] : column;
}

double ChartGrid::snapY(double mouseY, SnapKeys keys) {
  constexpr double cell = GRID_SIZE;
  // The pairs are tested before the single keys, or SHIFT alone would catch both of them.
  if (keys.control && keys.shift) return snapTo(mouseY, cell * 0.25);
  if (keys.alt && keys.shift) return snapTo(mouseY, cell * 2 / 3);
  if (keys.shift) return mouseY;
  // 53.33 pixels, so twelve positions fill a 640 pixel section where whole cells give sixteen.
  if (keys.alt) return snapTo(mouseY, cell * 4 / 3);
  if (keys.control) return snapTo(mouseY, cell * 0.5);
  return snapTo(mouseY, cell);
}

double ChartGrid::strumTimeOfY(double y, double gridTop, double gridHeight, double stepCrochet) {
  return flx::Math::remapToRange(y, gridTop, gridTop + gridHeight, 0, SECTION_ROWS * stepCrochet);
}

double ChartGrid::yOfStrumTime(double strumTime, double gridTop, double gridHeight, double stepCrochet) {
  return flx::Math::remapToRange(strumTime, 0, SECTION_ROWS * stepCrochet, gridTop, gridTop + gridHeight);
}
