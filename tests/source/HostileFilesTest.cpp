// Damaged files of every kind the game reads, and names that try to leave the
// asset root or the save folder, through the classes that read them. Each
// must give a trace naming the file and leave the game running.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ChartingState.h"
#include "Conductor.h"
#include "CoolUtil.h"
#include "DialogueBox.h"
#include "Highscore.h"
#include "ImageCache.h"
#include "Paths.h"
#include "PlayState.h"
#include "Song.h"
#include "TempAssets.h"
#include "VideoHandler.h"
#include "config/Config.h"
#include "config/KeyBinds.h"
#include "engine/platform/TempDataHome.h"
#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/Save.h"
#include "flx/core/State.h"
#include "flx/display/Sprite.h"
#include "flx/input/KeyCode.h"
#include "flx/sound/SoundFrontEnd.h"
#include "libvlc_fake/FakeApi.h"
#include "platform/AssetLibrary.h"
#include "platform/FileSaveStore.h"
#include "platform/Font.h"
#include "platform/FontRegistry.h"
#include "rt/Error.h"
#include "rt/Json.h"
#include "rt/Num.h"
#include "shell/ApplicationMeta.h"
#include "source/MenuTest.h"
#include "support/HostileCorpus.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testsupport::Damaged;

/// A shipped file of the game folder the tests run in.
std::string shipped(const std::string& path) {
  // Empty bytes count as a missing file. The failure recorded for it is not fatal, so the caller
  // still gets the empty string and carries on with it.
  std::string bytes = testsupport::readBytes(path);
  if (bytes.empty()) ADD_FAILURE() << path << " is not in the game folder";
  return bytes;
}

// Appends `more` to `cases`, which is taken by value, so a list the caller still holds is not
// changed.
std::vector<Damaged> with(std::vector<Damaged> cases, const std::vector<Damaged>& more) {
  cases.insert(cases.end(), more.begin(), more.end());
  return cases;
}

class HostileFilesTest : public MenuTest {
 protected:
  /// Whether a trace line so far holds `text`.
  bool traced(const std::string& text) const { return h.hasTrace(text); }
};

TEST_F(HostileFilesTest, ADamagedImageOrAtlasIsTracedByNameAndItsSpriteDrawsNothing) {
  const std::string xml = shipped("assets/images/newTextBox.xml");
  // At four bytes a pixel, 100000 x 100000 would take 40 GB; 0x7FFFFFFF is the largest signed
  // 32-bit value, where any further addition overflows; and 0 x 0 leaves no pixels at all.
  const auto images = with(testsupport::damagedCopies(shipped("assets/images/healthBar.png")),
                           {{"declares 100000 x 100000", testsupport::pngDeclaring(100000, 100000)},
                            {"declares 1 x 2^31-1", testsupport::pngDeclaring(1, 0x7FFFFFFF)},
                            {"declares 0 x 0", testsupport::pngDeclaring(0, 0)}});
  for (const Damaged& image : images) {
    SCOPED_TRACE(image.name);
    // The atlas text here is an intact shipped one, so in this half it is the image that is at
    // fault; the second half damages the atlas instead.
    TempAssets assets({{"assets/images/hostile.png", "IMAGE", image.bytes, true},
                       {"assets/images/hostile.xml", "TEXT", xml}});
    ImageCache::add("assets/images/hostile.png");
    // A damaged image is not kept: after add() the cache still reports it as absent.
    EXPECT_FALSE(ImageCache::exists("assets/images/hostile.png"));
    // One sprite takes the picture whole and the other through its atlas, so both ways of loading
    // it are run.
    auto sprite = std::make_shared<flx::Sprite>(0, 0, Paths::image("hostile"));
    auto animated = std::make_shared<flx::Sprite>();
    animated->setFrames(Paths::getSparrowAtlas("hostile"));
    flx::G::state()->add(sprite);
    flx::G::state()->add(animated);
    h.step(2);
    EXPECT_TRUE(traced("hostile.png"));
  }

  // The sizes aim at conversions to int: 4294967296 is 2^32, -2147483649 lies one below the
  // smallest 32-bit value, and nan and inf have no integer at all. The s after the last literal
  // makes it a std::string of its full length; without it the text would end at the NUL.
  const auto atlases = with(
      testsupport::damagedCopies(xml),
      {{"nested 100000 deep", testsupport::nested("<TextureAtlas>", "</TextureAtlas>", 100000)},
       {"absurd sizes", R"(<TextureAtlas><SubTexture name="a0000" x="-1e30" y="nan" width="1e30" height="4294967296"
           frameX="-2147483649" frameY="inf" frameWidth="1e308" frameHeight="-0"/></TextureAtlas>)"},
       {"NUL inside", "<TextureAtlas><SubTexture name=\"a\0b\" x=\"0\" y=\"0\" width=\"2\" height=\"2\"/></TextureAtlas>"s}});
  for (const Damaged& atlas : atlases) {
    SCOPED_TRACE(atlas.name);
    TempAssets assets({{"assets/images/hostile.png", "IMAGE", ""}, {"assets/images/hostile.xml", "TEXT", atlas.bytes}});
    auto animated = std::make_shared<flx::Sprite>();
    animated->setFrames(Paths::getSparrowAtlas("hostile"));
    // The prefix "a" matches the frame name a0000 of the absurd sizes, so if such a frame is built
    // it is also played and drawn.
    animated->animation.addByPrefix("a", "a", 24);
    animated->animation.play("a");
    flx::G::state()->add(animated);
    h.step(2);
    EXPECT_TRUE(traced("hostile.xml"));
  }
}

TEST_F(HostileFilesTest, ADamagedSoundOrMusicIsTracedByNameAndPlaysAsSilence) {
  const std::string ogg = shipped("assets/sounds/tick.ogg");
  // These keep a good file and change what it declares about itself. Zero channels or 0 Hz would
  // be a divisor of zero when a length is worked out, and 0xFFFFFFFF reads as -1 in a signed
  // 32-bit int.
  const auto sounds = with(testsupport::damagedCopies(ogg), {{"no channels", testsupport::oggDeclaring(ogg, 0, 44100)},
                                                            {"255 channels", testsupport::oggDeclaring(ogg, 255, 44100)},
                                                            {"0 Hz", testsupport::oggDeclaring(ogg, 1, 0)},
                                                            {"2^32-1 Hz", testsupport::oggDeclaring(ogg, 1, 0xFFFFFFFF)}});
  for (const Damaged& sound : sounds) {
    SCOPED_TRACE(sound.name);
    // The same bytes stand under both folders, because an effect and the music are started by
    // different calls and each has to name its own file.
    TempAssets assets({{"assets/sounds/hostile.ogg", "SOUND", sound.bytes}, {"assets/music/hostile.ogg", "MUSIC", sound.bytes}});
    flx::G::sound().play(Paths::sound("hostile"));
    flx::G::sound().playMusic(Paths::music("hostile"));
    h.stepFor(0.5);
    EXPECT_TRUE(traced("assets/sounds/hostile.ogg"));
    EXPECT_TRUE(traced("assets/music/hostile.ogg"));
    // playMusic() leaves a music object in place even for a damaged file, which this call depends
    // on. It is stopped here so that nothing carries over into the next pass.
    flx::G::sound().music->stop();
  }
}

TEST_F(HostileFilesTest, ADamagedFontIsTracedByNameAndTheDefaultFontStandsIn) {
  const std::string defaultFont = shipped("assets/fonts/engine/pixel.ttf");
  for (const char* good : {"assets/fonts/vcr.ttf", "assets/fonts/grooval.otf"}) {
    for (const Damaged& font : testsupport::damagedCopies(shipped(good))) {
      SCOPED_TRACE(std::string(good) + ", " + font.name);
      // The extension of the good font is kept, so a damaged vcr.ttf is asked for as hostile.ttf
      // and a damaged grooval.otf as hostile.otf.
      const std::string id = std::string("assets/fonts/hostile") + fs::path(good).extension().string();
      // The default font is listed beside the damaged one because the registry below looks fonts
      // up in this temporary library and needs it to fall back on.
      TempAssets assets({{id, "FONT", font.bytes}, {"assets/fonts/engine/pixel.ttf", "FONT", defaultFont}});
      // Made after the temporary assets, since it takes whichever library is current at that
      // moment, and made anew for each case so that it starts with no font from the one before.
      platform::FontRegistry registry{platform::AssetLibrary::current()};
      const std::shared_ptr<platform::Font> chosen = registry.font(id, 16);
      ASSERT_NE(chosen, nullptr);
      // An empty id asks for the default font. Equal pointers show that the very same font object
      // stands in for the damaged one.
      EXPECT_EQ(chosen, registry.font("", 16));
      EXPECT_GT(chosen->measure("hostile"), 0);
      EXPECT_TRUE(traced(id));
    }
  }
}

TEST_F(HostileFilesTest, ADamagedManifestLeavesTheLibraryWithNothingOutsideItsRoot) {
  const std::string manifest = shipped("manifest/default.json");
  const std::string nul("a\0b", 3);
  const auto manifests = with(
      testsupport::damagedCopies(manifest),
      {{"nested 100000 deep", testsupport::nested("[", "]", 100000)},
       {"assets a record", R"({"format": 1, "assets": {"id": "x"}, "fonts": 5})"},
       {"assets a string", R"({"format": "1", "assets": "x"})"},
       {"entries of the wrong types",
        R"({"format": 1, "assets": [5, "x", [], null, {"id": 5}, {"id": "assets/a.txt", "path": 7},
            {"id": "assets/b.txt", "path": "assets/b.txt", "type": ["TEXT"], "bytes": "huge"},
            {"id": "assets/c.txt", "path": "assets/c.txt", "type": "TEXT", "bytes": 1e300},
            {"id": "assets/d.txt", "path": "assets/d.txt", "type": "TEXT", "bytes": -1}],
            "fonts": [5, {"path": 7}, {"path": "../../outside.ttf", "family": "x"}]})"},
       {"entries leading outside",
        R"({"format": 1, "assets": [{"id": "assets/a.txt", "path": "../outside.txt", "type": "TEXT"},
            {"id": "assets/b.txt", "path": "/etc/passwd", "type": "TEXT"},
            {"id": "../outside.txt", "path": "../outside.txt", "type": "TEXT"},
            {"id": "assets/a\u0000.txt", "path": "assets/a\u0000/../../outside.txt", "type": "TEXT"}]})"}});
  for (const Damaged& damaged : manifests) {
    SCOPED_TRACE(damaged.name);
    testsupport::TempDir folder{"hostile-manifest-"};
    // The root is a subfolder so that outside.txt, written next to it below, is a real and
    // readable file that "../outside.txt" would reach. A path that gets out therefore shows itself
    // by returning "secret".
    const fs::path root = folder.path() / "game";
    fs::create_directories(root / "manifest");
    fs::create_directories(root / "assets");
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the library reads them.
    std::ofstream(root / "manifest/default.json", std::ios::binary) << damaged.bytes;
    std::ofstream(folder.path() / "outside.txt") << "secret";
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) std::ofstream(root / "assets" / name) << "inside";

    platform::AssetLibrary library(root);
    EXPECT_TRUE(traced("manifest/default.json"));
    for (const std::string& name : testsupport::hostileNames()) {
      // Each hostile name is tried bare and below assets/, together with two plain climbs out of
      // the root.
      for (const std::string& id :
           std::vector<std::string>{name, "assets/" + name, "../outside.txt", "assets/../../outside.txt"}) {
        EXPECT_FALSE(library.exists(id)) << id;
        // Throwing and returning other bytes both pass; the one failure is getting the secret.
        try {
          EXPECT_NE(library.readFile(id), "secret") << id;
        } catch (const rt::Error&) {
        }
      }
    }
    for (const char* id : {"assets/a.txt", "assets/b.txt", "assets/c.txt", "assets/d.txt"}) {
      // A damaged manifest may drop or keep these entries, so both are accepted, but a kept one
      // must read the file inside the root. In "entries leading outside", assets/a.txt is mapped
      // to ../outside.txt and would give "secret" if that path were followed.
      if (library.exists(id)) {
        EXPECT_EQ(library.getText(id), "inside") << id;
      }
    }
  }
}

TEST_F(HostileFilesTest, ADamagedOrWronglyTypedSaveIsReadAsDefaultsAndStaysInTheSaveFolder) {
  const std::string good =
      R"({"upBind": "W", "songScores": {"Popped": 1200}, "offset": 3, "downscroll": true, "accuracy": "complex"})";
  const auto saves = with(
      testsupport::damagedCopies(good),
      {{"nested 100000 deep", "{\"songScores\": " + testsupport::nested("{\"a\": ", "}", 100000) + "}"},
       {"wrong types", R"({"upBind": 5, "leftBind": [], "songScores": [1, 2], "offset": "far", "downscroll": "yes",
           "accuracy": 7, "musicPreload2": {}, "noteSplash": null, "scrollSpeed": "fast", "bastiWeekUnlocked": 1})"},
       {"scores of the wrong types", R"({"songScores": {"Popped": "lots", "Fizzed": [], "Glamour": 1e300, "x": null}})"},
       {"hostile keys", R"({"songScores": {"../../x": 5, "\u0000": 6, "\u00ff\u00fe": 7}, "upBind": "\u0000",
           "downBind": "../../../etc/passwd", "leftBind": "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"})"}});
  for (const Damaged& save : saves) {
    SCOPED_TRACE(save.name);
    TempDataHome home;
    // The company and file names given to the store below make up this path, so the damaged
    // data.json lies where bind("data") looks for it. It has to be written before that call.
    const fs::path folder = home.path() / "Quorvel/Quorvel";
    fs::create_directories(folder);
    std::ofstream(folder / "data.json", std::ios::binary) << save.bytes;

    flx::G::save().setStore(
        std::make_shared<platform::FileSaveStore>(ApplicationMeta::get("company"), ApplicationMeta::get("file")));
    flx::G::save().bind("data");
    Highscore::load();
    config::KeyBinds::keyCheck();
    config::Config::configCheck();
    // The value depends on what is still readable, for instance 1200 from an intact score or 0
    // when none can be used, so only the sign is checked.
    EXPECT_GE(Highscore::getScore("Popped", 1), 0);
    // Whatever the file held before, a new score must still be accepted and written to disk.
    Highscore::saveScore("Fizzed", 10, 1);
    EXPECT_TRUE(flx::G::save().flush());

    // Everything the game wrote is in its own folder.
    for (const auto& entry : fs::recursive_directory_iterator(home.path())) {
      if (entry.is_regular_file()) {
        // The parent must be the save folder itself, which also rules out subfolders or files made
        // from a key such as "../../x".
        EXPECT_EQ(entry.path().parent_path(), folder) << entry.path();
      }
    }
    // A copy that equals the good text has nothing to report, so no trace is asked of it.
    if (save.bytes != good) {
      EXPECT_TRUE(traced("data.json")) << save.name;
    }
    // Goes back to the fixture's memory store before `home` leaves scope, so later saves do not go
    // to a folder that belonged to this pass.
    flx::G::save().setStore(store);
  }
}

/// A chart of the tutorial's song with `notes` as its sections and
/// `members` (JSON text) in place of the defaults.
std::string chartText(const std::string& members, const std::string& notes =
                                                      R"([{"lengthInSteps": 16, "mustHitSection": true,
                                                           "sectionNotes": [[600, 0, 0], [900, 1, 300]]}])") {
  // `members` comes after the defaults, so an override puts the same key in the object twice:
  // "bpm": 100 and later "bpm": 1e300. This rests on the parser keeping the last of two equal
  // keys. At the default 100 beats a minute a beat lasts 600 ms, so the default notes fall on beat
  // 1 and, held for 300 ms, on beat 1.5.
  return R"({"song": {"song": "Tutorial", "bpm": 100, "speed": 1, "needsVoices": true, "player1": "bf",
             "player2": "gf", "gf": "gf", "stage": "stage", "notes": )" +
         notes + (members.empty() ? "" : ", " + members) + "}}";
}

/// Damaged charts and charts of absurd numbers and names.
std::vector<Damaged> hostileCharts() {
  // The numbers are valid JSON yet hard to compute with. At 1e300 beats a minute a beat lasts
  // 6e-296 ms and at 1e-300 it lasts 6e304 ms: both are finite doubles, but a further product can
  // overflow and a cast to int cannot hold the larger one. The note column 2147483648 is one past
  // the largest signed 32-bit value.
  std::vector<Damaged> charts = with(
      testsupport::damagedCopies(shipped("assets/data/tutorial/tutorial.json")),
      {{"nested 100000 deep", "{\"song\": " + testsupport::nested("[", "]", 100000) + "}"},
       {"tempo a string", chartText(R"("bpm": "100")")},
       {"tempo absurdly high", chartText(R"("bpm": 1e300)")},
       {"tempo absurdly low", chartText(R"("bpm": 1e-300)")},
       // Holds of seconds, not the longest: each holds a piece per millisecond, and the
       // longest would be 600000 notes, minutes of set-up under the sanitizers.
       {"tempo absurdly high with long holds", chartText(R"("bpm": 1e300)", R"([{"lengthInSteps": 1e300,
            "changeBPM": true, "bpm": 1e300, "sectionNotes": [[600, 0, 3000], [700, 5, 2999.5]]}])")},
       {"steps past the Int range before a tempo change", chartText(R"("bpm": 1e12)", R"([{"lengthInSteps": 1e300,
            "sectionNotes": []}, {"changeBPM": true, "bpm": 100, "sectionNotes": [[600, 0, 0]]}])")},
       {"note times and holds absurd", chartText("", R"([{"lengthInSteps": 16, "mustHitSection": true, "sectionNotes":
            [[1e300, 0, 1e300], [-1e300, 1, 5e299], [600, 2, 1e300], [600, 3, -1e300], [1e-300, 4, 1e-300]]}])")},
       {"speed of the wrong type", chartText(R"("speed": "fast")")},
       {"speed zero", chartText(R"("speed": 0)")},
       {"speed negative", chartText(R"("speed": -3)")},
       {"speed absurd", chartText(R"("speed": 1e300)")},
       {"voices of the wrong type", chartText(R"("needsVoices": "yes")")},
       {"sections a record", chartText("", R"({"a": 1})")},
       {"sections a string", chartText("", R"("notes")")},
       {"notes of the wrong types", chartText("", R"([5, "x", null, {"sectionNotes": 5},
            {"sectionNotes": {"a": [1, 2, 3]}}, {"sectionNotes": ["x", [], [1], ["a", "b", "c"], [1e300, 1e300, 1e300],
            [-1e300, -7, 0], [600, 2147483648, 0]], "mustHitSection": "yes", "lengthInSteps": "x"}])")},
       {"section lengths absurd", chartText("", R"([{"lengthInSteps": -16, "sectionNotes": []},
            {"lengthInSteps": 1e300, "sectionNotes": []}, {"lengthInSteps": 0, "sectionNotes": [[600, 0, 0]]}])")},
       {"section tempo changes unusable", chartText("", R"([{"changeBPM": true, "bpm": 0, "sectionNotes": [[600, 0, 0]]},
            {"changeBPM": true, "bpm": "fast", "sectionNotes": []}, {"changeBPM": true, "sectionNotes": []},
            {"changeBPM": true, "bpm": -100, "sectionNotes": []}, {"changeBPM": true, "bpm": 1e300, "sectionNotes": []}])")}});
  for (const std::string& name : testsupport::hostileNames()) {
    // writeJson() adds the quotes and escapes, so the name arrives as a string value instead of
    // breaking the JSON around it.
    const std::string quoted = rt::writeJson(rt::Value(name));
    // One chart puts the name in the three character fields and the stage, a second one in the
    // song name, so that trouble with one does not hide the other.
    charts.push_back({"names " + quoted, chartText(R"("player1": )" + quoted + R"(, "player2": )" + quoted +
                                                   R"(, "gf": )" + quoted + R"(, "stage": )" + quoted)});
    charts.push_back({"song " + quoted, chartText(R"("song": )" + quoted)});
  }
  return charts;
}

/// Hands each hostile chart that loads to `use` as PlayState::SONG; a
/// refused one must name its file.
template <typename Use>
void forEachLoadedChart(Use use) {
  for (const Damaged& chart : hostileCharts()) {
    SCOPED_TRACE(chart.name);
    try {
      // The temporary assets last only for the try block. By the time `use` runs, the chart is
      // already in memory and the ordinary assets are back to supply characters, stages and
      // sounds.
      TempAssets assets({{"assets/data/hostile/hostile.json", "TEXT", chart.bytes}});
      PlayState::SONG = Song::loadFromJson("hostile", "hostile");
    } catch (const rt::Error& error) {
      // A refusal has to carry the file's path in its message, not just say that something is
      // wrong.
      EXPECT_NE(std::string(error.what()).find("assets/data/hostile/hostile.json"), std::string::npos) << error.what();
      // When loading throws, the assignment never happens and SONG still holds an earlier chart,
      // so running `use` would test the wrong one.
      continue;
    }
    use();
  }
}

TEST_F(HostileFilesTest, AHostileChartIsRefusedNamingItsFileOrPlaysToItsEnd) {
  forEachLoadedChart([&] {
    auto play = enter(std::make_shared<PlayState>());
    play->autoplay = true;
    h.stepFor(4);
    // A division by zero or an overflow in the tempo shows up here as infinity or NaN.
    EXPECT_TRUE(rt::isFinite(Conductor::crochet)) << Conductor::crochet;
    EXPECT_TRUE(rt::isFinite(Conductor::songPosition)) << Conductor::songPosition;
  });
}

TEST_F(HostileFilesTest, AHostileChartIsEditedPlayedAndPaged) {
  forEachLoadedChart([&] {
    auto editor = enter(std::make_shared<ChartingState>());
    // A note placed in the second column and dragged long, then played over.
    const flx::Point scroll = flx::G::camera()->scroll;
    // 1.5 and 2.5 cells are the middle of the second column and of the third row. Subtracting the
    // scroll turns world into screen coordinates: with cells of 40 and no scroll the pointer would
    // go to (60, 100).
    const int x = rt::floorInt(1.5 * ChartingState::GRID_SIZE - scroll.x);
    const int y = rt::floorInt(2.5 * ChartingState::GRID_SIZE - scroll.y);
    h.moveMouse(x, y);
    // A step after each input lets the editor see the move, the press and the drag in separate
    // frames, as it would from a real mouse.
    h.step();
    h.pressMouse();
    h.step();
    h.moveMouse(x, y + 400);
    h.step();
    h.step();
    h.releaseMouse();
    tap(flx::Key::E);
    tap(flx::Key::SPACE);
    h.stepFor(1);
    for (const int key : {flx::Key::D, flx::Key::D, flx::Key::A, flx::Key::R}) tap(key);
    // The keys tapped before this page through the sections, and the index must not end up below
    // the first one.
    EXPECT_GE(editor->curSection, 0);
  });
}

TEST_F(HostileFilesTest, AHostileDialogueScriptRunsToItsEndWithoutLeavingTheAssetRoot) {
  // The lines have too few colons, too many or none, and numbers that are infinite, negative,
  // enormous or not numbers. 1 << 20 makes a single line of 1048576 characters, and the s suffix
  // keeps the NUL and the b after it in the string.
  std::vector<std::string> lines = {":bf:default:Hello", "::::::", ":", "no colons at all", ":bf:",
                                    ":effect:fadeIn:1e308", ":effect:shake:nan", ":effect:enterStageLeft:-1e300",
                                    ":music:fadeIn:inf", ":music:brunch:1e300", ":music:stop:",
                                    std::string(1 << 20, 'A'), ":bf:default:a\0b"s,
                                    testsupport::randomBytes(4096)};
  for (const std::string& name : testsupport::hostileNames()) {
    for (const char* command : {":bg:", ":music:", ":sound:", ":effect:", ":"}) {
      // Each name goes through each command, as in ":bg:<name>:0.5". The bare ":" puts it where a
      // dialogue line has its speaker.
      lines.push_back(command + name + ":0.5");
    }
  }
  auto lastLines = testsupport::damagedCopies(shipped("assets/data/popped/dialogue.txt"));
  std::vector<std::vector<std::string>> scripts{lines};
  for (const Damaged& file : lastLines) {
    TempAssets assets({{"assets/data/hostile/dialogue.txt", "TEXT", file.bytes}});
    // The damaged text goes through the game's own line reader, and must do so while the temporary
    // assets of this pass still exist. The boxes below run later from the lines kept here.
    scripts.push_back(CoolUtil::coolTextFile("assets/data/hostile/dialogue.txt"));
  }

  for (const auto& script : scripts) {
    auto box = std::make_shared<DialogueBox>(script, false);
    bool finished = false;
    // The callback refers to a local of this pass, so the box is taken out of the state again
    // before the pass ends.
    box->finishThing = [&finished] { finished = true; };
    flx::G::state()->add(box);
    // ENTER per line, and some to spare: the script must end.
    for (std::size_t i = 0; i < script.size() + 10 && !finished; ++i) {
      h.stepFor(0.1);
      tap(flx::Key::ENTER);
    }
    // Time for a closing that began with the last ENTER to run out before the result is checked.
    h.stepFor(3);
    EXPECT_TRUE(finished);
    flx::G::state()->remove(box);
  }
  // One check for all the scripts together: the hostile names among them must have led to at least
  // one refused path.
  EXPECT_TRUE(traced("refused asset path"));
}

/// Steps the game against the wall clock (the real video library plays in
/// real time) until `finished` is set or 15 seconds have passed.
void stepUntilFinished(testkit::Harness& h, const int& finished) {
  // The deadline uses the steady clock, which does not jump when the system time is changed. On a
  // timeout the function simply returns, and the caller's check of the counter reports the
  // failure.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (finished == 0 && std::chrono::steady_clock::now() < deadline) {
    h.step();
    // The pause lets wall time pass between steps and keeps the loop to at most about 143 steps a
    // second.
    std::this_thread::sleep_for(std::chrono::milliseconds(7));
  }
  // A few more steps give a second, unwanted callback the chance to arrive, so that the callers'
  // check for exactly 1 means something.
  h.step(3);
}

TEST_F(HostileFilesTest, AVideoOfAbsurdSizeOrDamagedBytesFinishesOnceWithATraceNamingIt) {
  // Frame sizes whose byte count does not fit 32 bits: 100000 x 100000 at four bytes a pixel is
  // 40000000000, which would wrap to 1345294336 and look usable. 0 x 0 gives an empty frame, and
  // 0xFFFFFFFE is close to the unsigned maximum, so rounding it up can pass the end.
  const vlc::FakeVideo sizes[] = {{.width = 100000, .height = 100000}, {.width = 0, .height = 0},
                                  {.width = 1, .height = 0xFFFFFFFE}};
  for (const vlc::FakeVideo& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    vlc::FakeApi api(size);
    int finished = 0;
    {
      // The handler lives in an inner block, so it is gone before liveObjects() is read and
      // anything it did not release is counted. The fake library is declared outside because it
      // has to outlive the handler.
      auto video = std::make_shared<VideoHandler>(0, 0, api);
      flx::G::state()->add(video);
      video->playMP4("assets/videos/hostile.mp4", [&finished] { ++finished; });
      stepUntilFinished(h, finished);
      EXPECT_EQ(finished, 1);
      EXPECT_TRUE(traced("assets/videos/hostile.mp4"));
      // Taken out of the state first, so that no later step updates a handler that has been
      // destroyed.
      flx::G::state()->remove(video);
      video->destroy();
    }
    EXPECT_EQ(api.liveObjects(), 0);
  }

  testsupport::TempDir folder{"hostile-video-"};
  const fs::path clip = folder.path() / "clip.mp4";
  // Only this second half needs ffmpeg. Skipping ends the test here, after the sizes above have
  // been checked.
  if (testsupport::makeClip(clip.string(), "64x48", 10) != 0) GTEST_SKIP() << "ffmpeg cannot make a clip";
  for (const Damaged& damaged : testsupport::damagedCopies(testsupport::readBytes(clip))) {
    SCOPED_TRACE(damaged.name);
    const fs::path file = folder.path() / "hostile.mp4";
    // Each pass overwrites the same file, and the stream is closed at the end of the statement,
    // before the player opens it.
    std::ofstream(file, std::ios::binary) << damaged.bytes;
    int finished = 0;
    // No fake library is passed here, so the damaged clip is decoded by the real one, in real
    // time.
    auto video = std::make_shared<VideoHandler>();
    flx::G::state()->add(video);
    video->playMP4(file.string(), [&finished] { ++finished; });
    stepUntilFinished(h, finished);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(traced(file.string())) << h.traces().back();
    flx::G::state()->remove(video);
    video->destroy();
    // The file name is the same in each pass, so a trace left from this one would satisfy the next
    // pass's check.
    h.clearTraces();
  }
}

}  // namespace
