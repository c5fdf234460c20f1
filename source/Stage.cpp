/*
 * Picks a stage by song name, builds its sprites and shifts the characters to suit it. The
 * constructor records the choice in PlayState::curStage and fills pieces through addBackground and
 * the two build methods. placeCharacters is static and sees only curStage, so it must run after
 * the constructor has had its chance to set it.
 */
#include "Stage.h"

#include <algorithm>
#include <cmath>

#include "Paths.h"
#include "PlayState.h"
#include "flx/display/Gradient.h"
#include "rt/Str.h"

namespace {

bool holds(const std::vector<std::string>& songs, const std::string& song) {
  return std::find(songs.begin(), songs.end(), song) != songs.end();
}

// The scaled width is cut to whole pixels: 1001 * 0.8 = 800.8 becomes 800. updateHitbox must
// follow so that width and height report the scaled size, which buildArcade lays its other pieces
// out by.
void sizeBy(flx::Sprite& piece, double factor) {
  piece.setGraphicSize(std::trunc(piece.width * factor));
  piece.updateHitbox();
}

}  // namespace

// The lists are tried in this order and the first match wins, so a song held by two of them gets
// the earlier stage.
Stage::Stage(const std::string& song) {
  const std::string name = rt::toLowerCase(song);
  if (holds(PlayState::mansionSongs, name)) {
    PlayState::curStage = "mansion";
    defaultCamZoom = 0.7;
    addBackground(-200, -20, "soda/FIZZ_BG", 1.7);
  } else if (holds(PlayState::storeSongs, name)) {
    PlayState::curStage = "store";
    defaultCamZoom = 0.95;
    addBackground(-210, -210, "store/store_bg", 0.8);
  } else if (holds(PlayState::vubmurderpact, name)) {
    PlayState::curStage = "arcade";
    defaultCamZoom = 0.8;
    buildArcade();
  } else if (holds(PlayState::mansionevilSongs, name)) {
    PlayState::curStage = "mansionevil";
    defaultCamZoom = 0.7;
    buildMansionEvil();
  }
}

std::shared_ptr<flx::Sprite> Stage::addBackground(double x, double y, const char* key, double factor) {
  auto background = std::make_shared<flx::Sprite>(x, y, Paths::image(key));
  sizeBy(*background, factor);
  background->antialiasing = true;
  pieces.push_back(background);
  return background;
}

void Stage::buildArcade() {
  const auto background = addBackground(-560, -450, "soda/arcade/bg", 1);
  const int width = static_cast<int>(background->width);
  const int height = static_cast<int>(background->height);

  auto machine = std::make_shared<flx::Sprite>();
  machine->setFrames(Paths::getSparrowAtlas("soda/arcade/machine"));
  sizeBy(*machine, 1);
  // Stands the machine on the background's bottom edge: with the background at y -450 and 900 px
  // high, a 400 px machine goes to -450 + 900 - 400 = 50.
  machine->setPosition(background->x, background->y + background->height - machine->height);
  machine->animation.addByPrefix("idle", "", 24, true);
  machine->animation.play("idle");
  machine->antialiasing = true;
  pieces.push_back(machine);

  // The colours carry alpha in their top byte: the shade fades from 0x5A, 90 of 255, to fully
  // clear.
  auto shade = flx::Gradient::createGradientSprite(width, height, {0x5A000000, 0x00000000});
  shade->setPosition(background->x, background->y);
  shade->antialiasing = true;
  pieces.push_back(shade);

  // Kept out of pieces, because those are added before the characters and this tint has to lie
  // over them.
  topLayer = std::make_shared<flx::Sprite>(background->x, background->y);
  topLayer->makeGraphic(width, height, 0x16FF7FDC);
  topLayer->blend = flx::BlendMode::ADD;
  topLayer->antialiasing = true;
}

void Stage::buildMansionEvil() {
  cutsceneSprite = std::make_shared<flx::Sprite>();
  cutsceneSprite->setFrames(Paths::getSparrowAtlas("Emmi_MDM_Assets"));
  // Registered as a single run without looping; nothing here plays it.
  cutsceneSprite->animation.addByPrefix("throw", "Emmi Can Throw", 24, false);
  cutsceneSprite->setAlpha(0);
  cutsceneSprite->antialiasing = true;
  pieces.push_back(cutsceneSprite);
  addBackground(-200, -20, "soda/EVIL_BG", 1.7);
}

// The shifts are relative to where the characters already stand, so a second call would move them
// twice.
void Stage::placeCharacters(flx::Object& boyfriend, flx::Object& dad, flx::Object& gf,
                            flx::Point& cameraStart) {
  const std::string& stage = PlayState::curStage;
  if (stage == "arcade") {
    dad.y += 200;
    gf.visible = false;
  } else if (stage == "mansion") {
    boyfriend.x += 250;
    boyfriend.y += 200;
    gf.x += 100;
    gf.y += 200;
  } else if (stage == "mansionevil") {
    boyfriend.x += 250;
    boyfriend.y += 200;
    gf.x += 220;
    gf.y += 200;
  } else if (stage == "store") {
    boyfriend.x += 230;
    boyfriend.y += 70;
    dad.x -= 120;
    dad.y += 20;
    gf.y += 40;
    cameraStart.y -= 50;
  }
}
