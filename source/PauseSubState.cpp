/*
 * Builds the whole pause screen in the constructor, then lets update fade in the music, move the
 * selection and pass the accepted label to choose. The label text is the only link between
 * itemsFor and choose, so a label must be changed in both. Resume closes the substate, while the
 * other ways out mark `exit` as requested, after which update reads no more keys.
 */
#include "PauseSubState.h"

#include "Character.h"
#include "ChartingState.h"
#include "FreeplayState.h"
#include "Paths.h"
#include "PlayState.h"
#include "PlayerSettings.h"
#include "QuorvelMenu.h"
#include "config/Config.h"
#include "config/ConfigMenu.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/Color.h"
#include "flx/core/G.h"
#include "flx/core/Random.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/tween/Ease.h"
#include "flx/tween/Tween.h"
#include "sound/SoundEffects.h"

std::vector<std::string> PauseSubState::itemsFor(bool isStoryMode, bool sectionStart) {
  std::vector<std::string> items = {"Resume", "Restart Song", "Options", "VUB", "Exit to menu"};
  // The insert at 2 comes before the one at 1, so neither upsets the other's place. Outside story
  // mode with a section start the list is Resume, Restart Section, Restart Song, Chart Editor,
  // Options, VUB, Exit to menu.
  if (!isStoryMode) items.insert(items.begin() + 2, "Chart Editor");
  if (!isStoryMode && sectionStart) items.insert(items.begin() + 1, "Restart Section");
  return items;
}

PauseSubState::PauseSubState(double /*x*/, double /*y*/) {
  flx::G::setDrawFramerate(144);
  menuItems = itemsFor(PlayState::isStoryMode, PlayState::sectionStart);

  pauseMusic = std::make_shared<flx::Sound>();
  pauseMusic->loadEmbedded(Paths::music("brunch"), true, true);
  pauseMusic->setVolume(0);
  // Starts silently at a random point in the first half. The length is needed for this, so the
  // sound must be loaded first.
  pauseMusic->play(false, flx::G::random().int_(0, static_cast<int>(pauseMusic->length() / 2)));
  flx::G::sound().list.add(pauseMusic);

  auto bg = std::make_shared<flx::Sprite>();
  bg->makeGraphic(flx::G::width(), flx::G::height(), flx::Color::BLACK);
  bg->setAlpha(0.6);
  bg->scrollFactor.set(0, 0);

  pause = std::make_shared<flx::Sprite>(-300, -420, Paths::image("pause/pause"));
  pause->setGraphicSize(pause->width * 0.8);
  pause->antialiasing = true;
  pause->y += 100;
  // Slides down from -320 to -20, while the picture below rises from 50 to -50 and tilts.
  flx::Tween::tween(pause, {{"y", pause->y + 300}}, 0.3, {.ease = flx::Ease::smoothStepOut});

  emmi = std::make_shared<flx::Sprite>(600, -50, Paths::image("pause/emmi_peace"));
  emmi->antialiasing = true;
  emmi->y += 100;
  emmi->setGraphicSize(emmi->width * 1.2);
  emmi->updateHitbox();
  flx::Tween::tween(emmi, {{"y", emmi->y - 100}, {"angle", -20}}, 0.3, {.ease = flx::Ease::smoothStepOut});

  auto arrow = std::make_shared<flx::Sprite>(0, 0, Paths::image("pause/arrow"));
  arrow->antialiasing = true;

  // The order of adding is the drawing order: the dimming sheet at the back, the labels in front.
  add(bg);
  add(arrow);
  add(emmi);
  add(pause);
  grpMenuShit = std::make_shared<flx::Group<Alphabet>>();
  add(grpMenuShit);

  for (std::size_t i = 0; i < menuItems.size(); ++i) {
    const int row = static_cast<int>(i);
    auto item = std::make_shared<Alphabet>(0, 600 + 30 * row, menuItems[i], true, false);
    item->isPauseOpt = true;
    item->targetY = row;
    grpMenuShit->add(item);
  }

  changeSelection();

  // Later cameras draw over earlier ones, so the last in the list puts this screen on top of the
  // song.
  cameras = {flx::G::cameras().list().back()};
}

void PauseSubState::update(double elapsed) {
  // At 0.08 per second the fade from silence takes about 12.5 seconds.
  if (pauseMusic->volume() < 1) pauseMusic->setVolume(pauseMusic->volume() + 0.08 * elapsed);

  MusicBeatSubstate::update(elapsed);
  if (exit.requested()) return;

  const bool leftP = controls().LEFT_P();
  const bool rightP = controls().RIGHT_P();
  const bool accepted = controls().ACCEPT();

  if (leftP) changeSelection(-1);
  if (rightP) changeSelection(1);
  // Runs after the moves, so it takes the row just selected. changeSelection keeps the index in
  // range, and itemsFor never returns an empty list.
  if (accepted) choose(menuItems[static_cast<std::size_t>(curSelected)]);
}

void PauseSubState::choose(const std::string& label) {
  if (label == "Resume") {
    // Ends the opening slides if they are still running, so they do not go on after the screen
    // closes.
    flx::Tween::cancelTweensOf(emmi);
    flx::Tween::cancelTweensOf(pause);
    unpause();
  } else if (label == "Restart Section") {
    restart();
  } else if (label == "Restart Song") {
    // Static, so it would survive the reset; clearing it is what sets this apart from "Restart
    // Section".
    PlayState::sectionStart = false;
    restart();
  } else if (label == "Chart Editor") {
    PlayerSettings::menuControls();
    exit.to(PlayState::instance, std::make_shared<ChartingState>());
    Character::overrideAnim = false;
  } else if (label == "Options") {
    exit.to(PlayState::instance, std::make_shared<config::ConfigMenu>());
    config::ConfigMenu::exitTo = std::make_shared<PlayState>();
    Character::overrideAnim = false;
  } else if (label == "VUB") {
    // Only plays a sound; the menu stays open.
    playSound("im_vub2");
  } else if (label == "Exit to menu") {
    PlayState::sectionStart = false;
    if (PlayState::returnLocation == "freeplay") {
      exit.to(PlayState::instance, std::make_shared<FreeplayState>());
    } else {
      exit.to(PlayState::instance, std::make_shared<QuorvelMenu>());
    }
    Character::overrideAnim = false;
  }
}

void PauseSubState::restart() {
  // resetState does not go through `exit`, so the request is marked by hand; without it update
  // would go on reading keys.
  exit.markRequested();
  flx::G::resetState();
  Character::overrideAnim = false;
}

void PauseSubState::changeSelection(int change) {
  curSelected += change;
  const int count = static_cast<int>(menuItems.size());
  // With five items, -1 wraps to 4 and 5 wraps to 0.
  if (curSelected < 0) curSelected = count - 1;
  if (curSelected >= count) curSelected = 0;

  Alphabet::selectRow(*grpMenuShit, curSelected);
}

void PauseSubState::unpause() {
  // Lifts the 144 limit the constructor set, if the setting asks for no cap.
  if (config::Config::noFpsCap) flx::G::setDrawFramerate(999);
  close();
}

void PauseSubState::destroy() {
  // The music is in the global sound list, not among the members, so the base's destroy would not
  // reach it.
  pauseMusic->destroy();
  MusicBeatSubstate::destroy();
}
