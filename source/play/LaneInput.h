#pragma once
// The player's four lanes as the judge reads them, one record a lane: how
// long its control has been held, and whether it went down, went up or is
// held in this frame. A press and a release last exactly one frame, and a
// control held across frames never presses again.
#include <array>
#include <cstddef>

namespace play {

struct LaneInput {
  /// Consecutive frames held.
  int time = 0;
  bool press = false;
  bool release = false;
  bool hold = false;

  /// This frame's flags from whether the lane's control is held now.
  void track(bool held);
};

/// Lane numbers: 0 left, 1 down, 2 up, 3 right.
constexpr bool isLane(int lane) { return lane >= 0 && lane < 4; }

struct PlayerLanes {
  static constexpr std::size_t LEFT = 0;
  static constexpr std::size_t DOWN = 1;
  static constexpr std::size_t UP = 2;
  static constexpr std::size_t RIGHT = 3;

  std::array<LaneInput, 4> lanes;

  /// False for a number that is no lane.
  bool pressed(int lane) const { return isLane(lane) && at(lane).press; }
  bool held(int lane) const { return isLane(lane) && at(lane).hold; }
  bool released(int lane) const { return isLane(lane) && at(lane).release; }
  bool anyPressed() const;
  bool anyHeld() const;

 private:
  const LaneInput& at(int lane) const { return lanes[static_cast<std::size_t>(lane)]; }
};

}  // namespace play
