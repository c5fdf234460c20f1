/*
 * Builds the menu in create, then turns key presses in update into a move of the selection or a
 * departure to another screen. A move goes through changeItem, which replays the item animations
 * and places camFollow, and the camera drifts after it. A departure sets selectedSomethin, which
 * keeps handleInput from running again. Story mode, free play and options first pass through
 * playSelection, and the end of its flicker calls the function that switches the screen.
 */
#include "MainMenuState.h"

#include <initializer_list>
#include <utility>

#include "FreeplayState.h"
#include "FuckState.h"
#include "Paths.h"
#include "sound/SoundEffects.h"
#include "StoryMenuState.h"
#include "config/Config.h"
#include "config/ConfigMenu.h"
#include "config/KeyBinds.h"
#include "config/OptionsLook.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/camera/Camera.h"
#include "flx/tween/Ease.h"
#include "flx/tween/Flicker.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Keyboard.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/tween/Tween.h"
#include "platform/Assets.h"
#include "platform/WebLink.h"
#include "rt/Trace.h"
#include "title/TitleScreen.h"
#include "transition/data/SodaIn.h"
#include "transition/data/SodaOut.h"

namespace {

/// A line fixed on the screen at the bottom left, white with a black outline.
std::shared_ptr<flx::Text> makeCornerText(double y, const std::string& text) {
  return config::makeFixedText(5, y, 0, text, 16, "VCR OSD Mono", flx::TextAlign::LEFT);
}

/// The bottom lines rise into place ten seconds after the menu opens.
void riseLater(const std::shared_ptr<flx::Text>& text, std::initializer_list<flx::TweenGoal> goals) {
  // Goals are absolute positions, so callers work them out from the text's y before the tween
  // starts.
  flx::Tween::tween(text, goals, 0.75, {.ease = flx::Ease::quintOut, .startDelay = 10});
}

}  // namespace

void MainMenuState::create() {
  flx::G::setDrawFramerate(144);
  customTransIn = std::make_shared<transition::data::SodaIn>(0.6);
  customTransOut = std::make_shared<transition::data::SodaOut>(0.6);

  auto& sound = flx::G::sound();
  // Music that is already playing carries on without a restart. Only missing or stopped music is
  // started, at 0.75, and update then raises it.
  if (!sound.music || !sound.music->playing()) {
    sound.playMusic(Paths::music(title::TitleScreen::titleMusic), 0.75, true);
  }

  persistentUpdate = true;
  persistentDraw = true;

  add(makeBackground("menuBG", "menuBG2"));
  camFollow = std::make_shared<flx::Object>(0, 0, 1, 1);
  add(camFollow);
  // Built by the same rule as the plain background and added above it but below the items, so its
  // flicker recolours the backdrop without covering the choices.
  magenta = makeBackground("menuBGMagenta", "menuBGMagenta2");
  magenta->visible = false;
  add(magenta);

  menuItems = std::make_shared<flx::Group<flx::Sprite>>();
  add(menuItems);

  const auto frames = Paths::getSparrowAtlas("XKQ_main_menu_assets");
  for (std::size_t i = 0; i < optionShit.size(); ++i) {
    const int index = static_cast<int>(i);
    // Rows start at y 60, 220, 380 and 540.
    auto item = std::make_shared<flx::Sprite>(0, 60 + 160 * index);
    item->setFrames(frames);
    item->animation.addByPrefix("idle", optionShit[i] + " basic", 24);
    item->animation.addByPrefix("selected", optionShit[i] + " white", 24);
    item->animation.play("idle");
    // changeItem and playSelection find the selected sprite by comparing this with curSelected, so
    // it has to stay equal to the index in optionShit.
    item->ID = index;
    item->screenCenter(flx::Axes::X);
    menuItems->add(item);
    // The column stays fixed on the screen while the camera moves; only the backgrounds, at 0.18
    // vertically, show the drift.
    item->scrollFactor = {0, 0};
    item->antialiasing = true;
  }

  // The tiny lerp makes the camera creep towards the point instead of jumping to it.
  flx::G::camera()->follow(camFollow, flx::Camera::FollowStyle::LOCKON, 0.004);

  versionText = makeCornerText(flx::G::height() - 21, platform::Assets::getText(Paths::text("version")));
  add(versionText);
  keyWarning = makeCornerText(flx::G::height() - 5, std::string(keyWarningText));
  // Invisible until its delayed tween raises the alpha to 1 along with the position.
  keyWarning->setAlpha(0);
  add(keyWarning);

  // With a screen height of 720 the version rises from 699 to 683 and the hint from 715 to 699, so
  // they end as two separate lines.
  riseLater(versionText, {{"y", versionText->y - 16}});
  riseLater(keyWarning, {{"y", keyWarning->y - 16}, {"alpha", 1}});

  // A change of 0 keeps the first item but starts its "selected" animation and gives the camera
  // its target. It has to come after the loop, because it works on the filled menuItems.
  changeItem();
  config::Config::reload();

  MusicBeatState::create();
}

std::shared_ptr<flx::Sprite> MainMenuState::makeBackground(const std::string& plainKey,
                                                           const std::string& secondKey) const {
  // The first variant is read from its file, the second through the image
  // cache.
  auto background = std::make_shared<flx::Sprite>(-80, 0);
  if (changeBG) {
    background->loadGraphic(Paths::image(secondKey));
  } else {
    background->loadGraphic(Paths::file(plainKey, "images", "png"));
  }
  background->scrollFactor = {0, 0.18};
  // The two variants need different factors. A plain image 1000 pixels wide becomes 1180, and the
  // cast drops any fraction.
  background->setGraphicSize(static_cast<int>(background->width * (changeBG ? 2.1 : 1.18)));
  // The hitbox must take on the scaled size before screenCenter, which would otherwise centre by
  // the old measurements.
  background->updateHitbox();
  background->screenCenter();
  background->antialiasing = true;
  return background;
}

void MainMenuState::update(double elapsed) {
  const auto& music = flx::G::sound().music;
  // Half a unit per second: from 0.75 the volume passes 0.8 after about a tenth of a second and
  // then stays there.
  if (music && music->volume() < 0.8) music->setVolume(music->volume() + 0.5 * elapsed);

  // After a choice the menu goes on updating so that the flicker and the fades can finish, but it
  // reads no more keys.
  if (!selectedSomethin) handleInput();

  MusicBeatState::update(elapsed);

  // changeItem can alter an item's width when its animation changes, so the column is centred
  // again each frame.
  menuItems->forEach([](const std::shared_ptr<flx::Sprite>& item) { item->screenCenter(flx::Axes::X); });
}

void MainMenuState::handleInput() {
  // The scroll sound plays before each move.
  const std::pair<bool, int> moves[] = {{controls().UP_P(), -1}, {controls().DOWN_P(), 1}};
  for (const auto& [pressed, change] : moves) {
    if (!pressed) continue;
    playSound("scrollMenu");
    changeItem(change);
  }

  // BACKSPACE is also a BACK key: the reset wins, and the menu reopens
  // instead of going back to the title.
  if (flx::G::keys().justPressed(flx::Key::BACKSPACE)) {
    config::KeyBinds::resetBinds();
    leaveTo(std::make_shared<MainMenuState>());
    return;
  }
  if (controls().BACK()) {
    leaveTo(std::make_shared<title::TitleScreen>());
    return;
  }
  if (flx::G::keys().justPressed(flx::Key::EIGHT)) {
    leaveTo(std::make_shared<FuckState>());
    return;
  }
  // Comes last, so a move in the same frame counts first and the newly selected item is accepted,
  // while the three exits above win over it.
  if (controls().ACCEPT()) accept();
}

void MainMenuState::leaveTo(std::shared_ptr<flx::State> next) {
  // Set before the switch is asked for, so that a further key press cannot ask for a second one
  // while this menu is still updating.
  selectedSomethin = true;
  switchState(std::move(next));
}

// With four items, 3 + 1 gives 4 and wraps to 0, and 0 - 1 gives -1 and wraps to 3. A larger step
// past an end also lands on the first or last item; the excess is not carried over.
void MainMenuState::changeItem(int change) {
  curSelected += change;
  if (curSelected >= menuItems->length()) curSelected = 0;
  if (curSelected < 0) curSelected = menuItems->length() - 1;

  menuItems->forEach([this](const std::shared_ptr<flx::Sprite>& item) {
    item->animation.play("idle");
    if (item->ID == curSelected) {
      item->animation.play("selected");
      // Taken after "selected" starts, so the camera aims at the middle of the frame now shown.
      const flx::Point middle = item->getGraphicMidpoint();
      camFollow->setPosition(middle.x, middle.y);
    }
    // Done for the unselected items too, since going back to "idle" can change the frame size as
    // well.
    item->updateHitbox();
  });
}

// "donate" is the one choice that leaves selectedSomethin false, so the menu stays usable after
// it. The last branch takes whatever is not named above it, which in optionShit is "options".
void MainMenuState::accept() {
  const std::string& item = optionShit[static_cast<std::size_t>(curSelected)];
  if (item == "donate") {
    // Without a browser the trace says so and the menu goes on.
    platform::WebLink::open(donateUrl);
  } else if (item == "story mode") {
    // The menu music goes on into the story menu.
    playSelection([this] { openStoryMenu(); }, false);
  } else if (item == "freeplay") {
    playSelection([this] { openFreeplay(); }, true);
  } else {
    playSelection([this] { openOptions(); }, true);
  }
}

// The selected item's flicker is the timer for leaving: it lasts 1 second, the other items have
// faded by 0.4, and the magenta flicker would run to 1.1. With stopMusic the music ends at once,
// not when the screen changes.
void MainMenuState::playSelection(std::function<void()> leave, bool stopMusic) {
  selectedSomethin = true;
  playSound("confirmMenu");
  if (stopMusic && flx::G::sound().music) flx::G::sound().music->stop();

  flx::Flicker::flicker(magenta, 1.1, 0.15, false);
  menuItems->forEach([this, &leave](const std::shared_ptr<flx::Sprite>& item) {
    if (item->ID == curSelected) {
      // `leave` is captured by copy here, because the parameter is gone long before the flicker
      // ends. The outer lambda may hold a reference, as it runs only during the forEach.
      flx::Flicker::flicker(item, 1, 0.06, false, false, [leave](flx::Flicker&) { leave(); }, this);
      return;
    }
    // A weak pointer keeps the callback from owning the sprite; if the sprite is gone when the
    // fade ends, the kill is skipped.
    std::weak_ptr<flx::Sprite> faded = item;
    flx::Tween::tween(item, {{"alpha", 0}}, 0.4,
                      {.ease = flx::Ease::quadOut, .owner = this, .onComplete = [faded](flx::Tween&) {
                         if (const auto sprite = faded.lock()) sprite->kill();
                       }});
  });
}

void MainMenuState::openStoryMenu() {
  switchState(std::make_shared<StoryMenuState>());
  TRACE("Story Menu Selected");
}

void MainMenuState::openFreeplay() {
  // Static, so it is set back before the new state is made; otherwise an earlier value would carry
  // over.
  FreeplayState::startingSelection = 0;
  switchState(std::make_shared<FreeplayState>());
  TRACE("Freeplay Menu Selected");
}

void MainMenuState::openOptions() {
  switchState(std::make_shared<config::ConfigMenu>());
  TRACE("options time");
}
