// The end of a song: free play back to its menu, a story week on to its
// next song (also inside one play state for the songs that run on), and
// the week's end with its scores, unlock flags and menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FreeplayState.h"
#include "Highscore.h"
#include "PlayState.h"
#include "QuorvelStoryMenu.h"
#include "Song.h"
#include "StoryMenuState.h"
#include "VictoryScreen.h"
#include "flx/core/G.h"
#include "flx/sound/SoundFrontEnd.h"
#include "rt/Value.h"
#include "source/PlaySongTest.h"
#include "support/PlayChart.h"
#include "support/TraceCapture.h"

namespace {

/// The chart of `song`: one empty section.
rt::Value chart(const std::string& song, bool validScore = true) {
  rt::Value record = playchart::chart({playchart::section(true)}, song);
  // Decides whether the song's and the week's scores are saved at the end; the unlocking does not
  // depend on it.
  record.set("validScore", validScore);
  return record;
}

// Tests run a song through play() and read what its end left behind: the statics, the save data
// and the state now on screen. `state` still points to the play state that was left, so its fields
// can be read after the switch.
class PlayStateSongEndTest : public PlaySongTest {
 protected:
  /// A story run of `playlist` at `difficulty`, its first song as `song`.
  void story(const rt::Value& song, std::vector<std::string> playlist, int difficulty = 2, int week = 1) {
    // These statics outlive a play state, so they are set before play() builds one. The campaign
    // score and the misses go back to 0 so that a loop's next case does not add to the last one's.
    PlayState::isStoryMode = true;
    PlayState::storyPlaylist = std::move(playlist);
    PlayState::storyDifficulty = difficulty;
    PlayState::storyWeek = week;
    PlayState::campaignScore = 0;
    VictoryScreen::misses = 0;
    play(song);
  }
  /// Ends the song with this score and misses and runs the frame that leaves.
  void endWith(int score, int misses = 0) {
    // The results are written straight into the play state, so no notes have to be played.
    // endSong() saves the scores and asks for the next state; the switch itself takes the step
    // after it.
    state->songScore = score;
    state->misses = misses;
    state->endSong();
    h.step();
  }
  template <typename S>
  bool at() const {
    return std::dynamic_pointer_cast<S>(flx::G::state()) != nullptr;
  }
};

TEST_F(PlayStateSongEndTest, AFreePlaySongEndsInFreePlayWithItsScoreWhateverTheReturnLocation) {
  // A return location other than free play, set to show that it does not change where the song
  // ends.
  PlayState::returnLocation = "main";
  PlayState::sectionStart = true;
  PlayState::storyDifficulty = 2;
  play(chart("Tutorial"));
  endWith(1234);
  EXPECT_TRUE(at<FreeplayState>());
  EXPECT_FALSE(PlayState::sectionStart);
  // Difficulty 2 puts "-hard" behind the song's name in the score table.
  EXPECT_EQ(Highscore::songScores.get("Tutorial-hard").asInt(), 1234);
  EXPECT_FALSE(state->canPause);
}

TEST_F(PlayStateSongEndTest, AStorySongChainsToTheNextChartAtTheSameDifficulty) {
  struct Case {
    int difficulty;
    const char* file;  // the next chart, named in the trace when it is missing
    bool exists;
  };
  // Difficulty 0 looks for "-easy", 1 for the bare name and 2 for "-hard". Just the middle chart
  // exists, so the other two cases take the branch for a missing file.
  const Case cases[] = {
      {0, "assets/data/tutorial/tutorial-easy.json", false},
      {1, "assets/data/tutorial/tutorial.json", true},
      {2, "assets/data/tutorial/tutorial-hard.json", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    testsupport::TraceCapture traces;
    Highscore::songScores = rt::Value::object();
    story(chart("Popped"), {"Popped", "Tutorial"}, c.difficulty);
    endWith(500, 3);
    EXPECT_EQ(PlayState::campaignScore, 500);
    EXPECT_EQ(VictoryScreen::misses, 3);
    // The finished song leaves the front of the list whether or not the next chart can be read.
    EXPECT_EQ(PlayState::storyPlaylist, (std::vector<std::string>{"Tutorial"}));
    EXPECT_EQ(Highscore::songScores.get(Highscore::formatSong("Popped", c.difficulty)).asInt(), 500);
    if (c.exists) {
      auto next = std::dynamic_pointer_cast<PlayState>(flx::G::state());
      ASSERT_TRUE(next);
      // An ordinary chain builds a new play state, unlike the songs that run on inside the same
      // one.
      EXPECT_NE(next, state);
      EXPECT_EQ(PlayState::SONG.get("song").asString(), "Tutorial");
      EXPECT_TRUE(PlayState::isStoryMode);
      EXPECT_EQ(PlayState::storyDifficulty, c.difficulty);
    } else {
      // The week cannot go on: back to the story menu with what was saved.
      EXPECT_TRUE(traces.has({c.file}));
      EXPECT_TRUE(at<QuorvelStoryMenu>());
      // The unlock list is written at the week's end, so a week that breaks off must not leave one
      // in the save.
      EXPECT_FALSE(data().get("weekUnlocked").isArray());
    }
  }
}

TEST_F(PlayStateSongEndTest, MentorHandsItsCameraOnAndCiderGoesDark) {
  story(chart("Mentor"), {"Mentor", "Tutorial"}, 1);
  // Holds its own reference, so the same object can be recognised in the next play state.
  const std::shared_ptr<flx::Object> target = state->camFollow;
  state->endSong();
  // Checked before the step: the target waits in the static between endSong() and the next play
  // state, which takes it and clears the static.
  EXPECT_EQ(PlayState::prevCamFollow, target);
  h.step();
  auto next = std::dynamic_pointer_cast<PlayState>(flx::G::state());
  ASSERT_TRUE(next);
  EXPECT_EQ(next->camFollow, target);
  EXPECT_FALSE(PlayState::prevCamFollow);

  story(chart("Cider"), {"Cider", "Tutorial"}, 1);
  // Counted first because endSong() itself adds one object to the state for Cider. No step
  // follows, as the checks are on what that call does at once.
  const std::size_t members = state->members.size();
  state->endSong();
  EXPECT_FALSE(state->camHUD->visible);
  EXPECT_EQ(state->members.size(), members + 1);
  EXPECT_FALSE(PlayState::prevCamFollow);
}

TEST_F(PlayStateSongEndTest, TheWeeksEndSavesItsScoreUnlocksTheNextWeekAndChoosesTheMenuByItsLastSong) {
  struct Case {
    const char* song;
    int week;
    std::size_t unlocked;
    bool basti;
  };
  // The unlocked index is the week plus one, stopped at the list's last: week 0 gives 1, week 1
  // gives 2, and 13 and 40 both give 13 in a list of 14. The two spellings of Glamour show that
  // the choice of menu is case-sensitive.
  const Case cases[] = {
      {"Glamour", 0, 1, false},
      {"Intoxication", 1, 2, true},
      {"glamour", 13, 13, false},
      {"Flamebrain", 40, 13, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.song);
    // All false at the start of each case, so the count of one further down proves that no other
    // week was unlocked.
    StoryMenuState::weekUnlocked.assign(14, false);
    data().set("bastiWeekUnlocked", false);
    story(chart(c.song), {c.song}, 2, c.week);
    // Must come after story(), which sets the campaign score to 0. The last song's 300 is added to
    // this 700, giving the 1000 expected for the week.
    PlayState::campaignScore = 700;
    endWith(300);
    const bool victory = std::string(c.song) == "Glamour";
    EXPECT_EQ(at<VictoryScreen>(), victory);
    EXPECT_EQ(at<QuorvelStoryMenu>(), !victory);
    EXPECT_EQ(data().get("bastiWeekUnlocked").asBool(), c.basti);
    EXPECT_TRUE(StoryMenuState::weekUnlocked[c.unlocked]);
    EXPECT_EQ(std::count(StoryMenuState::weekUnlocked.begin(), StoryMenuState::weekUnlocked.end(), true), 1);
    const rt::Value saved = data().get("weekUnlocked");
    ASSERT_TRUE(saved.isArray());
    EXPECT_TRUE(saved.at(c.unlocked).asBool());
    EXPECT_EQ(Highscore::songScores.get("week" + std::to_string(c.week) + "-hard").asInt(), 1000);
    EXPECT_TRUE(flushed());
    ASSERT_TRUE(flx::G::sound().music);
    // Both menus are reached with music looping at this volume.
    EXPECT_DOUBLE_EQ(flx::G::sound().music->volume(), 0.75);
    EXPECT_TRUE(flx::G::sound().music->looped);
  }
}

// First a chart marked invalid: week 0 still unlocks index 1, but neither the song's nor the
// week's score is stored. Then an empty unlock list, which has no last entry to stop at: the end
// must still reach the menu and must not add entries.
TEST_F(PlayStateSongEndTest, AWeekWithoutValidScoresStillUnlocksAndAnEmptyUnlockListIsLeftAlone) {
  StoryMenuState::weekUnlocked.assign(14, false);
  story(chart("Popped", false), {"Popped"}, 2, 0);
  endWith(900);
  EXPECT_TRUE(StoryMenuState::weekUnlocked[1]);
  EXPECT_FALSE(Highscore::songScores.has("Popped-hard"));
  EXPECT_FALSE(Highscore::songScores.has("week0-hard"));

  StoryMenuState::weekUnlocked.clear();
  story(chart("Popped"), {"Popped"}, 2, 0);
  endWith(900);
  EXPECT_TRUE(at<QuorvelStoryMenu>());
  EXPECT_TRUE(StoryMenuState::weekUnlocked.empty());
  EXPECT_EQ(data().get("weekUnlocked").size(), 0u);
}

TEST_F(PlayStateSongEndTest, WeekScoresOfTheWrongTypeAreTracedAndReplacedWithNothingElseLost) {
  testsupport::TraceCapture traces;
  // A string where a number belongs, next to a good score. Loading drops and traces the bad entry
  // alone, and the week's end then stores 250 under its key.
  data().set("songScores", rt::Value::object({{"week1-hard", "lots"}, {"Popped-hard", 4000}}));
  Highscore::load();
  EXPECT_TRUE(traces.has({"week1-hard"}));
  story(chart("Intoxication"), {"Intoxication"}, 2, 1);
  endWith(250);
  EXPECT_EQ(Highscore::songScores.get("week1-hard").asInt(), 250);
  EXPECT_EQ(Highscore::songScores.get("Popped-hard").asInt(), 4000);
  // The save's own record is checked as well as the table in memory, since saving the new scores
  // writes the table back.
  EXPECT_EQ(data().get("songScores").get("Popped-hard").asInt(), 4000);
}

class PlayStateRunOnTest : public PlayStateSongEndTest {
 protected:
  void startVervain(std::vector<std::string> playlist) {
    // Difficulty 1, so scores are stored under the bare song name.
    story(Song::loadFromJson("vervain", "vervain"), std::move(playlist), 1, 1);
    // What the story's dialogue box does when it is read.
    ASSERT_TRUE(state->inCutscene);
    state->startCountdown();
    // Bounded, so that a song that does not start fails the assertion below instead of hanging. A
    // failed ASSERT here returns from this helper, not from the test that called it.
    for (int i = 0; i < 144 * 10 && state->startingSong; ++i) h.step();
    ASSERT_FALSE(state->startingSong);
  }
};

TEST_F(PlayStateRunOnTest, VervainRunsOnIntoCannedInsideTheSamePlayState) {
  startVervain({"Vervain", "Canned", "Intoxication"});
  // The next chart is read ahead while Vervain plays, so that its end can go on without a new
  // state.
  ASSERT_FALSE(state->preloadedChart.isNull());
  state->songScore = 800;
  state->health = 1.7;
  state->misses = 4;
  state->combo = 12;
  const int beatsSoFar = state->totalBeats = 40;
  // Calls the music's end handler directly, which ends the song without playing its whole length.
  flx::G::sound().music->onComplete();
  h.step();

  EXPECT_EQ(flx::G::state(), state);
  EXPECT_EQ(PlayState::SONG.get("song").asString(), "Canned");
  EXPECT_EQ(state->curSong, "Canned");
  EXPECT_EQ(PlayState::storyPlaylist, (std::vector<std::string>{"Canned", "Intoxication"}));
  EXPECT_EQ(PlayState::campaignScore, 800);
  EXPECT_EQ(Highscore::songScores.get("Vervain").asInt(), 800);
  EXPECT_TRUE(state->startingSong);
  EXPECT_TRUE(state->startedCountdown);
  EXPECT_TRUE(state->shortTruncate);
  EXPECT_FALSE(state->resizeNotes);
  // The combo is cleared at once, while score, misses and health are brought back during the
  // countdown and checked after it.
  EXPECT_EQ(state->combo, 0);
  // The beat total carries on across the songs; the step may add to it, hence no exact value.
  EXPECT_GE(state->totalBeats, beatsSoFar);
  EXPECT_EQ(state->sectionHaveNotes.size(), PlayState::SONG.get("notes").size());
  EXPECT_FALSE(state->unspawnNotes.empty());

  // The HUD's numbers roll back while the countdown runs.
  h.stepFor(2.6);
  EXPECT_FALSE(state->shortTruncate);
  EXPECT_EQ(state->songScore, 0);
  EXPECT_EQ(state->misses, 0);
  EXPECT_DOUBLE_EQ(state->health, 1);
  EXPECT_FALSE(state->startingSong);
  // Canned runs on too: it reads Intoxication ahead.
  EXPECT_EQ(state->preloadedChart.get("song").asString(), "Intoxication");
}

TEST_F(PlayStateRunOnTest, ARunOnSongWithoutAReadableNextSongEndsTheOrdinaryWay) {
  testsupport::TraceCapture traces;
  startVervain({"Vervain"});
  // The failed look-ahead is traced when the song starts, not when it ends. The song plays on, and
  // its end then takes the ordinary week's end, unlock list included.
  EXPECT_TRUE(traces.has({"no next song"}));
  flx::G::sound().music->onComplete();
  h.step();
  EXPECT_TRUE(at<QuorvelStoryMenu>());
  EXPECT_TRUE(data().get("weekUnlocked").isArray());

  // Cleared so that the trace expected next comes from the second run. There the playlist does
  // name a song, but its chart, looked for in lower case, does not exist.
  traces.clear();
  startVervain({"Vervain", "No Such Song"});
  EXPECT_TRUE(traces.has({"assets/data/no such song/no such song.json"}));
  flx::G::sound().music->onComplete();
  h.step();
  EXPECT_TRUE(at<QuorvelStoryMenu>());
}

}  // namespace
