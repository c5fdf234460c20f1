/*
 * Forwards each call to the library that AssetLibrary::current() returns at that moment. Nothing
 * is kept here between calls, so a change of the current library takes effect with the next call,
 * and what a call returns on failure is decided by the library.
 */
#include "platform/Assets.h"

namespace platform::Assets {

bool exists(std::string_view id) { return AssetLibrary::current().exists(id); }
bool exists(std::string_view id, AssetType type) { return AssetLibrary::current().exists(id, type); }
std::string getText(std::string_view id) { return AssetLibrary::current().getText(id); }
std::vector<std::uint8_t> getBytes(std::string_view id) { return AssetLibrary::current().getBytes(id); }
gfx::Bitmap getImage(std::string_view id) { return AssetLibrary::current().getImage(id); }
std::shared_ptr<const audio::SoundBuffer> getSound(std::string_view id, bool useCache) {
  return AssetLibrary::current().getSound(id, useCache);
}
void clearPrefix(std::string_view prefix) { AssetLibrary::current().clearPrefix(prefix); }
bool fileExists(std::string_view path) { return AssetLibrary::current().fileExists(path); }
std::string readFile(std::string_view path) { return AssetLibrary::current().readFile(path); }

}  // namespace platform::Assets
