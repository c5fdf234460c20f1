#pragma once
// A picture button of the main and story menus: a strip of two frames, the
// selected look and the deselected look. Selecting grows it back to full
// size, deselecting shrinks it to deselScale, both about its origin.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "flx/display/Sprite.h"
#include "flx/tween/Tween.h"

class QuorvelMenuButton : public flx::Sprite {
 public:
  /// The image at `key` cut into frames of frameWidth × frameHeight; `id`,
  /// when given, becomes the sprite's ID.
  QuorvelMenuButton(double x, double y, const std::string& key, int frameWidth, int frameHeight,
                    std::optional<int> id = std::nullopt);

  bool selected = true;
  /// The running grow or shrink, replaced by the next select or deselect.
  std::shared_ptr<flx::Tween> tween;
  /// The scale of a deselected button.
  double deselScale = 0.8;

  /// Shows the selected look and grows to full size over `time` seconds,
  /// restarting the tween even when already selected.
  void select(double time = 0.6);
  /// Shows the deselected look and shrinks to deselScale over `time`.
  void deselect(double time = 0.6);

  /// A menu's selection: selects the button whose ID is `id` (restarting
  /// its growth) and deselects each other one that is selected.
  static void selectOnly(std::span<const std::shared_ptr<QuorvelMenuButton>> buttons, int id);
  /// A menu's mouse: a press on a button calls `onClick`, the pointer
  /// entering one calls `onHover` (pixel-perfect, as the manager does).
  static void listenToMouse(std::span<const std::shared_ptr<QuorvelMenuButton>> buttons,
                            const std::function<void(QuorvelMenuButton&)>& onClick,
                            const std::function<void(QuorvelMenuButton&)>& onHover);

 private:
  void scaleTo(double scale, double time);
};
