/*
 * Turns a text with one "name = x y width height" line per frame into a collection for the
 * graphic, which must not be null. A bad line is traced and dropped while the others still load,
 * so the result may be empty but is not null.
 */
#include "gfx/PackerAtlas.h"

#include <sstream>
#include <string>

#include "rt/Trace.h"

namespace gfx {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\v\f");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::shared_ptr<FrameCollection> parsePackerAtlas(std::shared_ptr<Graphic> graphic,
                                                  std::string_view text,
                                                  std::string_view sourceName) {
  auto collection = std::make_shared<FrameCollection>(graphic);
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // Without a final newline end is npos, and substr takes all that is left.
    const std::string_view line = trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank lines are skipped, so the traced number matches the file.
    ++lineNumber;
    if (line.empty()) continue;

    // Splitting at the last sign lets a name contain one: "a=b = 0 0 8 8" is named "a=b".
    const auto equals = line.rfind('=');
    std::istringstream numbers(std::string(equals == std::string_view::npos ? "" : line.substr(equals + 1)));
    int x = 0, y = 0, width = 0, height = 0;
    std::string rest;
    // Anything after the height, as in "0 0 8 8 9", also makes the line bad.
    if (equals == std::string_view::npos || !(numbers >> x >> y >> width >> height) ||
        (numbers >> rest)) {
      TRACE("atlas ", sourceName, ": line ", lineNumber,
            " is not \"name = x y width height\"; dropped");
      continue;
    }
    // Summed as long long, so a huge x plus width cannot wrap round and pass. A frame that ends
    // exactly at the image's edge is kept.
    if (width < 0 || height < 0 || x < 0 || y < 0 ||
        static_cast<long long>(x) + width > graphic->width() ||
        static_cast<long long>(y) + height > graphic->height()) {
      TRACE("atlas ", sourceName, ": line ", lineNumber, " lies outside the ", graphic->width(),
            "x", graphic->height(), " image; dropped");
      continue;
    }
    Frame frame;
    frame.name = std::string(trimmed(line.substr(0, equals)));
    frame.frame = Rect{double(x), double(y), double(width), double(height)};
    frame.sourceSize = Point{double(width), double(height)};
    collection->add(std::move(frame));
  }
  return collection;
}

}  // namespace gfx
