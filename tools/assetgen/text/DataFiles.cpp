/*
 * Builds the fixed contents of the data text files in memory, pairing a path with its text and
 * leaving the writing to the caller.
 */
#include "text/DataFiles.h"

namespace assetgen::text {

namespace {

// The last entry gets a newline too, and an empty list gives empty text.
std::string lines(const std::vector<std::string>& entries) {
  std::string text;
  for (const auto& entry : entries) text += entry + "\n";
  return text;
}

}  // namespace

// The gf names stand in both the character and the gfList entries, so a rename touches both.
std::vector<TextFile> dataFiles() {
  return {
      {"assets/data/characterList.txt",
       lines({"basti", "bf", "bf-evil", "bf-flamebrain", "emmi", "emmi-big", "emmimdm", "emmimdm3", "gf", "gf-cola",
              "gf-crate", "gf-evilpop", "gf-flamebrain", "gf-mdm", "vub"})},
      {"assets/data/gfList.txt", lines({"gf", "gf-cola", "gf-crate", "gf-evilpop", "gf-flamebrain", "gf-mdm"})},
      {"assets/data/stageList.txt", lines({"mansion", "store", "arcade", "mansionevil"})},
      {"assets/data/weekNames.txt", lines({"Quorvel", "Canned Soda Conjurer", "Store-Stop Skirmish"})},
      {"assets/data/version.txt", lines({"XKQ: v0.2.7 | Vantor: v3.7"})},
  };
}

}  // namespace assetgen::text
