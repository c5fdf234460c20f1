#pragma once
#include <filesystem>
#include <string>

namespace vlc {

/// "file://" + the absolute form of `path`, every byte other than an
/// unreserved character or "/" percent-encoded, so names with "#", "%",
/// "?" or spaces reach the library as the file they name.
std::string fileUri(const std::filesystem::path& path);

}  // namespace vlc
