// The widget kit: clicks, values and the events each widget sends.
#include <SDL_events.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Keyboard.h"
#include "flx/input/TextInput.h"
#include "flx/ui/Button.h"
#include "flx/ui/CheckBox.h"
#include "flx/ui/DropDownMenu.h"
#include "flx/ui/InputText.h"
#include "flx/ui/NumericStepper.h"
#include "flx/ui/TabGroup.h"
#include "flx/ui/TabMenu.h"
#include "engine/flx/ui/UiKitFixture.h"

namespace ui = flx::ui;
using uitest::UiKit;

// A click needs both halves over the button: leaving before the release, or arriving with the
// mouse already down, runs nothing. x 300 is outside the button's span, and y 60 is inside it
// throughout.
TEST(UiButton, RunsItsActionWhenPressedAndLetGoOverIt) {
  struct Case {
    int pressX, releaseX;
    int clicks;
  };
  // The button spans x 100..179 at y 50..69.
  for (const Case c : {Case{110, 120, 1}, Case{110, 300, 0}, Case{300, 110, 0}}) {
    // A new kit for each case, so that no pointer position or button state carries over from the
    // last one.
    UiKit kit;
    int clicks = 0;
    auto button = kit.put(std::make_shared<ui::Button>(100, 50, "Save", [&] { ++clicks; }));
    EXPECT_EQ(button->width, ui::Button::WIDTH);
    EXPECT_EQ(button->height, ui::Button::HEIGHT);
    kit.moveTo(c.pressX, 60);
    kit.h.pressMouse();
    kit.h.step();
    // Read between press and release, while the mouse is still held: only a press that began over
    // the button shows as PRESSED.
    EXPECT_EQ(button->status(), c.pressX == 110 ? ui::Button::Status::PRESSED : ui::Button::Status::NORMAL);
    kit.moveTo(c.releaseX, 60);
    kit.h.releaseMouse();
    kit.h.step();
    EXPECT_EQ(clicks, c.clicks) << c.pressX << " -> " << c.releaseX;
  }
}

TEST(UiButton, HighlightsUnderThePointerAndDropsItsActionWhenDestroyed) {
  UiKit kit;
  int clicks = 0;
  auto button = kit.put(std::make_shared<ui::Button>(100, 50, "Save", [&] { ++clicks; }));
  kit.moveTo(120, 55);
  EXPECT_EQ(button->status(), ui::Button::Status::HIGHLIGHT);
  kit.moveTo(20, 20);
  EXPECT_EQ(button->status(), ui::Button::Status::NORMAL);
  button->destroy();
  // Destroying empties the action, and with it goes the reference to the local counter that it
  // captured.
  EXPECT_FALSE(button->onClick);
}

TEST(UiCheckBox, AClickOnTheBoxOrTheLabelTicksItCallsBackAndSendsTheEvent) {
  UiKit kit;
  int callbacks = 0;
  auto box = kit.put(std::make_shared<ui::CheckBox>(10, 30, "Must hit section", 100));
  // The event names its sender by this, which is how a screen tells one check box from another.
  box->name = "check_mustHit";
  box->callback = [&] { ++callbacks; };
  kit.click(15, 35);   // the box
  EXPECT_TRUE(box->checked());
  kit.click(60, 35);   // the label
  EXPECT_FALSE(box->checked());
  EXPECT_EQ(callbacks, 2);
  ASSERT_EQ(kit.screen->events.size(), 2u);
  EXPECT_EQ(kit.screen->events[0].id, "click_check_box");
  EXPECT_EQ(kit.screen->events[0].sender, "check_mustHit");
  // The event carries the state after the click: true for the first, false for the second.
  EXPECT_TRUE(kit.screen->events[0].data.asBool());
  EXPECT_FALSE(kit.screen->events[1].data.asBool());
  EXPECT_EQ(box->label().text(), "Must hit section");

  // Setting the state from code ticks the box but sends no event, so the count stays at 2 even
  // after a step.
  box->setChecked(true);
  kit.h.step();
  EXPECT_TRUE(box->checked());
  EXPECT_EQ(kit.screen->events.size(), 2u);
}

TEST(UiNumericStepper, ButtonsStepWithinTheRangeAndSendTheValue) {
  // The value keeps its full precision and only the shown text follows decimals: 58.59375 with 0
  // decimals shows "59". Trailing zeros are left out, so 153 with 2 decimals shows "153".
  struct Case {
    double step, start, min, max;
    int decimals;
    int clicksOnPlus;  // negative: on "-"
    double value;
    std::string shown;
  };
  for (const Case& c : {
           Case{1, 150, 1, 999, 2, 3, 153, "153"},
           Case{0.1, 1, 0.1, 25, 1, 2, 1.2, "1.2"},
           Case{1, 0, 0, 999, 0, -2, 0, "0"},          // held at the minimum
           Case{1, 998, -999, 999, 0, 3, 999, "999"},   // held at the maximum
           Case{58.59375, 0, 0, 15000, 0, 1, 58.59375, "59"},
       }) {
    UiKit kit;
    auto stepper = kit.put(std::make_shared<ui::NumericStepper>(10, 50, c.step, c.start, c.min, c.max, c.decimals));
    stepper->name = "song_bpm";
    // Hits "+" at x 80 and "-" at x 62. These offsets follow the widget's layout and must change
    // with it.
    const int buttonX = c.clicksOnPlus >= 0 ? 10 + 44 + 18 + 8 : 10 + 44 + 8;
    for (int i = 0; i < std::abs(c.clicksOnPlus); ++i) kit.click(buttonX, 58);
    // Adding 0.1 twice to 1 doesn't give exactly the double 1.2, so the comparison needs a
    // tolerance.
    EXPECT_NEAR(stepper->value(), c.value, 1e-9) << c.step << " from " << c.start;
    EXPECT_EQ(stepper->shownText(), c.shown);
    // A click at a limit still sends its event: three clicks from 998 give three events, although
    // the value moves only once. The assertion also stops the test before back() is called on an
    // empty list.
    ASSERT_EQ(kit.screen->events.size(), static_cast<std::size_t>(std::abs(c.clicksOnPlus)));
    EXPECT_EQ(kit.screen->events.back().id, "change_numeric_stepper");
    EXPECT_EQ(kit.screen->events.back().sender, "song_bpm");
    EXPECT_NEAR(kit.screen->events.back().data.asFloat(), c.value, 1e-9);
  }
}

TEST(UiNumericStepper, ValueSetFromCodeIsClampedAndSendsNothing) {
  UiKit kit;
  auto stepper = kit.put(std::make_shared<ui::NumericStepper>(10, 50, 1, 0, 0, 999, 0));
  stepper->setValue(1200);
  EXPECT_EQ(stepper->value(), 999);
  stepper->setValue(-4);
  EXPECT_EQ(stepper->value(), 0);
  // The step gives an event that was queued instead of sent at once the chance to arrive.
  kit.h.step();
  EXPECT_TRUE(kit.screen->events.empty());
}

namespace {

// Builds a menu and a button that the open list will cover, both in one group. The callback holds
// chosen by reference, so the vector must outlive the menu. The ids are the positions as text:
// "bf" is "0", "dad" is "1" and "gf" is "2".
std::shared_ptr<ui::DropDownMenu> characters(UiKit& kit, std::vector<std::string>& chosen) {
  auto menu = std::make_shared<ui::DropDownMenu>(
      10, 100, ui::DropDownMenu::itemsByIndex({"bf", "dad", "gf"}), [&chosen](const std::string& id) {
        chosen.push_back(id);
      });
  auto group = std::make_shared<ui::TabGroup>("Song");
  // A button added after the menu, lying where the open list will be.
  auto under = std::make_shared<ui::Button>(10, 140, "Under");
  group->add(menu);
  // Must stay the last member added: the test of the covered button fetches it with back().
  group->add(under);
  kit.put(group);
  return menu;
}

}  // namespace

TEST(UiDropDownMenu, OpensChoosesAnItemAndCallsBackWithItsId) {
  UiKit kit;
  std::vector<std::string> chosen;
  auto menu = characters(kit, chosen);
  EXPECT_EQ(menu->selectedLabel(), "bf");
  EXPECT_EQ(menu->selectedId(), "0");
  // The header covers y 100 to 120 and the rows follow, 20 high each: "bf" from 120, "dad" from
  // 140, "gf" from 160.
  kit.click(40, 110);
  EXPECT_TRUE(menu->isOpen());
  kit.click(40, 170);  // the third row: "gf"
  EXPECT_FALSE(menu->isOpen());
  EXPECT_EQ(menu->selectedLabel(), "gf");
  EXPECT_EQ(chosen, std::vector<std::string>{"2"});

  menu->setSelectedLabel("dad");
  EXPECT_EQ(menu->selectedId(), "1");
  // No item has this id, so the earlier choice stands. Neither setter calls back, which is why
  // chosen still holds one entry.
  menu->setSelectedId("9");
  EXPECT_EQ(menu->selectedLabel(), "dad");
  EXPECT_EQ(chosen.size(), 1u);
}

TEST(UiDropDownMenu, TheOpenListTakesTheClickFromTheWidgetUnderIt) {
  UiKit kit;
  std::vector<std::string> chosen;
  auto menu = characters(kit, chosen);
  // The group is the last thing put on the screen. The reference cast throws if that changes,
  // instead of going on with the wrong widget.
  auto& group = dynamic_cast<ui::TabGroup&>(*kit.screen->members.back());
  auto under = std::dynamic_pointer_cast<ui::Button>(group.members().back());
  int underClicks = 0;
  under->onClick = [&] { ++underClicks; };
  kit.click(40, 110);
  kit.click(40, 145);  // on the "dad" row and on the button beneath
  EXPECT_EQ(chosen, std::vector<std::string>{"1"});
  EXPECT_EQ(underClicks, 0);
  // The same point as before: with the list closed, the click reaches the button.
  kit.click(40, 145);  // closed now: the button has it
  EXPECT_EQ(underClicks, 1);
}

TEST(UiDropDownMenu, AClickElsewhereClosesTheList) {
  UiKit kit;
  std::vector<std::string> chosen;
  auto menu = characters(kit, chosen);
  kit.click(40, 110);
  // A point far from both header and list: the list closes without choosing an item or calling
  // back.
  kit.click(600, 600);
  EXPECT_FALSE(menu->isOpen());
  EXPECT_TRUE(chosen.empty());
}

TEST(UiInputText, TakesTypedTextAndEditKeysOnlyWithTheFocus) {
  UiKit kit;
  auto field = kit.put(std::make_shared<ui::InputText>(10, 10, 70, "Test", 8));
  // Without the focus the text is dropped, and the engine's text input isn't even started.
  kit.h.typeText("x");
  kit.h.step();
  EXPECT_EQ(field->text(), "Test");
  EXPECT_FALSE(flx::G::textInput().started());

  kit.click(30, 14);
  EXPECT_TRUE(field->hasFocus());
  EXPECT_TRUE(flx::G::textInput().started());
  kit.h.typeText("ing é");
  kit.h.step();
  EXPECT_EQ(field->text(), "Testing é");
  kit.h.pressFlxKey(flx::Key::BACKSPACE);  // é is two bytes, one character
  kit.h.releaseFlxKey(flx::Key::BACKSPACE);
  kit.h.pressFlxKey(flx::Key::HOME);
  kit.h.releaseFlxKey(flx::Key::HOME);
  kit.h.step();
  kit.h.typeText(">");
  // Entries are handled in the order they arrive: ">" goes in at the start, where HOME put the
  // caret, and END moves the caret afterwards. The other way round, the text would be "Testing >".
  kit.h.pressFlxKey(flx::Key::END);
  kit.h.step();
  EXPECT_EQ(field->text(), ">Testing ");
  // The caret counts bytes, as size() does, so it can be compared with the text's length directly.
  EXPECT_EQ(field->caret(), field->text().size());

  kit.click(600, 600);
  EXPECT_FALSE(field->hasFocus());
  EXPECT_FALSE(flx::G::textInput().started());
  kit.h.typeText("y");
  kit.h.step();
  EXPECT_EQ(field->text(), ">Testing ");
}

// The screen keeps its transport keys off while the field has the focus:
// the keys still reach the keyboard (so ENTER or the section keys still
// act), hasFocus() tells the screen that W, S, R or SPACE were typed.
TEST(UiInputText, KeysTypedIntoTheFieldReachTheKeyboardAndTheFieldSaysItHasTheFocus) {
  UiKit kit;
  auto field = kit.put(std::make_shared<ui::InputText>(10, 10, 70, "", 8));
  kit.click(30, 14);
  for (const char* typed : {"w", "s", "r", " "}) {
    // A real key press yields both a key event and a text event, so both are sent. The cast works
    // because SDL's key codes for these characters are their ASCII values.
    kit.h.pressKey(static_cast<SDL_Keycode>(typed[0]));
    kit.h.typeText(typed);
    kit.h.step();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(flx::G::keys().justPressed(flx::Key::fromSdl(static_cast<SDL_Keycode>(typed[0]))));
    // Let go before the next key, so that each one counts as newly pressed in its own step.
    kit.h.releaseKey(static_cast<SDL_Keycode>(typed[0]));
  }
  kit.h.step();
  EXPECT_EQ(field->text(), "wsr ");
}

TEST(UiTextInput, EditKeysCountTheirRepeatsAndASwitchStopsTheInput) {
  UiKit kit;
  flx::TextInput& input = flx::G::textInput();
  // Started directly, with no field on the screen, so the entries can be read raw.
  input.start();
  SDL_Event repeat{};
  repeat.type = SDL_KEYDOWN;
  repeat.key.keysym.sym = SDLK_BACKSPACE;
  kit.h.pushEvent(repeat);
  // Marks the next two events as repeats of a held key. They count like the first press, giving
  // three entries.
  repeat.key.repeat = 1;
  kit.h.pushEvent(repeat);
  kit.h.pushEvent(repeat);
  kit.h.typeText("ab");
  kit.h.step();
  using Entry = flx::TextInput::Entry;
  const Entry backspace{"", flx::Key::BACKSPACE};
  // Text is split into one entry per character, in line with the edit keys that came before it.
  EXPECT_EQ(input.entries(), (std::vector<Entry>{backspace, backspace, backspace, {"a", flx::Key::NONE},
                                                 {"b", flx::Key::NONE}}));
  kit.h.step();
  // Entries last for one step; a reader that misses that step misses them.
  EXPECT_TRUE(input.entries().empty());
  flx::G::switchState(std::make_shared<flx::State>());
  kit.h.step();
  EXPECT_FALSE(input.started());
}

// Both buttons sit at the same place in their groups, so one screen point reaches whichever group
// is showing. A hidden group that still updated would raise its own counter.
TEST(UiTabMenu, ShowsAndUpdatesOnlyTheChosenTabsGroup) {
  UiKit kit;
  auto menu = std::make_shared<ui::TabMenu>(std::vector<ui::Tab>{{"Song", "Song"}, {"Note", "Note"}});
  menu->resize(300, 400);
  menu->x = 640;
  menu->y = 20;
  int songClicks = 0, noteClicks = 0;
  auto song = std::make_shared<ui::TabGroup>("Song");
  song->add(std::make_shared<ui::Button>(10, 10, "Save", [&] { ++songClicks; }));
  auto note = std::make_shared<ui::TabGroup>("Note");
  note->add(std::make_shared<ui::Button>(10, 10, "Apply", [&] { ++noteClicks; }));
  menu->addGroup(song);
  menu->addGroup(note);
  kit.put(menu);
  EXPECT_EQ(menu->selectedTab(), "Song");
  // Widgets sit below the tab row: (640 + 10, 20 + 20 + 10).
  kit.click(660, 55);
  EXPECT_EQ(songClicks, 1);
  // x 810 lies in the second tab, which spans 790 to 940, and y 30 is inside the tab row.
  kit.click(640 + 150 + 20, 30);  // the second tab of two, 150 wide each
  EXPECT_EQ(menu->selectedTab(), "Note");
  kit.click(660, 55);
  EXPECT_EQ(songClicks, 1);
  EXPECT_EQ(noteClicks, 1);
  // There is no such tab, so the choice stays where it was.
  menu->showTab("Tools");
  EXPECT_EQ(menu->selectedTab(), "Note");
}

// The state here is the harness's own, not the fixture's Screen. The click must still tick the box
// when its event has nowhere to go.
TEST(UiEvents, AScreenThatIsNoReceiverGetsNothing) {
  testkit::Harness h;
  h.step();
  auto box = std::make_shared<ui::CheckBox>(10, 30, "Alt Animation");
  flx::G::state()->add(box);
  h.moveMouse(15, 35);
  h.step();
  h.pressMouse();
  h.step();
  h.releaseMouse();
  h.step();
  EXPECT_TRUE(box->checked());
}
