#pragma once
// The last-resort error report of the program's entry.
#include <string_view>

namespace platform {

class MessageBox {
 public:
  /// Prints "title: text" on stderr and, when a real display is up, shows
  /// a modal error box with an OK button. Headless (no SDL video, or the
  /// dummy or offscreen driver) only stderr is used, so nothing blocks.
  static void showError(std::string_view title, std::string_view text);
};

}  // namespace platform
