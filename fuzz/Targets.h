#pragma once
// The fuzz targets: one entry per parser of a file a player or modder can
// change, each fed one input as it would sit in that file. An entry returns
// normally for any input the game must take in its stride (a bad file is
// traced or refused); a crash, a hang or a broken promise aborts.
//
// The same entries run under libFuzzer (fuzz/FuzzMain.cpp) and in the
// ordinary tests, which replay the inputs kept under tests/data/fuzz/.
#include <span>
#include <string_view>

namespace fuzz {

struct Target {
  std::string_view name;
  void (*run)(std::string_view input);
};

std::span<const Target> targets();
/// The target of that name, or null.
const Target* findTarget(std::string_view name);

// The entries, one file each under fuzz/targets/.
void chart(std::string_view input);
void sparrowAtlas(std::string_view input);
void packerAtlas(std::string_view input);
void dialogue(std::string_view input);
void titleCard(std::string_view input);
void textList(std::string_view input);
void saveSlot(std::string_view input);
void manifest(std::string_view input);
void json(std::string_view input);
void oggVorbis(std::string_view input);
void chartAutosave(std::string_view input);

/// Stops the run when an entry finds a promise broken; libFuzzer keeps the
/// input that did it.
[[noreturn]] void broken(std::string_view what);

}  // namespace fuzz
