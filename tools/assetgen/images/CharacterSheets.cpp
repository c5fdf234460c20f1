#include "images/CharacterSheets.h"

#include <algorithm>

#include "images/Cast.h"
#include "images/Poses.h"
#include "images/SparrowAtlas.h"

namespace assetgen::images {
namespace {

struct Shift {
  double x = 0, y = 0;
};

/// Where a group's body goes relative to the reference pose: the engine
/// draws a frame at (x - offset.x, y - offset.y) after scaling, so a body
/// moved by (offset - reference) / factor inside the canvas lands in place.
Shift shiftOf(const CharacterSheet& sheet, const FrameGroup& g) {
  const FrameGroup& ref = sheet.groups.front();
  if (!g.hasOffset) return {};
  return {(g.offsetX - ref.offsetX) / sheet.sizeFactor, (g.offsetY - ref.offsetY) / sheet.sizeFactor};
}

Lane mirrored(Lane l) {
  if (l == Lane::left) return Lane::right;
  if (l == Lane::right) return Lane::left;
  return l;
}

}  // namespace

void writeCharacterSheet(const CharacterSheet& sheet, const Output& out) {
  // Margins: the reference body stays clear of every shift.
  double left = 0, right = 0, top = 0, bottom = 0;
  for (const auto& g : sheet.groups) {
    const Shift s = shiftOf(sheet, g);
    left = std::max(left, -s.x);
    right = std::max(right, s.x);
    top = std::max(top, -s.y);
    bottom = std::max(bottom, s.y);
  }
  // The floor shadow reaches a little below the feet; keep it on the canvas
  // for every pose, or the lowest poses would lose it.
  const double shadowRoom = 0.04 * (sheet.canvasHeight - top - bottom);
  left += sheet.leftRoom;
  const double boxW = sheet.canvasWidth - left - right, boxH = sheet.canvasHeight - top - bottom - shadowRoom;
  const double feetX = left + boxW / 2, feetY = sheet.canvasHeight - bottom - shadowRoom;

  const bool large = sheet.canvasWidth * sheet.canvasHeight > 700000;
  SparrowAtlas atlas(sheet.key, true);
  for (const auto& g : sheet.groups) {
    const Shift s = shiftOf(sheet, g);
    // Figures are designed facing right; the boy's sheets face the
    // opponent, so they are mirrored and their left and right swap.
    const Lane lane = sheet.facesLeft ? mirrored(g.lane) : g.lane;
    const auto names = frameNames(g);
    for (int i = 0; i < int(names.size()); ++i) {
      int half = 0, index = i, count = g.frames;
      if (g.indexed) {
        const DanceDrawing d = danceDrawing(i, large);
        half = d.half;
        index = d.index;
        count = d.count;
      } else {
        count = distinctPoses(g.move, g.frames, large);
        const bool holds = g.move == Move::sing || g.move == Move::miss || g.move == Move::scared;
        index = holds ? std::min(i, count - 1) : cycles(g.move) ? i % count : i * count / g.frames;
      }
      // Dances of one variant show the same drawings whatever their prefix.
      const std::string look = g.indexed ? "dance " + g.variant : g.prefix;
      const std::string pose = look + "|" + std::to_string(half) + "|" + std::to_string(index);
      atlas.frame(names[i], pose, sheet.canvasWidth, sheet.canvasHeight, [&](Canvas& c) {
        const Pose p = poseFor(g.move, lane, index, count, g.variant, half);
        drawCast(c.cr(), sheet.cast, p, feetX + s.x, feetY + s.y, boxW, boxH, sheet.facesLeft, g.variant);
      });
    }
  }
  atlas.write(out);
}

}  // namespace assetgen::images
