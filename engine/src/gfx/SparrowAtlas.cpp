#include "gfx/SparrowAtlas.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <string>
#include <variant>

#include "rt/Trace.h"

namespace gfx {

namespace {

/// A number read from an attribute, or what was wrong with it.
using Number = std::variant<double, std::string>;

// Far beyond any sheet (an image is at most Bitmap::kLargestSide wide), and
// well inside the whole pixels a sprite keeps of its frame's size.
constexpr double kLargestNumber = 1 << 20;

Number readNumber(const pugi::xml_node& node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return std::string("missing attribute \"") + name + "\"";
  const std::string_view text = attribute.value();
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::string("attribute \"") + name + "\" is not a number: \"" + std::string(text) + "\"";
  }
  if (std::abs(value) > kLargestNumber) {
    return std::string("attribute \"") + name + "\" is " + std::string(text) + ", beyond any sheet";
  }
  return value;
}

bool isTrue(const pugi::xml_node& node, const char* name) {
  return std::string_view(node.attribute(name).value()) == "true";
}

/// The frame a SubTexture describes, or what is wrong with it.
std::variant<Frame, std::string> readSubTexture(const pugi::xml_node& node) {
  const pugi::xml_attribute name = node.attribute("name");
  if (!name) return std::string("missing attribute \"name\"");
  const bool trimmed = static_cast<bool>(node.attribute("frameX"));
  const char* required[] = {"x", "y", "width", "height"};
  const char* trim[] = {"frameX", "frameY", "frameWidth", "frameHeight"};
  double region[4];
  double box[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    Number n = readNumber(node, required[i]);
    if (auto* problem = std::get_if<std::string>(&n)) return *problem;
    region[i] = std::get<double>(n);
    if (!trimmed) continue;
    Number t = readNumber(node, trim[i]);
    if (auto* problem = std::get_if<std::string>(&t)) return *problem;
    box[i] = std::get<double>(t);
  }
  if (region[2] < 0 || region[3] < 0 || box[2] < 0 || box[3] < 0) {
    return std::string("negative size");
  }
  Frame frame;
  frame.name = name.value();
  frame.frame = Rect{region[0], region[1], region[2], region[3]};
  frame.rotated = isTrue(node, "rotated");
  frame.flipX = isTrue(node, "flipX");
  frame.flipY = isTrue(node, "flipY");
  if (trimmed) {
    frame.offset = Point{-box[0], -box[1]};
    frame.sourceSize = Point{box[2], box[3]};
  } else if (frame.rotated) {
    frame.sourceSize = Point{region[3], region[2]};
  } else {
    frame.sourceSize = Point{region[2], region[3]};
  }
  return frame;
}

/// The image's own rect, as it would show inside the frame's source-size box
/// (the inverse of Frame::matrix without flips).
Rect imageInBox(const Frame& frame, const Graphic& image) {
  const double width = image.width(), height = image.height();
  if (frame.rotated) {
    // Stored (x, y) shows at (y, storedWidth − x), moved by the offset.
    return Rect{frame.offset.x - frame.frame.y,
                frame.offset.y + frame.frame.x + frame.frame.width - width, height, width};
  }
  return Rect{frame.offset.x - frame.frame.x, frame.offset.y - frame.frame.y, width, height};
}

bool liesInside(const Rect& region, const Graphic& image) {
  return region.x >= 0 && region.y >= 0 && region.right() <= image.width() &&
         region.bottom() <= image.height();
}

}  // namespace

std::shared_ptr<FrameCollection> parseSparrowAtlas(std::shared_ptr<Graphic> graphic,
                                                   std::string_view xml,
                                                   std::string_view sourceName) {
  auto collection = std::make_shared<FrameCollection>(graphic);
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    TRACE("atlas ", sourceName, ": ", parsed.description(), " at byte ", parsed.offset);
    return collection;
  }
  const pugi::xml_node root = document.child("TextureAtlas");
  if (!root) {
    TRACE("atlas ", sourceName, ": no TextureAtlas element");
    return collection;
  }
  int index = 0;
  for (const pugi::xml_node& node : root.children("SubTexture")) {
    ++index;
    auto read = readSubTexture(node);
    if (auto* problem = std::get_if<std::string>(&read)) {
      TRACE("atlas ", sourceName, ": SubTexture ", index, " \"", node.attribute("name").value(),
            "\" ", *problem, "; dropped");
      continue;
    }
    Frame& frame = std::get<Frame>(read);
    if (collection->getByName(frame.name)) {
      TRACE("atlas ", sourceName, ": SubTexture ", index, " \"", frame.name,
            "\" repeats the name of an earlier one; dropped");
      continue;
    }
    if (!liesInside(frame.frame, *graphic)) {
      TRACE("atlas ", sourceName, ": SubTexture ", index, " \"", frame.name, "\" reaches outside the ",
            graphic->width(), "x", graphic->height(), " image; trimmed to it");
      // Cut in the box, so what is left of the region shows where it would have.
      frame = frame.clipped(imageInBox(frame, *graphic));
    }
    collection->add(std::move(frame));
  }
  return collection;
}

}  // namespace gfx
