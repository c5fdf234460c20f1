/*
 * Edits a copy of the three cache switches and stores it on leaving. create reads the slot into
 * settings and startingSettings, update toggles entries of settings, and quit compares the two to
 * decide where to go and what the reload screen has to redo. The opener must set returnLoc, and
 * noFunMode where it applies, before the screen is created, because create already picks the font
 * and tint by noFunMode.
 */
#include "config/CacheSettings.h"

#include "Paths.h"
#include "config/CacheReload.h"
#include "config/CacheSwitches.h"
#include "config/ConfigMenu.h"
#include "config/MenuSelection.h"
#include "config/OptionsLook.h"
#include "flx/core/Color.h"
#include "flx/core/G.h"
#include "flx/core/Save.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Keyboard.h"
#include "flx/text/TextFormat.h"
#include "sound/SoundEffects.h"
#include "transition/data/WeirdBounceIn.h"
#include "transition/data/WeirdBounceOut.h"

namespace config {

void CacheSettings::create() {
  const std::string font = noFunMode ? "VCR OSD Mono" : Paths::font("Grooval-Bold", "otf");
  const flx::Color tint(noFunMode ? 0xFF303030 : 0xFF9766BE);

  add(makeDesatBackground(tint));

  keyTextDisplay = makeFixedText(0, 0, 1280, "", 72, font, flx::TextAlign::CENTER);
  keyTextDisplay->setBorderSize(3);
  keyTextDisplay->setBorderQuality(1);
  add(keyTextDisplay);

  warning = makeFixedText(0, 540, 1280,
                          "WARNING!\nEnabling this will load a large amount of graphics data to VRAM.\nIf you "
                          "don't have a decent GPU it might be best to leave this disabled.",
                          32, Paths::font("vcr"), flx::TextAlign::CENTER);
  warning->setBorderSize(3);
  warning->setBorderQuality(1);
  warning->screenCenter(flx::Axes::X);
  warning->visible = false;
  add(warning);

  add(makeFixedText(5, flx::G::height() - 21, 0, "ESCAPE - Back to Menu", 16, "VCR OSD Mono", flx::TextAlign::LEFT));

  // One missing switch is enough to overwrite all three with on, on, off, so a slot holding just
  // one of them loses that choice. This has to precede the read below, which would take an absent
  // switch as off.
  if (!CacheSwitches::allSaved()) CacheSwitches::store({true, true, false});
  settings = CacheSwitches::read();
  startingSettings = settings;

  textUpdate();

  customTransIn = std::make_shared<transition::data::WeirdBounceIn>(0.6);
  customTransOut = std::make_shared<transition::data::WeirdBounceOut>(0.6);
  MusicBeatState::create();
}

void CacheSettings::update(double elapsed) {
  if (state == "select") {
    // The selection moves before the toggle is tested, so when both are pressed in one frame the
    // newly selected row is the one that flips.
    moveSelection(controls(), [this](int amount) { changeItem(amount); });
    if (controls().ACCEPT() || controls().LEFT_P() || controls().RIGHT_P()) {
      playSound("scrollMenu");
      settings[static_cast<std::size_t>(curSelected)] = !settings[static_cast<std::size_t>(curSelected)];
    } else if (controls().BACK()) {
      playSound("cancelMenu");
      quit();
    }
  } else if (state != "exiting") {
    // Any state other than "select" and "exiting" falls back to "select" for the next frame;
    // "exiting" stays, so input cannot trigger a second quit.
    state = "select";
  }

  // A change made on a gamepad shows with the next key press.
  if (flx::G::keys().justPressed(flx::Key::ANY)) textUpdate();

  MusicBeatState::update(elapsed);
}

void CacheSettings::changeItem(int amount) {
  curSelected += amount;
  if (curSelected > 2) curSelected = 0;
  if (curSelected < 0) curSelected = 2;
  warning->visible = curSelected == 2;
}

void CacheSettings::textUpdate() {
  keyTextDisplay->clearFormats();
  std::string text = "CACHE SETTINGS\n\n";
  for (int i = 0; i < 3; ++i) {
    const auto row = static_cast<std::size_t>(i);
    // The heading and its two newlines take 16 characters, so with "MUSIC: on" selected the yellow
    // range runs from 16 to 25, the index of that row's newline.
    const int start = static_cast<int>(text.size());
    text += names[row] + ": " + onOff[settings[row] ? 1 : 0] + "\n";
    if (i == curSelected) {
      keyTextDisplay->addFormat(flx::TextFormat(flx::Color(0xFFFFFF00)), start, static_cast<int>(text.size()) - 1);
    }
  }
  keyTextDisplay->setText(text);
  keyTextDisplay->screenCenter();
}

void CacheSettings::save() {
  CacheSwitches::store(settings);
  flx::G::save().flush();
}

void CacheSettings::quit() {
  state = "exiting";
  save();

  CacheReload::doMusic = true;
  CacheReload::doGraphics = true;
  // The net change counts: a switch flipped twice equals its starting value and causes no reload.
  // Going from on, on, off to on, on, on leaves doMusic false and doGraphics true, so the reload
  // drops and refills the images but keeps the songs. The reload screen replaces the opener's
  // returnLoc and makes its own settings menu to go on to.
  if (settings != startingSettings && !noFunMode) {
    CacheReload::doMusic = settings[0] != startingSettings[0];
    CacheReload::doGraphics = settings[1] != startingSettings[1] || settings[2] != startingSettings[2];
    returnLoc = std::make_shared<CacheReload>();
  }

  // noFunMode is read here and in the test above, so it can be cleared only afterwards. Clearing
  // it keeps the plain look from carrying over to the next opening.
  ConfigMenu::startSong = noFunMode;
  noFunMode = false;

  // Taken, not kept: a static holding a screen would keep it (and what it
  // holds) alive past the engine.
  switchState(std::move(returnLoc));
}

void CacheSettings::resetStatics() {
  noFunMode = false;
  returnLoc = nullptr;
}

}  // namespace config
