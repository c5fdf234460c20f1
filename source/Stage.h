#pragma once
// The scenery behind a song's characters, with the world camera's resting
// zoom and the stage's corrections to where the characters stand. The song
// name picks the stage from the play state's stage song lists; a song in
// none of them builds nothing and keeps the stage of the previous play
// state (empty in the first one of a run), whose corrections still apply.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flx/core/Point.h"
#include "flx/display/Object.h"
#include "flx/display/Sprite.h"

class Stage {
 public:
  /// Sets `PlayState::curStage` when one of the stage song lists holds the
  /// lower-cased `song`, and builds that stage's pieces.
  explicit Stage(const std::string& song);

  /// Added to the play state before the characters, in this (drawing) order.
  std::vector<std::shared_ptr<flx::Sprite>> pieces;
  /// Added after the player's character, over all three; null when none.
  std::shared_ptr<flx::Sprite> topLayer;
  /// The opponent's throw on "mansionevil", one of the pieces, transparent
  /// and behind the background; null on other stages.
  std::shared_ptr<flx::Sprite> cutsceneSprite;
  /// The world camera's resting zoom; none when no stage was built.
  std::optional<double> defaultCamZoom;

  /// Moves the three characters and the camera start point for the stage
  /// `PlayState::curStage` names; on "arcade" the dancer is hidden.
  static void placeCharacters(flx::Object& boyfriend, flx::Object& dad, flx::Object& gf,
                              flx::Point& cameraStart);

 private:
  void buildArcade();
  void buildMansionEvil();
  /// A background of `key` at (x, y), its width × `factor`.
  std::shared_ptr<flx::Sprite> addBackground(double x, double y, const char* key, double factor);
};
