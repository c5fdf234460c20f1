#pragma once
// Static asset access for game code:
// Assets::exists("assets/sounds/x.ogg", AssetType::SOUND). Every call goes to
// AssetLibrary::current().
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AssetLibrary.h"

namespace platform::Assets {

bool exists(std::string_view id);
bool exists(std::string_view id, AssetType type);
std::string getText(std::string_view id);
std::vector<std::uint8_t> getBytes(std::string_view id);
gfx::Bitmap getImage(std::string_view id);
std::shared_ptr<const audio::SoundBuffer> getSound(std::string_view id, bool useCache = true);
/// Drops the cached sounds whose ids start with `prefix` ("assets/music/").
void clearPrefix(std::string_view prefix);
bool fileExists(std::string_view path);
std::string readFile(std::string_view path);

}  // namespace platform::Assets
