/*
 * Finds assets by id below a root folder and loads them as text, bytes, images or sounds. Lookups
 * by id go through listed(), which wants both a path that resolves and a manifest entry, while
 * fileExists() and readFile() take a path and skip the manifest. Missing text and bytes raise an
 * error, but a missing image or sound is traced and replaced by an empty bitmap or silence.
 */
#include "platform/AssetLibrary.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include "audio/SoundLoader.h"
#include "platform/AssetPath.h"
#include "rt/Error.h"
#include "rt/Trace.h"

namespace platform {
namespace {

std::atomic<AssetLibrary*> installed{nullptr};

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(out).str();
}

}  // namespace

// The manifest is loaded from root_, not from the parameter, which has been moved from by then;
// root_ must therefore be declared first. The loader captures this, so the library has to stay at
// its address.
AssetLibrary::AssetLibrary(std::filesystem::path root)
    : root_(std::move(root)),
      manifest_(Manifest::load(root_)),
      sounds_([this](const std::string& id) { return loadSound(id); }) {}

std::optional<std::filesystem::path> AssetLibrary::resolve(std::string_view path) const {
  return resolveAssetPath(root_, path);
}

// With nothing installed, this falls back to a default library built on first use.
AssetLibrary& AssetLibrary::current() {
  if (AssetLibrary* library = installed.load()) return *library;
  static AssetLibrary workingDirectory;
  return workingDirectory;
}

// Takes no ownership: the caller keeps the library alive while it is installed and can put back
// the returned one later. Null restores the fallback.
AssetLibrary* AssetLibrary::setCurrent(AssetLibrary* library) { return installed.exchange(library); }

const ManifestEntry* AssetLibrary::listed(std::string_view id) const {
  return resolve(id) ? manifest_.find(id) : nullptr;
}

bool AssetLibrary::exists(std::string_view id) const { return listed(id) != nullptr; }

bool AssetLibrary::exists(std::string_view id, AssetType type) const {
  const ManifestEntry* entry = listed(id);
  return entry != nullptr && entry->type == type;
}

std::string AssetLibrary::getText(std::string_view id) const {
  const ManifestEntry* entry = listed(id);
  if (entry == nullptr) {
    throw rt::Error("There is no asset with an id of \"" + std::string(id) + "\"");
  }
  auto text = readWholeFile(root_ / entry->path);
  if (!text) throw rt::Error("asset \"" + entry->id + "\": its file " + entry->path + " cannot be read");
  return std::move(*text);
}

std::vector<std::uint8_t> AssetLibrary::getBytes(std::string_view id) const {
  std::string text = getText(id);
  return {text.begin(), text.end()};
}

gfx::Bitmap AssetLibrary::getImage(std::string_view id) const {
  const ManifestEntry* entry = listed(id);
  if (entry == nullptr) {
    // The id is cut at its first zero byte for the message; without one it is shown whole.
    TRACE("There is no image asset with an id of \"", id.substr(0, id.find('\0')), "\"");
    return {};
  }
  return gfx::Bitmap::loadPng((root_ / entry->path).string());
}

std::shared_ptr<const audio::SoundBuffer> AssetLibrary::getSound(std::string_view id, bool useCache) {
  return sounds_.get(std::string(id), useCache);
}

void AssetLibrary::clearPrefix(std::string_view prefix) { sounds_.removePrefix(std::string(prefix)); }

std::shared_ptr<const audio::SoundBuffer> AssetLibrary::loadSound(const std::string& id) const {
  const ManifestEntry* entry = listed(id);
  if (entry == nullptr) {
    TRACE("There is no sound asset with an id of \"", std::string_view(id).substr(0, id.find('\0')), "\"");
    return audio::SoundBuffer::silent(id);
  }
  // Music is marked by its manifest type, and that flag is passed on to the loader.
  return audio::loadSound((root_ / entry->path).string(), entry->type == AssetType::MUSIC);
}

bool AssetLibrary::fileExists(std::string_view path) const {
  auto file = resolve(path);
  std::error_code error;
  // The error_code overload makes a failing file system query answer false instead of throwing.
  return file && std::filesystem::exists(*file, error);
}

std::string AssetLibrary::readFile(std::string_view path) const {
  auto file = resolve(path);
  if (!file) throw rt::Error("file " + std::string(path.substr(0, path.find('\0'))) + " lies outside the asset folders");
  auto text = readWholeFile(*file);
  if (!text) throw rt::Error("file " + std::string(path) + " cannot be read");
  return std::move(*text);
}

}  // namespace platform
