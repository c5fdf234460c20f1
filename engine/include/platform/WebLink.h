#pragma once
// Opening a web page in the user's browser. Only https:// addresses are
// opened; anything else (file:, javascript:, a program name) is refused,
// whatever text the address came from.
#include <string_view>

namespace platform {

class WebLink {
 public:
  /// An address with the https scheme, a host, and no white space or
  /// control characters.
  static bool isAllowed(std::string_view url);
  /// Opens an allowed address with the desktop's opener (xdg-open, which
  /// must be on the PATH); refuses any other with a trace. False, with a
  /// trace, when refused or when the system cannot open it.
  static bool open(std::string_view url);
};

}  // namespace platform
