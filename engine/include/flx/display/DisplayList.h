#pragma once
// Display objects that sit beside the game's scene rather than in a state
// (the video bridge, the frame counter): added below the mouse cursor, told
// when they reach the stage, and called once per drawn frame after the game
// has drawn, as a display object's "enterFrame" listener is. They stay
// across state switches until removed. The list also keeps the engine's
// millisecond timer: the game time stepped since the list was first used.
//
//   G::displayList().addChildBelowMouse(bridge);   // bridge->onAddedToStage()
//   G::displayList().removeChild(*bridge);
#include <cstdint>
#include <memory>
#include <vector>

#include "flx/core/EngineService.h"

namespace flx {

class DisplayObject {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject() = default;

  /// Hidden objects are still called every frame; nothing of them is drawn.
  bool visible = true;

  /// Once, when the object is added to the list.
  virtual void onAddedToStage() {}
  /// Once per drawn frame while it is on the list.
  virtual void enterFrame() {}
};

class DisplayList : public EngineService {
 public:
  /// Adds `child` (nothing when it is already there) and tells it.
  void addChildBelowMouse(const std::shared_ptr<DisplayObject>& child);
  /// Nothing when `child` is not on the list.
  void removeChild(const DisplayObject& child);
  bool contains(const DisplayObject& child) const;

  /// Milliseconds of game time stepped so far.
  std::int64_t timerMs() const;

  void afterStateUpdate(double elapsed) override;
  /// Every child's enterFrame; a child added meanwhile is first called in
  /// the next frame, one removed meanwhile is not called.
  void endDraw() override;

 private:
  std::vector<std::shared_ptr<DisplayObject>> children_;
  double seconds_ = 0;
};

namespace G {
DisplayList& displayList();
}

}  // namespace flx
