#pragma once
// File names built from game text (a save slot named after the song in a
// chart, the file a chart is saved as) go through this: the result is one
// plain file-name component that cannot leave the folder it is put in.
#include <string>
#include <string_view>

namespace platform {

/// Keeps readable characters (letters, digits, spaces, punctuation, UTF-8)
/// and percent-encodes the rest: "/", "\\", control characters, NUL, "%"
/// itself, a leading dot and the second dot of "..". A name that would
/// come out longer than 200 bytes is cut and ends in "%~" and a hash of
/// the whole name, so that the file system takes it. Distinct names stay
/// distinct; "" becomes "%".
std::string safeFileName(std::string_view name);

}  // namespace platform
