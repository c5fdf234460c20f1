// Starts the real program headless, twice over one save folder, driving it
// with a key script, and reads the path it took from its trace. The program
// is the shipped program's entry with the key-script driver added
// (source/shell/ScriptedMain.cpp), built outside the game folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "rt/Json.h"
#include "rt/Value.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// The whole of a file, empty when it cannot be read.
std::string readText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The name of an environment entry "NAME=value".
std::string_view nameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

/// This process's environment with the entries `own` instead of any it has
/// of the same names: a program reads the first entry of a name, so an
/// inherited one would win over one added after it.
std::vector<std::string> environmentWith(const std::vector<std::string>& own) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    const auto sameName = [&](const std::string& mine) { return nameOf(mine) == nameOf(entry); };
    if (std::none_of(own.begin(), own.end(), sameName)) env.emplace_back(entry);
  }
  env.insert(env.end(), own.begin(), own.end());
  return env;
}

struct Launch {
  int exitCode = -1;
  std::vector<std::string> states;  // in the order entered
  std::vector<std::string> screens;  // the states entered and the sub-states opened, in order
  std::string log;
};

class EndToEndTest : public ::testing::Test {
 protected:
  EndToEndTest() {
    if (folder_.empty()) throw std::runtime_error("cannot make a temporary folder");
    fs::create_directories(folder_ / "data");
  }

  fs::path saveFile() const { return folder_ / "data/Quorvel/Quorvel/data.json"; }

  rt::Value savedData() const { return rt::parseJson(readText(saveFile()), saveFile().string()); }

  /// The save slot the next run starts from.
  void writeSave(const std::string& text) const {
    fs::create_directories(saveFile().parent_path());
    std::ofstream(saveFile()) << text;
  }

  /// Runs the program in the game folder (the tests' working folder) with
  /// `script` as its key script; a run that does not end within `limit`
  /// is killed and fails. With a `workFolder` the program runs there (see
  /// gameFolderCopy) with a PATH that holds no program at all.
  Launch run(const std::string& script, std::chrono::seconds limit = std::chrono::minutes(1),
             const fs::path& workFolder = {}) {
    const fs::path scriptFile = folder_ / "script.txt";
    const fs::path logFile = folder_ / "log.txt";
    std::ofstream(scriptFile) << script;

    std::vector<std::string> own{"XDG_DATA_HOME=" + (folder_ / "data").string(),
                                 "QUORVEL_INPUT_SCRIPT=" + scriptFile.string(), "SDL_VIDEODRIVER=dummy",
                                 "SDL_AUDIODRIVER=dummy"};
    if (!workFolder.empty()) {
      fs::create_directories(folder_ / "empty-path");
      own.push_back("PATH=" + (folder_ / "empty-path").string());
    }
    std::vector<std::string> env = environmentWith(own);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = QUORVEL_SCRIPTED_PROGRAM;
    std::vector<char*> argv{program.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workFolder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Launch result;
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start " << program << ": " << strerror(spawned);
      return result;
    }

    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ADD_FAILURE() << "the game did not end; its script was:\n" << script;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.log = "ended by signal " + std::to_string(WTERMSIG(status)) + "\n";

    std::ifstream in(logFile);
    std::string line;
    const std::string entered = "entered ";
    const std::string opened = "opened ";
    while (std::getline(in, line)) {
      result.log += line + "\n";
      if (const auto at = line.find(entered); at != std::string::npos) {
        result.states.push_back(line.substr(at + entered.size()));
        result.screens.push_back(result.states.back());
      } else if (const auto at = line.find(opened); at != std::string::npos) {
        result.screens.push_back(line.substr(at + opened.size()));
      }
    }
    return result;
  }

  /// A game folder of its own in which the program may write files: every
  /// entry of the real one is linked, except that the folders on the way to
  /// each of `ownFiles` (asset paths) are real folders and those files are
  /// links to files of the same name in the work folder itself, where the
  /// chart editor's saves land. Their first content is `ownFiles`' text.
  fs::path gameFolderCopy(const std::vector<std::pair<std::string, std::string>>& ownFiles) {
    const fs::path game = fs::current_path();
    const fs::path work = folder_ / "game";
    fs::create_directories(work);
    const auto linkEntries = [](const fs::path& from, const fs::path& to) {
      for (const auto& entry : fs::directory_iterator(from)) {
        if (!fs::exists(to / entry.path().filename())) fs::create_symlink(entry.path(), to / entry.path().filename());
      }
    };
    for (const auto& [asset, text] : ownFiles) {
      fs::path made = work;
      fs::path real = game;
      for (const fs::path& part : fs::path(asset).parent_path()) {
        made /= part;
        real /= part;
        if (fs::is_symlink(made)) fs::remove(made);
        fs::create_directories(made);
      }
      const fs::path file = work / asset;
      fs::remove(file);
      std::ofstream(work / file.filename()) << text;
      fs::create_symlink(work / file.filename(), file);
      // The rest of each folder on the way, linked.
      for (fs::path inner = file.parent_path(), realInner = real; inner != work;
           inner = inner.parent_path(), realInner = realInner.parent_path()) {
        linkEntries(realInner, inner);
      }
    }
    linkEntries(game, work);
    return work;
  }

 private:
  testsupport::TempDir scratch_{"quorvel-e2e-"};
  const fs::path& folder_ = scratch_.path();
};

using States = std::vector<std::string>;

TEST_F(EndToEndTest, FirstLaunchAsksForTheCacheSwitchesThenTheGameStartsStraightToTheTitle) {
  const Launch first = run(
      "config::CacheSettings 30 Escape down\n"
      "config::CacheSettings 32 Escape up\n"
      "Startup 5 quit\n");
  EXPECT_EQ(first.exitCode, 0) << first.log;
  // The first loader asks for the cache switches in its create, so it is
  // left before it runs a frame.
  EXPECT_EQ(first.states, (States{"config::CacheSettings", "Startup"})) << first.log;
  EXPECT_NE(first.log.find("novid: false"), std::string::npos);
  EXPECT_NE(first.log.find("glimbymode: false"), std::string::npos);

  rt::Value saved = savedData();
  EXPECT_EQ(saved.get("musicPreload2").toString(), "true");
  EXPECT_EQ(saved.get("charPreload2").toString(), "true");
  EXPECT_EQ(saved.get("graphicsPreload2").toString(), "false");

  const Launch second = run(
      "title::TitleScreen 30 Return down\n"
      "title::TitleScreen 32 Return up\n"
      "QuorvelMenu 2 quit\n");
  EXPECT_EQ(second.exitCode, 0) << second.log;
  EXPECT_EQ(second.states, (States{"Startup", "title::TitleScreen", "QuorvelMenu"})) << second.log;

  // The saved settings, bindings and unlock flag got their defaults.
  saved = savedData();
  EXPECT_EQ(saved.get("upBind").toString(), "W");
  EXPECT_EQ(saved.get("killBind").toString(), "R");
  EXPECT_EQ(saved.get("rightBindController").toString(), "B");
  EXPECT_EQ(saved.get("accuracy").toString(), "simple");
  EXPECT_EQ(saved.get("bastiWeekUnlocked").toString(), "false");
}

TEST_F(EndToEndTest, ASaveThatIsNotJsonIsKeptAsideAndTheGameStartsAfresh) {
  writeSave("{ not json");
  const Launch launch = run("config::CacheSettings 5 quit\n");
  EXPECT_EQ(launch.exitCode, 0) << launch.log;
  EXPECT_EQ(launch.states, (States{"config::CacheSettings"})) << launch.log;
  EXPECT_TRUE(fs::exists(saveFile().string() + ".bad"));
}

TEST_F(EndToEndTest, TheProgramSavesIntoTheTestsFolderAndRunsHeadlessWhateverTheCallerSet) {
  const testsupport::TempDir callerData("quorvel-e2e-caller-");
  const testsupport::ScopedEnv data("XDG_DATA_HOME", callerData.path().string());
  const testsupport::ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
  const testsupport::ScopedEnv audio("SDL_AUDIODRIVER", "no-such-driver");
  const Launch launch = run(
      "config::CacheSettings 30 Escape down\n"
      "config::CacheSettings 32 Escape up\n"
      "Startup 5 quit\n");
  EXPECT_EQ(launch.exitCode, 0) << launch.log;
  EXPECT_TRUE(fs::exists(saveFile()));
  EXPECT_TRUE(fs::is_empty(callerData.path())) << "the caller's save folder was written";
}

// Title, main menu, the free-play menu; then what `freePlay` does there.
std::string toFreePlay(const std::string& freePlay) {
  return "title::TitleScreen 30 Return down\n"
         "title::TitleScreen 32 Return up\n"
         "QuorvelMenu 20 Right down\n"
         "QuorvelMenu 22 Right up\n"
         "QuorvelMenu 30 Return down\n"
         "QuorvelMenu 32 Return up\n" +
         freePlay;
}

TEST_F(EndToEndTest, FreePlayStartsTheChosenSongInThePlayState) {
  writeSave(R"({"musicPreload2": false, "charPreload2": false, "graphicsPreload2": false})");
  const Launch launch = run(toFreePlay(
      // Fizzed, then from normal to hard and on to its fourth difficulty.
      "FreeplayState 20 Down down\n"
      "FreeplayState 22 Down up\n"
      "FreeplayState 30 Right down\n"
      "FreeplayState 32 Right up\n"
      "FreeplayState 40 Right down\n"
      "FreeplayState 42 Right up\n"
      "FreeplayState 50 Return down\n"
      "FreeplayState 52 Return up\n"
      "PlayState 60 quit\n"));
  EXPECT_EQ(launch.exitCode, 0) << launch.log;
  EXPECT_EQ(launch.states, (States{"Startup", "title::TitleScreen", "QuorvelMenu", "FreeplayState", "PlayState"})) << launch.log;
  EXPECT_NE(launch.log.find("CUR WEEK1"), std::string::npos) << launch.log;
}

// Title, main menu, the story menu; then what `story` does there.
std::string toTheStoryMenu(const std::string& story) {
  return "title::TitleScreen 30 Return down\n"
         "title::TitleScreen 32 Return up\n"
         "QuorvelMenu 30 Return down\n"
         "QuorvelMenu 32 Return up\n" +
         story;
}

TEST_F(EndToEndTest, TheFirstStoryWeekPlaysItsCutsceneSkippedOrToTheEndThenItsFirstSong) {
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip);
    writeSave(R"({"musicPreload2": false, "charPreload2": false, "graphicsPreload2": false})");
    const Launch launch = run(toTheStoryMenu("QuorvelStoryMenu 30 Return down\n"
                                             "QuorvelStoryMenu 32 Return up\n" +
                                             // The skip leaves the cutscene at once: ENTER goes up
                                             // in the play state.
                                             std::string(skip ? "StoryVideo 100 Return down\n"
                                                                "PlayState 1 Return up\n"
                                                              : "") +
                                             "PlayState 60 quit\n"),
                              // The cutscene plays in real time, eight seconds.
                              std::chrono::minutes(2));
    EXPECT_EQ(launch.exitCode, 0) << launch.log;
    EXPECT_EQ(launch.states, (States{"Startup", "title::TitleScreen", "QuorvelMenu", "QuorvelStoryMenu", "StoryVideo",
                                     "PlayState"}))
        << launch.log;
    // A skip may come before the video library has opened the file on a
    // loaded machine; played to its end, the video must have loaded.
    if (!skip) {
      EXPECT_NE(launch.log.find("video loaded!"), std::string::npos) << launch.log;
    }
    EXPECT_EQ(launch.log.find("VLC ERROR"), std::string::npos) << launch.log;
    EXPECT_NE(launch.log.find("[Popped,Fizzed,Glamour]"), std::string::npos) << launch.log;
  }
}

TEST_F(EndToEndTest, TheThirdStoryWeekIsLockedUntilTheSaveUnlocksIt) {
  for (bool unlocked : {false, true}) {
    SCOPED_TRACE(unlocked);
    writeSave(R"({"musicPreload2": false, "charPreload2": false, "graphicsPreload2": false, )"
              R"("bastiWeekUnlocked": )" + std::string(unlocked ? "true" : "false") + "}");
    const Launch launch = run(toTheStoryMenu("QuorvelStoryMenu 30 Left down\n"
                                             "QuorvelStoryMenu 32 Left up\n"
                                             "QuorvelStoryMenu 40 Return down\n"
                                             "QuorvelStoryMenu 42 Return up\n" +
                                             std::string(unlocked ? "PlayState 60 quit\n" : "QuorvelStoryMenu 200 quit\n")));
    EXPECT_EQ(launch.exitCode, 0) << launch.log;
    States expected{"Startup", "title::TitleScreen", "QuorvelMenu", "QuorvelStoryMenu"};
    if (unlocked) expected.push_back("PlayState");
    EXPECT_EQ(launch.states, expected) << launch.log;
    EXPECT_EQ(launch.log.find("[Flamebrain]") != std::string::npos, unlocked) << launch.log;
  }
}

TEST_F(EndToEndTest, SettingsChangedInTheMenuAreInTheSaveFile) {
  writeSave(R"({"musicPreload2": false, "charPreload2": false, "graphicsPreload2": false})");
  const Launch launch = run(
      "title::TitleScreen 30 Return down\n"
      "title::TitleScreen 32 Return up\n"
      "QuorvelMenu 20 Down down\n"
      "QuorvelMenu 22 Down up\n"
      "QuorvelMenu 30 Return down\n"
      "QuorvelMenu 32 Return up\n"
      // The offset one up, then up (wrapping) to flashing lights and on.
      "config::ConfigMenu 20 Right down\n"
      "config::ConfigMenu 22 Right up\n"
      "config::ConfigMenu 26 Up down\n"
      "config::ConfigMenu 28 Up up\n"
      "config::ConfigMenu 32 Right down\n"
      "config::ConfigMenu 34 Right up\n"
      "config::ConfigMenu 40 Escape down\n"
      "config::ConfigMenu 42 Escape up\n"
      "QuorvelMenu 2 quit\n");
  EXPECT_EQ(launch.exitCode, 0) << launch.log;
  EXPECT_EQ(launch.states, (States{"Startup", "title::TitleScreen", "QuorvelMenu", "config::ConfigMenu", "QuorvelMenu"}))
      << launch.log;
  const rt::Value saved = savedData();
  EXPECT_EQ(saved.get("offset").toString(), "1");
  EXPECT_EQ(saved.get("flashingLights").toString(), "true");
  EXPECT_EQ(saved.get("accuracy").toString(), "simple");
}

// The first free-play song with a chart of three empty sections at 200 bpm;
// in the chart editor (key 7) the first section's tempo becomes 50 bpm, two
// notes go into the second section, the chart is saved (no zenity: the file
// lands in the working folder, to which the song's chart file is linked) and
// reloaded, and CONTROL+ENTER tests it from the second section.
TEST_F(EndToEndTest, AChartEditedSavedAndReloadedInTheEditorPlaysFromItsSecondSection) {
  const rt::Value chart = rt::parseJson(readText("assets/data/popped/popped.json"), "popped.json");
  const rt::Value song = chart.get("song");
  song.set("bpm", 200);  // a short countdown
  song.set("notes", rt::parseJson(R"([
      {"lengthInSteps": 16, "mustHitSection": false, "sectionNotes": []},
      {"lengthInSteps": 16, "mustHitSection": true, "sectionNotes": []},
      {"lengthInSteps": 16, "mustHitSection": false, "sectionNotes": []}])",
                                  "sections"));
  const fs::path work = gameFolderCopy({{"assets/data/popped/popped.json", rt::writeJson(chart)}});

  // Frames paced at 144 a second at most, so that a number of frames is at
  // least that much song time.
  writeSave(R"({"musicPreload2": false, "charPreload2": false, "graphicsPreload2": false,)"
            R"( "noFpsCap": false})");

  // The editor's screen: the grid's cell (column, row) of the current
  // section is at (320 + 40 column, 357 + 40 row); the tab box at (640, 20).
  std::string script = toFreePlay(
      "FreeplayState 30 Return down\n"
      "FreeplayState 32 Return up\n"
      "PlayState 60 7 down\n"
      "PlayState 62 7 up\n");
  int frame = 30;
  const auto line = [&](const std::string& what) {
    script += "ChartingState " + std::to_string(frame++) + " " + what + "\n";
  };
  // The pointer is moved a frame before a click: the grid's cursor follows it
  // a frame late.
  const auto click = [&](int x, int y, int times = 1) {
    line("mouse " + std::to_string(x) + " " + std::to_string(y));
    for (int i = 0; i < times; ++i) {
      line("mouse-left down");
      line("mouse-left up");
    }
  };
  const auto tap = [&](const std::string& key) {
    line(key + " down");
    line(key + " up");
  };
  click(752, 30);       // the Section tab
  click(708, 108);      // "Change BPM" on the first section
  click(720, 128, 50);  // its tempo stepper's "+", from 0 to 50
  tap("D");             // the second section, from 4800 ms; a step is 300 ms
  click(540, 537);      // column 5, row 4: the player's left at 6000 ms
  click(420, 697);      // column 2, row 8: the opponent's up at 7200 ms
  click(677, 30);       // the Song tab
  click(790, 58);       // "Save"
  frame += 100;         // the file is written on a worker thread
  click(880, 88);       // "Reload JSON": a new editor on the saved file
  // The new editor counts its frames from 0: its lines wait past the frames
  // the old one still runs.
  frame += 30;
  tap("D");
  line("Left Ctrl down");
  line("Return down");
  line("Return up");
  line("Left Ctrl up");
  // The countdown is five beats of the song's tempo (1.5 s).
  for (int f = 5; f <= 500; f += 5) script += "PlayState " + std::to_string(f) + " report\n";
  script += "PlayState 505 quit\n";

  const Launch launch = run(script, std::chrono::minutes(4), work);
  EXPECT_EQ(launch.exitCode, 0) << launch.log;
  EXPECT_EQ(launch.states, (States{"Startup", "title::TitleScreen", "QuorvelMenu", "FreeplayState", "PlayState",
                                   "ChartingState", "ChartingState", "PlayState"}))
      << launch.log;
  EXPECT_NE(launch.log.find("writing " + (work / "popped.json").string()), std::string::npos) << launch.log;

  // The saved file: the new tempo, the new notes (the newest first), and
  // the empty section the first opening appended.
  const std::string savedText = readText(work / "popped.json");
  const rt::Value saved = rt::parseJson(savedText, "saved popped.json").get("song");
  ASSERT_EQ(saved.get("notes").size(), 4u) << savedText;
  EXPECT_TRUE(saved.get("notes").at(0).get("changeBPM").asBool());
  EXPECT_EQ(saved.get("notes").at(0).get("bpm").toString(), "50");
  EXPECT_EQ(rt::writeJson(saved.get("notes").at(1).get("sectionNotes")), "[[7200,6,0],[6000,1,0]]");

  // The play state, from the second section one beat (1200 ms) early, as it
  // holds a player's note: the first report of a started song is at 3600 ms,
  // give or take the five frames between reports, with the saved notes.
  const std::string report = "report: song position ";
  double started = -1;
  std::string notes;
  for (std::size_t at = launch.log.find(report); at != std::string::npos; at = launch.log.find(report, at)) {
    at += report.size();
    const double position = std::stod(launch.log.substr(at));
    if (position >= 0) {
      started = position;
      notes = launch.log.substr(at, launch.log.find('\n', at) - at);
      break;
    }
  }
  EXPECT_GE(started, 3600) << launch.log;
  EXPECT_LT(started, 4200) << launch.log;
  EXPECT_NE(notes.find("notes by section [[],[[7200,6,0],[6000,1,0]],[],[],[]]"), std::string::npos) << notes;
  EXPECT_NE(launch.log.find("new BPM map BUDDY [{stepTime: 0, songTime: 0, bpm: 50}]"), std::string::npos);
}

/// What the whole chart is worth played "sick" throughout: 350 a head note
/// of the player's, times the combo multiplier in force when it is hit (x2
/// from the 31st hit, x3 from the 61st, x4 from the 91st); hold pieces score
/// nothing.
int perfectScore(const rt::Value& chart) {
  int heads = 0;
  const rt::Value sections = chart.get("song").get("notes");
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const rt::Value section = sections.at(s);
    const rt::Value entries = section.get("sectionNotes");
    for (std::size_t e = 0; e < entries.size(); ++e) {
      const bool otherSide = entries.at(e).at(1).asFloat() > 3;
      if (section.get("mustHitSection").asBool() != otherSide) ++heads;
    }
  }
  int score = 0;
  for (int hit = 1; hit <= heads; ++hit) score += 350 * std::min(1 + (hit - 1) / 30, 4);
  return score;
}

TEST_F(EndToEndTest, AFreePlaySongOnAutoplayIsPlayedSickThroughoutInStepWithItsMusicAndItsScoreIsKept) {
  // "complex" credits only a sick hit in full, so 100 % means every head
  // note was rated sick.
  writeSave(R"({"musicPreload2": false, "charPreload2": false, "graphicsPreload2": false,
                "accuracy": "complex"})");
  const int expectedScore =
      perfectScore(rt::parseJson(readText("assets/data/vub/vub-easy.json"), "vub-easy.json"));
  ASSERT_GT(expectedScore, 30 * 350) << "the chart should reach the x2 multiplier";

  const Launch launch = run(toFreePlay(
                                // Up from the first song wraps to the last, Vub, the shortest; easy.
                                "FreeplayState 20 Up down\n"
                                "FreeplayState 22 Up up\n"
                                "FreeplayState 30 Left down\n"
                                "FreeplayState 32 Left up\n"
                                "FreeplayState 40 Return down\n"
                                "FreeplayState 42 Return up\n"
                                "PlayState 10 Left Shift down\n"
                                "PlayState 12 Tab down\n"
                                "PlayState 14 Tab up\n"
                                "PlayState 16 Left Shift up\n"
                                "FreeplayState 10 quit\n"),
                            std::chrono::minutes(2));
  EXPECT_EQ(launch.exitCode, 0) << launch.log;
  EXPECT_EQ(launch.states, (States{"Startup", "title::TitleScreen", "QuorvelMenu", "FreeplayState", "PlayState",
                                   "FreeplayState"}))
      << launch.log;
  EXPECT_NE(launch.log.find("Song Vub ended: score " + std::to_string(expectedScore) + ", misses 0, accuracy 100%"),
            std::string::npos)
      << launch.log;
  EXPECT_EQ(launch.log.find("ms off the instrumental"), std::string::npos) << launch.log;
  EXPECT_EQ(savedData().get("songScores").get("Vub-easy").asFloat(), expectedScore);
}

/// Every "Song <name> ended: score <n>" line of `log`, in order.
std::vector<std::pair<std::string, int>> songsEnded(const std::string& log) {
  std::vector<std::pair<std::string, int>> ended;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    const auto song = line.find("Song ");
    const auto score = line.find(" ended: score ");
    if (song == std::string::npos || score == std::string::npos || score < song) continue;
    const std::string name = line.substr(song + 5, score - song - 5);
    ended.emplace_back(name, std::stoi(line.substr(score + 14)));
  }
  return ended;
}

// How many times `text` is in `log`.
int count(const std::string& log, const std::string& text) {
  int found = 0;
  for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++found;
  return found;
}

TEST_F(EndToEndTest, TheSecondStoryWeekOnHardPlaysThroughOnAutoplayInOnePlayStateAndUnlocksTheThirdWeek) {
  writeSave(R"({"musicPreload2": false, "charPreload2": false, "graphicsPreload2": false})");
  const Launch launch = run(toTheStoryMenu("QuorvelStoryMenu 20 Right down\n"
                                           "QuorvelStoryMenu 22 Right up\n"
                                           "QuorvelStoryMenu 30 Down down\n"
                                           "QuorvelStoryMenu 32 Down up\n"
                                           "QuorvelStoryMenu 40 Return down\n"
                                           "QuorvelStoryMenu 42 Return up\n"
                                           // Vervain's dialogue skipped; autoplay stays on
                                           // through the songs that run on.
                                           "PlayState 30 Space down\n"
                                           "PlayState 32 Space up\n"
                                           "PlayState 40 Left Shift down\n"
                                           "PlayState 42 Tab down\n"
                                           "PlayState 44 Tab up\n"
                                           "PlayState 46 Left Shift up\n"
                                           "QuorvelStoryMenu#2 30 quit\n"),
                            // The three songs play in real time: about five and a half minutes.
                            std::chrono::minutes(10));
  EXPECT_EQ(launch.exitCode, 0) << launch.log;
  // Vervain runs on into Canned and Canned into Intoxication inside one
  // play state, which nothing pauses or ends early; the week's end returns
  // to the story menu.
  EXPECT_EQ(launch.screens, (States{"Startup", "title::TitleScreen", "QuorvelMenu", "QuorvelStoryMenu", "PlayState",
                                    "QuorvelStoryMenu"}))
      << launch.log;
  EXPECT_NE(launch.log.find("[Vervain,Canned,Intoxication]"), std::string::npos) << launch.log;
  EXPECT_EQ(count(launch.log, "doing the transition thing"), 2) << launch.log;
  const auto ended = songsEnded(launch.log);
  ASSERT_EQ(ended.size(), 3u) << launch.log;
  EXPECT_EQ(ended[0].first, "Vervain");
  EXPECT_EQ(ended[1].first, "Canned");
  EXPECT_EQ(ended[2].first, "Intoxication");
  // Only the play state's own end counts the week's misses.
  EXPECT_EQ(count(launch.log, "Misses this week: "), 1) << launch.log;

  const rt::Value saved = savedData();
  const rt::Value scores = saved.get("songScores");
  int campaign = 0;
  for (const auto& [song, score] : ended) {
    SCOPED_TRACE(song);
    EXPECT_GT(score, 0);
    EXPECT_EQ(scores.get(song + "-hard").asInt(), score);
    campaign += score;
  }
  EXPECT_EQ(scores.get("week1-hard").asInt(), campaign);
  EXPECT_TRUE(saved.get("bastiWeekUnlocked").asBool());
  EXPECT_EQ(saved.get("weekUnlocked").size(), 14u);
}

TEST_F(EndToEndTest, ASongLeftUnplayedEndsOnTheGameOverScreenWhoseRetryAndThePauseMenusRestartItAfresh) {
  writeSave(R"({"musicPreload2": false, "charPreload2": false, "graphicsPreload2": false})");
  // Fizzed on hard; no key is pressed in its play state, so its notes go by
  // and the health runs out.
  const Launch launch = run(toFreePlay(
      "FreeplayState 20 Down down\n"
      "FreeplayState 22 Down up\n"
      "FreeplayState 30 Right down\n"
      "FreeplayState 32 Right up\n"
      "FreeplayState 40 Return down\n"
      "FreeplayState 42 Return up\n"
      "GameOverSubstate 100 Return down\n"
      "GameOverSubstate 102 Return up\n"
      // The retried song, paused and restarted from its second item. Each
      // key goes up on the screen its press opened.
      "PlayState#2 200 Escape down\n"
      "PauseSubState 2 Escape up\n"
      "PauseSubState 60 Right down\n"
      "PauseSubState 62 Right up\n"
      "PauseSubState 80 Return down\n"
      "PlayState#3 1 Return up\n"
      "PlayState#3 60 quit\n"),
      std::chrono::minutes(3));
  EXPECT_EQ(launch.exitCode, 0) << launch.log;
  EXPECT_EQ(launch.screens, (States{"Startup", "title::TitleScreen", "QuorvelMenu", "FreeplayState", "PlayState",
                                    "GameOverSubstate", "PlayState", "PauseSubState", "PlayState"}))
      << launch.log;
  // Neither restart counts as a finished song.
  EXPECT_EQ(launch.log.find(" ended: score "), std::string::npos) << launch.log;
  EXPECT_EQ(savedData().get("songScores").get("Fizzed-hard").asInt(), 0);
}

}  // namespace
