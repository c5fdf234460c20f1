/*
 * Checks how flx::SpriteGroup passes its own position, alpha and display settings on to its
 * members, and how flx::Gradient fills its rows. Position and alpha combine with what a member
 * has, by difference and by ratio, while the other settings replace the member's value, and only
 * once the group's value has changed. Settings on the group are plain fields, so a change reaches
 * the members at the next update() or handDown(); setAlpha() acts at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "flx/camera/Camera.h"
#include "flx/display/Gradient.h"
#include "flx/display/SpriteGroup.h"
#include "testkit/Harness.h"

namespace {

using flx::Point;
using flx::Sprite;
using flx::SpriteGroup;

std::shared_ptr<Sprite> box(double x, double y, double w, double h) {
  auto sprite = std::make_shared<Sprite>(x, y);
  sprite->makeGraphic(static_cast<int>(w), static_cast<int>(h));
  return sprite;
}

class SpriteGroupTest : public ::testing::Test {
 protected:
  // Declared before the group, so the engine is built first and outlives the group when the
  // fixture is torn down.
  testkit::Harness harness;
  SpriteGroup group{100, 50};
};

TEST_F(SpriteGroupTest, AddPlacesTheMemberInTheGroupsFrame) {
  auto hud = std::make_shared<flx::Camera>();
  // These are set before add, which has to bring the new member in line with settings the group
  // already has. The position becomes 100 + 10 and 50 + 20, and the alpha 0.8 * 0.5 = 0.4.
  group.scrollFactor.set(0, 0);
  group.cameras = {hud};
  group.setAlpha(0.5);
  auto member = box(10, 20, 30, 40);
  member->setAlpha(0.8);
  group.add(member);
  EXPECT_EQ(member->x, 110);
  EXPECT_EQ(member->y, 70);
  EXPECT_DOUBLE_EQ(member->alpha(), 0.4);
  EXPECT_EQ(member->scrollFactor, Point(0, 0));
  EXPECT_EQ(member->cameras, flx::CameraList{hud});
  group.add(member);  // already a member: nothing moves twice
  EXPECT_EQ(member->x, 110);
}

TEST_F(SpriteGroupTest, PositionChangesMoveMembersByTheDifference) {
  auto a = group.add(box(0, 0, 10, 10));
  auto b = group.add(box(30, 5, 10, 10));
  group.x = 150;  // a plain assignment, as game code and tweens make
  group.y -= 10;
  // No time passes, so this only hands on the differences of +50 and -10: a goes from 100 to 150,
  // b from (130, 55) to (180, 45).
  group.update(0);
  EXPECT_EQ(a->x, 150);
  EXPECT_EQ(b->x, 180);
  EXPECT_EQ(b->y, 45);
  group.velocity.x = 10;  // the group's own motion carries the members
  group.update(0.5);
  EXPECT_EQ(a->x, 155);
  // a covers x 155 to 165 and b 185 to 195, which gives 40; in y they cover 40 to 50 and 45 to 55,
  // which gives 15.
  EXPECT_EQ(group.width, 40) << "the members' bounds";
  EXPECT_EQ(group.height, 15);
}

TEST_F(SpriteGroupTest, AlphaScalesMembersAndRestartsFromZero) {
  auto member = group.add(box(0, 0, 4, 4));
  member->setAlpha(0.8);
  const struct {
    double groupAlpha, memberAlpha;
  } steps[] = {{0.5, 0.4}, {1, 0.8}, {0, 0}, {0.6, 0.6}, {2, 1}};
  for (const auto& step : steps) {
    group.setAlpha(step.groupAlpha);
    EXPECT_DOUBLE_EQ(member->alpha(), step.memberAlpha) << step.groupAlpha;
  }
}

TEST_F(SpriteGroupTest, DisplaySettingsAreCopiedOnlyWhenTheGroupChangesThem) {
  auto member = group.add(box(0, 0, 4, 4));
  member->scale.set(3, 3);
  member->angle = 45;
  group.update(0);
  EXPECT_EQ(member->scale, Point(3, 3)) << "unchanged group settings leave the member's own";
  EXPECT_EQ(member->angle, 45);

  auto hud = std::make_shared<flx::Camera>();
  // These replace the member's own values instead of combining with them: its scale of 3 becomes
  // 2, not 6, and its angle of 45 becomes 90, not 135.
  group.scale.set(2, 2);
  group.offset.set(1, 2);
  group.origin.set(3, 4);
  group.scrollFactor.set(0.5, 0.5);
  group.visible = false;
  group.active = false;
  group.cameras = {hud};
  group.color = 0xFF123456;
  group.flipX = true;
  group.angle = 90;
  group.handDown();
  EXPECT_EQ(member->scale, Point(2, 2));
  EXPECT_EQ(member->offset, Point(1, 2));
  EXPECT_EQ(member->origin, Point(3, 4));
  EXPECT_EQ(member->scrollFactor, Point(0.5, 0.5));
  EXPECT_FALSE(member->visible);
  EXPECT_FALSE(member->active);
  EXPECT_EQ(member->cameras, flx::CameraList{hud});
  EXPECT_EQ(member->color, 0xFF123456u);
  EXPECT_TRUE(member->flipX);
  EXPECT_EQ(member->angle, 90);
}

TEST_F(SpriteGroupTest, KillReviveAndDestroyCascade) {
  auto member = group.add(box(0, 0, 4, 4));
  group.kill();
  EXPECT_FALSE(member->exists);
  group.revive();
  EXPECT_TRUE(member->exists);
  group.destroy();
  EXPECT_TRUE(member->destroyed());
  EXPECT_EQ(group.length(), 0);
}

TEST(Gradient, RowsBlendTopToBottomWithStraightAlpha) {
  // In the first case alpha falls from 90 to 0 in four equal steps, 90, 67.5, 45, 22.5, 0, with
  // halves rounded up to 68 and 23. A chunk of 2 gives two rows one colour, and without
  // interpolation each colour fills an equal band.
  const struct {
    std::vector<flx::Color> colors;
    int height, chunk;
    bool interpolate;
    std::vector<std::uint32_t> rows;
  } cases[] = {
      {{0x5A000000, 0x00000000}, 5, 1, true,
       {0x5A000000, 0x44000000, 0x2D000000, 0x17000000, 0x00000000}},
      {{0xFFFF0000, 0xFF00FF00, 0xFF0000FF}, 5, 1, true,
       {0xFFFF0000, 0xFF808000, 0xFF00FF00, 0xFF008080, 0xFF0000FF}},
      {{0xFF000000, 0xFFFFFFFF}, 4, 2, true, {0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF}},
      {{0xFF000000, 0xFFFFFFFF}, 4, 1, false, {0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF}},
  };
  for (const auto& c : cases) {
    const gfx::Bitmap bitmap = flx::Gradient::createGradientBitmap(3, c.height, c.colors, c.chunk,
                                                                   90, c.interpolate);
    for (int row = 0; row < c.height; ++row) {
      EXPECT_EQ(bitmap.getPixel32(0, row), c.rows[static_cast<std::size_t>(row)]) << row;
      EXPECT_EQ(bitmap.getPixel32(2, row), c.rows[static_cast<std::size_t>(row)]) << row;
    }
  }
  // Needed only for the sprite; the bitmaps above are made without an engine.
  testkit::Harness harness;
  const auto sprite = flx::Gradient::createGradientSprite(8, 6, {0xFF000000, 0xFFFFFFFF});
  EXPECT_EQ(sprite->width, 8);
  EXPECT_TRUE(sprite->graphic()->unique);
}

}  // namespace
