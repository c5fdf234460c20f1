#pragma once
// A throw-away asset root with its own manifest, installed as the current
// asset library while it lives.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gfx/Bitmap.h"
#include "platform/AssetLibrary.h"
#include "support/TempDir.h"

class TempAssets {
 public:
  struct File {
    std::string id;
    std::string type;  // as the manifest names it: TEXT, IMAGE...
    std::string content;
    /// An IMAGE written as its content (a damaged image).
    bool asGiven = false;
  };

  /// Text files as given; IMAGE entries get a 4×2 PNG (their content unused)
  /// unless asked to be written as given.
  explicit TempAssets(const std::vector<File>& files) {
    if (folder_.path().empty()) throw std::runtime_error("cannot make a temporary asset root");
    const std::filesystem::path& root = folder_.path();
    std::string manifest = R"({"format": 1, "assets": [)";
    for (const File& file : files) {
      const std::filesystem::path path = root / file.id;
      std::filesystem::create_directories(path.parent_path());
      if (file.type == "IMAGE" && !file.asGiven) {
        gfx::Bitmap(4, 2, 0xFF336699).savePng(path.string());
      } else {
        std::ofstream(path, std::ios::binary) << file.content;
      }
      if (manifest.back() == '}') manifest += ",";
      manifest += R"({"id": ")" + file.id + R"(", "path": ")" + file.id + R"(", "type": ")" + file.type + R"("})";
    }
    std::filesystem::create_directories(root / "manifest");
    std::ofstream(root / "manifest/default.json") << manifest << "]}";
    library_ = std::make_unique<platform::AssetLibrary>(root);
    previous_ = platform::AssetLibrary::setCurrent(library_.get());
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;
  ~TempAssets() { platform::AssetLibrary::setCurrent(previous_); }

 private:
  testsupport::TempDir folder_{"gamecore-assets-"};
  std::unique_ptr<platform::AssetLibrary> library_;
  platform::AssetLibrary* previous_ = nullptr;
};
