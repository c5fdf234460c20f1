/*
 * Holds the characters' animation rows as one constant table and looks them up by key. buildTable
 * puts the entries together from single rows, dance pairs and lists shared between characters,
 * with joined stringing the pieces into one list. characterTable builds the table once and
 * findCharacter hands out pointers into it. isGirlfriendKey does not consult the table: it has its
 * own list of keys, which must be kept in step by hand.
 */
#include "characters/CharacterTable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Covers the common case of a row with an offset and no frame indices. Rows that differ are
// written out in braces: the dance halves, which give indices and a postfix, and "attack" of
// "bf-evil", which has no offset.
CharacterAnimation row(std::string name, std::string prefix, CharacterOffset offset, bool looped = false) {
  return {std::move(name), std::move(prefix), offset, looped};
}

// The two halves of a girlfriend dance share one run of 31 frames: the left
// half starts on the run's last frame, the right half ends the run.
std::vector<CharacterAnimation> danceRows(const std::string& prefix, const std::string& suffix = "",
                                          const std::string& postfix = "") {
  // The left half plays 30 and then 0 to 14, 16 frames, and the right half 15 to 29, 15 frames, so
  // no frame is used twice.
  std::vector<int> left = {30};
  std::vector<int> right;
  for (int i = 0; i <= 14; ++i) left.push_back(i);
  for (int i = 15; i <= 29; ++i) right.push_back(i);
  const CharacterOffset offset{0, -9};
  // The suffix goes on the animation's name, not on its prefix: "-soda" gives "danceLeft-soda", so
  // "gf-mdm" can hold two dances without their names clashing.
  return {
      {"danceLeft" + suffix, prefix, offset, false, std::move(left), postfix},
      {"danceRight" + suffix, prefix, offset, false, std::move(right), postfix},
  };
}

std::vector<CharacterAnimation> joined(std::initializer_list<std::vector<CharacterAnimation>> parts) {
  std::vector<CharacterAnimation> all;
  // Order is kept and nothing is merged, so two parts with the same animation name would both end
  // up in the list.
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const CharacterAnimation kCheer = row("cheer", "GF Cheer Box", {0, -4});
const CharacterAnimation kGirlfriendSingUp = row("singUP", "GF Dancing Beat Box", {0, -8});
const CharacterAnimation kCatch = row("catch", "GF Catching SODA", {0, -7});

// "bf" and "bf-flamebrain" sing from the same frame names at the same offsets.
const std::vector<CharacterAnimation> kBoyfriendSinging = {
    row("idle", "BF idle dance", {-5, 10}),
    row("singUP", "BF NOTE UP0", {-36, 37}),
    row("singLEFT", "BF NOTE LEFT0", {-2, 8}),
    row("singRIGHT", "BF NOTE RIGHT0", {-65, 1}),
    row("singDOWN", "BF NOTE DOWN0", {-10, -51}),
    row("singUPmiss", "BF NOTE UP MISS", {-46, 27}),
    row("singLEFTmiss", "BF NOTE LEFT MISS", {7, 19}),
    row("singRIGHTmiss", "BF NOTE RIGHT MISS", {-44, 22}),
    row("singDOWNmiss", "BF NOTE DOWN MISS", {-15, -19}),
};

// The third value of an entry names one of its own rows, or is empty as for "vub", so renaming
// that row means changing both. The 0 that ends "BF NOTE UP0" matters too: plain "BF NOTE UP" is
// also the start of "BF NOTE UP MISS".
std::vector<CharacterEntry> buildTable() {
  return {
      {"basti", "flamegirl", "idle", 0, false,
       {
           row("idle", "idle fire", {0, 0}),
           row("singUP", "Up fire", {-18, 17}),
           row("singRIGHT", "Right fire", {-69, 0}),
           row("singDOWN", "Down fire", {4, -49}),
           row("singLEFT", "Left fire", {23, 2}),
       }},
      {"bf", "BOYFRIEND", "idle", 0, true,
       joined({kBoyfriendSinging,
               {
                   row("hey", "BF HEY", {-31, 38}),
                   row("firstDeath", "BF dies", {37, 11}),
                   row("deathLoop", "BF Dead Loop", {37, 5}, true),
                   row("deathConfirm", "BF Dead confirm", {37, 69}),
               }})},
      {"bf-evil", "BOYFRIENDbutevil", "idle", 0, true,
       {
           row("idle", "BF idle dance", {-5, 0}),
           row("singUP", "BF NOTE UP0", {-31, 28}),
           row("singLEFT", "BF NOTE LEFT0", {-1, 8}),
           row("singRIGHT", "BF NOTE RIGHT0", {-61, -14}),
           row("singDOWN", "BF NOTE DOWN0", {-13, -59}),
           row("singUPmiss", "BF NOTE UP MISS", {-30, -2}),
           row("singLEFTmiss", "BF NOTE LEFT MISS", {-6, 9}),
           row("singRIGHTmiss", "BF NOTE RIGHT MISS", {-27, 6}),
           row("singDOWNmiss", "BF NOTE DOWN MISS", {-14, -41}),
           row("hey", "BF HEY", {-3, 5}),
           {"attack", "boyfriend attack", std::nullopt},
           row("firstDeath", "BF dies", {124, 74}),
           row("deathLoop", "BF Dead Loop", {114, 68}, true),
           row("deathConfirm", "BF Dead confirm", {128, 73}),
           row("scared", "BF idle shaking", {-4, 0}, true),
       }},
      {"bf-flamebrain", "store/flameBrainbf", "idle", 0, true, kBoyfriendSinging},
      {"emmi", "soda/quorvel", "idle", 0, false,
       {
           row("idle", "Idle", {0, 0}),
           row("singUP", "Sing Up", {29, -13}),
           row("singRIGHT", "Sing Right", {-53, -21}),
           row("singDOWN", "Sing Down", {-44, -39}),
           row("singLEFT", "Sing Left", {93, -29}),
       }},
      {"emmi-big", "soda/bunga2", "idle", 0.8, false,
       {
           row("idle", "Idle", {0, 0}),
           row("singUP", "Sing Up", {-17, 7}),
           row("singRIGHT", "Sing Right", {-86, -1}),
           row("singDOWN", "Sing Down", {37, 1}),
           row("singLEFT", "Sing Left", {-15, -7}),
       }},
      {"emmimdm", "Emmi_MDM_Assets", "idle", 0.7, false,
       {
           row("idle", "IDLE", {0, 0}),
           row("singUP", "UP", {-21, 7}),
           row("singRIGHT", "RIGHT", {-43, -1}),
           row("singDOWN", "DOWN", {-34, -9}),
           row("singLEFT", "LEFT", {71, -15}),
           row("throw", "Emmi Can Throw", {20, 50}),
           row("laugh", "Emmi_Laugh", {48, -3}),
       }},
      {"emmimdm3", "emmimdm3", "idle", 0, false,
       {
           row("idle", "EmmiIdle", {0, 0}, true),
           row("singUP", "EmmiUp", {-50, 28}),
           row("singRIGHT", "EmmiRight", {-75, -31}),
           row("singDOWN", "EmmiDown", {-30, -33}),
           row("singLEFT", "EmmiLeft", {31, -35}),
       }},
      {"gf", "soda/GF_Crate", "danceRight", 0, false,
       joined({{kCheer}, danceRows("GF Dancing Beat Box"), {row("sad", "GF Cheer Box", {0, -4})}})},
      {"gf-cola", "soda/GF_Crate", "danceRight", 0, false, joined({{kCheer}, danceRows("GF Dancing Beat SODA")})},
      {"gf-crate", "soda/GF_Crate", "danceRight", 0, false, joined({{kCheer}, danceRows("GF Dancing Beat Box")})},
      {"gf-evilpop", "GF_MDM", "danceRight", 0, false,
       joined({{kCheer, kGirlfriendSingUp, kCatch}, danceRows("GF Dancing Beat SODA")})},
      {"gf-flamebrain", "store/flameBrainGf", "danceRight", 0, false,
       danceRows("GF Dancing Beat SODA", "", "catch")},
      {"gf-mdm", "GF_MDM", "danceRight", 0, false,
       joined({{kCheer, kGirlfriendSingUp, kCatch},
               danceRows("GF Dancing Beat Box"),
               danceRows("GF Dancing Beat SODA", "-soda")})},
      {"vub", "vub_assets", "", 0, false,
       {
           row("idle", "vub idle dance", {-5, 0}),
           row("singUP", "vub note UP", {40, 40}),
           row("singLEFT", "vub note LEFT", {40, -10}),
           row("singRIGHT", "vub note RIGHT", {-53, 5}),
           row("singDOWN", "vub note DOWN", {-13, -65}),
       }},
  };
}

}  // namespace

const std::vector<CharacterEntry>& characterTable() {
  // Built at the first call from the constants above, which are filled during static
  // initialisation, so a call from another file's static initialiser could find them still empty.
  static const std::vector<CharacterEntry> table = buildTable();
  return table;
}

// The whole key must match, case included: "gf" does not find "gf-mdm". An unknown key gives null,
// which the caller must test; a found entry stays valid while the program runs, because the table
// is static and const.
const CharacterEntry* findCharacter(std::string_view key) {
  for (const CharacterEntry& entry : characterTable()) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

bool isGirlfriendKey(std::string_view key) {
  // The size must equal the number of names: a spare slot would hold an empty view, and an empty
  // key would then count as a girlfriend.
  static constexpr std::array<std::string_view, 6> kGirlfriends = {"gf", "gf-cola", "gf-crate",
                                                                   "gf-evilpop", "gf-flamebrain", "gf-mdm"};
  return std::find(kGirlfriends.begin(), kGirlfriends.end(), key) != kGirlfriends.end();
}
