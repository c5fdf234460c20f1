/*
 * Loads the save, shows the splash and drives the asset caching from frame to frame. create
 * prepares the settings and plays the opening animation; once that ends, update calls preload a
 * single time and then lets CachingPhase work through its lists. When everything is cached, update
 * plays the closing animation, and its end switches to nextState. splashAnimation_ and cacheStart
 * together tell which of these stages has been reached.
 */
#include "Startup.h"

#include "Highscore.h"
#include "Paths.h"
#include "PlayerSettings.h"
#include "save/SaveKeys.h"
#include "sound/SoundEffects.h"
#include "StoryMenuState.h"
#include "story/StoryUnlocks.h"
#include "UIStateExt.h"
#include "config/CacheSettings.h"
#include "config/CacheSwitches.h"
#include "config/Config.h"
#include "config/KeyBinds.h"
#include "flx/core/G.h"
#include "flx/input/Keyboard.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Mouse.h"
#include "flx/core/Save.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/timer/Timer.h"
#include "title/TitleScreen.h"
#include "transition/data/SodaIn.h"
#include "transition/data/SodaOut.h"

namespace {
const std::string kStart = "start";
const std::string kEnd = "end";
}  // namespace

Startup::Startup() : nextState(std::make_shared<title::TitleScreen>()) {}

void Startup::create() {
  flx::G::mouse().setVisible(false);
  flx::G::sound().muteKeys.clear();
  loadSave();
  installDefaultTransitions();

  // Asking for the settings does not end create: the splash and the text line are still built
  // below, so update never finds them null.
  if (!config::CacheSwitches::allSaved()) {
    openPreloadSettings();
  } else {
    const config::CacheSwitches::Switches wanted = config::CacheSwitches::read();
    caching.want(wanted[0], wanted[1], wanted[2]);
  }

  splash = std::make_shared<flx::Sprite>(0, 0);
  splash->setFrames(Paths::getSparrowAtlas("vantor/mirelSplash"));
  splash->animation.addByPrefix(kStart, "Splash Start", 24, false);
  splash->animation.addByPrefix(kEnd, "Splash End", 24, false);
  add(splash);
  playSplash(kStart);

  loadingText = std::make_shared<flx::Text>(5, flx::G::height() - 30, 0, "", 24);
  loadingText->setFormat(Paths::font("vcr"), 24, flx::Color(0xFFFFFFFF), flx::TextAlign::LEFT,
                         flx::TextBorderStyle::OUTLINE, flx::Color(0xFF000000));
  add(loadingText);

  std::make_shared<flx::Timer>(*this)->start(1.1, [](flx::Timer&) { playSound("splashSound"); });
}

// The slot is bound first because the loads after it read from the save, and PlayerSettings::init
// has to run before player1 is used.
void Startup::loadSave() {
  flx::G::save().bind(saveKey::kGameSlot);
  Highscore::load();
  config::KeyBinds::keyCheck();
  PlayerSettings::init();
  PlayerSettings::player1->controls->loadKeyBinds();
  config::Config::configCheck();

  StoryUnlocks::lockThirdWeekIfUnset();
  // The saved list is never copied into the static one: only its presence
  // matters here.
  if (StoryUnlocks::hasWeekList()) {
    auto& weeks = StoryMenuState::weekUnlocked;
    // A list of {false, true, true} becomes {true, false, true, true}; one with four or more
    // entries keeps its length and only has its first entry forced to true.
    if (weeks.size() < 4) weeks.insert(weeks.begin(), true);
    if (!weeks.front()) weeks.front() = true;
  }
}

void Startup::update(double elapsed) {
  // The worker never touches display objects: the line is changed here, in
  // the frame that first sees the worker end.
  switch (caching.checkSongWorker()) {
    case CachingPhase::SongNews::None: break;
    case CachingPhase::SongNews::Cached: loadingText->setText("Songs cached..."); break;
    case CachingPhase::SongNews::Failed: loadingText->setText("Songs could not be cached..."); break;
  }

  // cacheStart makes this happen once, although the finished opening animation stays current for
  // as long as caching lasts.
  if (splashAt(kStart) && !cacheStart) {
    preload();
    cacheStart = true;
  }

  // Tested before the closing animation can be started below, so the switch comes in a later frame
  // than that start.
  if (splashAt(kEnd)) flx::G::switchState(nextState);

  // The last condition keeps the closing animation from being started again in the frame that sees
  // it finished.
  if (caching.allCached() && splashFinished() && splashAnimation_ != kEnd) {
    playSplash(kEnd);
    // The timer may fire after this screen has gone, so it holds the text weakly and does nothing
    // if it no longer exists.
    std::weak_ptr<flx::Text> line = loadingText;
    std::make_shared<flx::Timer>(*this)->start(0.3, [line](flx::Timer&) {
      if (auto text = line.lock()) text->setText("Done!");
    });
  }

  // Keys count only until caching has begun; after that the settings can no longer be opened from
  // here.
  if (!cacheStart && flx::G::keys().justPressed(flx::Key::ANY)) openPreloadSettings();

  const CachingPhase::ImagesFinished finished = caching.cacheNextImages();
  if (finished.characters) loadingText->setText("Characters cached...");
  if (finished.graphics) loadingText->setText("Graphics cached...");

  flx::State::update(elapsed);
}

void Startup::preload() {
  loadingText->setText("Caching Assets...");
  caching.start();
}

void Startup::openPreloadSettings() {
  config::CacheSettings::noFunMode = true;
  flx::G::switchState(std::make_shared<config::CacheSettings>());
  // The new loader runs create again, so it reads the switches as they are then.
  config::CacheSettings::returnLoc = std::make_shared<Startup>();
}

bool Startup::splashAt(const std::string& name) const {
  return splashAnimation_ == name && splashFinished();
}

bool Startup::splashFinished() const {
  return !splash->animation.exists(splashAnimation_) || splash->animation.finished();
}

void Startup::playSplash(const std::string& name) {
  splashAnimation_ = name;
  splash->animation.play(name);
  // The hitbox is refreshed before centring, since screenCenter works from the sprite's size and
  // the two animations may differ in theirs.
  splash->updateHitbox();
  splash->screenCenter();
}

// Each factory builds a new transition per call and reads its first argument with at(0), so the
// argument lists must keep at least one entry.
void Startup::installDefaultTransitions() {
  UIStateExt::defaultTransIn = [](const std::vector<double>& args) {
    return std::make_shared<transition::data::SodaIn>(args.at(0));
  };
  UIStateExt::defaultTransInArgs = {0.6};
  UIStateExt::defaultTransOut = [](const std::vector<double>& args) {
    return std::make_shared<transition::data::SodaOut>(args.at(0));
  };
  UIStateExt::defaultTransOutArgs = {0.6};
}
