/*
 * Feeds small scripts to the reader and looks at what they put into SDL's event queue. A script
 * line names a state or substate, optionally with the number of its entry, then a frame and an
 * action. The harness advances one frame, then the script is shown the engine and sends the lines
 * that are due. Lines that cannot be read already throw while the script is constructed, with
 * their line number in the message.
 */
#include "shell/InputScript.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

#include "Conductor.h"
#include "FreeplayState.h"
#include "PlayState.h"
#include "QuorvelMenu.h"
#include "Startup.h"
#include "config/AutoOffsetState.h"
#include "config/CacheReload.h"
#include "config/CacheSettings.h"
#include "config/ConfigMenu.h"
#include "config/KeyBindMenu.h"
#include "config/KeyBindMenuController.h"
#include "flx/core/G.h"
#include "flx/core/SubState.h"
#include "rt/Error.h"
#include "rt/Json.h"
#include "source/GameTest.h"
#include "rt/Error.h"
#include "support/TempDir.h"
#include "title/TitleScreen.h"

namespace {

// Its reported name differs from its class name, so a match proves that the script goes by
// stateName() and not by the C++ type.
class Renamed : public flx::State {
 public:
  std::string_view stateName() const override { return "Custom"; }
};

/// A script read from `text`, run over a harness entering a state named
/// "Custom", with SDL's event queue up and empty.
class InputScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The event queue belongs to the whole process, so events left from before would be counted as
    // the script's own.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // SDL counts the initialisations of a subsystem, so this gives back just the one taken in SetUp.
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  InputScript read(const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before the script opens it.
    std::ofstream(folder.file("script.txt")) << text;
    return InputScript(folder.file("script.txt"));
  }
  /// One frame, and the script after it.
  void frame(InputScript& script) {
    // The engine steps first, so what the script sends afterwards is still in the queue when the
    // test looks.
    h.step();
    script.afterFrame(h.engine());
  }
  // Peeking without a buffer returns the number of matching events and leaves them queued.
  static int pendingKeyDowns() { return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN); }

  testsupport::TempDir folder;
  testkit::Harness h{[] { return std::make_shared<Renamed>(); }};
};

TEST_F(InputScriptTest, WaitsForAStateByTheNameItGivesItself) {
  // Both lines are due on frame 2, counted from 1, so a single call sends the two of them.
  InputScript script = read("Custom 2 Escape down\nCustom 2 Left Shift up\n");
  frame(script);
  EXPECT_TRUE(h.hasTrace("entered Custom"));
  EXPECT_EQ(pendingKeyDowns(), 0) << "not before frame 2";

  frame(script);
  SDL_Event event{};
  ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1);
  EXPECT_EQ(event.key.keysym.sym, SDLK_ESCAPE);
  // A key SDL names in two words.
  ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYUP, SDL_KEYUP), 1);
  EXPECT_EQ(event.key.keysym.sym, SDLK_LSHIFT);
}

TEST_F(InputScriptTest, AStateWithAnEntryNumberWaitsForThatEntryOfItsName) {
  InputScript script = read("Custom#2 1 Escape down\n");
  // Three frames are more than the frame 1 the line asks for, so only the entry number holds it
  // back.
  for (int i = 0; i < 3; ++i) frame(script);
  EXPECT_EQ(pendingKeyDowns(), 0) << "not in the first entry";

  // The requested switch is carried out in the next step, which thereby becomes frame 1 of the
  // second entry.
  h.engine().requestSwitch(std::make_shared<Renamed>());
  frame(script);
  EXPECT_EQ(pendingKeyDowns(), 1);
}

TEST(InputScript, ABadEntryNumberNamesTheFileAndLine) {
  testsupport::TempDir folder;
  // No number, zero, a letter and a number beyond a 32-bit int: entries are counted from 1.
  for (const char* state : {"Custom#", "Custom#0", "Custom#x", "Custom#99999999999999"}) {
    // The blank first line is passed over but still counted, so the bad line is number 2.
    std::ofstream(folder.file("script.txt")) << "\n" << state << " 1 quit\n";
    try {
      InputScript script(folder.file("script.txt"));
      ADD_FAILURE() << state << " was taken";
    } catch (const rt::Error& error) {
      EXPECT_NE(std::string(error.what()).find("script.txt: line 2 needs an entry number"), std::string::npos)
          << error.what();
    }
  }
}

class Menu : public flx::SubState {
 public:
  std::string_view stateName() const override { return "Menu"; }
};

// Takes the key presses out of the queue, oldest first, so each call returns only those sent since
// the one before.
std::vector<SDL_Keycode> keysSent() {
  std::vector<SDL_Keycode> keys;
  for (SDL_Event event{}; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYDOWN) == 1;) {
    keys.push_back(event.key.keysym.sym);
  }
  return keys;
}

TEST_F(InputScriptTest, WaitsForASubStateAndForTheStateOfANameEnteredLater) {
  // Lines are worked off in order, each holding back those after it: "c" has to wait for the
  // menu's "b" although its own state and frame came up earlier.
  InputScript script = read(
      "Custom 1 a down\n"
      "Menu 2 b down\n"
      // The state shown again once the menu closes.
      "Custom 1 c down\n"
      "Custom#2 3 d down\n");
  const auto sent = [&] {
    frame(script);
    return keysSent();
  };
  using Keys = std::vector<SDL_Keycode>;

  EXPECT_EQ(sent(), Keys{SDLK_a});
  h.engine().state()->openSubState(std::make_shared<Menu>());
  EXPECT_EQ(sent(), Keys{}) << "the menu's first frame";
  EXPECT_TRUE(h.hasTrace("opened Menu"));
  EXPECT_EQ(sent(), Keys{SDLK_b});
  h.engine().state()->closeSubState();
  // The state below the menu has long passed frame 1, yet the line is sent at once: the frame
  // number is a minimum, not an exact match.
  EXPECT_EQ(sent(), Keys{SDLK_c});
  EXPECT_EQ(sent(), Keys{}) << "still the first state of that name";
  flx::G::switchState(std::make_shared<Renamed>());
  // The first entry left the same trace, so without clearing it the check below would pass even if
  // the switch never happened.
  h.clearTraces();
  EXPECT_EQ(sent(), Keys{});
  EXPECT_TRUE(h.hasTrace("entered Custom"));
  EXPECT_EQ(sent(), Keys{});
  EXPECT_EQ(sent(), Keys{SDLK_d});
}

using GameStateNameTest = GameTest;

TEST_F(GameStateNameTest, EachScreenIsNamedAfterItsClass) {
  // A script line waits for these names, namespace included, so changing one stops the scripts
  // that use it.
  const std::pair<std::shared_ptr<flx::State>, std::string_view> cases[] = {
      {std::make_shared<Startup>(), "Startup"},
      {std::make_shared<config::CacheSettings>(), "config::CacheSettings"},
      {std::make_shared<config::CacheReload>(), "config::CacheReload"},
      {std::make_shared<config::ConfigMenu>(), "config::ConfigMenu"},
      {std::make_shared<config::AutoOffsetState>(), "config::AutoOffsetState"},
      {std::make_shared<config::KeyBindMenu>(), "config::KeyBindMenu"},
      {std::make_shared<config::KeyBindMenuController>(), "config::KeyBindMenuController"},
      {std::make_shared<title::TitleScreen>(), "title::TitleScreen"},
      {std::make_shared<QuorvelMenu>(), "QuorvelMenu"},
      {std::make_shared<FreeplayState>(), "FreeplayState"},
  };
  for (const auto& [state, name] : cases) EXPECT_EQ(state->stateName(), name);
}

}  // namespace

TEST_F(InputScriptTest, MovesAndPressesTheMouseTakesKeyNamesWithBlanksAndReportsTheSongClockAndChart) {
  InputScript script = read(
      "Custom 1 mouse 700 380\n"
      "Custom 1 mouse-left down\n"
      "Custom 1 mouse-right up\n"
      "Custom 1 report\n"
      "Custom 1 Left Ctrl down\n");
  Conductor::songPosition = 4012.5;
  // The first section has no notes and still appears in the report as an empty list, so a
  // section's place there is its index in the chart.
  PlayState::SONG = rt::parseJson(R"({"notes": [{"sectionNotes": []}, {"sectionNotes": [[2400, 5, 0]]}]})", "chart");

  frame(script);
  SDL_Event events[4]{};
  // Five lines give four events, since the report line only writes a trace.
  ASSERT_EQ(SDL_PeepEvents(events, 4, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 4);
  EXPECT_EQ(events[0].type, SDL_MOUSEMOTION);
  EXPECT_EQ(events[0].motion.x, 700);
  EXPECT_EQ(events[0].motion.y, 380);
  EXPECT_EQ(events[1].type, SDL_MOUSEBUTTONDOWN);
  EXPECT_EQ(events[1].button.button, SDL_BUTTON_LEFT);
  EXPECT_EQ(events[1].button.x, 700);  // where the pointer is
  EXPECT_EQ(events[1].button.y, 380);
  EXPECT_EQ(events[2].type, SDL_MOUSEBUTTONUP);
  EXPECT_EQ(events[2].button.button, SDL_BUTTON_RIGHT);
  EXPECT_EQ(events[3].key.keysym.sym, SDLK_LCTRL);  // a key name with a blank
  EXPECT_TRUE(h.hasTrace("report: song position 4012.5 ms; notes by section [[],[[2400,5,0]]]"));
  // The chart and the song clock are static and outlive the fixture, so tests run later would
  // start with them.
  PlayState::SONG = nullptr;
  Conductor::reset();
}

TEST(InputScript, ALineThatCannotBeReadNamesItsNumber) {
  testsupport::TempDir folder;
  // In turn: no action, a direction that is neither up nor down, an unknown key, a mouse move with
  // one coordinate, a direction without a key and a button without a direction.
  for (const char* line : {"Custom 2", "Custom 2 Return sideways", "Custom 2 NoSuchKey down", "Custom 2 mouse 5", "Custom 2 down",
                           "Custom 2 mouse-left"}) {
    std::ofstream(folder.file("script.txt")) << "Custom 1 quit\n" << line << "\n";
    try {
      InputScript script(folder.file("script.txt"));
      ADD_FAILURE() << line << " was read";
    } catch (const rt::Error& error) {
      EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
    }
  }
}
