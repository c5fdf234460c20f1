/*
 * Formats the score line into one reused string and compares a snapshot of its inputs to tell when
 * it has changed. Whatever text reads has to be in Shown too, or a change of it goes unnoticed.
 */
#include "play/ScoreLine.h"

#include "config/Config.h"
#include "play/Judge.h"
#include "rt/Num.h"

namespace play {

const std::string& ScoreLine::text(const ScoreRecord& score, bool shortAccuracy) {
  line_.assign("Score: ").append(std::to_string(score.songScore));
  if (score.comboMultiplier >= 2) line_.append(" [x").append(std::to_string(score.comboMultiplier)).append(" Combo]");
  if (config::Config::accuracy == "none") return line_;
  line_.append(" | Misses: ").append(std::to_string(score.misses)).append(" | Accuracy: ");
  line_.append(rt::formatFloat(Judge::truncateFloat(score.accuracy, shortAccuracy ? 0 : 2))).append("%");
  return line_;
}

bool ScoreLine::changed(const ScoreRecord& score, bool shortAccuracy) {
  const Shown now{score.songScore,  score.comboMultiplier, score.misses, score.accuracy,
                  shortAccuracy, config::Config::accuracy != "none"};
  // An empty shown_ equals no snapshot, so the first call returns true.
  if (now == shown_) return false;
  shown_ = now;
  return true;
}

}  // namespace play
