/*
 * Holds the tables that name the game's images: plain pictures, grid sheets, atlases with their
 * animation prefixes, and character sheets with their frame groups. Each table is built on the
 * first call of its accessor and then shared by reference for the rest of the run. Plain and grid
 * entries can also be looked up by path, which throws when the path is not listed. Frame groups
 * store a prefix and a count, and the two functions at the end turn these into the single frame
 * names.
 */
#include "images/Catalogue.h"

#include <cstdio>

#include "Names.h"
#include "images/PlainImageFile.h"
#include "images/SparrowAtlas.h"
#include "rt/Error.h"

namespace assetgen::images {
namespace {

// Paths are joined to this without a separator, so any slash between folder and file has to be
// part of imagesDir itself. Being a reference, it copies nothing at start-up; the text is read
// when a table is built.
const std::string& I = imagesDir;

// The base of the other two builders. It marks the offset as set even when it is 0, 0, which is
// how an idle at the origin differs from a group made by unset.
FrameGroup group(std::string prefix, Move move, Lane lane, int frames, double ox, double oy) {
  FrameGroup g;
  g.prefix = std::move(prefix);
  g.move = move;
  g.lane = lane;
  g.frames = frames;
  g.offsetX = ox;
  g.offsetY = oy;
  g.hasOffset = true;
  return g;
}
// For a move that has no offset at all. The zeros passed on are placeholders, and hasOffset tells
// a reader of the group to disregard them.
FrameGroup unset(std::string prefix, Move move, int frames) {
  FrameGroup g = group(std::move(prefix), move, Lane::none, frames, 0, 0);
  g.hasOffset = false;
  return g;
}
/// A girlfriend-type dance: frames 0..30 picked by index, offset 0, -9.
FrameGroup dance(std::string prefix, std::string variant, std::string postfix = "") {
  // The count of 31 is what yields the indices 0 to 30. The call also sets hasOffset, so a dance
  // counts as having an offset, unlike a group from unset.
  FrameGroup g = group(std::move(prefix), Move::dance, Lane::none, 31, 0, -9);
  g.indexed = true;
  g.postfix = std::move(postfix);
  g.variant = std::move(variant);
  return g;
}

/// The boy's sing and miss set, shared by the three boy sheets (the offsets differ).
struct SingOffsets {
  // Each pair is x, then y. The brace lists in the sheets rely on this field order of up, left,
  // right, down, so reordering the fields would silently move offsets to other lanes.
  double up[2], left[2], right[2], down[2];
};
// Appends four sing groups and, when a miss suffix is given, four miss groups, with four frames in
// each group. The offsets in s belong to the sings and those in m to the misses.
void addSings(std::vector<FrameGroup>& g, const std::string& stem, const std::string& miss, const SingOffsets& s,
              const SingOffsets& m) {
  // The trailing 0 keeps the prefixes apart: "BF NOTE UP" also begins "BF NOTE UP MISS", but "BF
  // NOTE UP0" does not. frameStem takes the digit off again before the frames are numbered.
  g.push_back(group(stem + "UP0", Move::sing, Lane::up, 4, s.up[0], s.up[1]));
  g.push_back(group(stem + "LEFT0", Move::sing, Lane::left, 4, s.left[0], s.left[1]));
  g.push_back(group(stem + "RIGHT0", Move::sing, Lane::right, 4, s.right[0], s.right[1]));
  g.push_back(group(stem + "DOWN0", Move::sing, Lane::down, 4, s.down[0], s.down[1]));
  // Without a suffix the miss prefixes would be the bare lane names, which also begin the sing
  // names. In that case m goes unused.
  if (miss.empty()) return;
  // The suffix brings its own leading space: "BF NOTE " + "UP" + " MISS" gives "BF NOTE UP MISS".
  g.push_back(group(stem + "UP" + miss, Move::miss, Lane::up, 4, m.up[0], m.up[1]));
  g.push_back(group(stem + "LEFT" + miss, Move::miss, Lane::left, 4, m.left[0], m.left[1]));
  g.push_back(group(stem + "RIGHT" + miss, Move::miss, Lane::right, 4, m.right[0], m.right[1]));
  g.push_back(group(stem + "DOWN" + miss, Move::miss, Lane::down, 4, m.down[0], m.down[1]));
}

// Builds one sheet per block, so that s can be moved into the list at the end of a block and its
// name used afresh in the next. The list keeps the order of the blocks.
std::vector<CharacterSheet> makeCharacterSheets() {
  std::vector<CharacterSheet> all;

  {
    CharacterSheet s{"BOYFRIEND", Cast::boy, 520, 540, 1.0, true, {}};
    s.groups.push_back(group("BF idle dance", Move::idle, Lane::none, 12, -5, 10));
    // The first brace list holds the sing offsets and the second the miss offsets, both as up,
    // left, right, down. Singing left is thus -2, 8 and missing left is 7, 19.
    addSings(s.groups, "BF NOTE ", " MISS", {{-36, 37}, {-2, 8}, {-65, 1}, {-10, -51}},
             {{-46, 27}, {7, 19}, {-44, 22}, {-15, -19}});
    s.groups.push_back(group("BF HEY", Move::hey, Lane::none, 8, -31, 38));
    s.groups.push_back(group("BF dies", Move::die, Lane::none, 24, 37, 11));
    s.groups.push_back(group("BF Dead Loop", Move::deadLoop, Lane::none, 12, 37, 5));
    s.groups.push_back(group("BF Dead confirm", Move::deadConfirm, Lane::none, 24, 37, 69));
    all.push_back(std::move(s));
  }
  {
    // On "mansionevil" the dancer stands 120 px further right than on
    // "mansion": the figure keeps 160 px of clear canvas on its left, so it
    // stands beside her crate, not in her.
    CharacterSheet s{"BOYFRIENDbutevil", Cast::boyEvil, 760, 560, 1.0, true, {}, 160};
    s.groups.push_back(group("BF idle dance", Move::idle, Lane::none, 12, -5, 0));
    addSings(s.groups, "BF NOTE ", " MISS", {{-31, 28}, {-1, 8}, {-61, -14}, {-13, -59}},
             {{-30, -2}, {-6, 9}, {-27, 6}, {-14, -41}});
    s.groups.push_back(group("BF HEY", Move::hey, Lane::none, 8, -3, 5));
    // The one group on these sheets without an offset of its own.
    s.groups.push_back(unset("boyfriend attack", Move::attack, 6));
    s.groups.push_back(group("BF dies", Move::die, Lane::none, 24, 124, 74));
    s.groups.push_back(group("BF Dead Loop", Move::deadLoop, Lane::none, 12, 114, 68));
    s.groups.push_back(group("BF Dead confirm", Move::deadConfirm, Lane::none, 24, 128, 73));
    // This prefix shares "BF idle " with the idle dance, so the last word is what separates the
    // two animations. Shortening either prefix to "BF idle" would make it match both.
    s.groups.push_back(group("BF idle shaking", Move::scared, Lane::none, 4, -4, 0));
    all.push_back(std::move(s));
  }
  {
    // Idle, sing and miss offsets repeat the numbers of the "BOYFRIEND" sheet by hand, so a change
    // there does not reach this sheet. It has no hey or death groups.
    CharacterSheet s{"store/flameBrainbf", Cast::boyFlame, 520, 540, 1.0, true, {}};
    s.groups.push_back(group("BF idle dance", Move::idle, Lane::none, 12, -5, 10));
    addSings(s.groups, "BF NOTE ", " MISS", {{-36, 37}, {-2, 8}, {-65, 1}, {-10, -51}},
             {{-46, 27}, {7, 19}, {-44, 22}, {-15, -19}});
    all.push_back(std::move(s));
  }
  {
    // This sheet has no miss groups, so its sing prefixes need no closing 0 to stay distinct. The
    // groups are listed as up, right, down, left, which differs from the order in addSings; every
    // group names its lane, so the order does not decide the direction.
    CharacterSheet s{"soda/quorvel", Cast::conjurer, 600, 740, 1.0, false, {}};
    s.groups.push_back(group("Idle", Move::idle, Lane::none, 14, 0, 0));
    s.groups.push_back(group("Sing Up", Move::sing, Lane::up, 4, 29, -13));
    s.groups.push_back(group("Sing Right", Move::sing, Lane::right, 4, -53, -21));
    s.groups.push_back(group("Sing Down", Move::sing, Lane::down, 4, -44, -39));
    s.groups.push_back(group("Sing Left", Move::sing, Lane::left, 4, 93, -29));
    all.push_back(std::move(s));
  }
  {
    CharacterSheet s{"soda/bunga2", Cast::conjurerBig, 720, 880, 0.8, false, {}};
    s.groups.push_back(group("Idle", Move::idle, Lane::none, 12, 0, 0));
    s.groups.push_back(group("Sing Up", Move::sing, Lane::up, 4, -17, 7));
    s.groups.push_back(group("Sing Right", Move::sing, Lane::right, 4, -86, -1));
    s.groups.push_back(group("Sing Down", Move::sing, Lane::down, 4, 37, 1));
    s.groups.push_back(group("Sing Left", Move::sing, Lane::left, 4, -15, -7));
    all.push_back(std::move(s));
  }
  {
    // Prefixes as short as "UP" work here because no other prefix on the sheet begins with the
    // same word. A new group called, say, "UP MISS" would break that and call for the closing 0.
    CharacterSheet s{"Emmi_MDM_Assets", Cast::conjurerDark, 820, 1080, 0.7, false, {}};
    s.groups.push_back(group("IDLE", Move::idle, Lane::none, 14, 0, 0));
    s.groups.push_back(group("UP", Move::sing, Lane::up, 4, -21, 7));
    s.groups.push_back(group("RIGHT", Move::sing, Lane::right, 4, -43, -1));
    s.groups.push_back(group("DOWN", Move::sing, Lane::down, 4, -34, -9));
    s.groups.push_back(group("LEFT", Move::sing, Lane::left, 4, 71, -15));
    // The throw belongs with the "GF Catching SODA" group of the "GF_MDM" sheet, the one place
    // where Move::catchCan is used. The two have different lengths, 24 frames here and 14 there.
    s.groups.push_back(group("Emmi Can Throw", Move::throwCan, Lane::none, 24, 20, 50));
    s.groups.push_back(group("Emmi_Laugh", Move::laugh, Lane::none, 36, 48, -3));
    all.push_back(std::move(s));
  }
  {
    CharacterSheet s{"emmimdm3", Cast::conjurerWild, 640, 760, 1.0, false, {}};
    s.groups.push_back(group("EmmiIdle", Move::idle, Lane::none, 12, 0, 0));
    s.groups.push_back(group("EmmiUp", Move::sing, Lane::up, 4, -50, 28));
    s.groups.push_back(group("EmmiRight", Move::sing, Lane::right, 4, -75, -31));
    s.groups.push_back(group("EmmiDown", Move::sing, Lane::down, 4, -30, -33));
    s.groups.push_back(group("EmmiLeft", Move::sing, Lane::left, 4, 31, -35));
    all.push_back(std::move(s));
  }
  {
    CharacterSheet s{"flamegirl", Cast::flameGirl, 560, 720, 1.0, false, {}};
    s.groups.push_back(group("idle fire", Move::idle, Lane::none, 12, 0, 0));
    s.groups.push_back(group("Up fire", Move::sing, Lane::up, 4, -18, 17));
    s.groups.push_back(group("Right fire", Move::sing, Lane::right, 4, -69, 0));
    s.groups.push_back(group("Down fire", Move::sing, Lane::down, 4, 4, -49));
    s.groups.push_back(group("Left fire", Move::sing, Lane::left, 4, 23, 2));
    all.push_back(std::move(s));
  }
  {
    CharacterSheet s{"vub_assets", Cast::arcadeBot, 520, 640, 1.0, false, {}};
    s.groups.push_back(group("vub idle dance", Move::idle, Lane::none, 12, -5, 0));
    s.groups.push_back(group("vub note UP", Move::sing, Lane::up, 4, 40, 40));
    s.groups.push_back(group("vub note LEFT", Move::sing, Lane::left, 4, 40, -10));
    s.groups.push_back(group("vub note RIGHT", Move::sing, Lane::right, 4, -53, 5));
    s.groups.push_back(group("vub note DOWN", Move::sing, Lane::down, 4, -13, -65));
    all.push_back(std::move(s));
  }
  {
    CharacterSheet s{"soda/GF_Crate", Cast::dancer, 640, 600, 1.0, false, {}};
    // The variant words match what drawSeat in Cast.cpp tests: "soda" stands for the crate, and
    // another word such as "box" gives the cardboard box.
    s.groups.push_back(dance("GF Dancing Beat Box", "box"));
    s.groups.push_back(dance("GF Dancing Beat SODA", "soda"));
    s.groups.push_back(group("GF Cheer Box", Move::cheer, Lane::none, 10, 0, -4));
    all.push_back(std::move(s));
  }
  {
    // Besides the two named dances this sheet ends with "GF Dancing Beat0". Its 0 is needed
    // because "GF Dancing Beat" alone would also match the "Box" and "SODA" dances.
    CharacterSheet s{"GF_MDM", Cast::dancerDark, 640, 600, 1.0, false, {}};
    s.groups.push_back(dance("GF Dancing Beat Box", "box"));
    s.groups.push_back(dance("GF Dancing Beat SODA", "soda"));
    s.groups.push_back(group("GF Cheer Box", Move::cheer, Lane::none, 10, 0, -4));
    s.groups.push_back(group("GF Catching SODA", Move::catchCan, Lane::none, 14, 0, -7));
    // The dance the throw event gives her once she has caught the can.
    s.groups.push_back(dance("GF Dancing Beat0", "soda"));
    all.push_back(std::move(s));
  }
  {
    CharacterSheet s{"store/flameBrainGf", Cast::dancerFlame, 640, 600, 1.0, false, {}};
    // The frame names of this dance also carry "catch" as a postfix, which frameNames hands on to
    // frameName together with the index.
    s.groups.push_back(dance("GF Dancing Beat SODA", "soda", "catch"));
    all.push_back(std::move(s));
  }
  return all;
}

std::vector<PlainImage> makePlainImages() {
  // The path is the key that plainImage compares, letter for letter and including case. It should
  // stay unique, since a second entry with the same path would never be reached by that lookup.
  std::vector<PlainImage> p = {
      {I + "healthBar.png", 590, 19, false, false},
      {I + "lights/LEFT LIGHT.png", 1280, 720, false, false},
      {I + "lights/DOWN LIGHT.png", 1280, 720, false, false},
      {I + "lights/UP LIGHT.png", 1280, 720, false, false},
      {I + "lights/RIGHT LIGHT.png", 1280, 720, false, false},
      {I + "lights/LIGHT.png", 1280, 720, false, false},
      {I + "ready.png", 800, 360, false, false},
      {I + "set.png", 800, 360, false, false},
      {I + "go.png", 600, 300, false, false},
      {I + "ready-evil.png", 800, 360, false, false},
      {I + "set-evil.png", 800, 360, false, false},
      {I + "go-evil.png", 600, 300, false, false},
      {I + "comboBreak.png", 348, 211, true, false},
      {I + "soda/v/thing/s0.png", 560, 160, false, false},
      {I + "soda/v/thing/s1.png", 560, 160, false, false},
      {I + "soda/v/thing/s2.png", 560, 160, false, false},
      {I + "soda/v/thing/s3.png", 560, 160, false, false},
      {I + "soda/FIZZ_BG.png", 1400, 820, false, true},
      {I + "soda/EVIL_BG.png", 1400, 900, false, true},
      {I + "store/store_bg.png", 2600, 1560, false, true},
      {I + "soda/arcade/bg.png", 2400, 1600, false, true},
      {I + "soda/tonicBG.png", 1400, 820, false, true},
      {I + "titleBG.png", 1280, 720, false, true},
      {I + "GF_assets.png", 512, 512, false, false},
      {I + "GF_evil.png", 512, 512, false, false},
      {I + "soda/bunga.png", 512, 512, false, false},
      {I + "pause/pause.png", 1000, 400, false, false},
      {I + "pause/emmi_peace.png", 520, 600, false, false},
      {I + "pause/arrow.png", 1280, 720, false, false},
      {I + "victoryScreen/piss.png", 128, 128, false, true},
      {I + "victoryScreen/GOOD.png", 2000, 1000, false, true},
      {I + "victoryScreen/NORMAL.png", 2000, 1000, false, true},
      {I + "victoryScreen/BAD.png", 2000, 1000, false, true},
      {I + "space2skip.png", 360, 60, false, false},
      {I + "menu/title/potions.png", 32, 40, false, false},
      {I + "menu/title/gradiant.png", 1280, 720, true, false},
      {I + "sodaTransition.png", 4096, 2304, false, false},
      {I + "menu/gradient.png", 1280, 720, true, true},
      {I + "menu/logo.png", 480, 300, false, false},
      {I + "menu/story/gradient.png", 1280, 720, true, true},
      {I + "menuBGBlue.png", 1280, 720, true, true},
      {I + "menuBGBlue2.png", 640, 360, false, true},
      {I + "menuBG.png", 1286, 730, false, true},
      {I + "menuBGMagenta.png", 1286, 730, false, true},
      {I + "menuBG2.png", 640, 400, false, true},
      {I + "menuBGMagenta2.png", 640, 400, false, true},
      {I + "menuDesat.png", 1286, 730, false, true},
      {I + "menuDesat2.png", 640, 400, false, true},
      {I + "gallery/menubg.png", 1280, 720, true, true},
      {I + "gallery/shade02dots.png", 64, 64, false, false},
      {I + "gallery/Illustration.png", 1280, 720, true, false},
      {I + "vantor/offsetBG.png", 1280, 720, true, true},
      {I + "vantor/offsetBG-pixel.png", 214, 120, true, true},
  };
  // The backgrounds follow the shared name list, so a name added there gains an entry here without
  // an edit. A name "x" becomes bg/x.png under the image folder.
  for (auto name : names::dialogueBackgrounds)
    p.push_back({I + "bg/" + std::string(name) + ".png", 1280, 720, true, true});
  return p;
}

std::vector<GridImage> makeGridImages() {
  std::vector<GridImage> g = {
      {I + "iconGrid.png", 150, 150, 21, 10, 3},
      {I + "ratings.png", 403, 163, 4, 4, 1},
      {I + "numbers.png", 100, 120, 10, 10, 1},
      {I + "menu/storyMode.png", 360, 670, 2, 2, 1},
      {I + "menu/freeplay.png", 360, 430, 2, 2, 1},
      {I + "menu/settings.png", 341, 230, 2, 2, 1},
      {I + "menu/doodles.png", 450, 250, 4, 4, 1},
      {I + "menu/story/qzvWeek.png", 301, 709, 2, 2, 1},
      {I + "menu/story/mdmWeek.png", 301, 709, 2, 2, 1},
      {I + "menu/story/bastiButton.png", 301, 709, 2, 2, 1},
      {I + "menu/story/bastiButtonLocked.png", 301, 709, 2, 2, 1},
      {I + "vantor/speaker-pixel.png", 102, 52, 3, 3, 1},
  };
  // Both ends count, so this adds v1.png to v14.png, with no leading zero in the number.
  for (int i = 1; i <= 14; ++i) g.push_back({I + "soda/v/v" + std::to_string(i) + ".png", 50, 50, 1, 1, 1});
  return g;
}

std::vector<AtlasImage> makeAtlasImages() {
  // Repeats by hand the glyph names that writeAlphabet in Alphabet.cpp draws: 3 x 26 letters, 10
  // digits and 4 symbols, 92 in all. A glyph added or renamed in one place has to be changed in
  // the other too.
  std::vector<std::string> letters;
  for (char c = 'A'; c <= 'Z'; ++c) letters.push_back(std::string(1, c) + " bold");
  for (char c = 'a'; c <= 'z'; ++c) letters.push_back(std::string(1, c) + " lowercase");
  for (char c = 'A'; c <= 'Z'; ++c) letters.push_back(std::string(1, c) + " capital");
  for (char c = '0'; c <= '9'; ++c) letters.push_back(std::string(1, c));
  // The spelling "apostraphie" is the one Alphabet.cpp uses for its frames, so correcting it here
  // alone would leave a prefix that matches no frame.
  for (const char* s : {"exclamation point", "apostraphie", "period", "question mark"}) letters.push_back(s);

  // An entry holds the atlas name, its animation prefixes and one further prefix. For the alphabet
  // that last one is "period", the glyph Alphabet.cpp adds first, although the letters list has it
  // near the end.
  std::vector<AtlasImage> a = {
      {"NOTE_assets",
       {"purple0",           "blue0",           "green0",           "red0",           "Purple Active",  "Blue Active",
        "Green Active",      "Red Active",      "pruple end hold",  "blue hold end",  "green hold end", "red hold end",
        "purple hold piece", "blue hold piece", "green hold piece", "red hold piece", "arrowLEFT",      "arrowDOWN",
        "arrowUP",           "arrowRIGHT",      "left press",       "down press",     "up press",       "right press",
        "left confirm",      "down confirm",    "up confirm",       "right confirm"},
       "arrowLEFT"},
      {"soda/arcade/machine", {""}, ""},
      {"vantor/mirelSplash", {"Splash Start", "Splash End"}, "Splash Start"},
      {"logoBumpin", {"titleScreen"}, "titleScreen"},
      {"gfDanceTitle", {"gfDance"}, "gfDance"},
      {"titleEnter", {"Press Enter to Begin", "ENTER PRESSED"}, "Press Enter to Begin"},
      {"campaign_menu_UI_assets",
       {"arrow left", "arrow right", "EASY", "NORMAL", "HARD", "arrow push left", "arrow push right",
        "tutorial selected", "WEEK1 select", "lock"},
       "arrow left"},
      {"alphabet", letters, "period"},
      {"XKQ_main_menu_assets",
       {"story mode basic", "story mode white", "freeplay basic", "freeplay white", "donate basic", "donate white",
        "options basic", "options white"},
       "story mode basic"},
      {"campaign_menu_UI_characters",
       {"BF idle dance white", "BF HEY!!", "GF Dancing Beat WHITE", "em idle"},
       "BF idle dance white"},
      {"newTextBox", {"Text Box Appear"}, "Text Box Appear"},
      {"speech_bubble_talking", {"Speech Bubble Normal Open", "speech bubble normal"}, "Speech Bubble Normal Open"},
      {"vantor/speaker", {"IDLE", "BUMP"}, "IDLE"},
  };
  // the dialogue scripts and the portraits agree through the shared names
  for (const auto& p : names::portraits) {
    // Calling front() needs at least one expression, so a portrait in the shared names must not
    // have an empty list.
    AtlasImage img{"portraits/" + std::string(p.key), {}, std::string(p.expressions.front().prefix)};
    // An expression without a name is left out of the prefixes, yet if it comes first its prefix
    // still serves as the entry's last string.
    for (const auto& e : p.expressions)
      if (!e.name.empty()) img.prefixes.emplace_back(e.prefix);
    a.push_back(std::move(img));
  }
  return a;
}

}  // namespace

// The static is filled once, on the first call, even if several threads arrive together. Callers
// may keep references to its entries, because the list is const and lives until the program ends.
// The three accessors below work the same way.
const std::vector<PlainImage>& plainImages() {
  static const auto list = makePlainImages();
  return list;
}
const std::vector<GridImage>& gridImages() {
  static const auto list = makeGridImages();
  return list;
}
const std::vector<AtlasImage>& atlasImages() {
  static const auto list = makeAtlasImages();
  return list;
}
const std::vector<CharacterSheet>& characterSheets() {
  static const auto list = makeCharacterSheets();
  return list;
}

// Walks the list from the start and returns a reference into it, not a copy. An unknown path
// throws with the path in the message, so a mistyped name stops the run instead of yielding an
// empty entry.
const PlainImage& plainImage(const std::string& path) {
  for (const auto& p : plainImages())
    if (p.path == path) return p;
  throw rt::Error("image catalogue: no plain image " + path);
}

// Searches the grid list alone, so the path of a plain image throws here even though it is in the
// catalogue.
const GridImage& gridImage(const std::string& path) {
  for (const auto& g : gridImages())
    if (g.path == path) return g;
  throw rt::Error("image catalogue: no grid sheet " + path);
}

// Removes one closing 0, the mark that keeps similar prefixes apart: "GF Dancing Beat0" becomes
// "GF Dancing Beat", and "A00" would become "A0". The length check saves the prefix "0" itself,
// which would otherwise shrink to nothing.
std::string frameStem(const std::string& prefix) {
  if (prefix.size() > 1 && prefix.back() == '0') return prefix.substr(0, prefix.size() - 1);
  return prefix;
}

// Lists the frame names in playing order, numbered from 0, so a group of 4 gives the indices 0 to
// 3. A count of zero gives an empty list. The names come from frameName, the helper that
// Alphabet.cpp also uses for its glyphs, so both follow one numbering format.
std::vector<std::string> frameNames(const FrameGroup& group) {
  std::vector<std::string> names;
  const std::string stem = frameStem(group.prefix);
  for (int i = 0; i < group.frames; ++i) names.push_back(frameName(stem, i, group.postfix));
  return names;
}

}  // namespace assetgen::images
