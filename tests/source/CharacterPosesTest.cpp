// Every character in its usual role (the "bf" keys as the player, the others
// as opponents), each pose drawn alone through the software renderer: the
// table's offsets and the sheets' drawings together keep the feet where the
// rest pose has them. With QUORVEL_POSE_SHEETS set to a folder, each
// character's poses are also written there side by side as one PNG, with the
// rest pose's ground line and feet centre marked, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Boyfriend.h"
#include "characters/CharacterTable.h"
#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "gfx/Bitmap.h"
#include "rt/Str.h"
#include "shell/GameStatics.h"
#include "testkit/Harness.h"

namespace {

constexpr std::uint32_t kBackground = 0xFFFF00FF;
constexpr std::uint32_t kMark = 0xFF00FF00;

/// The drawn pixels of one pose on the screen.
struct Footprint {
  int left = 1 << 30;
  int top = 1 << 30;
  int right = -1;
  int bottom = -1;
  /// The mean x of the drawn pixels in the lowest rows.
  double feetX = 0;
};

Footprint footprintOf(const gfx::Bitmap& shot) {
  Footprint found;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (shot.getPixel32(x, y) == kBackground) continue;
      found.left = std::min(found.left, x);
      found.right = std::max(found.right, x);
      found.top = std::min(found.top, y);
      found.bottom = std::max(found.bottom, y);
    }
  }
  double sum = 0;
  int count = 0;
  for (int y = std::max(0, found.bottom - 10); y <= found.bottom; ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (shot.getPixel32(x, y) == kBackground) continue;
      sum += x;
      ++count;
    }
  }
  found.feetX = count ? sum / count : 0;
  return found;
}

struct Pose {
  std::string name;
  gfx::Bitmap shot;
  Footprint footprint;
};

/// The poses side by side, cropped to what any of them covers.
void writeSheet(const std::vector<Pose>& poses, const std::string& path) {
  Footprint all;
  for (const Pose& pose : poses) {
    all.left = std::min(all.left, pose.footprint.left);
    all.right = std::max(all.right, pose.footprint.right);
    all.top = std::min(all.top, pose.footprint.top);
    all.bottom = std::max(all.bottom, pose.footprint.bottom);
  }
  const int margin = 10;
  const int cellWidth = all.right - all.left + 2 * margin;
  const int cellHeight = all.bottom - all.top + 2 * margin;
  const int perRow = 6;
  const int count = static_cast<int>(poses.size());
  gfx::Bitmap sheet(cellWidth * std::min(count, perRow), cellHeight * ((count + perRow - 1) / perRow), 0xFF000000);
  const Footprint& rest = poses.front().footprint;
  for (int i = 0; i < count; ++i) {
    const int left = (i % perRow) * cellWidth;
    const int top = (i / perRow) * cellHeight;
    for (int y = 0; y < cellHeight; ++y) {
      for (int x = 0; x < cellWidth; ++x) {
        sheet.setPixel32(left + x, top + y, poses[i].shot.getPixel32(all.left - margin + x, all.top - margin + y));
      }
    }
    for (int x = 0; x < cellWidth; ++x) sheet.setPixel32(left + x, top + rest.bottom - all.top + margin, kMark);
    for (int y = 0; y < cellHeight; ++y) {
      sheet.setPixel32(left + static_cast<int>(rest.feetX) - all.left + margin, top + y, kMark);
    }
  }
  EXPECT_TRUE(sheet.savePng(path));
}

TEST(CharacterPoses, EveryPoseInItsUsualRoleKeepsItsFeetWhereTheRestPoseHasThem) {
  testkit::Harness h(nullptr, testkit::Harness::Rendering::SOFTWARE);
  initStatics(h.engine().random());
  h.step();
  const std::shared_ptr<flx::Camera> camera = flx::G::camera();
  camera->bgColor = kBackground;
  camera->zoom = 0.5;  // the tallest figure fits
  const char* sheetFolder = std::getenv("QUORVEL_POSE_SHEETS");

  for (const CharacterEntry& entry : characterTable()) {
    SCOPED_TRACE(entry.key);
    const bool player = rt::startsWith(entry.key, "bf");
    const std::shared_ptr<Character> figure =
        player ? Boyfriend::create(0, 0, entry.key) : Character::create(0, 0, entry.key);
    figure->setPosition(640 - figure->width / 2, 360 - figure->height / 2);
    figure->active = false;
    h.engine().state()->add(figure);

    std::vector<Pose> poses;
    figure->idleEnd(true);
    poses.push_back({"rest", h.renderFrame(), {}});
    for (const CharacterAnimation& row : entry.animations) {
      // An animation without an offset is one the game never plays.
      if (!row.offset) continue;
      const flx::Animation* shown = figure->animation.getByName(row.name);
      ASSERT_NE(shown, nullptr) << row.name;
      figure->playAnim(row.name, true, false, shown->numFrames() - 1);
      poses.push_back({row.name, h.renderFrame(), {}});
    }
    for (Pose& pose : poses) pose.footprint = footprintOf(pose.shot);
    const Footprint& rest = poses.front().footprint;
    ASSERT_GE(rest.bottom, 0) << "the rest pose draws nothing";
    for (const Pose& pose : poses) {
      EXPECT_NEAR(pose.footprint.bottom, rest.bottom, 1) << pose.name << ": the ground line moved";
      EXPECT_NEAR(pose.footprint.feetX, rest.feetX, 1.5) << pose.name << ": the feet moved sideways";
    }
    if (sheetFolder) writeSheet(poses, std::string(sheetFolder) + "/" + entry.key + ".png");
    h.engine().state()->remove(figure, true);
  }
}

}  // namespace
