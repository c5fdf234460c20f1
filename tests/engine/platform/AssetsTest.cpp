/*
 * Exercises asset lookup and loading against a small tree written to a temporary folder for each
 * test. A test writes files and a manifest, builds an AssetLibrary on that root, and then queries
 * it. Manifest lookups and direct file reads follow different rules, but both refuse paths that
 * leave the asset folders. Refusals and bad data are reported as trace lines, which the tests
 * capture and often count.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/AssetPath.h"
#include "platform/Assets.h"
#include "rt/Error.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

namespace fs = std::filesystem;
using platform::AssetLibrary;
using platform::AssetType;

namespace {

using testsupport::TraceCapture;

class AssetRoot : public ::testing::Test {
 protected:
  // An empty root means that there is no temporary folder. The fatal assertion keeps the test body
  // from running, which would otherwise write into the working directory.
  void SetUp() override { ASSERT_FALSE(root.empty()); }

  void write(const std::string& relative, const std::string& content) {
    // An output stream does not create folders, so the parents are made first; existing ones are
    // left alone.
    fs::create_directories((root / relative).parent_path());
    // Binary mode keeps the size equal to the content's length. The temporary stream closes at the
    // end of the statement, so the file is complete when a library reads it.
    std::ofstream(root / relative, std::ios::binary) << content;
  }

  // Two sounds, a text with a space in its name, and one file on disk that
  // the manifest does not list.
  void writeTree() {
    write("assets/sounds/tick.ogg", "ogg-bytes");
    write("assets/music/Popped_Inst.ogg", "music-bytes");
    write("assets/data/lights/LEFT LIGHT.txt", "left\nlight\n");
    write("assets/data/unlisted.txt", "not listed");
    // Only the first entry gives a size: 9, the length of "ogg-bytes". The fonts have no files on
    // disk, yet the manifest is expected to keep both.
    write("manifest/default.json", R"({"format": 1, "assets": [
      {"id": "assets/sounds/tick.ogg", "path": "assets/sounds/tick.ogg", "type": "SOUND", "bytes": 9},
      {"id": "assets/music/Popped_Inst.ogg", "path": "assets/music/Popped_Inst.ogg", "type": "MUSIC"},
      {"id": "assets/data/lights/LEFT LIGHT.txt", "path": "assets/data/lights/LEFT LIGHT.txt", "type": "TEXT"}],
      "fonts": [{"path": "assets/fonts/vcr.ttf", "family": "VCR OSD Mono"},
                {"path": "assets/fonts/engine/pixel.ttf", "engineDefault": "pixel"}]})");
  }

  testsupport::TempDir dir{"assets-test-"};
  // Initialised from dir, so it must stay declared after it.
  const fs::path root = dir.path();
};

}  // namespace

TEST(AssetPath, RefusesPathsThatLeaveTheAssetFolders) {
  struct Case {
    std::string id;
    bool refused;
  };
  // Only a whole ".." segment is refused, so "a..b.png" passes. The explicit length 17 keeps the
  // embedded NUL: 12 characters, the NUL and 4 more. "data/popped.json" and "./assets/x.png" fail
  // because they do not begin with an accepted folder.
  const Case cases[] = {
      {"assets/images/lights/LEFT LIGHT.png", false},
      {"manifest/default.json", false},
      {"assets/images/a..b.png", false},
      {"", true},
      {"/etc/passwd", true},
      {"assets/../secret.txt", true},
      {"assets/data/../../etc/passwd", true},
      {"../assets/x.png", true},
      {"assets\\images\\x.png", true},
      {std::string("assets/x.png\0.txt", 17), true},
      {"data/popped.json", true},
      {"./assets/x.png", true},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case makes the count below belong to that id alone.
    TraceCapture traces;
    auto resolved = platform::resolveAssetPath("/root", c.id);
    EXPECT_EQ(!resolved, c.refused) << c.id;
    EXPECT_EQ(traces.lines().size(), c.refused ? 1u : 0u) << c.id;
    if (c.refused && !traces.lines().empty()) {
      // The trace names the id (up to a NUL it may hold).
      EXPECT_TRUE(traces.has({"\"" + c.id.substr(0, c.id.find('\0')) + "\""})) << traces.lines()[0];
    }
  }
  EXPECT_EQ(*platform::resolveAssetPath("/root", "assets/x.png"), fs::path("/root/assets/x.png"));
}

TEST_F(AssetRoot, ExistsAnswersFromTheManifestByExactType) {
  // Written before the library is made, so the manifest is on disk whenever the library reads it.
  writeTree();
  AssetLibrary library(root);
  ASSERT_TRUE(library.manifest().loaded());
  // Without a type, any listed type will do; with one, it must equal the type in the manifest.
  EXPECT_TRUE(library.exists("assets/sounds/tick.ogg"));
  EXPECT_TRUE(library.exists("assets/sounds/tick.ogg", AssetType::SOUND));
  EXPECT_FALSE(library.exists("assets/sounds/tick.ogg", AssetType::MUSIC));
  EXPECT_TRUE(library.exists("assets/music/Popped_Inst.ogg", AssetType::MUSIC));
  EXPECT_TRUE(library.exists("assets/data/lights/LEFT LIGHT.txt", AssetType::TEXT));
  EXPECT_FALSE(library.exists("assets/music/popped_inst.ogg")) << "lookups are case-sensitive";
  EXPECT_FALSE(library.exists("assets/data/unlisted.txt")) << "a file that is not listed is absent";
  EXPECT_EQ(library.manifest().find("assets/sounds/tick.ogg")->bytes, 9u);
  ASSERT_EQ(library.manifest().fonts().size(), 2u);
  EXPECT_EQ(library.manifest().fonts()[0].family, "VCR OSD Mono");
  EXPECT_EQ(library.manifest().fonts()[1].engineDefault, "pixel");
}

TEST_F(AssetRoot, GetTextReadsListedAssetsAndThrowsNamingAMissingOne) {
  writeTree();
  AssetLibrary library(root);
  EXPECT_EQ(library.getText("assets/data/lights/LEFT LIGHT.txt"), "left\nlight\n");
  EXPECT_EQ(library.getBytes("assets/sounds/tick.ogg").size(), 9u);
  // These are three ways to be missing: on disk but unlisted, not there at all, and a path that
  // climbs out of the assets folder to a file that does exist.
  for (const char* id : {"assets/data/unlisted.txt", "assets/data/none.txt", "assets/../manifest/default.json"}) {
    TraceCapture traces;
    try {
      library.getText(id);
      // Reached only when nothing was thrown. A plain EXPECT_THROW would not let the message be
      // searched for the id.
      ADD_FAILURE() << id << " did not throw";
    } catch (const rt::Error& e) {
      EXPECT_NE(std::string(e.what()).find(id), std::string::npos) << e.what();
    }
  }
}

TEST_F(AssetRoot, DirectFileReadsBypassTheManifestButNotThePathRules) {
  writeTree();
  AssetLibrary library(root);
  EXPECT_TRUE(library.fileExists("assets/data/unlisted.txt"));
  EXPECT_EQ(library.readFile("assets/data/unlisted.txt"), "not listed");
  EXPECT_FALSE(library.fileExists("assets/data/none.txt"));
  EXPECT_THROW(library.readFile("assets/data/none.txt"), rt::Error);

  // This file really exists, so the refusals below come from the path rules and not from a missing
  // file.
  write("outside.txt", "secret");
  TraceCapture traces;
  EXPECT_FALSE(library.fileExists("assets/../outside.txt"));
  EXPECT_THROW(library.readFile("assets/../outside.txt"), rt::Error);
  EXPECT_THROW(library.readFile((root / "outside.txt").string()), rt::Error);
  // One trace for each of the three refused calls, including the absolute path.
  EXPECT_EQ(traces.lines().size(), 3u);
}

TEST_F(AssetRoot, BadManifestsLeaveTheLibraryUnloaded) {
  struct Case {
    const char* name;
    const char* json;  // null: no manifest file at all
    const char* trace;
  };
  const Case cases[] = {
      {"missing", nullptr, "is missing"},
      {"not JSON", "{\"assets\": [", "is not JSON"},
      {"no asset list", R"({"format": 1, "assets": {}})", "\"assets\" is not an array"},
      {"other format", R"({"format": 2, "assets": []})", "format 2 is not 1"},
  };
  // The sound is on disk in every case, so its absence below can only come from the manifest.
  write("assets/sounds/tick.ogg", "x");
  for (const auto& c : cases) {
    // Clears the previous case's manifest, which the case without one would otherwise pick up.
    fs::remove_all(root / "manifest");
    if (c.json) write("manifest/default.json", c.json);
    // Capturing starts before the library is built, so traces written while loading are caught.
    TraceCapture traces;
    AssetLibrary library(root);
    EXPECT_FALSE(library.manifest().loaded()) << c.name;
    EXPECT_FALSE(library.exists("assets/sounds/tick.ogg")) << c.name;
    EXPECT_TRUE(traces.has({c.trace})) << c.name;
    EXPECT_THROW(library.getText("assets/sounds/tick.ogg"), rt::Error) << c.name;
  }
}

TEST_F(AssetRoot, BadEntriesAreLeftOutOneTraceEach) {
  write("assets/sounds/tick.ogg", "x");
  write("outside.ogg", "x");
  // The first five entries are bad, each for its own reason. The last repeats the id of the one
  // with an unknown type, which shows that a rejected entry does not block a later good one. There
  // is no "format" key, and the manifest still loads.
  write("manifest/default.json", R"({"assets": [
    {"id": "assets/sounds/gone.ogg", "path": "assets/sounds/gone.ogg", "type": "SOUND"},
    {"id": "assets/sounds/tick.ogg", "path": "assets/sounds/tick.ogg", "type": "NOISE"},
    {"id": "assets/../outside.ogg", "path": "assets/../outside.ogg", "type": "SOUND"},
    {"id": "assets/sounds/alias.ogg", "path": "/etc/passwd", "type": "TEXT"},
    42,
    {"id": "assets/sounds/tick.ogg", "path": "assets/sounds/tick.ogg", "type": "SOUND"}]})");
  TraceCapture traces;
  AssetLibrary library(root);
  EXPECT_TRUE(library.manifest().loaded());
  EXPECT_EQ(traces.lines().size(), 5u);
  EXPECT_TRUE(traces.has({"\"assets/sounds/gone.ogg\" is listed but its file"}));
  EXPECT_TRUE(traces.has({"\"assets/sounds/tick.ogg\" needs a string id, a string path and a type"}));
  EXPECT_TRUE(traces.has({"refused asset path \"assets/../outside.ogg\""}));
  EXPECT_TRUE(traces.has({"refused asset path \"/etc/passwd\""}));
  // Six entries less the five rejected leave one.
  ASSERT_EQ(library.manifest().entries().size(), 1u);
  EXPECT_TRUE(library.exists("assets/sounds/tick.ogg", AssetType::SOUND));
  EXPECT_FALSE(library.exists("assets/sounds/alias.ogg"));
}

TEST_F(AssetRoot, AssetsCallsGoToTheInstalledLibrary) {
  writeTree();
  AssetLibrary library(root);
  // The call returns the library installed before. It is put back below because this one is a
  // local, and the global pointer must not outlive it.
  AssetLibrary* old = AssetLibrary::setCurrent(&library);
  EXPECT_TRUE(platform::Assets::exists("assets/sounds/tick.ogg", AssetType::SOUND));
  EXPECT_EQ(platform::Assets::readFile("assets/data/unlisted.txt"), "not listed");
  EXPECT_EQ(AssetLibrary::setCurrent(old), &library);
  TraceCapture traces;  // the working-directory default may have no manifest
  EXPECT_NE(&AssetLibrary::current(), &library);
}

TEST_F(AssetRoot, SoundsAreCachedUnlessAskedNotTo) {
  writeTree();
  AssetLibrary library(root);
  TraceCapture traces;  // the fixture's sound files are not real Ogg data
  const std::string id = "assets/sounds/tick.ogg";

  // Even data that cannot be decoded gives a non-null sound, so callers get an object either way.
  auto uncached = library.getSound(id, false);
  ASSERT_NE(uncached, nullptr);
  EXPECT_FALSE(library.soundCache().has(id)) << "useCache false must not write the cache";

  auto first = library.getSound(id);
  EXPECT_TRUE(library.soundCache().has(id));
  EXPECT_EQ(library.getSound(id), first);
  // The first sound is still held here, so a newly loaded one cannot happen to have the same
  // address.
  EXPECT_NE(library.getSound(id, false), first) << "useCache false must not read the cache";

  library.getSound("assets/music/Popped_Inst.ogg");
  // Drops the ids that begin with the prefix; the sound outside that folder must stay cached.
  library.clearPrefix("assets/music/");
  EXPECT_FALSE(library.soundCache().has("assets/music/Popped_Inst.ogg"));
  EXPECT_TRUE(library.soundCache().has(id));

  // Removes the traces of the undecodable files, leaving only those of the missing id.
  traces.clear();
  auto missing = library.getSound("assets/sounds/none.ogg");
  ASSERT_NE(missing, nullptr);
  // A missing sound is an empty object with zero frames, not null.
  EXPECT_EQ(missing->frames(), 0);
  EXPECT_TRUE(traces.has({"There is no sound asset with an id of \"assets/sounds/none.ogg\""}));
}

TEST_F(AssetRoot, ImagesAreDecodedFromListedFilesOnly) {
  // No helper creates this folder here, since the image is saved straight to its path.
  fs::create_directories(root / "assets/images");
  gfx::Bitmap(2, 1, 0xFF112233).savePng((root / "assets/images/dot.png").string());
  write("manifest/default.json", R"({"assets": [
    {"id": "assets/images/dot.png", "path": "assets/images/dot.png", "type": "IMAGE"}]})");
  AssetLibrary library(root);
  gfx::Bitmap dot = library.getImage("assets/images/dot.png");
  EXPECT_EQ(dot.width(), 2);
  // The colour must survive the PNG round trip unchanged, with alpha in the top byte.
  EXPECT_EQ(dot.getPixel32(1, 0), 0xFF112233u);
  TraceCapture traces;
  // Unlike getText, a missing image does not throw: it gives an empty bitmap and a trace.
  EXPECT_TRUE(library.getImage("assets/images/other.png").empty());
  EXPECT_TRUE(traces.has({"There is no image asset with an id of \"assets/images/other.png\""}));
}
