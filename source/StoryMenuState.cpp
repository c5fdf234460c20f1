/*
 * Runs a week picker in which rows of weeks lie below a coloured band with three characters, and a
 * word between two arrows shows the difficulty. create loads the week tables first and builds the
 * sprites from them. update turns input into calls to changeWeek, changeDifficulty and selectWeek;
 * the first two set intendedScore, toward which update counts the shown score. selectWeek reads
 * the first chart, hands the run to StoryRun and opens PlayState a second later. movedBack and
 * selectedWeek shut out further choices once the menu is being left.
 */
#include "StoryMenuState.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "CoolUtil.h"
#include "Highscore.h"
#include "Paths.h"
#include "PlayState.h"
#include "QuorvelMenu.h"
#include "flx/core/Color.h"
#include "flx/core/G.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/tween/Tween.h"
#include "rt/Str.h"
#include "rt/Trace.h"
#include "sound/SoundEffects.h"
#include "story/StoryRun.h"
#include "title/TitleScreen.h"
#include "transition/data/SodaIn.h"
#include "transition/data/SodaOut.h"

namespace {

/// Rescales a sprite to `factor` × its hitbox width, keeping the ratio.
void rescale(flx::Sprite& sprite, double factor) { sprite.setGraphicSize(static_cast<int>(sprite.width * factor)); }

struct Framing {
  const char* animation;
  double offsetX, offsetY;
  double factor;
};
// How the opponent stands in the band, by the animation it shows.
constexpr Framing kOpponentFramings[] = {
    {"dad", 120, 200, 1}, {"mom", 100, 200, 1}, {"parents-holiday", 200, 200, 0.99}, {"mentor", 130, 0, 1.4}};
// Used for an opponent whose animation is not in the table above.
constexpr Framing kOtherOpponent{"", 100, 100, 1};

}  // namespace

// The tables are parallel, indexed by week. The second week names four characters, but the menu
// has three slots and reads only the first three.
void StoryMenuState::loadWeeks() {
  weekData = {{"Popped", "Fizzed", "Glamour"}, {"Vervain", "Canned", "Intoxication"}};
  weekCharacters = {{"emmi", "bf", "gf"}, {"emmimdm", "bf-evil", "gf-evil", "gf-evilpop"}};
  weekNames = CoolUtil::coolTextFile(Paths::text("weekNames"));
}

// Leaves the week tables empty, so loadWeeks must run before anything indexes them; the unlock
// list instead returns to 14 open weeks.
void StoryMenuState::resetStatics() {
  weekData.clear();
  weekUnlocked.assign(14, true);
  weekCharacters.clear();
  weekNames.clear();
}

// An index outside the list counts as locked, so callers need no range check of their own.
bool StoryMenuState::isUnlocked(int week) {
  return week >= 0 && static_cast<std::size_t>(week) < weekUnlocked.size() &&
         weekUnlocked[static_cast<std::size_t>(week)];
}

void StoryMenuState::create() {
  flx::G::setDrawFramerate(144);
  customTransIn = std::make_shared<transition::data::SodaIn>(0.6);
  customTransOut = std::make_shared<transition::data::SodaOut>(0.6);

  loadWeeks();

  // Music that exists but was stopped (free play and the settings stop it)
  // stays stopped.
  auto& sound = flx::G::sound();
  if (!sound.music) sound.playMusic(Paths::music(title::TitleScreen::titleMusic), 0.75, true);

  persistentUpdate = true;
  persistentDraw = true;

  const double width = flx::G::width();
  scoreText = std::make_shared<flx::Text>(10, 10, 0, "SCORE: 49324858", 36);
  scoreText->setFormat("VCR OSD Mono", 32);

  txtWeekTitle = std::make_shared<flx::Text>(width * 0.7, 10, 0, "", 32);
  txtWeekTitle->setFormat("VCR OSD Mono", 32, flx::Color::WHITE, flx::TextAlign::RIGHT);
  txtWeekTitle->setAlpha(0.7);

  ui_tex = Paths::getSparrowAtlas("campaign_menu_UI_assets");
  auto yellowBG = std::make_shared<flx::Sprite>(0, 56);
  yellowBG->makeGraphic(static_cast<int>(width), 400, flx::Color(0xFFF9CF51));

  // Added before the black bar and the yellow band, so rows that move up pass beneath both.
  grpWeekText = std::make_shared<flx::Group<MenuItem>>();
  add(grpWeekText);
  auto blackBar = std::make_shared<flx::Sprite>(0, 0);
  blackBar->makeGraphic(static_cast<int>(width), 56, flx::Color::BLACK);
  add(blackBar);
  grpWeekCharacters = std::make_shared<flx::Group<MenuCharacter>>();
  grpLocks = std::make_shared<flx::Group<flx::Sprite>>();
  add(grpLocks);
  TRACE("Line 70");

  for (std::size_t i = 0; i < weekData.size(); ++i) {
    const int week = static_cast<int>(i);
    auto row = std::make_shared<MenuItem>(0, yellowBG->y + yellowBG->height + 10, week);
    // Rows start 10 px under the band, at 56 + 400 + 10 = 466; with rows 100 px high the second
    // one starts at 466 + 120 = 586.
    row->y += (row->height + 20) * week;
    row->targetY = week;
    grpWeekText->add(row);
    row->screenCenter(flx::Axes::X);
    row->antialiasing = true;
    row->week->antialiasing = true;

    if (!isUnlocked(week)) {
      // Only x is given here: update copies y from the row in every frame, finding the row through
      // the lock's ID.
      auto lock = std::make_shared<flx::Sprite>(row->width + 10 + row->x);
      lock->setFrames(ui_tex);
      lock->animation.addByPrefix("lock", "lock");
      lock->animation.play("lock");
      lock->ID = week;
      lock->antialiasing = true;
      grpLocks->add(lock);
    }
  }
  TRACE("Line 96");

  makeCharacters();

  difficultySelectors = std::make_shared<flx::Group<flx::Sprite>>();
  add(difficultySelectors);
  TRACE("Line 124");

  const MenuItem& firstRow = *grpWeekText->members.front();
  // The arrow must exist before changeDifficulty runs below, which reads its y to place the word.
  leftArrow = std::make_shared<flx::Sprite>(firstRow.x + firstRow.width + 10, firstRow.y + 10);
  leftArrow->setFrames(ui_tex);
  leftArrow->animation.addByPrefix("idle", "arrow left");
  leftArrow->animation.addByPrefix("press", "arrow push left");
  leftArrow->animation.play("idle");
  difficultySelectors->add(leftArrow);

  sprDifficulty = std::make_shared<flx::Sprite>(leftArrow->x + 130, leftArrow->y);
  addDifficultyWord();
  sprDifficulty->animation.play("easy");
  // A change of 0 keeps the difficulty but shows its word, replacing "easy", and fetches the
  // matching score.
  changeDifficulty();
  difficultySelectors->add(sprDifficulty);

  // Placed once, from the word's width at this moment; later words do not move the arrow.
  rightArrow = std::make_shared<flx::Sprite>(sprDifficulty->x + sprDifficulty->width + 50, leftArrow->y);
  rightArrow->setFrames(ui_tex);
  rightArrow->animation.addByPrefix("idle", "arrow right");
  rightArrow->animation.addByPrefix("press", "arrow push right", 24, false);
  rightArrow->animation.play("idle");
  difficultySelectors->add(rightArrow);
  TRACE("Line 150");

  // The band goes in after the rows and before the characters, so it covers the former and backs
  // the latter.
  add(yellowBG);
  add(grpWeekCharacters);

  txtTracklist = std::make_shared<flx::Text>(width * 0.05, 500, 0, "Tracks", 32);
  txtTracklist->setAlignment(flx::TextAlign::CENTER);
  txtTracklist->setFont(Paths::font("vcr"));
  txtTracklist->color = flx::Color(0xFFE55777);
  add(txtTracklist);
  add(scoreText);
  add(txtWeekTitle);

  // Needs the characters and the track list to exist, as it changes both.
  updateText();
  TRACE("Line 165");

  MusicBeatState::create();
}

// Builds the three sprites once, for the week current at that time; later weeks only switch their
// animations in updateText. On a 1280 px screen the slots start at x 170, 490 and 810, before the
// shifts below.
void StoryMenuState::makeCharacters() {
  const std::vector<std::string>& keys = weekCharacters[static_cast<std::size_t>(curWeek)];
  for (int slot = 0; slot < 3; ++slot) {
    auto character =
        std::make_shared<MenuCharacter>(flx::G::width() * 0.25 * (slot + 1) - 150, keys[static_cast<std::size_t>(slot)]);
    character->y += 70;
    character->antialiasing = true;
    // Characters with other names, such as "emmimdm", are not rescaled here.
    if (character->character == "bf") {
      rescale(*character, 0.9);
      character->updateHitbox();
      character->x -= 80;
    } else if (character->character == "emmi") {
      rescale(*character, 0.55);
      character->x -= 50;
      character->updateHitbox();
    } else if (character->character == "gf") {
      rescale(*character, 0.5);
      character->updateHitbox();
    }
    grpWeekCharacters->add(character);
  }
}

void StoryMenuState::addDifficultyWord() {
  sprDifficulty->setFrames(ui_tex);
  sprDifficulty->animation.addByPrefix("easy", "EASY");
  sprDifficulty->animation.addByPrefix("normal", "NORMAL");
  sprDifficulty->animation.addByPrefix("hard", "HARD");
}

void StoryMenuState::update(double elapsed) {
  // Halves the gap in each frame, whatever the elapsed time: toward 1000 the count goes 0, 500,
  // 750, 875, 937, 968, 984, 992. The sum is done in double so that the difference cannot overflow
  // an int.
  lerpScore = static_cast<int>(std::floor(lerpScore + (static_cast<double>(intendedScore) - lerpScore) * 0.5));
  // Ends the count: 992 is within 10 and becomes 1000. Without this, rounding down would hold a
  // rising count at 999 for good.
  if (std::abs(static_cast<double>(intendedScore) - lerpScore) <= 10) lerpScore = intendedScore;
  scoreText->setText("WEEK SCORE:" + std::to_string(lerpScore));

  const auto week = static_cast<std::size_t>(curWeek);
  // The names come from a text file that may have fewer lines than there are weeks; such a week
  // gets an empty title.
  txtWeekTitle->setText(week < weekNames.size() ? rt::toUpperCase(weekNames[week]) : "");
  // The text's width changes with the title, so its right edge is set anew in every frame, 10 px
  // from the screen's.
  txtWeekTitle->x = flx::G::width() - (txtWeekTitle->width + 10);

  difficultySelectors->visible = isUnlocked(curWeek);

  grpLocks->forEach([this](const std::shared_ptr<flx::Sprite>& lock) {
    lock->y = grpWeekText->members[static_cast<std::size_t>(lock->ID)]->y;
  });

  if (!movedBack) {
    if (!selectedWeek) {
      if (controls().UP_P()) changeWeek(-1);
      if (controls().DOWN_P()) changeWeek(1);

      rightArrow->animation.play(controls().RIGHT() ? "press" : "idle");
      leftArrow->animation.play(controls().LEFT() ? "press" : "idle");

      if (controls().RIGHT_P()) changeDifficulty(1);
      if (controls().LEFT_P()) changeDifficulty(-1);
    }
    // Outside the selectedWeek test above, but selectWeek itself returns at once when a week has
    // already been chosen.
    if (controls().ACCEPT()) selectWeek();
  }

  // Both flags are read again here, so BACK pressed in the same frame as a successful ACCEPT is
  // ignored.
  if (controls().BACK() && !movedBack && !selectedWeek) {
    playSound("cancelMenu");
    movedBack = true;
    switchState(std::make_shared<QuorvelMenu>());
  }

  MusicBeatState::update(elapsed);
}

// Wraps at both ends: with two weeks, a step of 1 from week 1 gives 2 and so 0, and a step of -1
// from week 0 gives -1 and so 1.
void StoryMenuState::changeWeek(int change) {
  curWeek += change;
  const int weeks = static_cast<int>(weekData.size());
  if (curWeek >= weeks) curWeek = 0;
  if (curWeek < 0) curWeek = weeks - 1;

  // The words have to be registered before changeDifficulty plays one of them.
  addDifficultyWord();
  changeDifficulty();

  int bullShit = 0;
  grpWeekText->forEach([&](const std::shared_ptr<MenuItem>& row) {
    // Positions are relative to the chosen week: with week 1 chosen, the rows get -1 and 0.
    row->targetY = bullShit - curWeek;
    // A locked week stays at 0.6 even while it is chosen, so no row is then fully opaque.
    row->setAlpha(row->targetY == 0 && isUnlocked(curWeek) ? 1 : 0.6);
    ++bullShit;
  });

  playSound("scrollMenu");
  updateText();
}

void StoryMenuState::changeDifficulty(int change) {
  curDifficulty += change;
  if (curDifficulty < 0) curDifficulty = 2;
  if (curDifficulty > 2) curDifficulty = 0;

  static const char* const words[] = {"easy", "normal", "hard"};
  sprDifficulty->offset.x = 0;
  sprDifficulty->animation.play(words[curDifficulty]);
  // The offset shifts only the drawing: "normal" is drawn 50 px further left than the other two
  // words, and x stays as it was.
  sprDifficulty->offset.x = curDifficulty == 1 ? 70 : 20;

  // The word drops in from above the arrows.
  sprDifficulty->setAlpha(0);
  // Starts 15 px above the arrow's y and ends 15 px below it, a 30 px drop in 0.07 s while the
  // word fades in.
  sprDifficulty->y = leftArrow->y - 15;
  intendedScore = Highscore::getWeekScore(curWeek, curDifficulty);
  flx::Tween::tween(sprDifficulty, {{"y", leftArrow->y + 15}, {"alpha", 1}}, 0.07);
}

void StoryMenuState::updateText() {
  const std::vector<std::string>& keys = weekCharacters[static_cast<std::size_t>(curWeek)];
  for (std::size_t slot = 0; slot < 3; ++slot) {
    MenuCharacter& character = *grpWeekCharacters->members[slot];
    // A sprite that lacks the week's animation goes on showing the one it has.
    if (character.animation.exists(keys[slot])) character.animation.play(keys[slot]);
  }

  // The opponent's framing follows the animation it shows; one showing none
  // is left as it stands.
  MenuCharacter& opponent = *grpWeekCharacters->members.front();
  if (opponent.animation.curAnim() != nullptr) {
    const std::string shown = opponent.animation.name();
    Framing framing = kOtherOpponent;
    for (const Framing& known : kOpponentFramings) {
      if (shown == known.animation) framing = known;
    }
    opponent.offset.set(framing.offsetX, framing.offsetY);
    // No updateHitbox follows, so the hitbox width that rescale multiplies stays the same and
    // repeated calls do not compound a factor such as 0.99.
    rescale(opponent, framing.factor);
  }

  std::string tracks = "Tracks\n";
  for (const std::string& song : weekData[static_cast<std::size_t>(curWeek)]) tracks += "\n" + song;
  tracks += "\n";
  // The first week gives TRACKS, a blank line, then POPPED, FIZZED and GLAMOUR on lines of their
  // own.
  txtTracklist->setText(rt::toUpperCase(tracks));
  // Centred again each time because the width follows the longest song name, then moved left by
  // 0.35 of the screen, 448 px of 1280.
  txtTracklist->screenCenter(flx::Axes::X);
  txtTracklist->x -= flx::G::width() * 0.35;

  intendedScore = Highscore::getWeekScore(curWeek, curDifficulty);
}

void StoryMenuState::selectWeek() {
  if (!isUnlocked(curWeek) || selectedWeek) return;

  const std::vector<std::string>& songs = weekData[static_cast<std::size_t>(curWeek)];
  // The chart is read before anything changes: when none comes back, the menu stays as it was and
  // another week can be chosen.
  const std::optional<rt::Value> chart = StoryRun::readFirstChart(songs, curDifficulty);
  if (!chart) return;

  playSound("confirmMenu");
  grpWeekText->members[static_cast<std::size_t>(curWeek)]->week->animation.resume();
  // Member 1 is the middle slot, whichever character stands there.
  grpWeekCharacters->members[1]->animation.play("bfConfirm");

  // From here on update takes no more week, difficulty or BACK input, so the choice cannot change
  // during the second before launch.
  selectedWeek = true;
  StoryRun::begin(songs, curDifficulty, curWeek, *chart);

  launchTimer_->start(1, [this](flx::Timer&) {
    // Music may never have been created, hence the test before stopping it.
    if (flx::G::sound().music) flx::G::sound().music->stop();
    switchState(std::make_shared<PlayState>());
  });
}
