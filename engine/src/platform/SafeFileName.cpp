#include "platform/SafeFileName.h"

namespace platform {

std::string safeFileName(std::string_view name) {
  if (name.empty()) return "%";  // no other name encodes to a lone "%"
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    const bool unsafe = c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '%' ||
                        (c == '.' && (i == 0 || name[i - 1] == '.'));
    if (unsafe) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace platform
