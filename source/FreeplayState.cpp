/*
 * Builds a menu of songs, previews the one the selection rests on, and starts PlayState with a
 * chart or returns to QuorvelMenu. songs, grpSongs and iconArray run in parallel, so curSelected
 * indexes all of them. Each frame, update moves the shown score and then turns input into calls of
 * changeSelection, changeDiff, goBack or accept. changeSelection has to be followed by changeDiff,
 * because the range of difficulties depends on the song. Once goBack or accept has set leaving,
 * input is ignored.
 */
#include "FreeplayState.h"

#include <cmath>
#include <cstdlib>

#include "Highscore.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "PlayState.h"
#include "QuorvelMenu.h"
#include "Song.h"
#include "flx/core/Color.h"
#include "flx/core/G.h"
#include "flx/input/Mouse.h"
#include "flx/sound/SoundFrontEnd.h"
#include "rt/Error.h"
#include "rt/Str.h"
#include "rt/Trace.h"
#include "sound/SoundEffects.h"
#include "story/StoryUnlocks.h"

namespace {

/// The engine's volume handler outlives the menu; it holds the preview
/// channel, never the menu.
void forwardVolume(const std::shared_ptr<LirraSoundSystem>& music, double volume) {
  TRACE(flx::G::sound().volume());
  if (music) music->changeVolume(volume);
}

}  // namespace

void FreeplayState::resetStatics() {
  curSelected = 0;
  curDifficulty = 1;
  startingSelection = 0;
}

void FreeplayState::create() {
  flx::G::setDrawFramerate(144);
  curSelected = 0;

  music = std::make_shared<LirraSoundSystem>();
  // The pointer is captured by value, so music has to exist before this line or the handler would
  // hold null for good.
  flx::G::sound().volumeHandler = [music = music](double volume) { forwardVolume(music, volume); };

  addWeek({"Popped", "Fizzed", "Glamour", "Bubbly", "Tonic"}, 1, {{"emmi"}});
  addWeek({"Vervain", "Canned", "Intoxication", "Trippin", "Shanty"}, 2, {{"emmimdm"}});
  // This optional row shifts what follows: "Vub" is row 11 with it and row 10 without.
  if (StoryUnlocks::thirdWeekFlag().asBool()) addWeek({"Flamebrain"}, 3, {{"basti"}});
  addWeek({"Vub"}, 1, {{"vub"}});

  std::shared_ptr<flx::Sprite> bg;
  if (MainMenuState::changeBG) {
    bg = std::make_shared<flx::Sprite>(0, 0, Paths::image("menuBGBlue2"));
    bg->setGraphicSize(static_cast<int>(bg->width * 2.1));
    bg->updateHitbox();
    bg->antialiasing = true;
  } else {
    bg = std::make_shared<flx::Sprite>(0, 0, std::string("assets/images/menuBGBlue.png"));
  }
  add(bg);

  grpSongs = std::make_shared<flx::Group<Alphabet>>();
  add(grpSongs);

  for (std::size_t i = 0; i < songs.size(); ++i) {
    const int row = static_cast<int>(i);
    auto songText = std::make_shared<Alphabet>(0, 30 + 70 * row, songs[i].songName, true, false);
    songText->isMenuItem = true;
    songText->targetY = row;
    grpSongs->add(songText);

    auto icon = std::make_shared<HealthIcon>(songs[i].songCharacter, false, row);
    icon->sprTracker = songText;
    iconArray.push_back(icon);
    add(icon);
  }

  scoreText = std::make_shared<flx::Text>(flx::G::width() * 0.7, 5, 0, "", 32);
  scoreText->setFormat(Paths::font("vcr"), 32, flx::Color::WHITE, flx::TextAlign::RIGHT);

  scoreBG = std::make_shared<flx::Sprite>(scoreText->x - 6, 0);
  // One pixel wide, so that scale.x in positionHighscore is the width in pixels.
  scoreBG->makeGraphic(1, 66, flx::Color::BLACK);
  scoreBG->setAlpha(0.6);
  add(scoreBG);

  diffText = std::make_shared<flx::Text>(scoreText->x, scoreText->y + 36, 0, "", 24);
  diffText->setFont(scoreText->font());
  add(diffText);

  add(scoreText);

  // curSelected is 0 here, so the step lands on the stored row itself. The rows and icons must
  // already exist, as the call indexes them.
  changeSelection(startingSelection);
  changeDiff();

  MusicBeatState::create();
}

void FreeplayState::addSong(const std::string& songName, int week, const std::string& songCharacter) {
  songs.emplace_back(songName, week, songCharacter);
}

void FreeplayState::addWeek(const std::vector<std::string>& songNames, int week,
                            const std::optional<std::vector<std::string>>& songCharacters) {
  // A single character serves all the songs; a longer list must have one for each song, since the
  // index moves along with them.
  const std::vector<std::string> characters = songCharacters.value_or(std::vector<std::string>{"bf"});
  std::size_t num = 0;
  for (const std::string& song : songNames) {
    addSong(song, week, characters[num]);
    if (characters.size() != 1) ++num;
  }
}

void FreeplayState::update(double elapsed) {
  MusicBeatState::update(elapsed);
  positionHighscore();

  // Covers 40% of the gap per frame, rounded down: from 0 towards 1000 it shows 400, then 640. The
  // snap within 10 is needed because rounding down would stall a rise at a gap of 2.
  const double counted = std::floor(lerpScore + (static_cast<double>(intendedScore) - lerpScore) * 0.4);
  lerpScore = static_cast<int>(counted);
  if (std::abs(static_cast<double>(lerpScore) - intendedScore) <= 10) lerpScore = intendedScore;
  scoreText->setText("PERSONAL BEST:" + std::to_string(lerpScore));

  if (leaving) return;
  const bool upP = controls().UP_P();
  const bool downP = controls().DOWN_P();
  const bool accepted = controls().ACCEPT();
  const int wheel = flx::G::mouse().wheel();

  if (upP || wheel > 0) {
    changeSelection(-1);
    changeDiff();
  }
  if (downP || wheel < 0) {
    changeSelection(1);
    changeDiff();
  }
  if (controls().LEFT_P()) changeDiff(-1);
  if (controls().RIGHT_P()) changeDiff(1);

  // Going back wins when both keys are pressed in one frame, as it sets leaving.
  if (controls().BACK()) goBack();
  if (accepted && !leaving) accept();
}

void FreeplayState::goBack() {
  leaving = true;
  waitTimer->cancel();
  music->stop();
  if (flx::G::sound().music) flx::G::sound().music->stop();
  playSound("cancelMenu");
  switchState(std::make_shared<QuorvelMenu>());
}

void FreeplayState::accept() {
  const SongMetadata& song = selectedSong();
  const std::string name = rt::toLowerCase(song.songName);
  const std::string chartName = Highscore::formatSong(name, curDifficulty);
  rt::Value chart;
  try {
    // Loaded into a local first, so a failed load returns before PlayState or leaving is touched.
    chart = Song::loadFromJson(chartName, name);
  } catch (const rt::Error& error) {
    // The menu stays as it was: the preview and the selection go on.
    TRACE(error.what());
    playSound("cancelMenu");
    return;
  }

  PlayState::SONG = chart;
  PlayState::storyDifficulty = curDifficulty;
  startingSelection = curSelected;
  PlayState::returnLocation = "freeplay";
  PlayState::isStoryMode = false;
  PlayState::storyWeek = song.week;
  TRACE("CUR WEEK", song.week);

  leaving = true;
  waitTimer->cancel();
  switchState(std::make_shared<PlayState>());
  music->stop();
}

void FreeplayState::changeSelection(int change) {
  playSound("scrollMenu", 0.4);
  curSelected += change;
  music->stop();

  const int rows = static_cast<int>(songs.size());
  if (curSelected < 0) curSelected = rows - 1;
  if (curSelected >= rows) curSelected = 0;

  intendedScore = Highscore::getScore(selectedSong().songName, curDifficulty);

  waitTimer->cancel();
  // Each move restarts the one-second wait, so fast scrolling loads only the song it stops on.
  waitTimer->start(1.0, [this](flx::Timer&) { startPreview(); });

  for (const auto& icon : iconArray) icon->setAlpha(0.6);
  iconArray[static_cast<std::size_t>(curSelected)]->setAlpha(1);

  Alphabet::selectRow(*grpSongs, curSelected);
}

void FreeplayState::startPreview() {
  if (!music) return;
  music->loadSound(Paths::music(selectedSong().songName + "_Inst"), false);
  music->play();
}

std::string FreeplayState::difficultyLabel(int difficulty, bool hasFourth) {
  switch (difficulty) {
    case 0:
      return "EASY >";
    case 1:
      return "< NORMAL >";
    case 2:
      return hasFourth ? "< HARD >" : "< HARD";
    default:
      return "< ERECT";
  }
}

void FreeplayState::changeDiff(int change) {
  curDifficulty += change;
  const bool hasFourth = selectedSong().songName == fourthDifficultySong;
  // Moving from the fourth-difficulty song at 3 to another song gives 2, not a wrap to 0. A press
  // to the right from 2 comes with change 1 and does wrap to 0.
  if (!hasFourth && curDifficulty == 3 && change == 0) curDifficulty = 2;

  const int highest = hasFourth ? 3 : 2;
  if (curDifficulty < 0) curDifficulty = highest;
  if (curDifficulty > highest) curDifficulty = 0;

  intendedScore = Highscore::getScore(selectedSong().songName, curDifficulty);
  diffText->setText(difficultyLabel(curDifficulty, hasFourth));
}

void FreeplayState::positionHighscore() {
  const double width = flx::G::width();
  scoreText->x = width - scoreText->width - 6;
  // With a screen width of 1280 and text 300 wide, the text starts at 974 and the scale is 312.
  // Scaling works around the centre, so placing the sprite at 1280 - 156 = 1124 covers about 968
  // to 1280, starting 6 pixels left of the text.
  scoreBG->scale.x = width - scoreText->x + 6;
  scoreBG->x = width - scoreBG->scale.x * 0.5;
  diffText->x = static_cast<int>(scoreBG->x + scoreBG->width * 0.5);
  diffText->x -= diffText->width * 0.5;
}

void FreeplayState::onVChange(double volume) { forwardVolume(music, volume); }

// curSelected must already be in range; changeSelection wraps it before calling this.
const SongMetadata& FreeplayState::selectedSong() const { return songs[static_cast<std::size_t>(curSelected)]; }
