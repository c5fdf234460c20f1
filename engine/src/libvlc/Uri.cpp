#include "libvlc/Uri.h"

namespace vlc {

std::string fileUri(const std::filesystem::path& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
  std::string uri = "file://";
  for (unsigned char c : absolute) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (unreserved) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      // High four bits first, then the low four: a space, 0x20, becomes %20.
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

}  // namespace vlc
