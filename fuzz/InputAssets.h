#pragma once
// The game's assets with a few more text ids listed, each holding the input
// of one entry, so the game reads the input through its own asset calls
// from where a modder's file would be.
#include <string_view>

namespace fuzz::InputAssets {

/// The chart Song::loadFromJson("fuzz", "fuzz") reads.
inline constexpr std::string_view kChart = "assets/data/fuzz/fuzz.json";
/// The song "fuzz"'s dialogue script and title-card text.
inline constexpr std::string_view kDialogue = "assets/data/fuzz/dialogue.txt";
inline constexpr std::string_view kMeta = "assets/data/fuzz/meta.txt";
/// A text list, as the week names are.
inline constexpr std::string_view kList = "assets/data/fuzz/list.txt";

/// Writes `input` as the content of `id` (one of the above) and installs
/// the library that lists them as the current one. The library is made on
/// first use from the game folder (the working directory).
void put(std::string_view id, std::string_view input);

}  // namespace fuzz::InputAssets
