#pragma once
// The frames cut from one graphic (an atlas, a grid, or the whole image),
// in the order the description lists them.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gfx/Frame.h"
#include "gfx/Graphic.h"

namespace gfx {

class FrameCollection {
 public:
  explicit FrameCollection(std::shared_ptr<Graphic> parent);

  /// One frame covering the whole graphic.
  static std::shared_ptr<FrameCollection> wholeImage(std::shared_ptr<Graphic> graphic);

  const std::shared_ptr<Graphic>& parent() const { return parent_; }
  const std::vector<Frame>& frames() const { return frames_; }
  std::size_t size() const { return frames_.size(); }
  bool empty() const { return frames_.empty(); }
  const Frame& operator[](std::size_t index) const { return frames_[index]; }

  void add(Frame frame);

  /// The first frame of that name.
  const Frame* getByName(std::string_view name) const;
  std::optional<std::size_t> indexOf(std::string_view name) const;
  /// Indices of the frames whose name starts with `prefix`, in order.
  std::vector<std::size_t> indicesWithPrefix(std::string_view prefix) const;

 private:
  std::shared_ptr<Graphic> parent_;
  std::vector<Frame> frames_;
  std::unordered_map<std::string, std::size_t> firstByName_;
};

}  // namespace gfx
