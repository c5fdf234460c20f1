#pragma once
// The older story menu: a column of week titles sliding under a yellow band
// that shows the selected week's three characters, a difficulty word between
// two arrows, the week's track list and its best score counting towards the
// stored one. ACCEPT on an unlocked week starts that week in the play state
// a second later; BACK returns to the main menu.
//
// Its unlock list is shared with start-up, which checks it, and with the
// end of a story week, which unlocks the next week and saves the whole list
// under "weekUnlocked". The saved list is never read back into it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "MenuCharacter.h"
#include "MenuItem.h"
#include "MusicBeatState.h"
#include "flx/display/Group.h"
#include "flx/display/Sprite.h"
#include "flx/text/Text.h"
#include "flx/timer/Timer.h"
#include "gfx/FrameCollection.h"

class StoryMenuState : public MusicBeatState {
 public:
  /// The songs of each week in play order; set at every create.
  static inline std::vector<std::vector<std::string>> weekData;
  /// Week i is locked when entry i is false or missing.
  static inline std::vector<bool> weekUnlocked = std::vector<bool>(14, true);
  /// Per week: the opponent, the player and the girlfriend of the band
  /// (only the first three keys count); set at every create.
  static inline std::vector<std::vector<std::string>> weekCharacters;
  /// The week titles, read at every create.
  static inline std::vector<std::string> weekNames;

  std::shared_ptr<flx::Text> scoreText;
  /// 0 easy, 1 normal, 2 hard.
  int curDifficulty = 1;
  std::shared_ptr<flx::Text> txtWeekTitle;
  int curWeek = 0;
  std::shared_ptr<flx::Text> txtTracklist;
  /// One row per week, in week order.
  std::shared_ptr<flx::Group<MenuItem>> grpWeekText;
  /// The opponent, the player and the girlfriend.
  std::shared_ptr<flx::Group<MenuCharacter>> grpWeekCharacters;
  /// One lock per locked week; its ID is the week.
  std::shared_ptr<flx::Group<flx::Sprite>> grpLocks;
  std::shared_ptr<gfx::FrameCollection> ui_tex;
  /// The two arrows and the difficulty word.
  std::shared_ptr<flx::Group<flx::Sprite>> difficultySelectors;
  std::shared_ptr<flx::Sprite> sprDifficulty;
  std::shared_ptr<flx::Sprite> leftArrow;
  std::shared_ptr<flx::Sprite> rightArrow;
  /// BACK was taken: no input is handled while the menu leaves.
  bool movedBack = false;
  /// A week was chosen: every further input is ignored, a second ACCEPT
  /// too, so the chart is read once and one timer leads on.
  bool selectedWeek = false;
  /// The score shown, counting towards intendedScore.
  int lerpScore = 0;
  /// The stored best score of the week and difficulty.
  int intendedScore = 0;

  std::string_view stateName() const override { return "StoryMenuState"; }
  void update(double elapsed) override;
  void create() override;

  void changeWeek(int change = 0);
  void changeDifficulty(int change = 0);
  /// Starts the selected week, when it is unlocked and its first chart reads.
  void selectWeek();
  /// The band's characters, the track list and the score of the selected
  /// week.
  void updateText();

  /// Entry `week` of weekUnlocked; a week past its end is locked.
  static bool isUnlocked(int week);
  /// The weeks' tables and titles, as every create sets them.
  static void loadWeeks();
  /// The statics as at program start: no tables, every week unlocked.
  static void resetStatics();

 private:
  void addDifficultyWord();
  void makeCharacters();

  std::shared_ptr<flx::Timer> launchTimer_ = std::make_shared<flx::Timer>(*this);
};
