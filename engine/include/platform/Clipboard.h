#pragma once
// The system clipboard (text only). Without SDL video, as in tests, a
// clipboard in memory stands in, so copying still works and can be read.
#include <string>
#include <string_view>

namespace platform {

class Clipboard {
 public:
  /// False when the system refused the text.
  static bool setText(std::string_view text);
  /// The clipboard's text; "" when it holds none.
  static std::string getText();
};

}  // namespace platform
