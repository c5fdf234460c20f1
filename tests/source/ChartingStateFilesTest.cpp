// The chart editor's saves, autosave and reloads, through the editor itself.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "ChartingState.h"
#include "Song.h"
#include "platform/AssetLibrary.h"
#include "platform/MemorySaveStore.h"
#include "source/ChartingStateTest.h"
#include "source/TempAssets.h"
#include "support/SaveDialogSandbox.h"

namespace fs = std::filesystem;
using namespace chartingtest;

namespace {

// Adds readers of the save store to the tabs fixture, so a test can compare what was written to
// storage with what the open editor holds.
class ChartingFilesTest : public ChartingTabsTest {
 protected:
  /// The chart text the autosave slot of `song` holds in storage.
  rt::Value storedAutosave(const std::string& song) const {
    // A song without a slot reads as null, which lets a test tell a song that was not autosaved
    // from one autosaved without notes.
    const platform::SaveSlot slot{"Chart Editor Autosaves", song};
    if (!store->slots.contains(slot)) return nullptr;
    // The slot is JSON whose "autosave" field is a string that holds JSON again, hence the two
    // parses.
    return rt::parseJson(rt::parseJson(store->slots.at(slot), "slot")["autosave"].asString().value_or(""), "autosave");
  }
  std::string storedNotes(const std::string& song, int section) const {
    return rt::writeJson(storedAutosave(song)["song"]["notes"][section]["sectionNotes"]);
  }

};

/// While it lives, the assets are read from the game folder by its full
/// path, so that a test may change the working directory.
class AssetsByFullPath {
 public:
  // library_ is declared before previous_, so it is already built when its address goes to
  // setCurrent, which returns the library it displaces. The destructor puts that one back before
  // library_ goes away.
  AssetsByFullPath() : previous_(platform::AssetLibrary::setCurrent(&library_)) {}
  ~AssetsByFullPath() { platform::AssetLibrary::setCurrent(previous_); }
  // A copy would put previous_ back a second time when it is destroyed, so copying is ruled out.
  AssetsByFullPath(const AssetsByFullPath&) = delete;
  AssetsByFullPath& operator=(const AssetsByFullPath&) = delete;

 private:
  // The working directory is read once, here, so the object has to be created before a test
  // changes it.
  platform::AssetLibrary library_{fs::current_path()};
  platform::AssetLibrary* previous_;
};

// A file that cannot be opened gives an empty string, so a missing save shows up as a text
// mismatch in the caller.
std::string readFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Column 5 of a must-hit section is the player's lane 1, and row 2 at 100 ms a step is 200 ms.
// After the right click the chart and the slot differ: the slot still has the note.
TEST_F(ChartingFilesTest, APlacedNoteIsInTheAutosaveAtOnceAndADeletedOneStaysThere) {
  open(chart({section(true), section(true)}));
  clickCell(5, 2);
  ASSERT_EQ(notesText(0), "[[200,1,0]]");
  EXPECT_EQ(storedNotes("Tutorial", 0), "[[200,1,0]]");

  clickCell(5, 2, SDL_BUTTON_RIGHT);
  ASSERT_EQ(notesText(0), "[]");
  EXPECT_EQ(storedNotes("Tutorial", 0), "[[200,1,0]]") << "deleting does not autosave";
  EXPECT_FALSE(flushed()) << "the game's own slot is left alone";
}

TEST_F(ChartingFilesTest, LoadAutosaveAfterReopeningReadsTheSlotOfTheSongTheEditorOpenedWith) {
  open(chart({section(true), section(true)}));
  clickWidget(*editor->typingShit);
  h.typeText(" Renamed");
  h.step();
  clickCell(1, 3);  // also takes the focus from the song name
  // The rename reaches the chart's song field but not the slot name: nothing is stored under the
  // new name, and the old name's slot holds the renamed chart.
  EXPECT_EQ(storedAutosave("Tutorial-Renamed"), rt::Value());
  EXPECT_EQ(storedAutosave("Tutorial")["song"]["song"].asString(), "Tutorial Renamed");

  // Opened again on the chart file's version, which lacks that note.
  open(chart({section(true), section(true)}));
  // Makes sure that the note found further down can only come from the autosave.
  ASSERT_EQ(notesText(0), "[]");
  clickButton("load autosave");
  h.step();
  auto reopened = std::dynamic_pointer_cast<ChartingState>(flx::G::state());
  ASSERT_TRUE(reopened);
  ASSERT_NE(reopened, editor) << "a new editor starts on the autosave";
  EXPECT_EQ(rt::writeJson(reopened->_song["notes"][0]["sectionNotes"]), "[[300,5,0]]");
  EXPECT_EQ(reopened->_song["song"].asString(), "Tutorial Renamed");
  EXPECT_TRUE(reopened->_song["validScore"].asBool());
}

TEST_F(ChartingFilesTest, AReloadThatCannotBeReadKeepsTheEditorAndItsChart) {
  const rt::Value song = chart({section(true, "[[100, 1, 0]]"), section(true)});
  open(song);
  // The suffix follows the song name in the file name, so the reload asks for tutorial-hard.json.
  // The failed read must leave the same state object and the same chart in place.
  editor->diffDropFinal = "-hard";  // the tutorial has no hard chart
  clickButton("Reload JSON");
  h.step();
  EXPECT_EQ(flx::G::state(), editor);
  EXPECT_TRUE(editor->_song == song);
  EXPECT_EQ(notesText(0), "[[100,1,0]]");
  EXPECT_TRUE(h.hasTrace("assets/data/tutorial/tutorial-hard.json"));
  EXPECT_EQ(playingCount(Paths::sound("cancelMenu")), 1);

  // The slot of a song never autosaved holds nothing to load either.
  clickButton("load autosave");
  h.step();
  EXPECT_EQ(flx::G::state(), editor);
  EXPECT_TRUE(h.hasTrace("no autosave to load"));

  // Normal has a chart file: the editor starts again on it.
  editor->diffDropFinal = "";
  clickButton("Reload JSON");
  h.step();
  EXPECT_NE(flx::G::state(), editor);
  EXPECT_EQ(PlayState::SONG["song"].asString(), "Tutorial");
  EXPECT_FALSE(PlayState::SONG == song);
}

TEST_F(ChartingFilesTest, ASectionThatIsNoRecordIsEditedAsAnEmptyOne) {
  rt::Value song = chart({});
  // The bare 5 is edited as an empty section: the click in column 5 gives lane 1, so it counts as
  // must-hit. The section after it keeps its note.
  song.set("notes", json(R"([5, {"lengthInSteps": 16, "mustHitSection": true, "sectionNotes": [[1700, 1, 0]]}])"));
  open(song);
  EXPECT_TRUE(h.hasTrace("section 0 of the chart is Int, not a record"));
  clickCell(5, 2);
  EXPECT_EQ(notesText(0), "[[200,1,0]]");
  EXPECT_EQ(notesText(1), "[[1700,1,0]]");
}

class ChartingSaveTest : public ChartingFilesTest {
 protected:
  /// Clicks a save button and waits for the dialog's outcome; the file the
  /// editor wrote without a dialog on the system.
  std::string save(const std::string& button, const std::string& file) {
    clickButton(button);
    // The deadline keeps a dialog that stays open from hanging the whole test run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (editor->saveDialog.isOpen() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      h.step();
    }
    // A timeout is reported here, but the file is still read, so the caller's comparison runs as
    // well.
    EXPECT_FALSE(editor->saveDialog.isOpen());
    return readFile(sandbox.work / file);
  }

  // Declared before sandbox, so it is built first and destroyed last: the full path is taken
  // before sandbox exists and stays in use until sandbox is gone.
  AssetsByFullPath assets;
  testsupport::SaveDialogSandbox sandbox;
};

TEST_F(ChartingSaveTest, TheSavedFileOfASmallChartIsItsCompactText) {
  open(json(R"({"song": "Tutorial", "bpm": 150.0, "speed": 1.5, "needsVoices": true, "player1": "bf",
                "player2": "dad", "gf": "gf", "stage": "stage", "validScore": true, "events": ["kept"],
                "notes": [{"lengthInSteps": 16, "mustHitSection": true, "sectionNotes": [[937.5, 1, 0.0]]}]})"));
  // The whole text is compared, so key order counts too. 150.0 and 0.0 are written as 150 and 0,
  // the unrelated "events" field survives, the section without a tempo gains "bpm":0, and the
  // section appended on opening is saved along.
  EXPECT_EQ(save("Save", "tutorial.json"),
            R"({"song":{"song":"Tutorial","bpm":150,"speed":1.5,"needsVoices":true,"player1":"bf","player2":"dad",)"
            R"("gf":"gf","stage":"stage","validScore":true,"events":["kept"],"notes":[{"lengthInSteps":16,)"
            R"("mustHitSection":true,"sectionNotes":[[937.5,1,0]],"bpm":0},{"lengthInSteps":16,"bpm":150,)"
            R"("changeBPM":false,"mustHitSection":true,"sectionNotes":[],"typeOfSection":0,"altAnim":false}]}})");

  editor->diffDropFinal = "-easy";
  // The generic save writes its own choice of fields in its own order: "events", "gf" and "stage"
  // are gone, while the sections are the same as before.
  EXPECT_EQ(save("Save Generic", "tutorial-easy.json"),
            R"({"song":{"speed":1.5,"player1":"bf","player2":"dad","notes":[{"lengthInSteps":16,)"
            R"("mustHitSection":true,"sectionNotes":[[937.5,1,0]],"bpm":0},{"lengthInSteps":16,"bpm":150,)"
            R"("changeBPM":false,"mustHitSection":true,"sectionNotes":[],"typeOfSection":0,"altAnim":false}],)"
            R"("validScore":true,"bpm":150,"needsVoices":true,"song":"Tutorial"}})");
}

TEST_F(ChartingSaveTest, ASavedChartLoadsAgainWithTheSameNotesAndSections) {
  open(chart({section(true, "[[0, 1, 0], [800, 6, 250]]"), section(false, "[[1700, 2, 0]]")}));
  // Column 4 of the must-hit section is lane 0 and row 5 is 500 ms; the E below then gives it 100
  // ms of sustain.
  clickCell(4, 5);
  tap(flx::Key::E);  // one step of sustain
  h.step();
  tap(flx::Key::D);
  h.step();
  // Section 1 is not must-hit, so column 7 is lane 7. It starts at 1600 ms, and row 9 adds 900,
  // which makes 2500.
  clickCell(7, 9);
  const std::string text = save("Save", "tutorial.json");

  // Serves the saved text under the chart's asset path, so the loader below reads the save and not
  // the tutorial's own chart.
  TempAssets saved{{{"assets/data/tutorial/tutorial.json", "TEXT", text}}};
  const rt::Value loaded = Song::loadFromJson("tutorial", "tutorial");
  EXPECT_EQ(rt::writeJson(loaded["notes"]), rt::writeJson(editor->_song["notes"]));
  // Two sections from the chart and the empty one that opening appended.
  EXPECT_EQ(loaded["notes"].size(), 3u);
  EXPECT_EQ(rt::writeJson(loaded["notes"][0]["sectionNotes"]), "[[500,0,100],[0,1,0],[800,6,250]]");
  EXPECT_EQ(rt::writeJson(loaded["notes"][1]["sectionNotes"]), "[[2500,7,0],[1700,2,0]]");
  for (const char* field : {"song", "bpm", "speed", "player1", "player2", "gf", "stage", "needsVoices"}) {
    EXPECT_EQ(rt::writeJson(loaded[field]), rt::writeJson(editor->_song[field])) << field;
  }
}
