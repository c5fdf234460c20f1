#pragma once
// Slot names and save paths come from game text (the chart editor names its
// autosave after the song in the chart), so they become file names only
// through this: the result is one plain file-name component that cannot
// leave the save folder.
#include <string>
#include <string_view>

namespace platform {

/// Keeps readable characters (letters, digits, spaces, punctuation, UTF-8)
/// and percent-encodes the rest: "/", "\\", control characters, NUL, "%"
/// itself, a leading dot and the second dot of "..". Distinct names stay
/// distinct; "" becomes "%".
std::string slotFileName(std::string_view name);

}  // namespace platform
