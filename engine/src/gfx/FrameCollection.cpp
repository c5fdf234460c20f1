/*
 * Keeps the frames of one graphic in the order they were added, with an index from name to
 * position. add writes both, and lookups by name go through indexOf.
 */
#include "gfx/FrameCollection.h"

namespace gfx {

FrameCollection::FrameCollection(std::shared_ptr<Graphic> parent) : parent_(std::move(parent)) {}

// A null graphic still gives one frame, 0 by 0 in size.
std::shared_ptr<FrameCollection> FrameCollection::wholeImage(std::shared_ptr<Graphic> graphic) {
  auto collection = std::make_shared<FrameCollection>(graphic);
  const double width = graphic ? graphic->width() : 0;
  const double height = graphic ? graphic->height() : 0;
  Frame frame;
  frame.frame = Rect{0, 0, width, height};
  frame.sourceSize = Point{width, height};
  collection->add(std::move(frame));
  return collection;
}

void FrameCollection::add(Frame frame) {
  // Must come before the push_back: size() is then the new frame's position, and the name has not
  // been moved away. try_emplace keeps an existing entry, so the first of several frames with one
  // name is found.
  firstByName_.try_emplace(frame.name, frames_.size());
  frames_.push_back(std::move(frame));
}

const Frame* FrameCollection::getByName(std::string_view name) const {
  const auto index = indexOf(name);
  return index ? &frames_[*index] : nullptr;
}

std::optional<std::size_t> FrameCollection::indexOf(std::string_view name) const {
  const auto found = firstByName_.find(std::string(name));
  if (found == firstByName_.end()) return std::nullopt;
  return found->second;
}

std::vector<std::size_t> FrameCollection::indicesWithPrefix(std::string_view prefix) const {
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    if (std::string_view(frames_[i].name).starts_with(prefix)) indices.push_back(i);
  }
  return indices;
}

}  // namespace gfx
