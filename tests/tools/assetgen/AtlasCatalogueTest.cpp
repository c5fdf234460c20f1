// The generated Sparrow atlases read the way the game reads them: frames
// inside their images, the prefixes the game asks for, numeric frame
// order, one canvas per character sheet, and poses that the character
// offsets keep steady.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ImageTestSupport.h"
#include "Names.h"
#include "images/Canvas.h"
#include "images/Catalogue.h"
#include "images/SparrowAtlas.h"

using namespace assetgen::images;
using imagetest::Atlas;
using imagetest::Frame;

namespace {

std::vector<std::string> allAtlasKeys() {
  std::vector<std::string> keys;
  for (const auto& a : atlasImages()) keys.push_back(a.key);
  for (const auto& s : characterSheets()) keys.push_back(s.key);
  return keys;
}

/// The counter between a prefix and a postfix, as the game sorts by it.
int counterOf(const std::string& name, const std::string& prefix, const std::string& postfix = "") {
  const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - postfix.size());
  return digits.empty() ? 0 : std::stoi(digits);
}

}  // namespace

TEST(AtlasCatalogue, FramesLieInsideTheirImages) {
  for (const auto& key : allAtlasKeys()) {
    SCOPED_TRACE(key);
    const Atlas atlas = Atlas::load(key);
    ASSERT_FALSE(atlas.frames.empty()) << "assets/images/" << key << ".xml has no frames";
    EXPECT_EQ(atlas.imagePath, key.substr(key.find_last_of('/') + 1) + ".png");
    const Canvas png = Canvas::load("assets/images/" + key + ".png");
    EXPECT_LE(png.width(), 4096);
    EXPECT_LE(png.height(), 4096);
    for (const auto& f : atlas.frames) {
      EXPECT_FALSE(f.rotated) << f.name;
      EXPECT_GT(f.width, 0) << f.name;
      EXPECT_GT(f.height, 0) << f.name;
      EXPECT_LE(f.x + f.width, png.width()) << f.name;
      EXPECT_LE(f.y + f.height, png.height()) << f.name;
      // a trimmed frame sits inside its full canvas
      EXPECT_LE(-f.frameX + f.width, f.frameWidth) << f.name;
      EXPECT_LE(-f.frameY + f.height, f.frameHeight) << f.name;
    }
  }
}

TEST(AtlasCatalogue, EveryPrefixTheGameAsksForIsThereInNumericOrder) {
  for (const auto& a : atlasImages()) {
    SCOPED_TRACE(a.key);
    const Atlas atlas = Atlas::load(a.key);
    ASSERT_FALSE(atlas.frames.empty());
    EXPECT_EQ(atlas.frames.front().name.rfind(a.firstPrefix, 0), 0u)
        << "the first frame fixes the sprite's size; it is " << atlas.frames.front().name;
    for (const auto& prefix : a.prefixes) {
      const auto frames = atlas.withPrefix(prefix);
      EXPECT_FALSE(frames.empty()) << "no frame for \"" << prefix << "\"";
      if (prefix.empty()) continue;
      for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_LT(counterOf(frames[i - 1]->name, prefix), counterOf(frames[i]->name, prefix))
            << frames[i - 1]->name << " then " << frames[i]->name;
    }
  }
}

TEST(AtlasCatalogue, CharacterSheetsHoldExactlyTheirFramesOnOneCanvas) {
  for (const auto& sheet : characterSheets()) {
    SCOPED_TRACE(sheet.key);
    const Atlas atlas = Atlas::load(sheet.key);
    ASSERT_FALSE(atlas.frames.empty());
    EXPECT_EQ(atlas.frames.front().name, frameNames(sheet.groups.front()).front());
    for (const auto& f : atlas.frames) {
      EXPECT_EQ(f.frameWidth, sheet.canvasWidth) << f.name;
      EXPECT_EQ(f.frameHeight, sheet.canvasHeight) << f.name;
    }
    // Every frame a prefix takes belongs to that prefix's animation, in
    // play order: "BF NOTE UP0" must not pick up "BF NOTE UP MISS" frames.
    for (const auto& g : sheet.groups) {
      std::vector<std::string> taken;
      for (const auto* f : atlas.withPrefix(g.prefix)) taken.push_back(f->name);
      EXPECT_EQ(taken, frameNames(g)) << "prefix \"" << g.prefix << "\"";
    }
  }
}

TEST(AtlasCatalogue, FrameCountsThatGameRulesNeed) {
  // idles that restart from frame 8 when they finish
  for (auto [key, prefix] : {std::pair{"soda/quorvel", "Idle"}, {"Emmi_MDM_Assets", "IDLE"}})
    EXPECT_GE(Atlas::load(key).withPrefix(prefix).size(), 9u) << key;
  // dances picked by the indices 0..30
  struct Dance {
    std::string key, prefix, postfix;
  };
  const Dance dances[] = {{"soda/GF_Crate", "GF Dancing Beat Box", ""},
                          {"soda/GF_Crate", "GF Dancing Beat SODA", ""},
                          {"GF_MDM", "GF Dancing Beat Box", ""},
                          {"GF_MDM", "GF Dancing Beat SODA", ""},
                          // the throw event's prefix "GF Dancing Beat0" reads the index from "000" on
                          {"GF_MDM", "GF Dancing Beat", ""},
                          {"store/flameBrainGf", "GF Dancing Beat SODA", "catch"},
                          {"gfDanceTitle", "gfDance", ""}};
  for (const auto& d : dances) {
    const Atlas atlas = Atlas::load(d.key);
    for (int i = 0; i <= 30; ++i) {
      const std::string name = frameName(d.prefix, i, d.postfix);
      EXPECT_NE(atlas.named(name), nullptr) << d.key << ": " << name;
    }
  }
}

TEST(AtlasCatalogue, OffsetsKeepTheFeetOfEveryPoseSteady) {
  // The engine draws a frame at (x - offset.x, y - offset.y) after the size
  // factor, so each pose's feet lie (offset - reference offset) / factor
  // away from the reference pose's feet inside the canvas.
  for (const auto& sheet : characterSheets()) {
    SCOPED_TRACE(sheet.key);
    const Atlas atlas = Atlas::load(sheet.key);
    const Canvas png = Canvas::load("assets/images/" + sheet.key + ".png");
    const FrameGroup& ref = sheet.groups.front();
    const auto refFeet = imagetest::footprint(png, *atlas.named(frameNames(ref).front()));
    ASSERT_GE(refFeet.bottom, 0);
    for (const auto& g : sheet.groups) {
      if (!g.hasOffset) continue;
      const std::string first = frameNames(g).front();
      const auto feet = imagetest::footprint(png, *atlas.named(first));
      const double dx = (g.offsetX - ref.offsetX) / sheet.sizeFactor, dy = (g.offsetY - ref.offsetY) / sheet.sizeFactor;
      EXPECT_NEAR(feet.bottom - refFeet.bottom, dy, 1.5) << first;
      EXPECT_NEAR(feet.bottomCentre - refFeet.bottomCentre, dx, 1.5) << first;
    }
  }
}

TEST(AtlasCatalogue, PortraitsStartOnTheirFirstExpressionAndStandOnTheBottom) {
  for (const auto& p : assetgen::names::portraits) {
    const std::string key = "portraits/" + std::string(p.key);
    SCOPED_TRACE(key);
    const Atlas atlas = Atlas::load(key);
    ASSERT_FALSE(atlas.frames.empty());
    EXPECT_EQ(atlas.frames.front().name, frameName(std::string(p.expressions.front().prefix), 0));
    for (const auto& e : p.expressions) {
      if (e.name.empty()) continue;
      EXPECT_NE(atlas.named(frameName(std::string(e.prefix), 0)), nullptr) << e.name;
    }
    for (const auto& f : atlas.frames) {
      EXPECT_EQ(f.frameWidth, atlas.frames.front().frameWidth) << f.name;
      EXPECT_EQ(f.frameHeight, atlas.frames.front().frameHeight) << f.name;
      EXPECT_EQ(-f.frameY + f.height, f.frameHeight) << f.name << " does not reach the canvas bottom";
    }
  }
}

TEST(AtlasCatalogue, AlphabetGlyphsFitTheMenuRows) {
  const Atlas atlas = Atlas::load("alphabet");
  // Bold digits would be taken by the plain digit prefixes.
  for (char d = '0'; d <= '9'; ++d) {
    const auto frames = atlas.withPrefix(std::string(1, d));
    ASSERT_EQ(frames.size(), 1u) << d;
    EXPECT_EQ(frames.front()->name, frameName(std::string(1, d), 0));
  }
  const Canvas png = Canvas::load("assets/images/alphabet.png");
  for (char c = 'A'; c <= 'Z'; ++c) {
    for (const auto* f : atlas.withPrefix(std::string(1, c) + " bold")) {
      EXPECT_LE(f->height, 120) << f->name << ": the pause rows need glyphs at most 120 px tall";
      // cut tightly: glyphs are placed edge to edge by their widths
      bool left = false, right = false;
      for (int y = 0; y < f->height; ++y)
        for (int k = 0; k < 3; ++k) {
          left |= png.alphaAt(f->x + k, f->y + y) > 0;
          right |= png.alphaAt(f->x + f->width - 1 - k, f->y + y) > 0;
        }
      EXPECT_TRUE(left && right) << f->name;
    }
  }
}

TEST(AtlasCatalogue, NotesAndLabelsHaveTheWidthsTheLayoutNeeds) {
  const Atlas notes = Atlas::load("NOTE_assets");
  ASSERT_FALSE(notes.frames.empty());
  EXPECT_EQ(notes.frames.front().frameWidth, 160) << "x 0.7 must give the 112-px lane";
  const Canvas png = Canvas::load("assets/images/NOTE_assets.png");
  for (const char* hold : {"purple hold piece", "blue hold piece", "green hold piece", "red hold piece"}) {
    const Frame* f = notes.named(frameName(hold, 0));
    ASSERT_NE(f, nullptr) << hold;
    EXPECT_GE(f->frameHeight, 43) << hold << " would leave gaps when stretched";
    // opaque in every row, so stretched pieces join without seams
    for (int y = 0; y < f->height; ++y) EXPECT_EQ(png.alphaAt(f->x + f->width / 2, f->y + y), 255) << hold << y;
  }
  const Atlas ui = Atlas::load("campaign_menu_UI_assets");
  const int easy = ui.named("EASY0000")->frameWidth, normal = ui.named("NORMAL0000")->frameWidth,
            hard = ui.named("HARD0000")->frameWidth;
  EXPECT_EQ(normal - easy, 100);
  EXPECT_EQ(normal - hard, 100);
}
