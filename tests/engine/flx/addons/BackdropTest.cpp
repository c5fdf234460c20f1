/*
 * Draws a tiled backdrop through a recording renderer and checks where the tiles land after moves,
 * gaps and camera scroll. Each case replaces the state's contents, steps the harness once and
 * reduces the recorded quads to a set of corners, from which columns and rows are counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "backend/null/NullRenderer.h"
#include "flx/addons/Backdrop.h"
#include "flx/addons/GridOverlay.h"
#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "testkit/Harness.h"

namespace {

/// The top-left corners of the drawn tiles, in screen pixels.
std::set<std::pair<int, int>> tileCorners(const backend::NullRenderer& renderer) {
  std::set<std::pair<int, int>> corners;
  for (const auto& command : renderer.quadCommands()) {
    // Four vertices make one tile. Taking the minimum of them finds the top-left corner whatever
    // order they come in.
    for (std::size_t i = 0; i + 4 <= command.vertices.size(); i += 4) {
      float x = command.vertices[i].x;
      float y = command.vertices[i].y;
      for (std::size_t k = 1; k < 4; ++k) {
        x = std::min(x, command.vertices[i + k].x);
        y = std::min(y, command.vertices[i + k].y);
      }
      corners.emplace(static_cast<int>(x), static_cast<int>(y));
    }
  }
  return corners;
}

TEST(BackdropTest, TilesCoverTheCameraWhereverTheBackdropHasMoved) {
  testkit::Harness harness(nullptr, testkit::Harness::Rendering::RECORD);
  harness.step();
  struct Case {
    const char* what;
    bool repeatY;
    // The gap is added to the tile's width: 150 + 50 puts a column every 200 pixels, so the
    // seventh starts at 1200, still inside 1280.
    int spaceX;
    double x;
    double scrollX;  // of the camera, at scroll factor 0.5
    // From 0, nine tiles reach 1350 and cover the width. From -120 nine reach just 1230, so a
    // tenth is needed.
    std::size_t columns;
    std::size_t rows;
    std::pair<int, int> firstCorner;
  };
  // A 150 × 150 tile on the 1280 × 720 camera.
  const std::vector<Case> cases = {
      {"at rest", true, 0, 0, 0, 9, 5, {0, 0}},
      {"drifted left", true, 0, -1000, 0, 10, 5, {-100, 0}},  // -1000 + 6 × 150
      {"drifted right", true, 0, 30, 0, 10, 5, {-120, 0}},
      {"spaced, one row", false, 50, 0, 0, 7, 1, {0, 0}},
      {"scrolled at half speed", true, 0, 0, 200, 10, 5, {-100, 0}},
  };
  for (const Case& c : cases) {
    auto backdrop = std::make_shared<flx::Backdrop>(
        flx::GridOverlay::createGrid(75, 75, 150, 150), 0.5, 0.5, true, c.repeatY, c.spaceX, 0);
    backdrop->x = c.x;
    auto& state = *harness.engine().state();
    state.clear();
    state.add(backdrop);
    flx::G::camera()->scroll.set(c.scrollX, 0);
    // Forgets earlier frames, so that the corners come from the step that follows.
    harness.recorder()->clear();
    harness.step();

    const auto corners = tileCorners(*harness.recorder());
    std::set<int> xs;
    std::set<int> ys;
    for (const auto& corner : corners) {
      xs.insert(corner.first);
      ys.insert(corner.second);
    }
    EXPECT_EQ(xs.size(), c.columns) << c.what;
    EXPECT_EQ(ys.size(), c.rows) << c.what;
    // Holds when every column has a tile in every row, which the two counts alone would not show.
    EXPECT_EQ(corners.size(), c.columns * c.rows) << c.what;
    ASSERT_FALSE(corners.empty()) << c.what;
    // Pairs sort by x and then y, so the first is the top of the leftmost column.
    EXPECT_EQ(*corners.begin(), c.firstCorner) << c.what;
    EXPECT_EQ(backdrop->x, c.x) << "drawing leaves the position alone";
  }
}

}  // namespace
