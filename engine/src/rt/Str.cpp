/*
 * String helpers that work on bytes: positions, lengths and single pieces count bytes, not
 * characters, and case conversion and trimming know ASCII only. Positions are ints, and those
 * outside the text are clamped or answered with an empty string or -1 rather than an exception.
 * Replacement is built from split and join and inherits how they treat an empty delimiter.
 */
#include "rt/Str.h"

#include <algorithm>

namespace rt {
namespace {

bool isSpace(char c) { return (c >= 9 && c <= 13) || c == ' '; }

// Capped at INT_MAX so that the cast cannot turn a huge length negative.
int size(std::string_view s) { return static_cast<int>(std::min<std::size_t>(s.size(), 0x7fffffff)); }

// Needs 0 <= from <= to, with from inside the text or at its end; callers clamp first. A from
// beyond the end would make substr throw.
std::string slice(std::string_view s, int from, int to) {
  return std::string(s.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

}  // namespace

std::string toLowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string toUpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string ltrim(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && isSpace(s[i])) ++i;
  return std::string(s.substr(i));
}

std::string rtrim(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && isSpace(s[n - 1])) --n;
  return std::string(s.substr(0, n));
}

std::string trim(std::string_view s) { return ltrim(rtrim(s)); }

// An empty delimiter yields one piece per byte, and none for empty text. Otherwise n matches give
// n + 1 pieces, empty ones included: "a,,b" gives "a", "" and "b", and empty text gives one empty
// piece.
std::vector<std::string> split(std::string_view s, std::string_view delimiter) {
  std::vector<std::string> pieces;
  if (delimiter.empty()) {
    for (char c : s) pieces.emplace_back(1, c);
    return pieces;
  }
  std::size_t start = 0;
  for (;;) {
    std::size_t at = s.find(delimiter, start);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(s.substr(start, at - start));
    start = at + delimiter.size();
  }
  pieces.emplace_back(s.substr(start));
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out += separator;
    out += pieces[i];
  }
  return out;
}

// A negative pos counts from the end: for "hello", pos -3 and len 2, pos becomes 2 and the result
// is "ll". A negative len gives an empty string.
std::string substr(std::string_view s, int pos, std::optional<int> len) {
  const int n = size(s);
  if (pos < 0) pos = std::max(0, n + pos);
  pos = std::min(pos, n);
  int count = len.value_or(n - pos);
  if (count < 0) return {};
  // Limited before pos is added, so pos + count cannot overflow.
  count = std::min(count, n - pos);
  return slice(s, pos, pos + count);
}

// Negative bounds become 0, and reversed bounds are swapped: "hello" from 4 to 1 gives "ell".
std::string substring(std::string_view s, int start, std::optional<int> end) {
  const int n = size(s);
  int a = std::clamp(start, 0, n);
  int b = std::clamp(end.value_or(n), 0, n);
  if (a > b) std::swap(a, b);
  return slice(s, a, b);
}

// An empty sub is found at the clamped start, so searching "abc" from 9 returns 3.
int indexOf(std::string_view s, std::string_view sub, int from) {
  const int n = size(s);
  from = std::clamp(from, 0, n);
  std::size_t at = s.find(sub, static_cast<std::size_t>(from));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The from argument limits where a match may begin, not where it ends: "ab" in "abab" from 1 is
// found at 0.
int lastIndexOf(std::string_view s, std::string_view sub, std::optional<int> from) {
  const int n = size(s);
  const int start = from.value_or(n);
  if (start < 0) return -1;
  std::size_t at = s.rfind(sub, static_cast<std::size_t>(std::min(start, n)));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }
bool endsWith(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }

// With an empty sub, by goes between the bytes: "abc" with "-" becomes "a-b-c".
std::string replace(std::string_view s, std::string_view sub, std::string_view by) {
  return join(split(s, sub), by);
}

std::string orNull(const std::optional<std::string>& s) { return s ? *s : "null"; }
int length(const std::optional<std::string>& s) { return s ? size(*s) : 0; }

}  // namespace rt
