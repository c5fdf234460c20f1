/*
 * Drives play::CameraMotion with cameras and a followed point of its own and reads the results
 * straight from their zoom and position. Timed moves are started and then carried forward by
 * stepping the harness for a number of seconds, so a test can look at them halfway, after their
 * end or after a replacement. The choice of whom to turn to and the framing of a singer are plain
 * queries, checked from tables without any step.
 */
#include "play/CameraMotion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Character.h"
#include "flx/tween/VarTween.h"
#include "source/GameTest.h"

namespace {

using Turn = play::CameraMotion::Turn;

// The motion of two cameras and a followed point of the test's own, its
// tweens owned by a plain object, on a headless engine.
class CameraMotionTest : public GameTest {
 protected:
  CameraMotionTest() {
    // Gives each slot a tween with nothing to change and no duration, so every slot is filled
    // before the first move or zoom replaces its content.
    for (auto* tween : {&motion.moveTween, &motion.zoomTween, &motion.hudZoomTween}) {
      *tween = flx::Tween::tween(owner, {}, 0);
    }
    // The tests compare against a starting zoom of 1, so it is set here rather than left to the
    // camera's default.
    world->zoom = 1;
    hud->zoom = 1;
  }

  std::shared_ptr<flx::Basic> owner = std::make_shared<flx::Basic>();
  std::shared_ptr<flx::Camera> world = std::make_shared<flx::Camera>();
  std::shared_ptr<flx::Camera> hud = std::make_shared<flx::Camera>();
  std::shared_ptr<flx::Object> follow = std::make_shared<flx::Object>(0, 0, 1, 1);
  // Declared last because its initializer dereferences owner and uses the cameras and the point,
  // and members are initialised in declaration order.
  play::CameraMotion motion{*owner, world, hud, follow};
};

TEST_F(CameraMotionTest, EachMoveReplacesItsRunningTweenWhereItStandsWithoutCallingItBack) {
  int calledBack = 0;
  const auto count = [&](flx::Tween&) { ++calledBack; };

  motion.zoomWorld(2, 1, nullptr, count);
  motion.zoomHud(3, 1, nullptr, count);
  motion.move(100, 50, 1, nullptr, "bf", count);
  EXPECT_EQ(motion.focus, "bf");
  h.stepFor(0.5);
  const double worldHalfway = world->zoom;
  const double hudHalfway = hud->zoom;
  EXPECT_GT(worldHalfway, 1);
  EXPECT_GT(hudHalfway, 1);
  EXPECT_GT(follow->x, 0);

  // The replacements carry no callback, so anything counted from here on could only come from the
  // three replaced tweens.
  motion.zoomWorld(0.5, 1, nullptr);
  motion.zoomHud(0.5, 1, nullptr);
  motion.move(-100, -50, 1, nullptr, "dad");
  EXPECT_EQ(motion.focus, "dad");
  // No step has run since the replacement, so equality shows that the new zoom starts from the
  // halfway value and does not jump.
  EXPECT_DOUBLE_EQ(world->zoom, worldHalfway);
  EXPECT_DOUBLE_EQ(hud->zoom, hudHalfway);
  // Outlasts both the new one-second tweens and the half second the old ones had left, so an old
  // tween that survived would have called back by now.
  h.stepFor(1.1);
  EXPECT_EQ(calledBack, 0);
  EXPECT_DOUBLE_EQ(world->zoom, 0.5);
  EXPECT_DOUBLE_EQ(hud->zoom, 0.5);
  EXPECT_DOUBLE_EQ(follow->x, -100);
  EXPECT_DOUBLE_EQ(follow->y, -50);
}

TEST_F(CameraMotionTest, ABopJumpsTheCamerasOutAndSettlesThemBackTheWorldOnlyWhileItTakesPart) {
  struct Case {
    bool autoZoom;
    double worldAdd, hudAdd;
    double world, hud;  // right after the bop
  };
  // With autoZoom on, the world jumps to defaultZoom plus its addition, 1.05 + 0.01 = 1.06, while
  // the HUD jumps to 1 + 0.02 = 1.02. With it off, the world stays at 1 and the HUD still bops.
  const Case cases[] = {
      {true, 0.01, 0.02, 1.06, 1.02},
      {true, 0.018, 0.05, 1.068, 1.05},
      {false, 0.01, 0.02, 1, 1.02},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.autoZoom << " " << c.worldAdd);
    motion.defaultZoom = 1.05;
    motion.autoZoom = c.autoZoom;
    // Deliberately differs from defaultZoom: a bop that added to the current zoom would give 1.01
    // instead of the expected 1.06.
    world->zoom = 1;
    hud->zoom = 1;
    motion.bop(c.worldAdd, c.hudAdd);
    EXPECT_DOUBLE_EQ(world->zoom, c.world);
    EXPECT_DOUBLE_EQ(hud->zoom, c.hud);
    h.stepFor(0.7);
    EXPECT_DOUBLE_EQ(world->zoom, c.autoZoom ? 1.05 : 1);
    EXPECT_DOUBLE_EQ(hud->zoom, 1);
  }
}

TEST_F(CameraMotionTest, TheAllowingCallbackGivesTheWorldCameraItsBopBackWhenItsZoomEnds) {
  motion.autoZoom = false;
  motion.zoomWorld(1.2, 0.5, nullptr, motion.allowAutoZoom());
  // 0.3 s is inside the 0.5 s zoom and the next 0.3 s passes its end, so the flag must change
  // between the two checks.
  h.stepFor(0.3);
  EXPECT_FALSE(motion.autoZoom);
  h.stepFor(0.3);
  EXPECT_TRUE(motion.autoZoom);

  // Replaced before it ends, it never does.
  motion.autoZoom = false;
  motion.zoomWorld(1.2, 0.5, nullptr, motion.allowAutoZoom());
  motion.zoomWorld(1, 0.1, nullptr);
  h.stepFor(1);
  EXPECT_FALSE(motion.autoZoom);
}

TEST_F(CameraMotionTest, TheCameraTurnsToTheSectionsSingerOnlyWhenItLooksElsewhereAndMayTurnByItself) {
  struct Case {
    bool autoCam;
    const char* focus;
    bool playerSings;
    Turn turn;
  };
  // With autoCam on, "dad" counts as already looking at the opponent and "bf" as already looking
  // at the player; the empty focus and "gf" are elsewhere for both. So "dad" gives none while the
  // opponent sings but toPlayer once the player does. With autoCam off, even a focus on the wrong
  // side gives none.
  const Case cases[] = {
      {true, "", false, Turn::toOpponent}, {true, "", true, Turn::toPlayer},
      {true, "gf", false, Turn::toOpponent}, {true, "gf", true, Turn::toPlayer},
      {true, "dad", false, Turn::none},     {true, "dad", true, Turn::toPlayer},
      {true, "bf", false, Turn::toOpponent}, {true, "bf", true, Turn::none},
      {false, "", false, Turn::none},       {false, "dad", true, Turn::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.autoCam << " '" << c.focus << "' " << c.playerSings);
    motion.autoCam = c.autoCam;
    motion.focus = c.focus;
    EXPECT_EQ(motion.turnFor(c.playerSings), c.turn);
  }
}

TEST_F(CameraMotionTest, TheSingersAreFramedByStageAndCharacter) {
  struct Case {
    const char* character;
    const char* stage;
    double x, y;  // from the figure's midpoint
  };
  // The offset depends on stage and character together: on "mansionevil", "bf" is framed at -350,
  // -250 but "bf-flamebrain" at -125, -175.
  const Case players[] = {
      {"bf", "", -100, -100},
      {"bf", "mansion", -300, -200},
      {"bf", "mansionevil", -350, -250},
      {"bf-flamebrain", "mansionevil", -125, -175},
  };
  for (const Case& c : players) {
    SCOPED_TRACE(testing::Message() << c.character << " on '" << c.stage << "'");
    const std::shared_ptr<Character> player = Character::create(770, 450, c.character, true);
    // Measured on the same figure the target is computed for, so the table holds pure offsets that
    // do not depend on the size of the artwork.
    const flx::Point middle = player->getMidpoint();
    const flx::Point target = play::CameraMotion::playerTarget(*player, c.stage);
    EXPECT_DOUBLE_EQ(target.x, middle.x + c.x);
    EXPECT_DOUBLE_EQ(target.y, middle.y + c.y);
  }
  // The stage column stays empty because opponentTarget takes only the character.
  const Case opponents[] = {
      {"dad", "", 150, -100},     {"basti", "", 280, -65},    {"emmi", "", 400, 50},
      {"emmi-big", "", 450, 50},  {"emmimdm", "", 450, 30},   {"emmimdm3", "", 300, -90},
  };
  for (const Case& c : opponents) {
    SCOPED_TRACE(c.character);
    const std::shared_ptr<Character> opponent = Character::create(100, 100, c.character);
    const flx::Point middle = opponent->getMidpoint();
    const flx::Point target = play::CameraMotion::opponentTarget(*opponent);
    EXPECT_DOUBLE_EQ(target.x, middle.x + c.x);
    EXPECT_DOUBLE_EQ(target.y, middle.y + c.y);
  }
}

}  // namespace
