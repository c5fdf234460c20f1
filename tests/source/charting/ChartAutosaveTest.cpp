/*
 * Checks that a chart is saved as text in a slot named after its song, read back from it, and that
 * a reload restarts the editor on the chart it read. bind() points the game's save object at the
 * song's slot and has to come before saving or reading; bindGameSlot() points it back. A restart
 * takes effect on the next step, so the tests step the engine before they compare the running
 * state with the editor they began with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Paths.h"
#include "PlayState.h"
#include "charting/ChartAutosave.h"
#include "charting/ChartFile.h"
#include "charting/ChartReload.h"
#include "engine/platform/TempDataHome.h"
#include "flx/core/Engine.h"
#include "flx/sound/SoundFrontEnd.h"
#include "platform/FileSaveStore.h"
#include "rt/Json.h"
#include "source/GameTest.h"

namespace fs = std::filesystem;

namespace {

/// Stands in for the editor: a state that can make a new instance of
/// itself, as the reloads need.
class Restartable : public flx::State {
 public:
  // A new object each time, so a restart can be told by the state's pointer alone.
  std::shared_ptr<flx::State> makeFresh() override { return std::make_shared<Restartable>(); }
};

class ChartAutosaveTest : public GameTest {
 protected:
  ChartAutosaveTest() {
    flx::G::switchState(editor);
    // The switch is carried out by a step, so the editor is running only after this one.
    h.step();
  }

  const platform::SaveSlot slot{"Chart Editor Autosaves", "Fizzed-Remix"};
  rt::Value song = rt::parseJson(
      R"({"song": "Fizzed Remix", "bpm": 150, "notes": [{"sectionNotes": [[0, 1, 0]], "lengthInSteps": 16}],
          "validScore": false})",
      "chart");
  std::shared_ptr<Restartable> editor = std::make_shared<Restartable>();

  bool restarted() { return h.engine().state() != editor; }
  bool cancelPlaying() {
    bool playing = false;
    flx::G::sound().list.forEachAlive([&](const std::shared_ptr<flx::Sound>& sound) {
      // Only the end of the source is compared, so whatever precedes the asset path does not
      // matter.
      playing = playing || (sound->playing() && sound->source().ends_with(Paths::sound("cancelMenu")));
    });
    return playing;
  }
};

}  // namespace

TEST_F(ChartAutosaveTest, TheSlotIsNamedAfterTheSongWithDashesForSpaces) {
  EXPECT_EQ(ChartAutosave::slotName("Fizzed Remix"), "Fizzed-Remix");
  // Spaces are replaced one for one, without trimming or merging, so leading and double spaces
  // keep their count.
  EXPECT_EQ(ChartAutosave::slotName(" two  spaces "), "-two--spaces-");
  EXPECT_EQ(ChartAutosave::slotName("Test"), "Test");
}

TEST_F(ChartAutosaveTest, AnAutosaveIsTheFullChartTextFlushedAtOnceIntoItsOwnSlot) {
  ChartAutosave::bind("Fizzed Remix");
  ChartAutosave::autosaveSong(song);
  ASSERT_TRUE(store->slots.contains(slot));
  // The slot is JSON whose "autosave" member holds the chart as a string, so reading it takes two
  // parses: the slot, then the text inside.
  EXPECT_EQ(rt::parseJson(store->slots.at(slot), "slot")["autosave"], rt::Value(ChartFile::text(song)));
  EXPECT_FALSE(flushed()) << "the game's slot is not written";

  // Read back in a later run of the editor: the chart, marked valid.
  flx::G::save().setStore(store);
  ChartAutosave::bind("Fizzed Remix");
  const std::optional<rt::Value> chart = ChartAutosave::read();
  ASSERT_TRUE(chart);
  EXPECT_EQ(rt::writeJson((*chart)["notes"]), rt::writeJson(song["notes"]));
  // The chart was saved with false here; reading it sets the flag.
  EXPECT_TRUE((*chart)["validScore"].asBool());

  ChartAutosave::bindGameSlot();
  EXPECT_EQ(flx::G::save().describe(), "memory slot data");
}

TEST_F(ChartAutosaveTest, ASlotWithoutAChartTextReadsAsNoneWithATraceNamingIt) {
  // The cases fail one layer further in each time: no slot, a member that is not text, text that
  // is not JSON, JSON without a song, and a song whose bpm of 0 is refused.
  const std::pair<const char*, const char*> cases[] = {
      {"", "holds nothing"},
      {R"({"autosave": 3})", "holds Int"},
      {R"({"autosave": "{\"song\": "})", "Chart-Editor-Autosaves"},
      {R"({"autosave": "{\"chart\": {}}"})", "\"song\" is missing"},
      {R"({"autosave": "{\"song\": {\"bpm\": 0}}"})", "\"bpm\""},
  };
  for (const auto& [saved, trace] : cases) {
    SCOPED_TRACE(saved);
    flx::G::save().setStore(store);
    // The store keeps the previous case's content, so it is erased first; the first case then
    // leaves the slot absent.
    store->slots.erase({"Chart Editor Autosaves", "Chart-Editor-Autosaves"});
    if (*saved) store->slots[{"Chart Editor Autosaves", "Chart-Editor-Autosaves"}] = saved;
    ChartAutosave::bind("Chart Editor Autosaves");
    h.clearTraces();
    EXPECT_FALSE(ChartAutosave::read());
    EXPECT_TRUE(h.hasTrace(trace));
    EXPECT_TRUE(h.hasTrace("memory slot Chart Editor Autosaves/Chart-Editor-Autosaves"));
  }
}

TEST_F(ChartAutosaveTest, AnySongNameKeepsTheSlotInsideItsFolder) {
  TempDataHome home;
  const auto files = std::make_shared<platform::FileSaveStore>("Quorvel", "Quorvel");
  flx::G::save().setStore(files);
  // The folder is taken from a harmless name, and the names below must all land in that same one.
  const fs::path folder = files->slotFile({std::string(ChartAutosave::folder), "x"}).parent_path();
  // The explicit length keeps the NUL byte inside the string, and 300 characters exceed the 255
  // bytes that common file systems allow for a name.
  const std::string names[] = {"../../escape",       "/", "..", std::string("a\0b", 3), std::string(300, 'n'),
                               std::string(300, '/')};
  for (const std::string& name : names) {
    SCOPED_TRACE(name.substr(0, 10));
    ChartAutosave::bind(name);
    song.set("song", name);
    ChartAutosave::autosaveSong(song);
    const fs::path file = files->slotFile({std::string(ChartAutosave::folder), ChartAutosave::slotName(name)});
    EXPECT_EQ(file.parent_path(), folder);
    EXPECT_TRUE(fs::exists(file));
    // With each expected file removed, an empty folder at the end shows that nothing else was
    // written beside them.
    files->erase({std::string(ChartAutosave::folder), ChartAutosave::slotName(name)});
  }
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(ChartAutosaveTest, ReloadingAChartRestartsTheEditorOnIt) {
  ASSERT_TRUE(ChartReload::loadJson("Tutorial", ""));
  EXPECT_EQ(PlayState::SONG["song"].asString(), "Tutorial");
  h.step();
  EXPECT_TRUE(restarted());

  // restarted() compares against this pointer, so it has to move to the new state or the second
  // reload would seem to have worked already.
  editor = std::dynamic_pointer_cast<Restartable>(h.engine().state());
  ChartAutosave::bind("Fizzed Remix");
  ChartAutosave::autosaveSong(song);
  ASSERT_TRUE(ChartReload::loadAutosave());
  EXPECT_EQ(PlayState::SONG["song"].asString(), "Fizzed Remix");
  h.step();
  EXPECT_TRUE(restarted());
}

TEST_F(ChartAutosaveTest, AReloadThatCannotBeReadKeepsTheEditorAndItsChart) {
  // Set beforehand so that the last check can tell an untouched chart from a replaced one.
  PlayState::SONG = song;
  EXPECT_FALSE(ChartReload::loadJson("No Such Song", "-hard"));
  // The song's name is lower-cased for both the folder and the file, and the difficulty is added
  // to the file only.
  EXPECT_TRUE(h.hasTrace("assets/data/no such song/no such song-hard.json"));
  EXPECT_TRUE(cancelPlaying());

  ChartAutosave::bind("Nothing Saved");
  EXPECT_FALSE(ChartReload::loadAutosave());
  EXPECT_TRUE(h.hasTrace("no autosave"));

  // A restart shows only after a step; without this one the next check would pass even with a
  // restart pending.
  h.step();
  EXPECT_FALSE(restarted());
  EXPECT_TRUE(PlayState::SONG == song);
}
