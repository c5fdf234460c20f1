/*
 * Pairs a two-frame picture with a scale tween, so that a button's look, size and `selected` flag
 * change together. select and deselect both go through scaleTo; the static helpers apply them to a
 * menu's whole set of buttons.
 */
#include "QuorvelMenuButton.h"

#include "Paths.h"
#include "flx/core/G.h"
#include "flx/input/MouseEventManager.h"
#include "flx/tween/Ease.h"
#include "flx/tween/VarTween.h"

QuorvelMenuButton::QuorvelMenuButton(double x, double y, const std::string& key, int frameWidth, int frameHeight,
                                     std::optional<int> id)
    : flx::Sprite(x, y) {
  if (id) ID = *id;
  loadGraphic(Paths::image(key), true, frameWidth, frameHeight);
  // The image must hold at least two frames: 0 selected, 1 deselected.
  animation.add("selected", {0});
  animation.add("deselected", {1});
  animation.play("selected");
  antialiasing = true;
}

void QuorvelMenuButton::select(double time) {
  animation.play("selected");
  scaleTo(1, time);
  selected = true;
}

void QuorvelMenuButton::deselect(double time) {
  animation.play("deselected");
  // deselScale is read at the call, so a menu that changes it must do so before deselecting.
  scaleTo(deselScale, time);
  selected = false;
}

void QuorvelMenuButton::selectOnly(std::span<const std::shared_ptr<QuorvelMenuButton>> buttons, int id) {
  for (const auto& button : buttons) {
    if (button->ID == id) {
      // An `id` that no button has leaves them all deselected. Buttons already deselected are
      // skipped, so their shrinking is not restarted.
      button->select();
    } else if (button->selected) {
      button->deselect();
    }
  }
}

void QuorvelMenuButton::listenToMouse(std::span<const std::shared_ptr<QuorvelMenuButton>> buttons,
                                      const std::function<void(QuorvelMenuButton&)>& onClick,
                                      const std::function<void(QuorvelMenuButton&)>& onHover) {
  for (const auto& button : buttons) flx::G::mouseEvents().add<QuorvelMenuButton>(button, onClick, nullptr, onHover);
}

void QuorvelMenuButton::scaleTo(double scale, double time) {
  // The new tween starts from the scale reached so far: reselected at 0.9, a button grows from 0.9
  // to 1 without a jump.
  if (tween) tween->cancel();
  tween = flx::Tween::tween(shared_from_this(), {{"scale.x", scale}, {"scale.y", scale}}, time,
                            {.ease = flx::Ease::quintOut});
}
