// Starts the real program headless, twice over one save folder, driving it
// with a key script, and reads the path it took from its trace.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "rt/Json.h"
#include "rt/Value.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Launch {
  int exitCode = -1;
  std::vector<std::string> states;  // in the order entered
  std::string log;
};

class EndToEndTest : public ::testing::Test {
 protected:
  EndToEndTest() {
    if (folder_.empty()) throw std::runtime_error("cannot make a temporary folder");
    fs::create_directories(folder_ / "data");
  }

  fs::path saveFile() const { return folder_ / "data/Quorvel/Quorvel/data.json"; }

  rt::Value savedData() const {
    std::ifstream in(saveFile());
    std::stringstream text;
    text << in.rdbuf();
    return rt::parseJson(text.str(), saveFile().string());
  }

  /// Runs ./quorvel (the tests' working folder is the game folder) with
  /// `script` as its key script; a run that does not end within `limit`
  /// is killed and fails.
  Launch run(const std::string& script, std::chrono::seconds limit = std::chrono::minutes(1)) {
    const fs::path scriptFile = folder_ / "script.txt";
    const fs::path logFile = folder_ / "log.txt";
    std::ofstream(scriptFile) << script;

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    env.push_back("XDG_DATA_HOME=" + (folder_ / "data").string());
    env.push_back("QUORVEL_INPUT_SCRIPT=" + scriptFile.string());
    env.push_back("SDL_VIDEODRIVER=dummy");
    env.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = "./quorvel";
    std::vector<char*> argv{program.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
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
    while (std::getline(in, line)) {
      result.log += line + "\n";
      const auto at = line.find(entered);
      if (at != std::string::npos) result.states.push_back(line.substr(at + entered.size()));
    }
    return result;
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
  fs::create_directories(saveFile().parent_path());
  std::ofstream(saveFile()) << "{ not json";
  const Launch launch = run("config::CacheSettings 5 quit\n");
  EXPECT_EQ(launch.exitCode, 0) << launch.log;
  EXPECT_EQ(launch.states, (States{"config::CacheSettings"})) << launch.log;
  EXPECT_TRUE(fs::exists(saveFile().string() + ".bad"));
}

TEST_F(EndToEndTest, FreePlayStartsTheChosenSongInThePlayState) {
  fs::create_directories(saveFile().parent_path());
  std::ofstream(saveFile()) << R"({"musicPreload2": false, "charPreload2": false, "graphicsPreload2": false})";
  const Launch launch = run(
      "title::TitleScreen 30 Return down\n"
      "title::TitleScreen 32 Return up\n"
      "QuorvelMenu 20 Right down\n"
      "QuorvelMenu 22 Right up\n"
      "QuorvelMenu 30 Return down\n"
      "QuorvelMenu 32 Return up\n"
      // Fizzed, then from normal to hard and on to its fourth difficulty.
      "FreeplayState 20 Down down\n"
      "FreeplayState 22 Down up\n"
      "FreeplayState 30 Right down\n"
      "FreeplayState 32 Right up\n"
      "FreeplayState 40 Right down\n"
      "FreeplayState 42 Right up\n"
      "FreeplayState 50 Return down\n"
      "FreeplayState 52 Return up\n"
      "PlayState 60 quit\n");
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
    fs::create_directories(saveFile().parent_path());
    std::ofstream(saveFile()) << R"({"musicPreload2": false, "charPreload2": false, "graphicsPreload2": false})";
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
    EXPECT_NE(launch.log.find("video loaded!"), std::string::npos) << launch.log;
    EXPECT_EQ(launch.log.find("VLC ERROR"), std::string::npos) << launch.log;
    EXPECT_NE(launch.log.find("[Popped,Fizzed,Glamour]"), std::string::npos) << launch.log;
  }
}

TEST_F(EndToEndTest, TheThirdStoryWeekIsLockedUntilTheSaveUnlocksIt) {
  for (bool unlocked : {false, true}) {
    SCOPED_TRACE(unlocked);
    fs::create_directories(saveFile().parent_path());
    std::ofstream(saveFile()) << R"({"musicPreload2": false, "charPreload2": false, "graphicsPreload2": false, )"
                              << R"("bastiWeekUnlocked": )" << (unlocked ? "true" : "false") << "}";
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
  fs::create_directories(saveFile().parent_path());
  std::ofstream(saveFile()) << R"({"musicPreload2": false, "charPreload2": false, "graphicsPreload2": false})";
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

}  // namespace
