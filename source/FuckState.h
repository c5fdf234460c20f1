#pragma once
// The gallery of the older main menu: a background, a dot pattern drifting
// right and an illustration on top. It has no input and starts no music; it
// stays until the program ends.
#include <string_view>

#include "MusicBeatState.h"

class FuckState : public MusicBeatState {
 public:
  std::string_view stateName() const override { return "FuckState"; }
  void create() override;
};
