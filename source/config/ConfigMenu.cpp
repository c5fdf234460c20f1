/*
 * Runs the settings menu on its own copies of the settings. Opening it reloads Config, copies the
 * values in and forces them into range; each frame then handles the input first and redraws the
 * list after it, so a change shows in the same frame. Nothing reaches the save slot while rows are
 * edited: the copies are written when the menu leaves for another screen or through BACK, while a
 * typed preset writes its own mix of values instead. canChangeItems ties this together, since the
 * first request to leave clears it and so shuts out later input and a second exit.
 */
#include "config/ConfigMenu.h"

#include "Paths.h"
#include "QuorvelMenu.h"
#include "config/AutoOffsetState.h"
#include "config/CacheSettings.h"
#include "config/Config.h"
#include "config/KeyBindMenu.h"
#include "config/KeyBindMenuController.h"
#include "config/MenuSelection.h"
#include "config/OptionsLook.h"
#include "flx/core/G.h"
#include "flx/core/Save.h"
#include "flx/display/Sprite.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Keyboard.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/text/TextFormat.h"
#include "platform/System.h"
#include "rt/Num.h"
#include "rt/Str.h"
#include "sound/SoundEffects.h"
#include "transition/data/SodaIn.h"
#include "transition/data/SodaOut.h"

namespace config {

namespace {

/// Above `highest` the value becomes 0, below 0 it becomes `highest`.
void wrap(int& value, int highest) {
  // With a highest of 2, a step up from 2 gives 3 and lands on 0, and a step down from 0 gives -1
  // and lands on 2. An overshoot of more than one is not carried over: 7 also becomes 0.
  if (value > highest) value = 0;
  if (value < 0) value = highest;
}

/// The entry at `index`, or an empty text outside the list.
template <std::size_t N>
std::string entry(const std::array<std::string, N>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? list[static_cast<std::size_t>(index)] : "";
}

// Called from the constructor, so the two extra hints reflect the flag as it was when the menu was
// built; a flag stored later shows only in a menu built afterwards.
std::string offsetDescription() {
  std::string text = "Adjust note timings.\nPress \"ENTER\" to start the offset calibration.";
  if (Config::pixelCalibrationSeen()) {
    text += "\nHold \"SHIFT\" to force the pixel calibration.\nHold \"CTRL\" to force the normal calibration.";
  }
  return text;
}

}  // namespace

// The descriptions stand in row order. Rows 3, 8 and 11 hold "TEMP" because textUpdate never shows
// those entries: it takes the text for these rows from the list that explains the value currently
// chosen.
ConfigMenu::ConfigMenu()
    : settingDesc{offsetDescription(),
                  "What type of accuracy calculation you want to use. Simple is just notes hit / total notes. "
                  "Complex also factors in how early or late a note was.",
                  "Uncaps the framerate during gameplay.",
                  "TEMP",
                  "Modifies how much Health you gain when hitting a note.",
                  "Modifies how much Health you lose when missing a note.",
                  "Makes notes appear from the top instead the bottom.",
                  "Makes note arrows glow if they are able to be hit.",
                  "TEMP",
                  "Adjusts how dark the background is.\nIt is recommended that you use the HUD combo display "
                  "with a high background dim.",
                  "Change what assets the game keeps cached.",
                  "TEMP",
                  "Change key binds.",
                  "Toggle flashing lights that could cause seizures for people with epilepsy."},
      ghostTapDesc{"Any key press that isn't for a valid note will cause you to miss.",
                   "You can only  miss while you need to sing.",
                   "You cannot miss unless you do not hit a note.\n[Note that this makes the game very easy and "
                   "can remove a lot of the challenge.]"},
      comboDisplayDesc{"Ratings and combo count are a part of the world and move around with the camera.",
                       "Ratings and combo count are a part of the hud and stay in a static position.",
                       "Ratings and combo count are hidden."},
      controlSchemesDesc{"LEFT: DPAD LEFT / X (SQUARE) / LEFT TRIGGER\nDOWN: DPAD DOWN / X (CROSS) / LEFT "
                         "BUMPER\nUP: DPAD UP / Y (TRIANGLE) / RIGHT BUMPER\nRIGHT: DPAD RIGHT / B (CIRCLE) / "
                         "RIGHT TRIGGER",
                         "LEFT: DPAD LEFT / DPAD DOWN / LEFT TRIGGER\nDOWN: DPAD UP / DPAD RIGHT / LEFT "
                         "BUMPER\nUP: X (SQUARE) / Y (TRIANGLE) / RIGHT BUMPER\nRIGHT: A (CROSS) / B (CIRCLE) / "
                         "RIGHT TRIGGER",
                         "LEFT: ALL DPAD DIRECTIONS\nDOWN: LEFT BUMPER / LEFT TRIGGER\nUP: RIGHT BUMPER / RIGHT "
                         "TRIGGER\nRIGHT: ALL FACE BUTTONS",
                         "Press A (CROSS) to change controller binds."} {}

void ConfigMenu::create() {
  if (!exitTo) exitTo = std::make_shared<QuorvelMenu>();

  // The flag holds back the music for one opening only: a menu that finds it false leaves the
  // music as it is and sets it back to true for the next one.
  if (startSong) {
    flx::G::sound().playMusic(Paths::music("configurator"), 1, true);
  } else {
    startSong = true;
  }

  persistentUpdate = true;
  persistentDraw = true;

  add(makeDesatBackground(flx::Color(0xFF5C6CA5)));

  Config::reload();
  offsetValue = Config::offset;
  accuracyType = Config::accuracy;
  // A saved text that matches none of the three types keeps the -1, which wrapValues turns into 2,
  // so the row falls back to "complex".
  accuracyTypeInt = -1;
  for (std::size_t i = 0; i < accuracyTypes.size(); ++i) {
    if (accuracyTypes[i] == accuracyType) accuracyTypeInt = static_cast<int>(i);
  }
  // The health multipliers are edited as whole tenths, which keeps the steps exact: a stored 1.5
  // becomes 15 here and is divided by 10 again for display and on writing.
  healthValue = rt::stdInt(Config::healthMultiplier * 10);
  healthDrainValue = rt::stdInt(Config::healthDrainMultiplier * 10);
  comboValue = Config::comboType;
  downValue = Config::downscroll;
  glowValue = Config::noteGlow;
  randomTapValue = Config::ghostTapType;
  noCapValue = Config::noFpsCap;
  scheme = Config::controllerScheme;
  dimValue = Config::bgDim;
  flashValue = Config::flashingLights;
  // Must come before the first textUpdate and before any row is handled, as the slot may hold
  // numbers outside the ranges the rows step through.
  wrapValues();

  auto title = std::make_shared<flx::Sprite>(0, 15);
  title->setFrames(Paths::getSparrowAtlas("XKQ_main_menu_assets"));
  title->animation.addByPrefix("selected", "options white", 24, true);
  title->animation.play("selected");
  title->scrollFactor = {0, 0};
  title->antialiasing = true;
  title->updateHitbox();
  title->screenCenter(flx::Axes::X);
  add(title);

  // The list font's lines are 1.12 em: at 29 px the fourteen rows end above
  // the description (at 42 px the last four would fall off the screen).
  configText = makeFixedText(0, 175, 1280, "", 29, Paths::font("Grooval-Bold", "otf"), flx::TextAlign::CENTER);
  configText->setBorderSize(3);
  configText->antialiasing = true;
  configText->setBorderQuality(1);

  descText = makeFixedText(320, 638, 640, "", 20, Paths::font("vcr"), flx::TextAlign::CENTER);
  descText->setBorderQuality(1);

  tabDisplay = makeFixedText(5, flx::G::height() - 53, 0, "", 16, "VCR OSD Mono", flx::TextAlign::LEFT);
  tabDisplay->visible = false;

  add(configText);
  add(descText);
  add(tabDisplay);
  add(makeBackAndResetFooter());
  // Needs the three text objects made above and the copied values, since it fills all of them at
  // once.
  textUpdate();

  customTransIn = std::make_shared<transition::data::SodaIn>(0.6);
  customTransOut = std::make_shared<transition::data::SodaOut>(0.6);
  MusicBeatState::create();
}

// A value out of range is not moved to the nearest end but wrapped: a health value of 150 becomes
// 0 and one of -5 becomes 100. The accuracy text is taken from the list only after its index is
// wrapped, because -1 would index outside the array. The offset has no range and is left alone.
void ConfigMenu::wrapValues() {
  wrap(accuracyTypeInt, 2);
  accuracyType = accuracyTypes[static_cast<std::size_t>(accuracyTypeInt)];
  wrap(randomTapValue, 2);
  wrap(healthValue, 100);
  wrap(healthDrainValue, 100);
  wrap(comboValue, 2);
  wrap(dimValue, 10);
  wrap(scheme, 3);
}

void ConfigMenu::update(double elapsed) {
  auto& music = flx::G::sound().music;
  // Raises the music by 0.5 a second until it reaches 0.8, so from silence it takes about 1.6
  // seconds.
  if (music && music->volume() < 0.8) music->setVolume(music->volume() + 0.5 * elapsed);

  if (canChangeItems) handleRows();

  MusicBeatState::update(elapsed);

  const Controls& c = controls();
  // The direction actions are tested as held, not just pressed, because holdRepeat changes values
  // in frames without any new key press. The key test also covers names typed under TAB.
  if (c.LEFT() || c.RIGHT() || c.UP() || c.DOWN() || c.ACCEPT() || flx::G::keys().justPressed(flx::Key::ANY)) {
    textUpdate();
  }
}

// While TAB is down, key presses are collected as names and neither move the selection nor change
// a row. Releasing TAB hands the collected names to secretPresetTest. The BACK and BACKSPACE
// checks at the end run in both cases, unless something before them has already asked to leave.
void ConfigMenu::handleRows() {
  const flx::Keyboard& keys = flx::G::keys();
  if (!keys.pressed(flx::Key::TAB)) {
    moveSelection(controls(), [this](int amount) { changeItem(amount); });
    handleSelectedRow();
  } else if (keys.justPressed(flx::Key::ANY)) {
    collectTabKey();
  }

  if (keys.justPressed(flx::Key::TAB)) tabDisplay->visible = true;
  if (keys.justReleased(flx::Key::TAB)) {
    // The names are taken out before the test, so the next hold of TAB starts with an empty list
    // whether or not they matched. The clear is needed because a moved-from vector has no
    // guaranteed content.
    const std::vector<std::string> typed = std::move(tabKeys);
    tabKeys.clear();
    tabDisplay->visible = false;
    secretPresetTest(typed);
  }

  // A row or a preset that asked to leave takes this frame's BACK too.
  if (!canChangeItems) return;
  const bool back = controls().BACK();
  // BACKSPACE is also a BACK key: the menu's values are written first, then
  // the defaults replace them.
  const bool resetting = keys.justPressed(flx::Key::BACKSPACE);
  // Writing first also matters for the background dim: resetSettings leaves "bgDim" alone, so the
  // edited value has to be in the slot by then to be kept.
  if (back) writeToConfig();
  if (resetting) reset();
  if (back || resetting) exit();
}

void ConfigMenu::collectTabKey() {
  // The key just pressed, not the lowest of every key held (TAB among them).
  const flx::Keyboard& keys = flx::G::keys();
  // At most one name is added per frame; the loop stops at the first key that went down in it.
  for (int code : keys.getIsDown()) {
    if (code != flx::Key::TAB && keys.justPressed(code)) {
      tabKeys.push_back(flx::Key::toString(code));
      return;
    }
  }
}

void ConfigMenu::handleSelectedRow() {
  const bool right = controls().RIGHT_P();
  const bool left = controls().LEFT_P();
  const bool accept = controls().ACCEPT();
  // Right and left are tested separately, so pressing both in one frame cancels out, even at the
  // ends: 2 of 2 goes to 0 and then back to 2.
  const auto stepped = [&](int& value, int highest) {
    if (right) {
      playSound("scrollMenu");
      ++value;
      wrap(value, highest);
    }
    if (left) {
      playSound("scrollMenu");
      --value;
      wrap(value, highest);
    }
  };
  // One test covers all three actions, so pressing several of them in the same frame still flips
  // the value just once.
  const auto toggled = [&](bool& value) {
    if (right || left || accept) {
      playSound("scrollMenu");
      value = !value;
    }
  };

  switch (configSelected) {
    case 0:
      if (right) {
        playSound("scrollMenu");
        offsetValue += 1;
      }
      if (left) {
        playSound("scrollMenu");
        offsetValue -= 1;
      }
      // Runs in every frame the row is selected, not just on a press, because it both counts the
      // held frames and clears the count on release.
      holdRepeat(0);
      if (flx::G::keys().justPressed(flx::Key::ENTER)) {
        // Cleared before anything else so that handleRows stops after this row and cannot also act
        // on BACK. The settings are written before the switch because this menu's copies are lost
        // with it.
        canChangeItems = false;
        if (auto& music = flx::G::sound().music) music->fadeOut(0.3);
        writeToConfig();
        const flx::Keyboard& keys = flx::G::keys();
        // SHIFT gives 1 and wins when both keys are held, CTRL gives -1, neither gives 0. The keys
        // count even while the description does not mention them yet.
        AutoOffsetState::forceEasterEgg =
            keys.pressed(flx::Key::SHIFT) ? 1 : (keys.pressed(flx::Key::CONTROL) ? -1 : 0);
        switchState(std::make_shared<AutoOffsetState>());
      }
      break;
    case 1:
      stepped(accuracyTypeInt, 2);
      // The text is what gets displayed and written, so it has to follow the index after every
      // step.
      accuracyType = accuracyTypes[static_cast<std::size_t>(accuracyTypeInt)];
      break;
    case 2:
      toggled(noCapValue);
      break;
    case 3:
      stepped(randomTapValue, 2);
      break;
    case 4:
      stepped(healthValue, 100);
      holdRepeat(4);
      break;
    case 5:
      stepped(healthDrainValue, 100);
      holdRepeat(5);
      break;
    case 6:
      toggled(downValue);
      break;
    case 7:
      toggled(glowValue);
      break;
    case 8:
      stepped(comboValue, 2);
      break;
    case 9:
      stepped(dimValue, 10);
      break;
    case 10:
      if (accept) {
        playSound("scrollMenu");
        // The menu to return to may be built before openSubScreen writes the settings, since it
        // copies them in create and not in its constructor.
        CacheSettings::returnLoc = std::make_shared<ConfigMenu>();
        openSubScreen(std::make_shared<CacheSettings>());
      }
      break;
    case 11:
      stepped(scheme, 3);
      // Accept opens the button screen only on "[CUSTOM]", the last of the four schemes. The step
      // is taken first, so the test sees the scheme as it stands after this frame's input.
      if (accept && scheme == 3) {
        playSound("scrollMenu");
        openSubScreen(std::make_shared<KeyBindMenuController>());
      }
      break;
    case 12:
      if (accept) {
        playSound("scrollMenu");
        openSubScreen(std::make_shared<KeyBindMenu>());
      }
      break;
    case 13:
      toggled(flashValue);
      break;
    default:
      break;
  }
}

// The first step comes from the press itself in handleSelectedRow; this adds the repeats. With a
// health value of 10 and right held, the press gives 11, then count 70 gives 12 and count 80 gives
// 13. The offset moves by 1 in each frame from count 65 on. The three rows share one counter,
// which is cleared when neither direction is held.
void ConfigMenu::holdRepeat(int row) {
  // Counted frames past 64 repeat the step: every one on the offset row,
  // every tenth on the health rows. Held steps play no sound.
  const auto countedStep = [&](int direction) {
    ++leftRightCount;
    if (leftRightCount <= 64) return;
    if (row == 0) {
      offsetValue += direction;
    } else if (leftRightCount % 10 == 0) {
      int& value = row == 4 ? healthValue : healthDrainValue;
      value += direction;
      wrap(value, 100);
    }
  };
  const bool right = controls().RIGHT();
  const bool left = controls().LEFT();
  if (right) countedStep(1);
  if (left) countedStep(-1);
  if (!right && !left) leftRightCount = 0;
}

void ConfigMenu::changeItem(int step) {
  configSelected += step;
  wrap(configSelected, rowCount - 1);
}

void ConfigMenu::textUpdate() {
  // Without this the highlight of the previously selected row would stay beside the new one.
  configText->clearFormats();
  std::string text;
  for (int i = 0; i < rowCount; ++i) {
    const int start = static_cast<int>(text.size());
    text += settingText[static_cast<std::size_t>(i)] + getSetting(i) + "\n";
    if (i == configSelected) {
      // The range runs from the row's first character to just before its line break, which is why
      // 1 is taken off the size.
      configText->addFormat(flx::TextFormat(flx::Color(0xFFFFFF00)), start, static_cast<int>(text.size()) - 1);
    }
  }
  configText->setText(text);

  switch (configSelected) {
    case 3:
      descText->setText(entry(ghostTapDesc, randomTapValue));
      break;
    case 8:
      descText->setText(entry(comboDisplayDesc, comboValue));
      break;
    case 11:
      descText->setText(entry(controlSchemesDesc, scheme));
      break;
    default:
      descText->setText(entry(settingDesc, configSelected));
      break;
  }

  tabDisplay->setText("[" + rt::join(tabKeys, ",") + "]");
}

std::string ConfigMenu::getSetting(int row) const {
  // The on text sits at index 0, so the flag is turned round to pick it.
  const auto onOff = [&](bool value) { return ": " + genericOnOff[value ? 0 : 1]; };
  switch (row) {
    case 0: return ": " + rt::formatFloat(offsetValue);
    case 1: return ": " + accuracyType;
    case 2: return onOff(noCapValue);
    case 3: return ": " + entry(randomTapTypes, randomTapValue);
    case 4: return ": " + rt::formatFloat(healthValue / 10.0);
    case 5: return ": " + rt::formatFloat(healthDrainValue / 10.0);
    case 6: return onOff(downValue);
    case 7: return onOff(glowValue);
    case 8: return ": " + entry(comboTypes, comboValue);
    case 9: return ": " + std::to_string(dimValue * 10) + "%";
    case 11: return ": " + entry(controlSchemes, scheme);
    case 13: return onOff(flashValue);
    default: return "";
  }
}

// Config::write also reloads, so after this call the statics agree with the menu's copies.
void ConfigMenu::writeToConfig() {
  Config::write(offsetValue, accuracyType, healthValue / 10.0, healthDrainValue / 10.0, comboValue, downValue,
                glowValue, randomTapValue, noCapValue, scheme, dimValue, flashValue);
}

// The names are joined in the order typed and must match a code exactly; otherwise the menu stays
// open and nothing is written. A preset goes straight to Config::write and does not update the
// menu's copies, so writeToConfig must not run after it: exit does not call it, and handleRows
// returns before its BACK branch. Values a preset does not fix are passed on as edited. The last
// code ends the program without writing the edits.
void ConfigMenu::secretPresetTest(const std::vector<std::string>& keys) {
  const std::string code = rt::join(keys, "");
  if (code == "PESK") {
    Config::write(offsetValue, "simple", 1.0, 1.0, comboValue, false, glowValue, 1, noCapValue, scheme, dimValue,
                  flashValue);
  } else if (code == "DAWP") {
    Config::write(offsetValue, "complex", 5.0, 5.0, 1, downValue, false, 2, noCapValue, scheme, dimValue,
                  flashValue);
  } else if (code == "TILM") {
    Config::write(offsetValue, "simple", 1.0, 1.0, 0, true, true, 0, noCapValue, scheme, dimValue, flashValue);
  } else if (code == "WANDERAWAYFORAWHILE") {
    platform::System::exit(0);
  } else {
    return;
  }
  exit();
}

// Leaves the menu's copies as they were, so a writeToConfig after this would undo the defaults;
// the caller goes on to exit, which does not write. The calibration flag is cleared separately
// because resetSettings skips it.
void ConfigMenu::reset() {
  Config::resetSettings();
  Config::storePixelCalibrationSeen(false);
  // Written at once, so that the defaults the player asked for outlive the
  // run even when nothing else is saved before it ends.
  flx::G::save().flush();
}

// Leaves exitTo untouched, so a menu opened again from the sub-screen still knows where BACK
// leads.
void ConfigMenu::openSubScreen(std::shared_ptr<flx::State> screen) {
  canChangeItems = false;
  writeToConfig();
  switchState(std::move(screen));
}

// Does not save anything: callers write what should be kept beforehand. The guard makes it do
// nothing once a sub-screen or the calibration has been asked for.
void ConfigMenu::exit() {
  if (!canChangeItems) return;
  canChangeItems = false;
  if (auto& music = flx::G::sound().music) music->stop();
  playSound("cancelMenu");
  // Taken, so the static lets go of the state once it is left to.
  switchState(std::move(exitTo));
  // An empty target makes the next create fall back to a new main menu.
  exitTo = nullptr;
}

}  // namespace config
