/*
 * Turns a chart record into JSON text and a song name into a file name without a directory part,
 * keeping no state between calls.
 */
#include "charting/ChartFile.h"

#include "rt/Json.h"
#include "rt/Str.h"

namespace {

constexpr std::size_t kMaxStemLength = 150;

// `before` is the last byte already written, or 0 at the start of the name, so replaced bytes
// count: "..a" becomes "_.a" and "a..b" becomes "a._b".
bool unsafeInName(unsigned char c, char before) {
  return c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '%' || (c == '.' && (before == 0 || before == '.'));
}

// Cuts a name to at most `length` bytes without splitting a UTF-8 sequence.
void cutAt(std::string& name, std::size_t length) {
  // Past this, the cut moves back while the first byte to be dropped is a continuation byte
  // (10xxxxxx), so a character that straddles the limit goes as a whole.
  if (name.size() <= length) return;
  while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
  name.resize(length);
}

}  // namespace

std::string ChartFile::text(const rt::Value& record) {
  return rt::trim(rt::writeJson(rt::Value::object({{"song", record}})));
}

rt::Value ChartFile::genericRecord(const rt::Value& song) {
  return rt::Value::object({{"speed", song["speed"]},
                            {"player1", song["player1"]},
                            {"player2", song["player2"]},
                            {"notes", song["notes"]},
                            {"validScore", song["validScore"]},
                            {"bpm", song["bpm"]},
                            {"needsVoices", song["needsVoices"]},
                            {"song", song["song"]}});
}

std::string ChartFile::defaultFileName(std::string_view song, std::string_view diffSuffix) {
  const std::string wanted = rt::toLowerCase(song) + std::string(diffSuffix);
  std::string stem;
  for (const char c : wanted) {
    stem += unsafeInName(static_cast<unsigned char>(c), stem.empty() ? 0 : stem.back()) ? '_' : c;
  }
  cutAt(stem, kMaxStemLength);
  // The stem is never empty from here on, which back() below needs.
  if (stem.empty()) stem = "chart";
  if (stem.back() == '.') stem.back() = '_';  // ".json" must not make a ".."
  return stem + ".json";
}
