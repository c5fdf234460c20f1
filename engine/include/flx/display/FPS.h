#pragma once
// The frame counter: a display object beside the game that counts the
// frames drawn in the last second of the clock's time, read as
// currentFPS(). It draws nothing; it is kept hidden.
//
//   auto fps = std::make_shared<FPS>(clock, 10, 3, 0xFFFFFF);
//   fps->visible = false;
//   G::displayList().addChildBelowMouse(fps);
#include <cstdint>
#include <vector>

#include "flx/display/DisplayList.h"
#include "platform/Clock.h"

namespace flx {

class FPS : public DisplayObject {
 public:
  /// `clock` must outlive the counter; `textColor` is 0xRRGGBB.
  FPS(const platform::Clock& clock, double x, double y, std::uint32_t textColor);

  double x;
  double y;
  std::uint32_t textColor;

  /// Frames drawn in the second up to the last frame, that one included.
  int currentFPS() const { return static_cast<int>(frameTimes_.size()); }

  void enterFrame() override;

 private:
  const platform::Clock& clock_;
  // The times of the frames counted, oldest first.
  std::vector<std::int64_t> frameTimes_;
};

}  // namespace flx
