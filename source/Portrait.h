#pragma once
// One speaker's picture in the dialogue box: a still frame per expression
// from the speaker's own sheet, scaled by a per-speaker factor and standing
// on its bottom edge, so every expression of a speaker stands on the same
// line whatever the height of its frame. The motions (slides at either
// screen edge, fades, mirroring, the mirrored place on the right, a black
// tint) are what the dialogue script asks of it through the box.
//
// A motion lasts until the portrait is next shown: playFrame puts it home
// and unmirrored. The tint lasts until resetColor.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flx/display/Sprite.h"
#include "flx/tween/Ease.h"
#include "flx/tween/Tween.h"

class Portrait : public flx::Sprite {
 public:
  /// Created hidden, at its home (x, y) with its starting expression. A key
  /// that is not one of `characters` shows the "bf" sheet.
  Portrait(double x, double y, const std::string& character);

  /// The speaker keys that have a sheet.
  static const std::vector<std::string> characters;

  /// Home: the left edge where the portrait stands...
  double refx = 0;
  /// ...and the y of its bottom edge.
  double refy = 0;
  /// Size factor applied to the sheet's first frame.
  double resize = 0.35;
  /// The running slide and fade (null before the first one).
  std::shared_ptr<flx::Tween> posTween;
  std::shared_ptr<flx::Tween> alphaTween;
  /// The key given to the constructor, before any replacement.
  std::string character;
  /// The sheet's first frame before scaling.
  double originalWidth = 0;
  double originalHeight = 0;

  /// Loads the speaker's sheet and expressions, "bf"'s for an unknown key.
  void defineCharacter(std::string key);
  /// Registers a still expression from a frame-name prefix.
  void addAnim(const std::string& name, std::string_view prefix);
  /// Registers a still expression from the frames prefix + index (no
  /// postfix), shown in the order of `indices`.
  void addAnim2(const std::string& name, std::string_view prefix, const std::vector<int>& indices);
  /// Scales to int(originalWidth × resize) wide, keeping proportions, and
  /// fits the hitbox to it.
  void updateSize();

  /// Shows the portrait at home with that expression (absent: "default").
  /// An expression the speaker lacks keeps the frame shown now.
  void playFrame(const std::optional<std::string>& expression = std::nullopt);
  /// Hidden, its slide and fade cancelled, alpha 1; position, tint and
  /// frame stay.
  void hide();
  void black();
  void resetColor();

  // Motions; durations in seconds.
  void effectEnterStageLeft(double duration = 1);
  void effectEnterStageRight(double duration = 1);
  void effectExitStageLeft(double duration = 1);
  void effectExitStageRight(double duration = 1);
  void effectFadeIn(double duration = 1);
  void effectFadeOut(double duration = 1);
  void effectToLeft(double duration = 1);
  void effectToRight(double duration = 1);
  void effectFlipRight();
  void effectFlipDirection();

 private:
  /// The home position reflected about the screen's vertical centre line.
  double mirroredX() const;
  /// x = `x`, standing on the home bottom line.
  void placeAt(double x);
  void slideTo(double x, double duration, flx::EaseFunction ease);
  void fadeTo(double alpha, double duration);
};
