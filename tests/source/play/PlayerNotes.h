#pragma once
// The player's notes as a chart makes them, for the judging tests: a head
// and the pieces of its hold, one step apart, each chained to the note made
// just before it.
#include <cmath>
#include <memory>
#include <vector>

#include "Conductor.h"
#include "Note.h"
#include "flx/display/Group.h"

class PlayerNotes {
 public:
  /// A head at `time` in `lane` and the pieces of `holdMs` of hold, added
  /// to `spawned` unless it is null; the head first, then the pieces.
  std::vector<std::shared_ptr<Note>> make(flx::Group<Note>* spawned, double time, int lane, double holdMs = 0) {
    std::vector<std::shared_ptr<Note>> made;
    const auto append = [&](const std::shared_ptr<Note>& n) {
      n->mustPress = true;
      if (spawned) spawned->add(n);
      made.push_back(n);
      last_ = n;
    };
    append(std::make_shared<Note>(time, lane, false, last_));
    const int pieces = static_cast<int>(std::floor(holdMs / Conductor::stepCrochet + 0.5));
    for (int k = 0; k < pieces; ++k) {
      append(std::make_shared<Note>(time + Conductor::stepCrochet * (k + 1), lane, false, last_, true));
    }
    return made;
  }

  /// The next note starts a new chain.
  void restart() { last_ = nullptr; }

 private:
  std::shared_ptr<Note> last_;
};
