#pragma once
// A screen that receives widget events, in a harness, with helpers to click
// at screen points.
#include <SDL_mouse.h>

#include <memory>
#include <string>
#include <vector>

#include "flx/core/State.h"
#include "flx/ui/Event.h"
#include "flx/ui/Widget.h"
#include "testkit/Harness.h"

namespace uitest {

struct Received {
  std::string id;
  std::string sender;
  rt::Value data;
};

class Screen : public flx::State, public flx::ui::EventReceiver {
 public:
  std::vector<Received> events;
  void getEvent(std::string_view id, flx::Basic& sender, const rt::Value& data,
                const std::vector<rt::Value>&) override {
    auto* widget = dynamic_cast<flx::ui::Widget*>(&sender);
    events.push_back({std::string(id), widget ? widget->name : "?", data});
  }
};

class UiKit {
 public:
  explicit UiKit(testkit::Harness::Rendering rendering = testkit::Harness::Rendering::NONE)
      : h([this] { return screen; }, rendering) {
    h.step();
  }
  template <typename W>
  std::shared_ptr<W> put(std::shared_ptr<W> widget) {
    screen->add(widget);
    return widget;
  }
  void moveTo(int x, int y) {
    h.moveMouse(x, y);
    h.step();
  }
  /// Press and release at (x, y), a step each.
  void click(int x, int y) {
    moveTo(x, y);
    h.pressMouse(SDL_BUTTON_LEFT);
    h.step();
    h.releaseMouse(SDL_BUTTON_LEFT);
    h.step();
  }
  std::shared_ptr<Screen> screen = std::make_shared<Screen>();
  testkit::Harness h;
};

}  // namespace uitest
