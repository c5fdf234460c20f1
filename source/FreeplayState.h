#pragma once
// The free-play menu: one bold row per song with its singer's icon beside
// it, the personal best of the selected song and difficulty counting in the
// corner, and the song's instrumental as a preview once the selection has
// rested for a second. ACCEPT loads the chosen chart for the play state;
// BACK returns to the main menu.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Alphabet.h"
#include "HealthIcon.h"
#include "LirraSoundSystem.h"
#include "MusicBeatState.h"
#include "SongMetadata.h"
#include "flx/display/Group.h"
#include "flx/display/Sprite.h"
#include "flx/text/Text.h"
#include "flx/timer/Timer.h"

class FreeplayState : public MusicBeatState {
 public:
  std::string_view stateName() const override { return "FreeplayState"; }

  /// The selected row; the row icons read it to show the selected one
  /// winning. Every visit starts at 0 before it selects startingSelection.
  static inline int curSelected = 0;
  /// 0 easy, 1 normal, 2 hard, 3 the fourth difficulty; kept between visits.
  static inline int curDifficulty = 1;
  /// The row selected when the menu opens: the row of the song started last.
  static inline int startingSelection = 0;

  std::vector<SongMetadata> songs;
  std::shared_ptr<flx::Group<Alphabet>> grpSongs;
  std::vector<std::shared_ptr<HealthIcon>> iconArray;
  std::shared_ptr<flx::Text> scoreText;
  std::shared_ptr<flx::Sprite> scoreBG;
  std::shared_ptr<flx::Text> diffText;
  /// The score shown now, counting towards intendedScore.
  int lerpScore = 0;
  /// The personal best of the selected song and difficulty.
  int intendedScore = 0;
  /// The preview channel.
  std::shared_ptr<LirraSoundSystem> music;
  /// The preview's delay after the last move.
  std::shared_ptr<flx::Timer> waitTimer = std::make_shared<flx::Timer>(*this);
  /// Set once the menu has asked for its switch; input is ignored then.
  bool leaving = false;

  void create() override;
  void update(double elapsed) override;

  void addSong(const std::string& songName, int week, const std::string& songCharacter);
  /// Every song gets the week; icons are taken in turn, except that a
  /// one-key list (or none: "bf") gives every song that key.
  void addWeek(const std::vector<std::string>& songNames, int week,
               const std::optional<std::vector<std::string>>& songCharacters = std::nullopt);
  /// Moves the selection (wrapping), restarts the preview delay and shows
  /// the rows and icons around the new one.
  void changeSelection(int change = 0);
  /// Moves the difficulty, wrapping at the song's highest.
  void changeDiff(int change = 0);
  /// Keeps the score line 6 px from the right edge on its black backing,
  /// with the difficulty centred under it.
  void positionHighscore();
  /// The engine's volume changes (0 while muted) reach the preview.
  void onVChange(double volume);

  /// The labels of the difficulties; the hard one of a song that has the
  /// fourth also points right.
  static std::string difficultyLabel(int difficulty, bool hasFourth);
  /// The song with a fourth difficulty.
  static constexpr const char* fourthDifficultySong = "Fizzed";

  /// Puts the three statics back to their program-start values.
  static void resetStatics();

 private:
  void startPreview();
  void goBack();
  void accept();
  const SongMetadata& selectedSong() const;
};
