// manifest/default.json lists exactly the files under assets/, each with the
// type the game asks for, and the registered fonts with their aliases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "Manifest.h"
#include "TreeFiles.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using nlohmann::json;

TEST(Manifest, TypeFollowsExtensionAndFolder) {
  // The type needs both parts of the path: .ogg is MUSIC under assets/music, SOUND under
  // assets/sounds and BINARY under assets/images, while .bin is BINARY even under assets/data.
  const std::map<std::string, std::string> cases = {
      {"assets/images/lights/LEFT LIGHT.png", "IMAGE"}, {"assets/images/NOTE_assets.xml", "TEXT"},
      {"assets/data/popped/popped.json", "TEXT"},       {"assets/data/popped/meta.txt", "TEXT"},
      {"assets/music/Popped_Inst.ogg", "MUSIC"},        {"assets/sounds/death/emmi1.ogg", "SOUND"},
      {"assets/videos/week1cutscene.mp4", "VIDEO"},     {"assets/fonts/vcr.ttf", "FONT"},
      {"assets/fonts/Grooval-Bold.otf", "FONT"},        {"assets/data/notes.bin", "BINARY"},
      {"assets/images/stray.ogg", "BINARY"},
  };
  for (const auto& [id, type] : cases) EXPECT_EQ(assetgen::assetType(id), type) << id;
}

TEST(Manifest, ListsExactlyTheFilesOnDiskSortedById) {
  const json manifest = json::parse(assetgen::test::readFile("manifest/default.json"));
  EXPECT_EQ(manifest["format"], 1);
  std::map<std::string, std::uintmax_t> onDisk;
  for (const auto& entry : fs::recursive_directory_iterator("assets")) {
    if (entry.is_regular_file()) onDisk[entry.path().generic_string()] = entry.file_size();
  }
  std::map<std::string, std::uintmax_t> listed;
  std::string previous;
  for (const json& asset : manifest["assets"]) {
    const std::string id = asset["id"];
    EXPECT_EQ(asset["path"], id);
    // Strictly less also rejects a repeated id, which the map below would otherwise swallow. The
    // empty start value lets the first id pass, and the order is by byte, so "NOTE" comes before
    // "combo".
    EXPECT_LT(previous, id) << "not sorted by id";
    previous = id;
    EXPECT_EQ(asset["type"], assetgen::assetType(id));
    listed[id] = asset["bytes"].get<std::uintmax_t>();
  }
  // Comparing whole maps catches a missing file, an extra entry and a wrong byte count at once.
  EXPECT_EQ(listed, onDisk);
}

TEST(Manifest, RegistersTheFontsInStartUpOrderWithTheirAliases) {
  const json fonts = json::parse(assetgen::test::readFile("manifest/default.json"))["fonts"];
  const json expected = json::parse(R"([
    {"path": "assets/fonts/font2.ttf"},
    {"path": "assets/fonts/grooval_bold.otf"},
    {"path": "assets/fonts/grooval.otf"},
    {"path": "assets/fonts/pixel.otf", "family": "Pixel Arial 11 Bold"},
    {"path": "assets/fonts/vcr.ttf", "family": "VCR OSD Mono"},
    {"path": "assets/fonts/engine/pixel.ttf", "engineDefault": "pixel"},
    {"path": "assets/fonts/engine/sans.ttf", "engineDefault": "sans"}
  ])");
  // Arrays compare element by element, so the order of the fonts counts, while the order of keys
  // within one font does not. A surplus key fails as well.
  EXPECT_EQ(fonts, expected);
}

TEST(Manifest, BuiltFromASmallTreeAndNotListingItself) {
  const testsupport::TempDir folder("assetgen-manifest-");
  const fs::path& root = folder.path();
  for (const char* file : {"assets/sounds/b.ogg", "assets/music/a b.ogg", "assets/images/x/Y.png", "manifest/default.json"}) {
    fs::create_directories((root / file).parent_path());
    // The temporary stream closes at the end of this statement, so the three bytes are written out
    // before buildManifest looks.
    std::ofstream(root / file) << "abc";
  }
  const json manifest = json::parse(assetgen::buildManifest(root));
  std::vector<std::string> ids;
  for (const json& asset : manifest["assets"]) ids.push_back(asset["id"]);
  // The files were written in another order with the manifest among them, so this shows both the
  // sorting and the omission of the manifest itself. The indices below rely on that order.
  EXPECT_EQ(ids, (std::vector<std::string>{"assets/images/x/Y.png", "assets/music/a b.ogg", "assets/sounds/b.ogg"}));
  EXPECT_EQ(manifest["assets"][1]["type"], "MUSIC");
  EXPECT_EQ(manifest["assets"][2]["type"], "SOUND");
  EXPECT_EQ(manifest["assets"][2]["bytes"], 3);
}
