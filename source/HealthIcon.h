#pragma once
// A character's portrait: one of the 150 × 150 cells of the icon grid, three
// per character (neutral, losing, winning). Shown at the health bar, beside
// the free-play rows and in the chart editor. It sizes itself from
// `iconScale` every frame, which the beat bop sets and tweens back; an icon
// that tracks a sprite stands to its right and grins while its row is the
// selected one of the free-play menu.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flx/display/Sprite.h"
#include "flx/tween/Ease.h"
#include "flx/tween/Tween.h"

class HealthIcon : public flx::Sprite {
 public:
  /// The cell shown when the icon's character is neutral, losing, winning.
  enum Frame { NEUTRAL = 0, LOSING = 1, WINNING = 2 };

  /// Keys drawn with sharp pixels.
  static inline const std::vector<std::string> pixelIcons = {"bf-pixel", "mentor", "mentor-angry",
                                                             "wraith"};

  /// A key without cells (the default "face", "dad"...) shows cell 0 and has
  /// no current animation. The player's icon is mirrored.
  explicit HealthIcon(const std::string& key = "face", bool isPlayer = false, int id = -1);

  /// Followed when set: the icon stands 10 px right of it and 30 px up.
  std::shared_ptr<flx::Sprite> sprTracker;
  /// The icon's row in a list, compared with the free-play selection.
  int id = -1;
  double defualtIconScale = 1;
  /// The size, as a factor of `iconSize`, applied every frame.
  double iconScale = 1;
  /// The unscaled width: one cell.
  double iconSize = 0;
  /// The running scale tween, if any.
  std::shared_ptr<flx::Tween> tween;

  void update(double elapsed) override;

  /// Cancels the running scale tween and eases `iconScale` back to the
  /// resting scale.
  void tweenToDefaultScale(double duration, flx::EaseFunction ease);

  /// Shows a frame of the icon's animation (NEUTRAL, LOSING, WINNING); an
  /// icon without an animation keeps showing cell 0.
  void setFrame(int frame);

  flx::TweenField tweenField(std::string_view name) override;
};
