#include "Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameTest.h"
#include "PlayState.h"
#include "TempAssets.h"

namespace {

using StageTest = GameTest;

std::string imageOf(const flx::Sprite& piece) {
  return piece.graphic() ? piece.graphic()->key() : "";
}

TEST_F(StageTest, EachSongListHasItsStageZoomAndPiecesInDrawingOrder) {
  struct Case {
    const char* song;
    const char* stage;
    double zoom;
    std::vector<std::string> images;  // the pieces' graphics, in drawing order
    flx::Point background;            // where the background stands
    double backgroundWidth;
  };
  const Case cases[] = {
      {"Popped", "mansion", 0.7, {"assets/images/soda/FIZZ_BG.png"}, {-200, -20}, 1400 * 1.7},
      {"fe", "mansion", 0.7, {"assets/images/soda/FIZZ_BG.png"}, {-200, -20}, 1400 * 1.7},
      {"FLAMEBRAIN", "store", 0.95, {"assets/images/store/store_bg.png"}, {-210, -210}, 2600 * 0.8},
      {"Vub", "arcade", 0.8,
       {"assets/images/soda/arcade/bg.png", "assets/images/soda/arcade/machine.png", "gradient 2400x1600"}, {-560, -450}, 2400},
      {"Intoxication", "mansionevil", 0.7,
       {"assets/images/Emmi_MDM_Assets.png", "assets/images/soda/EVIL_BG.png"}, {-200, -20}, 1400 * 1.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.song);
    PlayState::curStage = "before";
    const Stage stage(c.song);
    EXPECT_EQ(PlayState::curStage, c.stage);
    EXPECT_EQ(stage.defaultCamZoom, c.zoom);
    ASSERT_EQ(stage.pieces.size(), c.images.size());
    for (std::size_t i = 0; i < c.images.size(); ++i) {
      EXPECT_EQ(imageOf(*stage.pieces[i]), c.images[i]) << "piece " << i;
      EXPECT_TRUE(stage.pieces[i]->antialiasing);
      EXPECT_EQ(stage.pieces[i]->scrollFactor, flx::Point(1, 1));
    }
    const auto& background = stage.cutsceneSprite ? *stage.pieces[1] : *stage.pieces[0];
    EXPECT_EQ(flx::Point(background.x, background.y), c.background);
    EXPECT_EQ(background.width, std::trunc(c.backgroundWidth)) << "the hitbox follows the size";
    EXPECT_EQ(stage.topLayer != nullptr, std::string(c.stage) == "arcade");
    EXPECT_EQ(stage.cutsceneSprite != nullptr, std::string(c.stage) == "mansionevil");
  }
}

TEST_F(StageTest, ASongInNoListBuildsNothingAndKeepsTheStageBefore) {
  const Stage first("Tutorial");
  EXPECT_EQ(PlayState::curStage, "") << "the first play state of a run has no stage";
  EXPECT_TRUE(first.pieces.empty());
  EXPECT_FALSE(first.defaultCamZoom);

  const Stage store("flamebrain");
  const Stage after("tutorial");
  EXPECT_EQ(PlayState::curStage, "store");
  EXPECT_TRUE(after.pieces.empty());
  EXPECT_FALSE(after.topLayer);
  EXPECT_FALSE(after.defaultCamZoom) << "the play state keeps its own zoom";
}

TEST_F(StageTest, TheArcadeMachineStandsOnTheBackgroundsFloorUnderAShadeAndAPinkLight) {
  const Stage stage("vub");
  const auto& background = *stage.pieces[0];
  const auto& machine = *stage.pieces[1];
  EXPECT_EQ(machine.x, background.x);
  EXPECT_EQ(machine.y + machine.height, background.y + background.height);
  ASSERT_TRUE(machine.animation.curAnim());
  EXPECT_EQ(machine.animation.name(), "idle");
  EXPECT_TRUE(machine.animation.curAnim()->looped);
  EXPECT_EQ(machine.animation.curAnim()->numFrames(), machine.numFrames()) << "every frame of the sheet";
  EXPECT_EQ(machine.animation.curAnim()->frameRate(), 24);

  const auto& shade = *stage.pieces[2];
  EXPECT_EQ(flx::Point(shade.x, shade.y), flx::Point(background.x, background.y));
  EXPECT_EQ(shade.width, background.width);
  EXPECT_EQ(shade.height, background.height);
  ASSERT_TRUE(shade.pixels());
  EXPECT_EQ(shade.pixels()->getPixel32(0, 0), 0x5A000000u) << "dark at the top";
  EXPECT_EQ(shade.pixels()->getPixel32(0, shade.pixels()->height() - 1) >> 24, 0u) << "clear at the bottom";

  const auto& light = *stage.topLayer;
  EXPECT_EQ(flx::Point(light.x, light.y), flx::Point(background.x, background.y));
  EXPECT_EQ(light.width, background.width);
  EXPECT_EQ(light.blend, flx::BlendMode::ADD);
  EXPECT_EQ(light.pixels()->getPixel32(5, 5), 0x16FF7FDCu);
}

TEST_F(StageTest, TheThrowSpriteIsTransparentAndDrawnBehindTheEvilMansion) {
  const Stage stage("vervain");
  ASSERT_EQ(stage.pieces.front(), stage.cutsceneSprite);
  EXPECT_EQ(stage.cutsceneSprite->alpha(), 0);
  const flx::Animation* toss = stage.cutsceneSprite->animation.getByName("throw");
  ASSERT_TRUE(toss);
  EXPECT_FALSE(toss->looped);
  EXPECT_EQ(toss->frameRate(), 24);
  EXPECT_FALSE(stage.cutsceneSprite->animation.curAnim()) << "it waits for the throw";
}

TEST_F(StageTest, CharacterCorrectionsFollowTheStageNameExactly) {
  struct Case {
    const char* stage;
    flx::Point boyfriend, dad, gf, camera;
    bool gfVisible;
  };
  const flx::Point start{0, 0};
  const Case cases[] = {
      {"arcade", {0, 0}, {0, 200}, {0, 0}, {0, 0}, false},
      {"mansion", {250, 200}, {0, 0}, {100, 200}, {0, 0}, true},
      {"mansionevil", {250, 200}, {0, 0}, {220, 200}, {0, 0}, true},
      {"store", {230, 70}, {-120, 20}, {0, 40}, {0, -50}, true},
      {"Store", {0, 0}, {0, 0}, {0, 0}, {0, 0}, true},
      {"", {0, 0}, {0, 0}, {0, 0}, {0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    PlayState::curStage = c.stage;
    flx::Object boyfriend, dad, gf;
    flx::Point camera = start;
    Stage::placeCharacters(boyfriend, dad, gf, camera);
    EXPECT_EQ(flx::Point(boyfriend.x, boyfriend.y), c.boyfriend);
    EXPECT_EQ(flx::Point(dad.x, dad.y), c.dad);
    EXPECT_EQ(flx::Point(gf.x, gf.y), c.gf);
    EXPECT_EQ(camera, c.camera);
    EXPECT_EQ(gf.visible, c.gfVisible);
    EXPECT_TRUE(dad.visible);
  }
}

TEST_F(StageTest, MissingStageImagesTraceAndTheStageIsStillBuilt) {
  TempAssets assets({});
  for (const char* song : {"popped", "flamebrain", "vub", "canned"}) {
    SCOPED_TRACE(song);
    const Stage stage(song);
    EXPECT_FALSE(stage.pieces.empty());
    EXPECT_TRUE(stage.defaultCamZoom);
  }
  EXPECT_TRUE(h.hasTrace("assets/images/soda/arcade/bg.png"));
  EXPECT_TRUE(h.hasTrace("soda/arcade/machine"));
  EXPECT_TRUE(h.hasTrace("assets/images/soda/EVIL_BG.png"));
}

}  // namespace
