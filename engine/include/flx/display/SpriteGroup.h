#pragma once
// A sprite made of sprites: the group's position is its members' origin and
// its display settings are handed down to them.
//
// Members added are moved by the group's x/y, take its scroll factor and
// cameras, and have their alpha multiplied by the group's. Afterwards a
// change of x/y moves every member by the difference; scrollFactor, offset,
// origin, scale, visible, active, cameras, color, flipX and angle are copied
// to every member. Those fields are plain, so game code can assign them
// directly: the group compares them with what it last handed down and passes
// changes on before every update, draw and add. Alpha goes through setAlpha,
// which scales the members by new/old (or sets them, when old was 0).
// width/height are the members' bounds.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "flx/display/Group.h"
#include "flx/display/Sprite.h"

namespace flx {

template <typename T = Sprite>
class TypedSpriteGroup : public Sprite {
 public:
  using Member = std::shared_ptr<T>;

  explicit TypedSpriteGroup(double x = 0, double y = 0, int maxSize = 0)
      : Sprite(x, y), group(maxSize) {
    handedDown_ = current();
  }

  /// The members. Adding through it directly skips the hand-down of add().
  Group<T> group;

  std::vector<Member>& members() { return group.members; }
  int length() const { return group.length(); }

  Member add(Member sprite) {
    if (!sprite || group.contains(sprite)) return sprite;
    handDown();
    prepare(*sprite);
    group.add(sprite);
    updateBounds();
    return sprite;
  }

  Member insert(int position, Member sprite) {
    if (!sprite || group.contains(sprite)) return sprite;
    handDown();
    prepare(*sprite);
    group.insert(position, sprite);
    updateBounds();
    return sprite;
  }

  Member remove(Member sprite, bool splice = false) {
    group.remove(sprite, splice);
    updateBounds();
    return sprite;
  }

  void clear() {
    group.clear();
    updateBounds();
  }

  void setAlpha(double value) override {
    const double old = alpha();
    Sprite::setAlpha(value);
    const double now = alpha();
    if (now == old) return;
    group.forEach([&](const Member& member) {
      member->setAlpha(old == 0 ? now : member->alpha() * now / old);
    });
  }

  /// The members first, then the group's own motion.
  void update(double elapsed) override {
    handDown();
    group.update(elapsed);
    Object::update(elapsed);
    handDown();
    updateBounds();
  }

  /// Members draw on their own cameras (handed down from the group's), so
  /// no camera list is put in force here: an enclosing group's stays.
  void draw() override {
    handDown();
    for (std::size_t i = 0; i < group.members.size(); ++i) {
      const Member member = group.members[i];
      if (member && member->exists && member->visible) member->draw();
    }
  }

  void kill() override {
    group.kill();
    Sprite::kill();
  }

  void revive() override {
    group.revive();
    Sprite::revive();
  }

  void destroy() override {
    group.destroy();
    Sprite::destroy();
  }

  /// Passes on what changed since the last time; called before every
  /// update, draw and add.
  void handDown() {
    const Settings now = current();
    const Settings& was = handedDown_;
    const double dx = now.x - was.x;
    const double dy = now.y - was.y;
    const bool newCameras = cameras != handedDownCameras_;
    group.forEach([&](const Member& member) {
      member->x += dx;
      member->y += dy;
      if (now.scrollFactor != was.scrollFactor) member->scrollFactor = now.scrollFactor;
      if (now.offset != was.offset) member->offset = now.offset;
      if (now.origin != was.origin) member->origin = now.origin;
      if (now.scale != was.scale) member->scale = now.scale;
      if (now.visible != was.visible) member->visible = now.visible;
      if (now.active != was.active) member->active = now.active;
      if (newCameras) member->cameras = cameras;
      if (now.color != was.color) member->color = now.color;
      if (now.flipX != was.flipX) member->flipX = now.flipX;
      if (now.angle != was.angle) member->angle = now.angle;
    });
    handedDown_ = now;
    // Copied only when it changed: a copy on every update and draw would
    // allocate in every frame.
    if (newCameras) handedDownCameras_ = cameras;
  }

  /// width/height from the members' hitboxes (0 without members).
  void updateBounds() {
    double left = std::numeric_limits<double>::infinity();
    double top = left;
    double right = -left;
    double bottom = -left;
    group.forEachExists([&](const Member& member) {
      left = std::min(left, member->x);
      top = std::min(top, member->y);
      right = std::max(right, member->x + member->width);
      bottom = std::max(bottom, member->y + member->height);
    });
    width = right > left ? right - left : 0;
    height = bottom > top ? bottom - top : 0;
  }

 private:
  struct Settings {
    double x, y;
    Point scrollFactor, offset, origin, scale;
    bool visible, active;
    Color color;
    bool flipX;
    double angle;
  };

  Settings current() const {
    return {x,      y,       scrollFactor, offset, origin, scale,
            visible, active, color,        flipX,  angle};
  }

  void prepare(T& sprite) {
    sprite.x += x;
    sprite.y += y;
    sprite.setAlpha(sprite.alpha() * alpha());
    sprite.scrollFactor = scrollFactor;
    sprite.cameras = cameras;
  }

  Settings handedDown_;
  CameraList handedDownCameras_;
};

using SpriteGroup = TypedSpriteGroup<Sprite>;

}  // namespace flx
