#pragma once
// A bar that fills with a value between min and max, sampled from a getter
// in its own update (the health bar reads the play state's health):
//
//   auto bar = std::make_shared<Bar>(x, y, FillDirection::RIGHT_TO_LEFT, 593, 11,
//                                    [this] { return health; }, 0, 2);
//   bar->createFilledBar(0xFFFF0000, 0xFF66FF33);
//
// The filled part moves in numDivisions steps (100 by default) of the bar's
// length, and percent is a whole number of percent.
#include <functional>
#include <utility>

#include "flx/core/Color.h"
#include "flx/display/Sprite.h"

namespace flx {

enum class FillDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT, TOP_TO_BOTTOM, BOTTOM_TO_TOP };

class Bar : public Sprite {
 public:
  using Getter = std::function<double()>;

  Bar(double x = 0, double y = 0, FillDirection direction = FillDirection::LEFT_TO_RIGHT,
      int width = 100, int height = 10, Getter value = nullptr, double min = 0, double max = 100,
      bool showBorder = false);

  /// Empty and filled parts in one colour each, with a one-pixel border
  /// in `border` around both when showBorder.
  Bar& createFilledBar(Color empty, Color filled, bool showBorder = false,
                       Color border = Color::WHITE);

  /// Where the value comes from (null: only setValue changes it).
  void setParent(Getter value) { getter_ = std::move(value); }
  void setRange(double min, double max);
  double min() const { return min_; }
  double max() const { return max_; }

  /// Clamped to [min, max].
  double value() const { return value_; }
  void setValue(double value);
  /// floor((value − min) / (max − min) × 100): 0 to 100.
  double percent() const;
  void setPercent(double percent);

  /// Steps the filled part moves in.
  int numDivisions() const { return numDivisions_; }
  void setNumDivisions(int divisions);
  /// The filled part's length in pixels along the fill direction.
  int filledLength() const { return filledLength_; }

  FillDirection fillDirection() const { return direction_; }

  /// Samples the value, then the sprite update.
  void update(double elapsed) override;
  void draw() override;

 private:
  int barLength() const;
  void updateFill();
  void repaint();

  FillDirection direction_;
  int barWidth_;
  int barHeight_;
  Getter getter_;
  double min_ = 0;
  double max_ = 100;
  double value_ = 0;
  int numDivisions_ = 100;
  int filledLength_ = 0;
  Color emptyColor_ = 0xFF005100;
  Color filledColor_ = 0xFF00F400;
  Color borderColor_ = Color::WHITE;
  bool showBorder_ = false;
  bool stale_ = true;
};

}  // namespace flx
