// Every sound, piece of music, chart, text file, video and font that the
// game reads is in the generated tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ExpectedSongs.h"

namespace fs = std::filesystem;
using assetgen::test::expectedSongs;

namespace {

// Builds the list of paths the game needs, partly from fixed names and partly from
// expectedSongs(), for a test that checks each one on disk. A second test compares the lengths of
// the copied fonts with those of the installed system fonts. The asset paths are relative, so the
// tests must run with the root of the generated tree as their working directory.
std::vector<std::string> requiredFiles() {
  std::vector<std::string> files;
  for (const char* name : {"scrollMenu", "confirmMenu", "cancelMenu", "missnote1", "missnote2", "missnote3", "catch",
                           "message", "im_vub2", "xkq_loss_sfx", "xkq_loss_sfx-evil", "shit", "pixelText",
                           "clickText", "splashSound", "quorvel", "what2", "bastiLock", "tick"}) {
    files.push_back(std::string("assets/sounds/") + name + ".ogg");
  }
  for (const char* count : {"intro3", "intro2", "intro1", "introGo"}) {
    // The empty style gives the plain name, so "intro3" yields intro3.ogg, intro3-evil.ogg and
    // intro3-pixel.ogg; the four counts make 12 files.
    for (const char* style : {"", "-evil", "-pixel"}) files.push_back(std::string("assets/sounds/") + count + style + ".ogg");
  }
  // The numbers start at 1 and have no leading zeros: emmi1.ogg to emmi21.ogg.
  for (int i = 1; i <= 21; ++i) files.push_back("assets/sounds/death/emmi" + std::to_string(i) + ".ogg");
  for (const char* name : {"popMenu", "brunch", "gameOver", "gameOver-evil", "gameOverEnd", "gameOverEnd-evil",
                           "configurator", "offsetSong", "offsetSong-pixel", "EmmiLaugh"}) {
    files.push_back(std::string("assets/music/") + name + ".ogg");
  }
  for (const auto& song : expectedSongs()) {
    // Tracks are filed under the song's name, but charts and texts under its folder, so the two
    // fields can't be swapped.
    files.push_back("assets/music/" + song.name + "_Inst.ogg");
    files.push_back("assets/music/" + song.name + "_Voices.ogg");
    // One chart per suffix, with the folder name repeated as the file name; an empty suffix gives
    // the plain folder/folder.json.
    for (const auto& suffix : song.suffixes) {
      files.push_back("assets/data/" + song.folder + "/" + song.folder + suffix + ".json");
    }
    files.push_back("assets/data/" + song.folder + "/meta.txt");
    if (song.dialogue) files.push_back("assets/data/" + song.folder + "/dialogue.txt");
  }
  for (const char* name : {"characterList", "gfList", "stageList", "weekNames", "version"}) {
    files.push_back(std::string("assets/data/") + name + ".txt");
  }
  files.push_back("assets/videos/week1cutscene.mp4");
  files.push_back("assets/videos/qzvPlaceholderCutscene.mp4");
  // grooval_bold.otf and Grooval-Bold.otf are separate entries: they differ in case and
  // punctuation, and both must exist.
  for (const char* font : {"font2.ttf", "grooval_bold.otf", "grooval.otf", "pixel.otf", "vcr.ttf", "Grooval-Bold.otf",
                           "engine/pixel.ttf", "engine/sans.ttf"}) {
    files.push_back(std::string("assets/fonts/") + font);
  }
  for (const char* package : {"fonts-dejavu-core", "fonts-comfortaa", "fonts-dotgothic16", "fonts-3270"}) {
    files.push_back(std::string("licenses/fonts/") + package + "/copyright");
  }
  files.push_back("manifest/default.json");
  return files;
}

}  // namespace

TEST(Catalogue, EveryRequiredFileExistsAndIsNotEmpty) {
  for (const auto& file : requiredFiles()) {
    // Must be an ASSERT: file_size throws for a missing path. The test therefore stops at the
    // first missing file, while empty files are reported and the loop goes on.
    ASSERT_TRUE(fs::is_regular_file(file)) << file << " is missing";
    EXPECT_GT(fs::file_size(file), 0u) << file << " is empty";
  }
}

TEST(Catalogue, FontCopiesMatchTheirDebianSources) {
  // Eight copies come from six sources, as the bold Comfortaa and DotGothic16 each serve two
  // names. A copy keeps the name the game asks for, so an .otf name may hold a .ttf source.
  const std::vector<std::pair<std::string, std::string>> copies = {
      {"assets/fonts/font2.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
      {"assets/fonts/grooval_bold.otf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
      {"assets/fonts/Grooval-Bold.otf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
      {"assets/fonts/grooval.otf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf"},
      {"assets/fonts/pixel.otf", "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf"},
      {"assets/fonts/vcr.ttf", "/usr/share/fonts/truetype/3270/3270-Regular.ttf"},
      {"assets/fonts/engine/pixel.ttf", "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf"},
      {"assets/fonts/engine/sans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
  };
  for (const auto& [copy, source] : copies) {
    // file_size throws if either path is absent, which fails the test, so the source fonts must be
    // installed on the machine that runs it.
    EXPECT_EQ(fs::file_size(copy), fs::file_size(source)) << copy << " is not a copy of " << source;
  }
}
