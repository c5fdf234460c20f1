#pragma once
// The offset editor of the developer tools: one character in the middle of
// a checkered grid, a black shadow of the same character behind it, and the
// list of its animations with their drawing offsets. W and S pick an
// animation, SPACE replays it, the arrows (and A, D) nudge its offset by 1
// (10 with SHIFT), I J K L move the camera, E and Q zoom, CTRL+C copies the
// offset table as lines of the character table's addOffset calls, ESCAPE
// leaves for a new play state. The edits live only in this screen.
#include <memory>
#include <string>
#include <vector>

#include "Character.h"
#include "flx/camera/Camera.h"
#include "flx/core/State.h"
#include "flx/display/Group.h"
#include "flx/display/Object.h"
#include "flx/text/Text.h"

class AnimationDebug : public flx::State {
 public:
  /// The zoom never goes below this: at 0 the world vanishes.
  static constexpr double MIN_ZOOM = 0.05;
  static constexpr double ZOOM_STEP = 0.0025;
  static constexpr double CAMERA_SPEED = 150;

  explicit AnimationDebug(std::string daAnim = "creepy");

  std::string daAnim;
  std::shared_ptr<Character> dad;
  std::shared_ptr<Character> dadBG;
  /// The animations that have offsets, in the order of the offset table.
  std::vector<std::string> animList;
  int curAnim = 0;
  std::shared_ptr<flx::Text> textAnim;
  std::shared_ptr<flx::Group<flx::Text>> dumbTexts;
  std::shared_ptr<flx::Object> camFollow;
  std::shared_ptr<flx::Camera> camGame;
  std::shared_ptr<flx::Camera> camHUD;
  std::vector<std::string> flippedChars{"marco"};

  std::string_view stateName() const override { return "AnimationDebug"; }
  void create() override;
  void update(double elapsed) override;

  /// One text per animation of `dad` with its offset; with `fillList` the
  /// names are also appended to animList.
  void genBoyOffsets(bool fillList = true);
  /// Empties dumbTexts.
  void updateTexts();
  /// Puts one addOffset line per animation of animList on the clipboard.
  void copyOffsetToClipboard();

 private:
  std::shared_ptr<Character> makeCharacter() const;
  void zoomCamera();
  void moveCamera();
  /// W, S and SPACE: pick and replay an animation.
  void pickAnimation();
  /// The arrows (and A, D): nudge the picked animation's offset.
  void nudgeOffset();
  void rebuildTexts();
};
