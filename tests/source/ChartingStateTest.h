#pragma once
// The shape of a chart editor test: the editor opened on a chart built in
// code over the tutorial's audio, the pointer driven through the camera,
// and the tab box's widgets found and clicked by their labels.
#include "ChartingState.h"

#include <SDL_mouse.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Conductor.h"
#include "Paths.h"
#include "PlayState.h"
#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/Save.h"
#include "flx/input/KeyCode.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/ui/Button.h"
#include "flx/ui/TabGroup.h"
#include "rt/Json.h"
#include "rt/Num.h"
#include "source/MenuTest.h"

namespace chartingtest {

constexpr double G = ChartingState::GRID_SIZE;

inline rt::Value json(std::string_view text) { return rt::parseJson(text, "test chart"); }

/// A section of `length` steps with these entries ("[[0, 1, 0]]").
inline rt::Value section(bool mustHit, std::string_view entries = "[]", int length = 16) {
  rt::Value record = rt::Value::object({{"lengthInSteps", length},
                                        {"mustHitSection", mustHit},
                                        {"changeBPM", false},
                                        {"bpm", 150},
                                        {"typeOfSection", 0},
                                        {"altAnim", false}});
  record.set("sectionNotes", json(entries));
  return record;
}

/// The tutorial's audio under a chart at 150 bpm: a beat of 400 ms, a step
/// of 100, a section of 1600.
inline rt::Value chart(std::vector<rt::Value> sections) {
  rt::Value notes = rt::Value::array();
  for (auto& s : sections) notes.push(s);
  return rt::Value::object({{"song", "Tutorial"},
                            {"notes", notes},
                            {"bpm", 150},
                            {"needsVoices", true},
                            {"speed", 1},
                            {"player1", "bf"},
                            {"player2", "dad"},
                            {"gf", "gf"},
                            {"stage", "stage"},
                            {"validScore", true}});
}

}  // namespace chartingtest

class ChartingStateTest : public MenuTest {
 protected:
  std::shared_ptr<ChartingState> open(const rt::Value& song) {
    PlayState::SONG = song;
    editor = enter(std::make_shared<ChartingState>());
    h.step();
    return editor;
  }

  struct ScreenPoint {
    int x, y;
  };
  /// Where a world position of the grid is on the screen, through the camera.
  static ScreenPoint screenOf(double worldX, double worldY) {
    const flx::Camera& camera = *flx::G::camera();
    return {rt::floorInt(worldX - camera.scroll.x), rt::floorInt(worldY - camera.scroll.y)};
  }
  /// Puts the pointer on a world position of the grid and runs a frame.
  ScreenPoint pointAt(double worldX, double worldY) {
    const ScreenPoint point = screenOf(worldX, worldY);
    h.moveMouse(point.x, point.y);
    h.step();
    return point;
  }
  /// Clicks a screen position with `button` (the pointer moved there a frame before).
  void clickScreen(int x, int y, int button = 1) {
    h.moveMouse(x, y);
    h.step();
    h.pressMouse(button);
    h.step();
    h.releaseMouse(button);
    h.step();
  }
  /// Clicks a world position of the grid.
  void clickAt(double worldX, double worldY, int button = 1) {
    const ScreenPoint point = screenOf(worldX, worldY);
    clickScreen(point.x, point.y, button);
  }
  /// Clicks the middle of a widget's part (widgets do not scroll).
  void clickWidget(const flx::Object& part) {
    clickScreen(rt::floorInt(part.x + part.width / 2), rt::floorInt(part.y + part.height / 2));
  }
  /// Clicks the middle of a cell of the current section.
  void clickCell(int column, int row, int button = 1) {
    clickAt((column + 0.5) * chartingtest::G, (row + 0.5) * chartingtest::G, button);
  }

  /// Holds `held` while tapping `key`.
  void tapWith(int held, int key) {
    h.pressFlxKey(held);
    tap(key);
    h.releaseFlxKey(held);
    h.step();
  }

  rt::Value notesOf(int section) const {
    return editor->_song["notes"][static_cast<std::size_t>(section)]["sectionNotes"];
  }
  std::string notesText(int section) const { return rt::writeJson(notesOf(section)); }
  int sections() const { return static_cast<int>(editor->_song["notes"].size()); }
  double instTime() const { return flx::G::sound().music->time(); }

  std::shared_ptr<ChartingState> editor;
};

class ChartingTabsTest : public ChartingStateTest {
 protected:
  /// Clicks the "+" of a stepper.
  void stepUp(const flx::ui::NumericStepper& stepper) {
    clickScreen(rt::floorInt(stepper.x + 70), rt::floorInt(stepper.y + 8));
  }
  /// The first widget of the shown tab that `matches`, or null.
  template <typename W>
  std::shared_ptr<W> findWidget(const std::function<bool(W&)>& matches) {
    std::shared_ptr<W> found;
    editor->UI_box->group.forEach([&](const std::shared_ptr<flx::Sprite>& group) {
      auto* tab = dynamic_cast<flx::ui::TabGroup*>(group.get());
      if (!tab || tab->name != editor->UI_box->selectedTab()) return;
      tab->group.forEach([&](const std::shared_ptr<flx::Sprite>& member) {
        auto widget = std::dynamic_pointer_cast<W>(member);
        if (!found && widget && matches(*widget)) found = widget;
      });
    });
    return found;
  }
  /// Clicks a button of the shown tab by its label.
  void clickButton(const std::string& label) {
    auto button = findWidget<flx::ui::Button>([&](flx::ui::Button& b) { return b.label().text() == label; });
    ASSERT_TRUE(button) << label;
    clickWidget(*button);
  }
};
