#pragma once
// The base of the widget kit (flx::ui): a sprite group with a name, drawn
// from bordered solid boxes and small labels, and the rule for clicks.
//
// A click belongs to one widget: in each step the first widget that takes a
// left press under the pointer (ClickClaim) has it, and widgets drawn on top
// (an open drop-down list) are asked first by their group (TabGroup). Most
// widgets act when the button is let go over the part that was pressed.
//
// A widget's callbacks are dropped when it is destroyed, and its screen
// destroys it with itself, so a callback may capture the screen's `this`.
#include <memory>
#include <string>

#include "flx/core/Color.h"
#include "flx/core/EngineService.h"
#include "flx/display/SpriteGroup.h"
#include "flx/text/Text.h"

namespace flx::ui {

/// The kit's colours.
namespace look {
inline constexpr Color BORDER{0xFF5A5A5A};
inline constexpr Color PANEL{0xFFD6D6D6};
inline constexpr Color TAB_IDLE{0xFFA9A9A9};
inline constexpr Color FACE{0xFFEDEDED};
inline constexpr Color FACE_OVER{0xFFFFFFFF};
inline constexpr Color FACE_DOWN{0xFFB4B4B4};
inline constexpr Color FIELD{0xFFFFFFFF};
inline constexpr Color FOCUS{0xFF2B6BD6};
inline constexpr Color INK{0xFF000000};
inline constexpr int TEXT_SIZE = 8;
}  // namespace look

/// Who has this step's left press (reset at every step's start).
class ClickClaim : public EngineService {
 public:
  void beginStep() override { taken_ = false; }
  /// True once per step: when the left button went down in this step and
  /// nobody took the press before.
  bool take();
  bool taken() const { return taken_; }

 private:
  bool taken_ = false;
};

/// A solid box with a 1 px border; both are white graphics tinted by their
/// colour (setFill).
struct Box {
  std::shared_ptr<Sprite> border;
  std::shared_ptr<Sprite> fill;
  void setFill(Color color) const { fill->color = color; }
};

class Widget : public TypedSpriteGroup<Sprite> {
 public:
  explicit Widget(double x = 0, double y = 0) : TypedSpriteGroup<Sprite>(x, y) {}

  /// The name events are told apart by ("song_bpm", "check_mustHit").
  std::string name;

 protected:
  /// Adds a part made at (dx, dy) from the widget's corner; returns it.
  template <typename Part>
  std::shared_ptr<Part> addPart(std::shared_ptr<Part> part) {
    add(part);
    return part;
  }
  /// Adds a box of w x h at (dx, dy) from the widget's corner.
  Box addBox(double dx, double dy, int width, int height, Color fill);
  /// Adds a black label at (dx, dy); fieldWidth 0 fits the text.
  std::shared_ptr<Text> addLabel(double dx, double dy, double fieldWidth, std::string text,
                                 TextAlign align = TextAlign::LEFT);
  /// Whether the pointer is on the part, as the widget's camera shows it.
  bool pointerOver(const Object& part) const;
  /// The left press of this step, when it lands on `part` and nobody took it.
  bool takeClick(const Object& part) const;
  /// Draws one part (when it exists and is visible).
  static void drawPart(Basic& part);
};

/// A press that began on a part and counts as a click when the button is
/// let go over it.
class PressTracker {
 public:
  /// Call once per step with whether the pointer is over the part and
  /// whether the part took this step's press; true in the step the click
  /// completes.
  bool clicked(bool over, bool tookPress);
  bool down() const { return down_; }

 private:
  bool down_ = false;
};

}  // namespace flx::ui
