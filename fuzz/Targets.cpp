/*
 * Maps target names to entry functions through one constant table, and gives entries a common way
 * to abort with a message.
 */
#include "Targets.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {

constexpr Target kTargets[] = {
    {"chart", &chart},
    {"sparrow_atlas", &sparrowAtlas},
    {"packer_atlas", &packerAtlas},
    {"dialogue", &dialogue},
    {"title_card", &titleCard},
    {"text_list", &textList},
    {"save_slot", &saveSlot},
    {"manifest", &manifest},
    {"json", &json},
    {"ogg_vorbis", &oggVorbis},
    {"chart_autosave", &chartAutosave},
};

}  // namespace

std::span<const Target> targets() { return kTargets; }

// The result points into the static table, so it stays valid for the whole run.
const Target* findTarget(std::string_view name) {
  for (const Target& target : kTargets) {
    if (target.name == name) return &target;
  }
  return nullptr;
}

void broken(std::string_view what) {
  // A string_view need not end in a null, hence the explicit length.
  std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
