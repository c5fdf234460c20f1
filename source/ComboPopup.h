#pragma once
// The judgement of each hit and the state of the combo, as short-lived
// sprites that jump up, fall and fade: a rating word, the combo as a row of
// digits, and a combo-break sign when a long combo is lost. The group's
// position is the origin of every pop-up position; the play state puts the
// group next to the player's character in the world, or fixed on the
// heads-up display.
#include <memory>
#include <string>
#include <vector>

#include "flx/camera/Camera.h"
#include "flx/core/Point.h"
#include "flx/display/SpriteGroup.h"
#include "gfx/ImageSource.h"

class ComboPopup : public flx::SpriteGroup {
 public:
  /// One sheet of pop-ups: its image, its frame size, whether it draws smooth.
  struct SheetInfo {
    gfx::ImageSource graphic;
    int width = 0;
    int height = 0;
    bool antialiasing = false;
  };

  /// A rating's index here is its frame in the rating sheet.
  static inline const std::vector<std::string> ratingList = {"sick", "good", "bad", "shit"};

  /// Where each kind of pop-up starts, relative to the group.
  flx::Point ratingPosition;
  flx::Point numberPosition;
  flx::Point breakPosition;
  double ratingScale = 0.7;
  double numberScale = 0.6;
  double breakScale = 0.6;
  /// Factors on every pop-up's fall and jump.
  double accelScale = 1;
  double velocityScale = 1;
  SheetInfo ratingInfo;
  /// Frames 0 to 9 show the digits 0 to 9.
  SheetInfo numberInfo;
  /// One picture, loaded whole.
  SheetInfo comboBreakInfo;

  ComboPopup(double x, double y, SheetInfo ratingInfo, SheetInfo numberInfo, SheetInfo comboBreakInfo,
             const std::vector<double>& scales = {0.7, 0.6, 0.6});

  /// The pop-ups of a play state, set up for the `comboType` and
  /// `downscroll` settings: beside the player's character at (playerX,
  /// playerY) in the world, or on `camHUD` at fixed screen positions. With
  /// `comboType` 2 the play state does not add the group, so nothing shows.
  static std::shared_ptr<ComboPopup> forPlay(double playerX, double playerY,
                                             const std::shared_ptr<flx::Camera>& camHUD);

  /// Sets the rating, number and break scales (a missing entry is 0) and
  /// moves the digit row below and the break sign above the rating by their
  /// scaled heights; with `replacePrevious` the offsets of the old scales
  /// are taken back first.
  void setScales(const std::vector<double>& scales, bool replacePrevious = true);

  /// Shows a rating of `ratingList`; any other name shows nothing.
  void ratingPopup(const std::string& rating);
  /// Shows a combo of 0 or more as a row of digits.
  void comboPopup(int combo);
  void breakPopup();

 private:
  /// Fades `popup` out after `delay` seconds, then destroys it and lets it go.
  void fadeOut(const std::shared_ptr<flx::Sprite>& popup, double delay);
};
