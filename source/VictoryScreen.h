#pragma once
// The end-of-week screen's class-wide field: the misses summed over a story
// week, which the story menu resets when a week starts.
class VictoryScreen {
 public:
  static inline int misses = 0;
};
