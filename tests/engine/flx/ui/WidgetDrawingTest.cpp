// The widgets as drawn through the software renderer. With QUORVEL_UI_SHEET
// set to a file name, the frame is also written there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/flx/ui/UiKitFixture.h"
#include "flx/ui/Button.h"
#include "flx/ui/CheckBox.h"
#include "flx/ui/DropDownMenu.h"
#include "flx/ui/InputText.h"
#include "flx/ui/NumericStepper.h"
#include "flx/ui/TabGroup.h"
#include "flx/ui/TabMenu.h"
#include "gfx/Bitmap.h"

namespace ui = flx::ui;

namespace {

std::uint32_t rgb(std::uint32_t argb) { return argb & 0xFFFFFF; }

}  // namespace

TEST(UiDrawing, TicksFocusAndAnOpenListOverTheWidgetsAddedAfterIt) {
  uitest::UiKit kit(testkit::Harness::Rendering::SOFTWARE);
  auto menu = std::make_shared<ui::TabMenu>(
      std::vector<ui::Tab>{{"Song", "Song"}, {"Section", "Section"}, {"Note", "Note"}, {"Tools", "Tools"}});
  menu->resize(300, 400);
  menu->x = 640;
  menu->y = 20;
  auto tab = std::make_shared<ui::TabGroup>("Song");
  auto field = std::make_shared<ui::InputText>(10, 10, 70, "Test", 8);
  auto players = std::make_shared<ui::DropDownMenu>(
      10, 100, ui::DropDownMenu::itemsByIndex({"bf", "dad", "gf", "vub", "emmi"}), nullptr);
  auto ticked = std::make_shared<ui::CheckBox>(10, 300, "Must hit section", 100);
  auto unticked = std::make_shared<ui::CheckBox>(10, 320, "Change BPM", 100);
  ticked->setChecked(true);
  tab->add(field);
  tab->add(std::make_shared<ui::Button>(110, 8, "Save"));
  tab->add(std::make_shared<ui::Button>(110, 38, "Save Generic"));
  tab->add(std::make_shared<ui::Button>(200, 8, "Reload Audio"));
  tab->add(std::make_shared<ui::NumericStepper>(10, 50, 1, 150, 1, 999, 2));
  tab->add(std::make_shared<ui::NumericStepper>(10, 70, 0.1, 1, 0.1, 25, 1));
  tab->add(players);
  tab->add(std::make_shared<ui::Button>(10, 130, "Under the list"));  // added after the menu
  tab->add(ticked);
  tab->add(unticked);
  menu->addGroup(tab);
  menu->scrollFactor = {0, 0};
  kit.put(menu);
  kit.click(680, 150);  // the drop-down's header (y 140..160)
  field->setFocus(true);
  kit.h.step();
  ASSERT_TRUE(players->isOpen());
  ASSERT_TRUE(field->hasFocus());

  const gfx::Bitmap frame = kit.h.renderFrame();
  // Group origin (640, 40). The ticked box's mark at (650 + 6, 340 + 6); the
  // unticked box is white there.
  EXPECT_EQ(rgb(frame.getPixel32(656, 346)), rgb(ui::look::INK));
  EXPECT_EQ(rgb(frame.getPixel32(656, 366)), rgb(ui::look::FIELD));
  // The field's border shows the focus.
  EXPECT_EQ(rgb(frame.getPixel32(660, 50)), rgb(ui::look::FOCUS));
  // The second row of the list ("dad", y 180..200) lies over the button at
  // y 170..190: a pixel of the row's face there, not the button's.
  EXPECT_EQ(rgb(frame.getPixel32(745, 185)), rgb(ui::look::FACE));
  EXPECT_EQ(rgb(frame.getPixel32(745, 172)), rgb(ui::look::FACE));

  if (const char* sheet = std::getenv("QUORVEL_UI_SHEET")) {
    EXPECT_TRUE(kit.h.writePng(sheet));
  }
}
