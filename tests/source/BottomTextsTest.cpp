// The lines fixed at the foot of the screens keep every glyph on the 720-px
// screen: with our fonts' line heights, descenders and outlines included,
// the lowest inked pixel of each ends above the screen's bottom edge.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogueBox.h"
#include "MainMenuState.h"
#include "VictoryScreen.h"
#include "config/CacheSettings.h"
#include "config/ConfigMenu.h"
#include "config/KeyBindMenu.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "flx/text/Text.h"
#include "gfx/Bitmap.h"
#include "source/MenuTest.h"

namespace {

/// The screen row below the text's lowest inked pixel; its top when it
/// draws nothing.
double inkBottom(flx::Text& text) {
  text.drawFrame(true);
  const gfx::Bitmap* pixels = text.pixels();
  if (pixels == nullptr) return text.y;
  int lowest = -1;
  for (int y = 0; y < pixels->height(); ++y) {
    for (int x = 0; x < pixels->width(); ++x) {
      if ((pixels->getPixel32(x, y) >> 24) != 0) lowest = y;
    }
  }
  return text.y - text.offset.y + (lowest + 1) * text.scale.y;
}

/// The screen's texts that stand in its lower quarter.
std::vector<std::shared_ptr<flx::Text>> bottomTexts(flx::State& state) {
  std::vector<std::shared_ptr<flx::Text>> found;
  for (const auto& member : state.members) {
    if (auto text = std::dynamic_pointer_cast<flx::Text>(member); text && text->y > 540) found.push_back(text);
  }
  return found;
}

class BottomTexts : public MenuTest {};

TEST_F(BottomTexts, EndAboveTheScreensBottomEdge) {
  struct Screen {
    const char* name;
    std::function<std::shared_ptr<flx::State>()> make;
    double settle;  // seconds until its bottom lines stand where they stay
  };
  const Screen screens[] = {
      {"victory screen", [] { return std::make_shared<VictoryScreen>(); }, 0},
      // The version line and the key hint rise into place after 10 s.
      {"main menu", [] { return std::make_shared<MainMenuState>(); }, 11},
      {"settings", [] { return std::make_shared<config::ConfigMenu>(); }, 0},
      {"key bindings", [] { return std::make_shared<config::KeyBindMenu>(); }, 0},
      {"cache settings", [] { return std::make_shared<config::CacheSettings>(); }, 0},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    const std::shared_ptr<flx::State> state = enter(screen.make());
    h.stepFor(screen.settle);
    const auto texts = bottomTexts(*state);
    EXPECT_FALSE(texts.empty());
    for (const auto& text : texts) EXPECT_LE(inkBottom(*text), 720) << text->text();
  }

  DialogueBox box({":bf:default:a line"});
  EXPECT_LE(inkBottom(*box.skipText), 720) << box.skipText->text();
}

}  // namespace
