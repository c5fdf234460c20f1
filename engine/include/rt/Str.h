#pragma once
// String operations for game code. Strings are byte strings; case mapping
// touches ASCII letters only. Positions and lengths are ints, and
// out-of-range arguments clamp instead of throwing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

std::string toLowerCase(std::string_view s);
std::string toUpperCase(std::string_view s);

/// Strips the characters 9–13 and 32 from both ends (or one end).
std::string trim(std::string_view s);
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);

/// Splits at every occurrence of `delimiter`, keeping empty pieces
/// ("a,,b" → "a", "", "b"); an empty delimiter splits into single characters.
std::vector<std::string> split(std::string_view s, std::string_view delimiter);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// substr(pos, len): a negative pos counts from the end (clamped at 0); no
/// len means to the end; a negative len gives "".
std::string substr(std::string_view s, int pos, std::optional<int> len = std::nullopt);
/// substring(start, end): negative arguments count as 0, both clamp to the
/// length, and they swap when start > end.
std::string substring(std::string_view s, int start, std::optional<int> end = std::nullopt);

/// Index of the first occurrence at or after `from`, or -1.
int indexOf(std::string_view s, std::string_view sub, int from = 0);
/// Index of the last occurrence starting at or before `from` (default: the
/// end), or -1.
int lastIndexOf(std::string_view s, std::string_view sub, std::optional<int> from = std::nullopt);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
/// Replaces every occurrence of `sub`; an empty `sub` inserts `by` between
/// the characters.
std::string replace(std::string_view s, std::string_view sub, std::string_view by);

/// A null string prints as "null" and has length 0.
std::string orNull(const std::optional<std::string>& s);
int length(const std::optional<std::string>& s);

}  // namespace rt
