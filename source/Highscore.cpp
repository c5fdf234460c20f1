/*
 * Turns a song or week and a difficulty into one string key, then reads or writes the score map
 * under it. Songs and weeks share that map, and every new score goes through setScore, which also
 * writes the save slot.
 */
#include "Highscore.h"

#include "flx/core/Save.h"
#include "rt/Trace.h"
#include "save/SaveKeys.h"

namespace {

std::string weekName(int week) { return "week" + std::to_string(week); }

void saveIfBetter(const std::string& key, int score) {
  const rt::Value stored = Highscore::songScores[key];
  // A tie keeps the stored score: with 500 stored, 500 is dropped and 501 saved. A first score is
  // stored even when it is 0.
  if (Highscore::songScores.has(key) && !(stored.asInt() < score)) return;
  Highscore::setScore(key, score);
}

int readOrStoreZero(const std::string& key) {
  // Reading an unknown key therefore writes to disk once; later reads find the 0.
  if (!Highscore::songScores.has(key)) Highscore::setScore(key, 0);
  return Highscore::songScores[key].asInt();
}

}  // namespace

void Highscore::load() {
  const rt::Value saved = flx::G::save().data[saveKey::kSongScores];
  // Without saved scores the current map stays, and the first setScore puts it into the slot.
  if (saved.isNull()) return;
  if (!saved.isObject()) {
    // Keeping our own map means the next new score replaces the bad value.
    TRACE("songScores in the save slot is a ", saved.typeName(), ", not a map of scores; ignored");
    return;
  }
  // A score of another type counts as none.
  for (const std::string& key : saved.keys()) saved.set(key, flx::Save::readField(saved, saveKey::kSongScores, key, 0));
  songScores = saved;
}

std::string Highscore::formatSong(std::string_view song, int diff) {
  std::string key(song);
  switch (diff) {
    case 0:
      return key + "-easy";
    case 2:
      return key + "-hard";
    case 3:
      return key + "-data";
    default:
      return key;
  }
}

int Highscore::getScore(std::string_view song, int diff) { return readOrStoreZero(formatSong(song, diff)); }

// Week 3 on hard is looked up as "week3-hard".
int Highscore::getWeekScore(int week, int diff) { return readOrStoreZero(formatSong(weekName(week), diff)); }

void Highscore::saveScore(std::string_view song, int score, int diff) { saveIfBetter(formatSong(song, diff), score); }

void Highscore::saveWeekScore(int week, int score, int diff) {
  saveIfBetter(formatSong(weekName(week), diff), score);
}

void Highscore::setScore(const std::string& key, int score) {
  songScores.set(key, score);
  // The map is set again on each store because it is not yet the slot's own when load found
  // nothing usable.
  flx::G::save().data.set(saveKey::kSongScores, songScores);
  flx::G::save().flush();
}
