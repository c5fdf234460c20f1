#pragma once
// Names that the generated art and the generated text files must agree on:
// the dialogue scripts name portraits, expressions and background images,
// and the art has to provide exactly those frames and files.
#include <array>
#include <string_view>

namespace assetgen::names {

/// One expression of a dialogue portrait: the name a script line uses and the
/// frame-name prefix in the portrait's atlas (frames are prefix + "0000").
struct Expression {
  std::string_view name;
  std::string_view prefix;
};

/// A portrait sheet, assets/images/portraits/<key>.png/.xml. The first
/// expression listed is the one the sheet starts on and comes first in its
/// atlas. Several names may share one prefix.
struct Portrait {
  std::string_view key;
  std::array<Expression, 6> expressions;  // unused slots have an empty name
};

inline constexpr std::array<Portrait, 7> portraits = {{
    {"bf", {{{"default", "default"}, {"confused", "confused"}, {"soul", "soul"}, {"thumbsup", "thumbsup"}}}},
    {"bfevil", {{{"default", "B2"}, {"confused", "B3"}, {"annoyed", "B4"}, {"thumbsup", "B5"}}}},
    {"emmy",
     {{{"default", "emmimotuhclosed.png"}, {"annoyed", "emmiannoyed.png"}, {"sad", "emmisad.png"},
       {"smile", "emmimouthopen"}}}},
    {"emmy2",
     {{{"H1", "Emmi2.png instance 1"}, {"H2", "Emmi4.png instance 1"}, {"H3", "Emmi5.png instance 1"},
       {"dark1", "Emmi1.png instance 1"}, {"dark2", "Emmi3.png instance 1"}}}},
    {"emmyevil", {{{"mouthopen", "mouthopen"}, {"grin", "grin"}, {"sweat", "sweat"}}}},
    {"gf",
     {{{"default", "gfneutral.png"}, {"smile", "gfneutral.png"}, {"happy", "gfhappycheer.png"},
       {"surprised", "gfshock.png"}, {"scared", "gfshockKIWAMI.png"}}}},
    {"gfmdm",
     {{{"default", "gfevil.png"}, {"bored", "gfevilhm.png"}, {"smile", "gfevilmouthopen.png"},
       {"angry", "gfevildisgust.png"}, {"surprised", "gfevildisgust.png"}, {"laugh", "gfevilhappy.png"}}}},
}};

/// Background images that dialogue lines ":bg:<name>:" show:
/// assets/images/bg/<name>.png, 1280 x 720, opaque.
inline constexpr std::array<std::string_view, 2> dialogueBackgrounds = {"mansion", "mansionevil"};

}  // namespace assetgen::names
