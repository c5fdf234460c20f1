/*
 * Adds four text ids to a copy of the game folder's manifest and serves them from a scratch root,
 * so an input can be read under a game asset id. The first put builds the one static Library; each
 * put rewrites a single file and makes that library current.
 */
#include "InputAssets.h"

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ScratchRoot.h"
#include "platform/AssetLibrary.h"
#include "platform/Manifest.h"
#include "rt/Error.h"

namespace fuzz::InputAssets {
namespace {

constexpr std::string_view kIds[] = {kChart, kDialogue, kMeta, kList};

/// Where an id's content lives: under manifest/, which the path rules allow
/// and which leaves the linked assets/ untouched.
std::string fileOf(std::string_view id) {
  std::string name(id);
  // The id becomes one flat file name, as write makes no directories: "assets/data/fuzz/list.txt"
  // gives "manifest/assets_data_fuzz_list.txt".
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return "manifest/" + name;
}

class Library {
 public:
  Library() {
    std::ifstream in(platform::Manifest::kPath);
    nlohmann::json manifest = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a failed parse gives a discarded value, which is no object, so a
    // missing or malformed manifest also ends here.
    if (!manifest.is_object() || !manifest["assets"].is_array()) {
      throw rt::Error("fuzz: the working directory holds no game folder with a readable manifest");
    }
    for (std::string_view id : kIds) {
      root_.write(fileOf(id), "");
      manifest["assets"].push_back({{"id", id}, {"path", fileOf(id)}, {"type", "TEXT"}});
    }
    root_.write(platform::Manifest::kPath, manifest.dump());
    library_ = std::make_unique<platform::AssetLibrary>(root_.path());
  }
  ~Library() {
    // A library installed by someone else since the last put stays current.
    if (&platform::AssetLibrary::current() == library_.get()) platform::AssetLibrary::setCurrent(nullptr);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  void put(std::string_view id, std::string_view input) {
    root_.write(fileOf(id), input);
    platform::AssetLibrary::setCurrent(library_.get());
  }

 private:
  ScratchRoot root_;
  std::unique_ptr<platform::AssetLibrary> library_;
};

}  // namespace

void put(std::string_view id, std::string_view input) {
  static Library library;
  library.put(id, input);
}

}  // namespace fuzz::InputAssets
