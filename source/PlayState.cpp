/*
 * Runs a song from loading to its end: create() builds the cameras, cast, notes and HUD, a
 * countdown or short timer leads to startSong(), and update() then moves the clock, spawns and
 * places notes and judges input. Judging, camera motion and timekeeping live in judge_, camera_
 * and clock_, while the methods here show their results as animation, sound and HUD changes. The
 * chart in SONG and the story values are static, so they carry over from one play state to the
 * next and must be set before a new one is created. A song leaves through endSong(), which
 * switches the state, or through laughTransition(), which loads the next chart into the same
 * state.
 */
#include "PlayState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "AnimationDebug.h"
#include "ChartingState.h"
#include "Conductor.h"
#include "Controls.h"
#include "CoolUtil.h"
#include "DialogueBox.h"
#include "FreeplayState.h"
#include "GameOverSubstate.h"
#include "Highscore.h"
#include "Paths.h"
#include "PauseSubState.h"
#include "PlayerSettings.h"
#include "QuorvelStoryMenu.h"
#include "Song.h"
#include "Stage.h"
#include "StoryMenuState.h"
#include "story/StoryUnlocks.h"
#include "config/Config.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Keyboard.h"
#include "flx/input/Mouse.h"
#include "flx/core/Random.h"
#include "flx/core/Sort.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/tween/VarTween.h"
#include "play/ThrowAndCatch.h"
#include "platform/Assets.h"
#include "play/ChartToNotes.h"
#include "play/NoteLanes.h"
#include "play/Receptor.h"
#include "play/StoryChain.h"
#include "rt/Error.h"
#include "rt/Num.h"
#include "rt/Str.h"
#include "rt/Trace.h"
#include "title/TitleScreen.h"

PlayState::~PlayState() {
  // The next play state may already have put itself in instance by the time this one is destroyed,
  // so the pointer is cleared only if it still names this object.
  if (instance == this) instance = nullptr;
}

// These values outlive a single play state. Left alone, a stored prevCamFollow, for example, would
// be taken by the next create() as its camera target.
void PlayState::resetStatics() {
  SONG = rt::Value();
  isStoryMode = false;
  storyPlaylist.clear();
  storyDifficulty = 1;
  storyWeek = 0;
  campaignScore = 0;
  returnLocation = "main";
  sectionStart = false;
  sectionStartPoint = 0;
  sectionStartTime = 0;
  curStage.clear();
  instance = nullptr;
  prevCamFollow = nullptr;
  minCombo = 10;
}

// ---- Notes and lanes --------------------------------------------------------

int PlayState::sortByShit(const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b) {
  return play::ChartToNotes::byStrumTime(*a, *b);
}

// Neither parameter is read: everything comes from SONG, which must hold the new chart before the
// call. The method runs in create() and again in laughTransition(), so it replaces vocals and
// notes with new objects; camHUD must exist by then.
void PlayState::generateSong(const std::string&, bool) {
  Conductor::changeBPM(SONG.get("bpm").asFloat());
  curSong = SONG.get("song").asString().value_or("");

  vocals = std::make_shared<flx::Sound>();
  // A chart without voices still gets a sound object, just an empty one, so the hit and miss code
  // can set its volume without a null test.
  if (SONG.get("needsVoices").asBool()) vocals->loadEmbedded(Paths::music(curSong + "_Voices"));
  flx::G::sound().list.add(vocals);

  notes = std::make_shared<flx::Group<Note>>();
  notes->cameras = {camHUD};
  add(notes);

  play::ChartToNotes::generate(SONG, sectionStart ? sectionStartPoint : 0, curSong, unspawnNotes);
  // Every note may be on screen at once at worst: spawning and the beat's
  // sort never grow the group's storage mid-song.
  notes->reserve(unspawnNotes.size());
  // update() and beatHit() hold back note placement, note sorting and the camera's turns until
  // this is set.
  generatedMusic = true;
}

// Side 1 is the player; another value fills the opponent's group. Each receptor goes into two
// groups: strumLineNotes, which create() adds to the state, and the side's own group, where hits
// look it up by ID. A second call for the same side would add four more receptors on top of the
// first four.
void PlayState::generateStaticArrows(int side) {
  const bool player = side == 1;
  for (int lane = 0; lane < 4; ++lane) {
    auto receptor = play::makeReceptor(lane, side, strumLine->y, resizeNotes);
    (player ? playerStrums : enemyStrums)->add(receptor);
    // The receptor may be held after the play state is gone: it asks, it
    // does not keep it.
    std::weak_ptr<flx::Basic> state = weak_from_this();
    // A raw pointer is enough, since the callback is stored in the receptor's own animation. A
    // shared pointer captured here would make the receptor own itself and it would never be freed.
    flx::Sprite* self = receptor.get();
    // Returns a receptor to "static" once "confirm" has played out. The opponent's receptors
    // depend on this, and so do the player's under autoplay; in normal play keyShit() puts the
    // player's receptor back when the key is let go, so the callback leaves it alone.
    receptor->animation.finishCallback = [state, self, player](const std::string& name) {
      if (name != "confirm") return;
      if (player) {
        auto playState = std::static_pointer_cast<PlayState>(state.lock());
        if (!playState || !playState->autoplay) return;
      }
      self->animation.play("static", true);
      self->centerOffsets();
    };
    strumLineNotes->add(receptor);
  }
}

// The lanes are built anew each frame from the strum line and the chart's speed, so a chart
// swapped in by laughTransition() takes effect without further work.
void PlayState::updateNote() {
  const play::NoteLanes lanes(strumLine->y, SONG.get("speed").asFloat(), *playerStrums, *enemyStrums);
  notes->forEachAlive([&](const std::shared_ptr<Note>& note) {
    lanes.place(*note);
    // Fading the note to 0.3 also marks it as charged: the test asks for an alpha above 0.3, so a
    // late note costs its 0.055 once and not on each frame it stays on screen.
    if (note->tooLate && note->alpha() > 0.3) {
      noteMiss(note->noteData, 0.055, false, true, note);
      vocals->setVolume(0);
      note->setAlpha(0.3);
    }
    // Comes after the late check, so that a note which is both late and past the edge is charged
    // before it can be removed.
    lanes.removeIfPassed(*note);
  });
}

void PlayState::opponentNoteCheck() {
  notes->forEachAlive([&](const std::shared_ptr<Note>& note) {
    // wasGoodHit matters for sustain pieces, which are not destroyed below: without it they would
    // be sung again on each frame in which they can still be hit.
    if (note->mustPress || !note->canBeHit || note->wasGoodHit) return;
    note->wasGoodHit = true;

    // A section is 16 steps long, so step 37 reads section 37 / 16 = 2. The max() keeps a negative
    // step of the countdown from turning into a huge unsigned index.
    const rt::Value section = SONG.get("notes").at(static_cast<std::size_t>(std::max(0, curStep / 16)));
    const std::string suffix = section.get("altAnim").asBool() ? "-alt" : "";
    const int lane = std::abs(note->noteData);
    if (dad->canAutoAnim) {
      dad->playAnim(std::string("sing") + play::laneNames[static_cast<std::size_t>(lane)] + suffix, true);
    }

    enemyStrums->forEach([&](const std::shared_ptr<flx::Sprite>& receptor) {
      if (receptor->ID != lane) return;
      receptor->animation.play("confirm", true);
      centreReceptorOffsets(*receptor);
    });

    dad->holdTimer = 0;
    if (SONG.get("needsVoices").asBool()) vocals->setVolume(1);
    // Just the note's head goes at once. Sustain pieces stay in the group and are left to the
    // removal in updateNote().
    if (!note->isSustainNote) note->destroy();
  });
}

// ---- Input judging and scoring ---------------------------------------------

void PlayState::keyCheck() {
  // update() calls this first, so that judging, the receptors and the resting test all work from
  // the same key state within a frame.
  const Controls& controls = PlayerSettings::player1Controls();
  input_.lanes[play::PlayerLanes::UP].track(controls.UP());
  input_.lanes[play::PlayerLanes::DOWN].track(controls.DOWN());
  input_.lanes[play::PlayerLanes::LEFT].track(controls.LEFT());
  input_.lanes[play::PlayerLanes::RIGHT].track(controls.RIGHT());
}

// Judging comes first. A receptor that showHit() has put on "confirm" is then left alone by the
// "pressed" test below, and it goes back to "static" when its key is no longer held.
void PlayState::keyShit() {
  judge_.judgeFrame(input_, *notes, generatedMusic);
  restAfterSinging(input_.anyHeld());
  playerStrums->forEach([&](const std::shared_ptr<flx::Sprite>& receptor) {
    if (input_.pressed(receptor->ID) && receptor->animation.name() != "confirm") receptor->animation.play("pressed");
    if (!input_.held(receptor->ID)) receptor->animation.play("static");
    centreReceptorOffsets(*receptor);
  });
}

// The autoplay counterpart of keyShit(): the notes that are due go through the same goodNoteHit()
// as a player's hits. Nothing here resets the receptors; the finish callback from
// generateStaticArrows() does that.
void PlayState::keyShitAuto() {
  const std::vector<std::shared_ptr<Note>>& due = judge_.dueForAutoplay(*notes);
  restAfterSinging(input_.anyHeld());
  for (const auto& note : due) {
    // Restarts the resting clock for each hit, so that restAfterSinging() does not end the pose
    // while notes keep coming.
    boyfriend->holdTimer = 0;
    goodNoteHit(note);
    playerStrums->forEach([&](const std::shared_ptr<flx::Sprite>& receptor) {
      if (receptor->ID != std::abs(note->noteData)) return;
      receptor->animation.play("confirm", true);
      centreReceptorOffsets(*receptor);
    });
  }
}

void PlayState::goodNoteHit(const std::shared_ptr<Note>& note) { judge_.goodNoteHit(note); }

void PlayState::popUpScore(double noteTime) { judge_.popUpScore(noteTime); }

void PlayState::noteMiss(int direction, double healthLoss, bool playSound, bool ignoreInvuln,
                         const std::shared_ptr<Note>& note) {
  judge_.noteMiss(direction, healthLoss, playSound, ignoreInvuln, note);
}

void PlayState::noteMissWrongPress(int direction, double healthLoss, bool breakTheCombo,
                                   const std::shared_ptr<Note>& note) {
  judge_.noteMissWrongPress(direction, healthLoss, breakTheCombo, note);
}

void PlayState::badNoteCheck() { judge_.badNoteCheck(input_); }

void PlayState::checkCombo() { judge_.checkCombo(); }

void PlayState::updateAccuracy() { judge_.updateAccuracy(); }

bool PlayState::inRange(double a, double b, double tolerance) { return play::Judge::inRange(a, b, tolerance); }

void PlayState::setBoyfriendInvuln(double time) { judge_.invulnerable.openFor(time, *this); }

void PlayState::setCanMiss(double time) { judge_.strayPressesCount.openFor(time, *this); }

double PlayState::truncateFloat(double number, int precision) { return play::Judge::truncateFloat(number, precision); }

// Centres first and shifts afterwards, so that calling this on each frame applies the 14-pixel
// shift once and does not pile it up. Call it again after changing a receptor's animation, because
// the shift belongs to "confirm" alone.
void PlayState::centreReceptorOffsets(flx::Sprite& receptor) {
  receptor.centerOffsets();
  if (receptor.animation.name() == "confirm") {
    receptor.offset.x -= 14;
    receptor.offset.y -= 14;
  }
}

// An empty combo shows the rating by itself, without the combo count.
void PlayState::showRating(const char* rating, std::optional<int> combo) {
  comboUI->ratingPopup(rating);
  if (combo) comboUI->comboPopup(*combo);
}

// The receptor is matched by the absolute lane and the light by the raw one. A lane of -2
// therefore confirms receptor 2, while flashNoteLight() lights nothing for it.
void PlayState::showHit(int lane, bool flashLane) {
  if (boyfriend->canAutoAnim) boyfriend->sing(lane);
  if (flashLane) flashNoteLight(lane);
  playerStrums->forEach([&](const std::shared_ptr<flx::Sprite>& receptor) {
    if (receptor->ID == std::abs(lane)) receptor->animation.play("confirm", true);
  });
  // Brings the voices back after a miss has muted them.
  vocals->setVolume(1);
}

// The flags in the miss are independent of each other, so one miss can break the combo, play a
// sound and show a message together. The miss pose comes last and is skipped while something else
// controls the character's animation.
void PlayState::showMiss(const play::Miss& miss) {
  if (miss.comboBroken) breakCombo();
  if (miss.sound) playMissSound();
  if (miss.special) discordMessage();
  if (boyfriend->canAutoAnim) boyfriend->sing(miss.lane, "miss");
}

void PlayState::muteVoices() { vocals->setVolume(0); }

void PlayState::keepSinging() { boyfriend->holdTimer = 0; }

// Ends a singing pose after four steps, once no lane key is held. stepCrochet is in milliseconds
// and holdTimer in seconds: with a stepCrochet of 100 the limit is 100 * 4 * 0.001 = 0.4 seconds.
// The test on the name keeps other animations from being cut short.
void PlayState::restAfterSinging(bool anyHeld) {
  if (boyfriend->holdTimer > Conductor::stepCrochet * 4 * 0.001 && !anyHeld &&
      rt::startsWith(boyfriend->animation.name(), "sing")) {
    boyfriend->idleEnd();
  }
}

void PlayState::breakCombo() {
  gf->playAnim("sad");
  comboUI->breakPopup();
}

void PlayState::playMissSound() {
  const int variant = flx::G::random().int_(1, 3);
  const double volume = flx::G::random().float_(0.1, 0.2);
  flx::G::sound().play(Paths::sound("missnote" + std::to_string(variant)), volume);
}

// ---- Set-up -----------------------------------------------------------------

namespace {

/// Caches a song's "_Inst" and "_Voices" tracks; a missing one is skipped.
void preloadTracks(const std::string& song) {
  for (const char* suffix : {"_Inst", "_Voices"}) flx::SoundFrontEnd::cache(Paths::music(song + suffix));
}

// Opponents with these keys take over gf's place on the stage; see the end of placeOpponent().
bool isDancerKey(const std::string& key) {
  return key == "gf" || key == "gf-cola" || key == "gf-evil" || key == "gf-evilpop";
}

// Clears the alpha byte of the background and keeps the colour, so 0xFF000000 becomes 0x00000000.
// An opaque background on one of the upper cameras would cover everything drawn below it.
std::shared_ptr<flx::Camera> transparentCamera() {
  auto camera = std::make_shared<flx::Camera>();
  camera->bgColor = flx::Color(camera->bgColor.value & 0x00FFFFFF);
  return camera;
}

}  // namespace

bool PlayState::sectionContainsBfNotes(int section) const {
  return play::ChartToNotes::sectionHasSide(SONG, section, true);
}

bool PlayState::sectionContainsOppNotes(int section) const {
  return play::ChartToNotes::sectionHasSide(SONG, section, false);
}

// The order of the steps matters. The config is reloaded before its settings are read, SONG is
// filled before the sections are scanned and the cast is made, and the cameras exist before
// sprites are assigned to them. The cast comes before comboUI, which takes its place from
// boyfriend, and the strum line and its groups come before open(), which may create receptors at
// once.
void PlayState::create() {
  instance = this;
  // A song that ended inside a stage event's animation must not hold this one.
  Character::overrideAnim = false;
  flx::G::mouse().setVisible(false);
  PlayerSettings::gameControls();
  config::Config::reload();

  if (SONG.isNull()) SONG = Song::loadFromJson("tutorial", "tutorial");
  const std::string song = SONG.get("song").asString().value_or("");
  const std::string songKey = rt::toLowerCase(song);
  preloadTracks(song);

  flx::G::setDrawFramerate(config::Config::noFpsCap ? 999 : 144);

  // Empty, zero-length tweens, so that the three handles hold a tween before the first zoom or
  // move. shared_from_this() requires the state to be owned by a shared pointer already, so
  // create() cannot be called on a plain local object.
  camTween = flx::Tween::tween(shared_from_this(), {}, 0);
  camZoomTween = flx::Tween::tween(shared_from_this(), {}, 0);
  uiZoomTween = flx::Tween::tween(shared_from_this(), {}, 0);

  const int sectionCount = static_cast<int>(SONG.get("notes").size());
  // One pair per section, the player's flag first and the opponent's second. readBarFlags() relies
  // on that order and uses the bar number as the index.
  for (int i = 0; i < sectionCount; ++i) sectionHaveNotes.push_back({sectionContainsBfNotes(i), sectionContainsOppNotes(i)});

  canHit = config::Config::ghostTapType < 1;
  noMissCount = 0;
  invulnCount = 0;

  createCameras();
  createLaneLights();
  // Sprites that name no camera of their own, such as the stage and the cast, are drawn on camGame
  // from here on.
  flx::G::cameras().setDefaultCameras({camGame});
  persistentUpdate = true;
  persistentDraw = true;

  Conductor::changeBPM(SONG.get("bpm").asFloat());

  const std::string dialoguePath = "assets/data/" + songKey + "/dialogue.txt";
  // The text is loaded whenever the file exists, but open() shows it in story mode alone.
  if (platform::Assets::exists(dialoguePath)) {
    dialogue = CoolUtil::coolTextFile(dialoguePath);
    usesDialogue = true;
  }

  flx::Point cameraStart = createCast(song);

  comboUI = ComboPopup::forPlay(boyfriend->x, boyfriend->y, camHUD);
  // With comboType 2 the object exists but is not added to the state, so showRating() and
  // breakCombo() can call it without a test.
  if (config::Config::comboType != 2) add(comboUI);

  totallyHotlineBarTop = std::make_shared<flx::Sprite>(0, -95);
  totallyHotlineBarBottom = std::make_shared<flx::Sprite>(0, 720);
  for (const auto& bar : {totallyHotlineBarTop, totallyHotlineBarBottom}) {
    bar->makeGraphic(flx::G::width(), 95, flx::Color::BLACK);
    bar->cameras = {camHUD};
    add(bar);
  }

  auto box = std::make_shared<DialogueBox>(dialogue, false);
  box->scrollFactor = {0, 0};
  box->finishThing = [this] { startCountdown(); };

  // A placeholder well before the start of the song. open() or startCountdown() later replaces it
  // with the real lead-in of five beats.
  Conductor::songPosition = -5000;
  strumLine = std::make_shared<flx::Sprite>(0, config::Config::downscroll ? 570 : 30);
  strumLine->makeGraphic(flx::G::width(), 10);
  strumLine->scrollFactor = {0, 0};
  strumLineNotes = std::make_shared<flx::Group<flx::Sprite>>();
  add(strumLineNotes);
  playerStrums = std::make_shared<flx::Group<flx::Sprite>>();
  enemyStrums = std::make_shared<flx::Group<flx::Sprite>>();
  generateSong(song);

  camFollow = std::make_shared<flx::Object>(0, 0, 1, 1);
  camFollow->setPosition(cameraStart.x, cameraStart.y);
  // chainToNextSong() leaves this after "mentor", so that the camera begins where the last song
  // left it instead of at cameraStart. It is cleared on use, or later songs would begin there too.
  if (prevCamFollow) {
    camFollow = prevCamFollow;
    prevCamFollow = nullptr;
  }
  add(camFollow);
  camGame->follow(camFollow, flx::Camera::FollowStyle::LOCKON);
  camGame->zoom = defaultCamZoom;
  camGame->focusOn({camFollow->x, camFollow->y});

  flx::G::setFixedTimestep(false);

  if (platform::Assets::exists(Paths::text(songKey + "/meta"))) {
    meta = std::make_shared<SongMetaTags>(0, 144, songKey);
    meta->cameras = {camHUD};
    add(meta);
  }

  createHealthDisplay();
  for (const std::shared_ptr<flx::Basic>& onHUD : std::initializer_list<std::shared_ptr<flx::Basic>>{
           strumLineNotes, notes, healthBar, healthBarBG, iconP1, iconP2, scoreTxt}) {
    onHUD->cameras = {camHUD};
  }
  box->cameras = {camDialogue};
  // Hidden until startCountdown() or the "canned" branch of open() shows it, so this must come
  // before the call to open().
  setHudVisible(false);
  startingSong = true;

  open(box);

  // camOverlay lies directly above camGame, so this darkens the stage and the cast but not the
  // lane lights, the HUD or the dialogue. A bgDim of 4 gives an alpha of 0.4.
  auto dim = std::make_shared<flx::Sprite>(-640, -360);
  dim->makeGraphic(2560, 1440, flx::Color::BLACK);
  dim->cameras = {camOverlay};
  dim->setAlpha(config::Config::bgDim / 10.0);
  add(dim);

  auto tint = std::make_shared<flx::Sprite>(0, 0);
  // A single pixel stretched to four times the screen, which avoids a large bitmap. The tween
  // below swings its alpha between 0 and 0.25 for as long as the state lives.
  tint->makeGraphic(1, 1, flx::Color(0xFF401C7C));
  tint->setGraphicSize(flx::G::width() * 4, flx::G::height() * 4);
  tint->setAlpha(0);
  tint->blend = flx::BlendMode::OVERLAY;
  tint->scrollFactor = {0, 0};
  add(tint);
  flx::Tween::tween(tint, {{"alpha", 0.25}}, 3, {.ease = flx::Ease::sineInOut, .type = flx::TweenType::PINGPONG});

  MusicBeatState::create();
}

// The order of the list is the drawing order, from the game at the bottom to the dialogue on top.
// The cameras are added as default draw targets here, and create() narrows the default to camGame
// afterwards.
void PlayState::createCameras() {
  camGame = std::make_shared<flx::Camera>();
  camHUD = transparentCamera();
  camLights = transparentCamera();
  camDialogue = transparentCamera();
  camOverlay = transparentCamera();
  flx::CameraFrontEnd& cameras = flx::G::cameras();
  cameras.reset(camGame);
  for (const auto& camera : {camOverlay, camLights, camHUD, camDialogue}) cameras.add(camera, true);
}

// Adds one light per entry of dumbassArray, in that order, because flashNoteLight() uses the lane
// as an index into this group. With flashing lights turned off, the lanes share a single image.
void PlayState::createLaneLights() {
  lightSprites = std::make_shared<flx::SpriteGroup>();
  lightSprites->cameras = {camLights};
  for (const std::string& lane : dumbassArray) {
    const std::string key = config::Config::flashingLights ? "lights/" + lane + " LIGHT" : "lights/LIGHT";
    auto light = std::make_shared<flx::Sprite>(0, 0, Paths::image(key));
    light->screenCenter();
    light->setAlpha(0);
    lightSprites->add(light);
  }
  add(lightSprites);
}

// Builds the stage and the three characters and returns the point where the camera starts. Things
// are drawn in the order they are added: stage pieces, gf, dad, boyfriend, then the stage's top
// layer in front of them all.
flx::Point PlayState::createCast(const std::string& song) {
  const std::string songKey = rt::toLowerCase(song);
  const Stage stage(song);
  for (const auto& piece : stage.pieces) add(piece);
  defaultCamZoom = stage.defaultCamZoom.value_or(defaultCamZoom);
  cutsceneSprite = stage.cutsceneSprite;

  if (songKey == "vub") discordMessage(true);
  // The lists hold beats within a bar, 0 to 3, so {0, 1, 2, 3} means a dance on each beat. Songs
  // not named here keep the members' default values.
  if (songKey == "hopsalot" || songKey == "marzipan" || songKey == "gargoyle") {
    dadBeats = {0, 1, 2, 3};
    bfBeats = {0, 1, 2, 3};
  } else if (songKey == "zesty") {
    dadBeats = {0, 1, 2, 3};
    bfBeats = {0, 1, 2, 3};
    camZooming = false;
  } else if (songKey == "meridian" || songKey == "shiverz" || songKey == "brambles") {
    dadBeats = {0, 1, 2, 3};
  } else if (songKey == "tutorial") {
    dadBeats = {0, 1, 2, 3};
    autoZoom = false;
  }

  // The default is written into the chart itself, so later readers of SONG find a "gf" entry as
  // well.
  if (SONG.get("gf").isNull()) SONG.set("gf", "gf");
  gf = Character::create(400, 130, SONG.get("gf").asString().value_or("gf"));
  gf->scrollFactor = {0.95, 0.95};
  gf->x += 130;
  gf->y += 150;

  const std::string player2 = SONG.get("player2").asString().value_or("");
  dad = Character::create(100, 100, player2);
  const flx::Point middle = dad->getGraphicMidpoint();
  flx::Point cameraStart(middle.x + 200, middle.y);
  // Needs both gf and dad, as a dancer opponent is moved to gf's position. The cutscene sprite is
  // placed after it because it copies dad's final position.
  placeOpponent(player2, cameraStart);
  if (cutsceneSprite) cutsceneSprite->setPosition(dad->x, dad->y);

  boyfriend = Boyfriend::create(770, 450, SONG.get("player1").asString().value_or(""));
  // Receives all three characters and the camera point, so it has to follow the creation of
  // boyfriend and the corrections made for the opponent.
  Stage::placeCharacters(*boyfriend, *dad, *gf, cameraStart);

  add(gf);
  add(dad);
  if (dad->curCharacter == "emmi" || dad->curCharacter == "emmimdm") dad->floatStart(50, 1);
  add(boyfriend);
  if (stage.topLayer) add(stage.topLayer);
  return cameraStart;
}

// Looks the opponent up in the table first and stops at the match. For "emmi", a dad standing at y
// 100 moves down to 300 and the camera point shifts by 450 and 200. An opponent in neither the
// table nor isDancerKey() keeps its place.
void PlayState::placeOpponent(const std::string& player2, flx::Point& cameraStart) {
  struct Correction {
    const char* key;
    double dadY, cameraX, cameraY;
  };
  static constexpr std::array<Correction, 4> corrections = {{
      {"emmi", 200, 450, 200},
      {"emmi-big", 105, 450, 50},
      {"emmimdm", 200, 450, 30},
      {"emmimdm3", 180, 370, 30},
  }};
  for (const Correction& correction : corrections) {
    if (player2 != correction.key) continue;
    dad->y += correction.dadY;
    cameraStart.x += correction.cameraX;
    cameraStart.y += correction.cameraY;
    return;
  }
  if (!isDancerKey(player2)) return;
  dad->setPosition(gf->x, gf->y);
  gf->visible = false;
  // Hiding gf applies in each mode, but the camera shift and the zoom, which lasts four steps,
  // belong to the story alone.
  if (!isStoryMode) return;
  cameraStart.x += 600;
  camChangeZoom(1.3, Conductor::stepCrochet * 4 / 1000, flx::Ease::elasticInOut);
}

void PlayState::createHealthDisplay() {
  const double height = flx::G::height();
  healthBarBG = std::make_shared<flx::Sprite>(0, config::Config::downscroll ? height * 0.1 : height * 0.89,
                                              Paths::image("healthBar"));
  healthBarBG->screenCenter(flx::Axes::X);
  healthBarBG->scrollFactor = {0, 0};
  add(healthBarBG);

  // The bar reads health through the lambda, so nothing has to push new values into it. Its range
  // is 0 to 2: a health of 1 shows as 50 percent. It fills from the right, and sits 4 pixels
  // inside its frame on each side, hence the 8 taken off width and height.
  healthBar = std::make_shared<flx::Bar>(healthBarBG->x + 4, healthBarBG->y + 4, flx::FillDirection::RIGHT_TO_LEFT,
                                         static_cast<int>(healthBarBG->width - 8),
                                         static_cast<int>(healthBarBG->height - 8), [this] { return health; }, 0, 2);
  healthBar->scrollFactor = {0, 0};
  healthBar->createFilledBar(flx::Color(0xFFFF0000), flx::Color(0xFF66FF33));

  scoreTxt = std::make_shared<flx::Text>(healthBarBG->x - 105, height * 0.9 + 36, 800, "", 22);
  scoreTxt->setFormat(Paths::font("vcr"), 22, flx::Color::WHITE, flx::TextAlign::CENTER,
                      flx::TextBorderStyle::OUTLINE, flx::Color::BLACK);
  scoreTxt->setBorderSize(1.5);
  scoreTxt->scrollFactor = {0, 0};
  // A changing score line never allocates.
  scoreTxt->reserveText(play::ScoreLine::kLongestLine);

  iconP1 = std::make_shared<HealthIcon>(SONG.get("player1").asString().value_or("face"), true);
  iconP2 = std::make_shared<HealthIcon>(SONG.get("player2").asString().value_or("face"), false);
  for (const auto& icon : {iconP1, iconP2}) icon->y = healthBar->y - icon->height / 2;

  add(healthBar);
  add(iconP2);
  add(iconP1);
  add(scoreTxt);
}

// Covers the health bar, the icons and the score line. Notes and receptors are on the same camera
// but keep their own visibility; startCutscene() hides the whole camera instead.
void PlayState::setHudVisible(bool visible) {
  for (const std::shared_ptr<flx::Basic>& part :
       std::initializer_list<std::shared_ptr<flx::Basic>>{healthBar, healthBarBG, iconP1, iconP2, scoreTxt}) {
    part->visible = visible;
  }
}

// Chooses how the song begins. "canned" in the story has no spoken countdown, a story song with
// dialogue waits for its box, and the rest, including free play with a dialogue file, go straight
// to the countdown.
void PlayState::open(const std::shared_ptr<DialogueBox>& box) {
  if (isStoryMode && rt::toLowerCase(curSong) == "canned") {
    camHUD->visible = true;
    setHudVisible(true);
    generateStaticArrows(0);
    generateStaticArrows(1);
    startedCountdown = true;
    Conductor::songPosition = -5 * Conductor::crochet;
    // Both this timer and advanceSongClock() can start the song. Whichever is second does nothing,
    // because startSong() returns while startSongCooldown is not 0.
    makeTimer()->start(1, [this](flx::Timer&) { startSong(); });
  } else if (isStoryMode && usesDialogue) {
    startCutscene(box);
  } else {
    startCountdown();
  }
}

// The box is on camDialogue, so it stays visible with the HUD camera hidden. While inCutscene is
// set, update() does not judge input; the box's finishThing runs startCountdown(), which clears
// the flag and shows the HUD again.
void PlayState::startCutscene(const std::shared_ptr<DialogueBox>& box) {
  inCutscene = true;
  camHUD->visible = false;
  add(box);
}

// ---- The frame and the song flow ----------------------------------------------

std::shared_ptr<flx::Timer> PlayState::makeTimer() { return std::make_shared<flx::Timer>(*this); }

const std::string& PlayState::scoreLineText() { return scoreLine_.text(judge_.score, shortTruncate); }

void PlayState::update(double elapsed) {
  keyCheck();
  checkIconKey();
  // Before the beat hooks: stepHit compares the voices with this frame's
  // clock, and a resync there leaves the clock on the music's position,
  // with no elapsed time added after it.
  advanceSongClock();

  MusicBeatState::update(elapsed);

  if (scoreLine_.changed(judge_.score, shortTruncate)) scoreTxt->setText(scoreLineText());

  // No pause before the countdown has begun, nor after endSong() has cleared canPause.
  if (controls().PAUSE() && startedCountdown && canPause) openPauseMenu();
  if (flx::G::keys().justPressed(flx::Key::SEVEN)) {
    PlayerSettings::menuControls();
    toolExit_.to(instance, std::make_shared<ChartingState>());
    sectionStart = false;
  }

  placeIcons();
  // Capped before the icon cells are chosen, and 2 is also the upper end of the bar's range.
  if (health > 2) health = 2;
  showIconCells();

  if (flx::G::keys().justPressed(flx::Key::EIGHT)) {
    PlayerSettings::menuControls();
    sectionStart = false;
    const flx::Keyboard& keys = flx::G::keys();
    const std::string character = keys.pressed(flx::Key::SHIFT)     ? SONG.get("player1").asString().value_or("")
                                  : keys.pressed(flx::Key::CONTROL) ? gf->curCharacter
                                                                    : SONG.get("player2").asString().value_or("");
    toolExit_.to(instance, std::make_shared<AnimationDebug>(character));
  }
  if (flx::G::keys().justPressed(flx::Key::TAB) && flx::G::keys().pressed(flx::Key::SHIFT)) autoplay = !autoplay;

  // The section's camera turn comes before the song's own frame event, so the event can still
  // override it in the same frame.
  if (generatedMusic) followSectionSinger();
  if (const play::SongEvents* events = play::findSongEvents(curSong); events && events->frame) {
    events->frame(*this, totalBeats);
  }

  // A reset goes through the normal game over by emptying the health. It is ignored until the song
  // itself is running.
  if (controls().RESET() && !startingSong) health = 0;
  if (health <= 0) openGameOver();

  // Spawning precedes updateNote(), so a new note is placed on its lane in the frame it appears.
  // Input is judged last, against notes already in their position for this frame.
  spawnNote();
  if (generatedMusic) {
    updateNote();
    opponentNoteCheck();
  }
  if (!inCutscene) {
    if (autoplay) {
      keyShitAuto();
    } else {
      keyShit();
    }
  }

  upPress = downPress = leftPress = rightPress = false;
  upRelease = downRelease = leftRelease = rightRelease = false;
}

void PlayState::checkIconKey() {
  if (!flx::G::keys().justPressed(flx::Key::NINE)) return;
  if (iconP1->animation.name() == "bf-old") {
    iconP1->animation.play(SONG.get("player1").asString().value_or(""));
  } else {
    iconP1->animation.play("bf-old");
  }
}

// The icons meet where the filled part of the bar ends. With the bar at x 340, 600 wide and 50
// percent full, that point is 640: iconP1 goes to 614, and an iconP2 of width 150 goes to 640 -
// 124 = 516. As health falls, the point moves right.
void PlayState::placeIcons() {
  const double emptied = 100 - healthBar->percent();
  const double at = healthBar->x + healthBar->width * emptied / 100;
  iconP1->x = at - 26;
  iconP2->x = at - (iconP2->width - 26);
}

// On the health range of 0 to 2 the limits are 0.4 and 1.6. Exactly 20 or 80 percent still counts
// as neutral.
void PlayState::showIconCells() {
  const double percent = healthBar->percent();
  if (percent < 20) {
    iconP1->setFrame(HealthIcon::LOSING);
    iconP2->setFrame(HealthIcon::WINNING);
  } else if (percent > 80) {
    iconP1->setFrame(HealthIcon::WINNING);
    iconP2->setFrame(HealthIcon::LOSING);
  } else {
    iconP1->setFrame(HealthIcon::NEUTRAL);
    iconP2->setFrame(HealthIcon::NEUTRAL);
  }
}

void PlayState::advanceSongClock() {
  if (clock_.advance(flx::G::elapsed(), startingSong, startedCountdown)) startSong();
}

void PlayState::spawnNote() { play::NoteLanes::spawnNext(unspawnNotes, *notes); }

// Reached from open(), from the end of the dialogue and from laughTransition(). It undoes what
// startCutscene() set, so it is safe to call whether or not a cutscene came first.
void PlayState::startCountdown() {
  inCutscene = false;
  camHUD->visible = true;
  setHudVisible(true);
  // While laughTransition() runs, the receptors of the previous song are still in place, and a
  // second set would lie on top of them.
  if (!shortTruncate) {
    generateStaticArrows(0);
    generateStaticArrows(1);
  }
  startedCountdown = true;
  // Five beats of lead-in: with a crochet of 500 the song starts from -2500. The timer below fires
  // five times, one beat apart, so its first tick falls about four beats before the song and its
  // fifth about at the start.
  Conductor::songPosition = -5 * Conductor::crochet;

  const bool evil = curStage == "mansionevil";
  const std::array<std::string, 3> images = evil ? std::array<std::string, 3>{"ready-evil", "set-evil", "go-evil"}
                                                 : std::array<std::string, 3>{"ready", "set", "go"};
  const std::string suffix = evil ? "-evil" : "";
  startTimer = makeTimer();
  startTimer->start(Conductor::crochet / 1000,
                    [this, images, suffix, tick = 0](flx::Timer&) mutable { countdownTick(tick++, images, suffix); },
                    5);
}

// Ticks 0 to 3 each play a sound. Tick 0 shows no picture but starts the song's card, ticks 1 to 3
// show images[tick - 1], and tick 4 just lets the characters dance. The remainder makes tick 4
// count as beat 0 of a bar.
void PlayState::countdownTick(int tick, const std::array<std::string, 3>& images, const std::string& suffix) {
  const auto onBeat = [tick](const std::vector<int>& beats) {
    return std::find(beats.begin(), beats.end(), tick % 4) != beats.end();
  };
  if (onBeat(dadBeats)) dad->dance();
  gf->dance();
  if (onBeat(bfBeats)) boyfriend->dance();

  static constexpr std::array<const char*, 4> sounds = {"intro3", "intro2", "intro1", "introGo"};
  if (tick >= 4) return;
  flx::G::sound().play(Paths::sound(sounds[static_cast<std::size_t>(tick)] + suffix), 0.6);
  if (tick == 0) {
    if (meta) meta->start();
    return;
  }

  auto shown = std::make_shared<flx::Sprite>(0, 0, Paths::image(images[static_cast<std::size_t>(tick - 1)]));
  shown->scrollFactor = {0, 0};
  shown->antialiasing = true;
  shown->setGraphicSize(static_cast<int>(shown->width * (tick == 3 ? 0.8 : 0.5)));
  shown->updateHitbox();
  shown->screenCenter();
  shown->y -= 120;
  shown->cameras = {camHUD};
  dropAndFade(shown);
  if (tick == 3) gf->playAnim("cheer");
}

void PlayState::dropAndFade(const std::shared_ptr<flx::Sprite>& shown) {
  add(shown);
  shown->y += 100;
  flx::Sprite* fading = shown.get();
  flx::Tween::tween(shown, {{"y", shown->y}, {"alpha", 0}}, Conductor::crochet / 1000,
                    {.ease = flx::Ease::cubeInOut, .owner = fading, .onComplete = [fading](flx::Tween&) {
                       fading->destroy();
                     }});
}

void PlayState::startSong() {
  // startSongCooldown acts as a latch: once it is 2000, further calls return here. The branch for
  // a song that runs on sets it back to 0, as the next song has to pass through this method in the
  // same state.
  if (startSongCooldown != 0) return;
  startSongCooldown = 2000;
  startingSong = false;
  clock_.songStarted();

  // Started even while paused, so that resuming plays the song and not
  // whatever music was playing before; the pause below holds it.
  const std::string instrumental = Paths::music(SONG.get("song").asString().value_or("") + "_Inst");
  flx::Sound& music = flx::G::sound().playMusic(instrumental, 1, false);
  if (music.length() <= 0) {
    // Nothing to follow and nothing that would ever end the song.
    TRACE("The song has no instrumental to play (", instrumental, "); it ends at once");
    endSong();
    return;
  }

  const play::SongEvents* events = chartSongEvents();
  // The music object belongs to the sound front end and can outlast this state. The callbacks hold
  // a weak pointer, so they neither keep the state alive nor touch it after it is gone.
  std::weak_ptr<flx::Basic> self = weak_from_this();
  if (isStoryMode && events && events->runsOn) {
    startSongCooldown = 0;
    preloadNextStorySong();
    music.onComplete = [self] {
      if (auto state = self.lock()) std::static_pointer_cast<PlayState>(state)->laughTransition();
    };
  } else {
    music.onComplete = [self] {
      if (auto state = self.lock()) std::static_pointer_cast<PlayState>(state)->endSong();
    };
  }

  vocals->play();
  // Music, clock and voices must jump to the same time. If one were left out, the notes or the
  // voices would be out of step with the song.
  if (sectionStart) {
    music.setTime(sectionStartTime);
    Conductor::songPosition = sectionStartTime;
    vocals->setTime(sectionStartTime);
  }
  if (paused) {
    music.pause();
    vocals->pause();
  }

  makeTimer()->start(0.3, [this](flx::Timer&) {
    // Skipped during a pause, since it would disturb tracks that are being held; closeSubState()
    // does its own resync when the pause ends.
    if (!paused) clock_.resyncBeforeAdvance(*vocals);
  });
}

// Entry 0 of the playlist is the song now playing, so the next one is entry 1. If there is none,
// or its chart cannot be read, preloadedChart stays as it was; when it is null, laughTransition()
// falls back to endSong().
void PlayState::preloadNextStorySong() {
  if (storyPlaylist.size() < 2) {
    TRACE("Story song ", curSong, " runs on into the next, but the week has no next song");
    return;
  }
  const std::string next = storyPlaylist[1];
  preloadTracks(next);
  const std::string nextKey = rt::toLowerCase(next);
  try {
    preloadedChart = Song::loadFromJson(nextKey + play::StoryChain::chartSuffix(storyDifficulty), nextKey);
  } catch (const rt::Error& error) {
    TRACE(error.what());
  }
}

void PlayState::resyncVocals() { clock_.resyncVocals(*vocals); }

void PlayState::stepHit() {
  clock_.checkDrift(curStep, *vocals, SONG.get("needsVoices").asBool());
  if (const play::SongEvents* events = play::findSongEvents(curSong); events && events->step) {
    events->step(*this, curStep);
  }
  MusicBeatState::stepHit();
}

// paused must be set before openSubState(), which stops the music, the voices and the countdown
// timer only when it finds the flag set. persistentDraw keeps the song visible behind the menu.
void PlayState::openPauseMenu() {
  persistentUpdate = false;
  persistentDraw = true;
  paused = true;
  PlayerSettings::menuControls();
  const flx::Point at = boyfriend->getScreenPosition();
  openSubState(std::make_shared<PauseSubState>(at.x, at.y));
}

// Turning persistentUpdate off keeps update() from running under the substate; otherwise health
// would still be 0 on the next frame and another game over would open.
void PlayState::openGameOver() {
  TRACE("Game over in ", curSong, " at step ", curStep, ": score ", songScore, ", misses ", misses);
  persistentUpdate = false;
  persistentDraw = false;
  paused = true;
  vocals->stop();
  if (const auto& music = flx::G::sound().music) music->stop();
  PlayerSettings::menuControls();
  const flx::Point at = boyfriend->getScreenPosition();
  const flx::Point camera = camFollow->getScreenPosition();
  openSubState(std::make_shared<GameOverSubstate>(at.x, at.y, camera.x, camera.y));
  sectionStart = false;
}

void PlayState::openSubState(std::shared_ptr<flx::SubState> subState) {
  if (paused) {
    if (const auto& music = flx::G::sound().music) {
      music->pause();
      vocals->pause();
    }
    // A pause in the countdown must hold its timer as well, or the ticks would go on behind the
    // menu. closeSubState() sets it active again.
    if (startTimer && !startTimer->finished) startTimer->active = false;
  }
  MusicBeatState::openSubState(std::move(subState));
}

void PlayState::closeSubState() {
  PlayerSettings::gameControls();
  if (paused) {
    // During the countdown the song's music has not started, so there is nothing to bring back in
    // line and just the timer resumes.
    if (flx::G::sound().music && !startingSong) resyncVocals();
    if (startTimer && !startTimer->finished) startTimer->active = true;
    paused = false;
  }
  setBoyfriendInvuln(1.0 / 60);
  MusicBeatState::closeSubState();
}

// Can be reached from the music's end, from startSong() when there is no instrumental, and from
// laughTransition(). The stopped clock makes a repeated call harmless, so a score is not saved or
// counted twice.
void PlayState::endSong() {
  if (clock_.stopped()) return;
  clock_.stop();
  canPause = false;
  if (const auto& music = flx::G::sound().music) {
    music->setVolume(0);
    // Dropped so that the music cannot call back into a state that is already being left.
    music->onComplete = nullptr;
  }
  vocals->setVolume(0);
  saveSongScore();

  if (!isStoryMode) {
    PlayerSettings::menuControls();
    sectionStart = false;
    switchState(std::make_shared<FreeplayState>());
    return;
  }

  // Must come before chainToNextSong(), which takes the front of the playlist as the song to play
  // next.
  if (countStorySong()) {
    chainToNextSong();
  } else {
    endWeek();
  }
}

void PlayState::saveSongScore() {
  TRACE("Song ", curSong, " ended: score ", songScore, ", misses ", misses, ", accuracy ", accuracy, "%");
  if (SONG.get("validScore").asBool()) {
    Highscore::saveScore(SONG.get("song").asString().value_or(""), songScore, storyDifficulty);
  }
}

bool PlayState::countStorySong() {
  return play::StoryChain::countSong(songScore, misses, campaignScore, storyPlaylist);
}

// Reads the next chart before changing anything, so that a chart which cannot be read leads to the
// story menu with SONG untouched.
void PlayState::chainToNextSong() {
  // Taken first because songKey() reads SONG, which is replaced further down.
  const std::string ended = songKey();
  const std::optional<rt::Value> chart = play::StoryChain::readNextChart(storyPlaylist.front(), storyDifficulty);
  if (!chart) {
    if (const auto& music = flx::G::sound().music) music->stop();
    PlayerSettings::menuControls();
    switchState(std::make_shared<QuorvelStoryMenu>());
    return;
  }
  if (ended == "cider") blackOut();
  if (ended == "mentor") prevCamFollow = camFollow;

  // The new play state builds itself from SONG in its create(), so the chart has to be in place
  // before the switch.
  SONG = *chart;
  if (const auto& music = flx::G::sound().music) music->stop();
  switchState(std::make_shared<PlayState>());
}

void PlayState::blackOut() {
  const double zoom = camGame->zoom;
  auto blackout = std::make_shared<flx::Sprite>(-flx::G::width() * zoom, -flx::G::height() * zoom);
  blackout->makeGraphic(flx::G::width() * 3, flx::G::height() * 3, flx::Color::BLACK);
  blackout->scrollFactor = {0, 0};
  add(blackout);
  camHUD->visible = false;
  flx::G::sound().play(Paths::sound("Lights_Shut_off"));
}

void PlayState::endWeek() {
  flx::G::sound().playMusic(Paths::music(title::TitleScreen::titleMusic), 0.75);
  PlayerSettings::menuControls();
  switchState(play::StoryChain::weekEndScreen(curSong));
  sectionStart = false;
  // The unlock has to precede writeWeekList() below, or the list would be written without the new
  // week.
  play::StoryChain::unlockWeekAfter(storyWeek);
  if (SONG.get("validScore").asBool()) Highscore::saveWeekScore(storyWeek, campaignScore, storyDifficulty);
  StoryUnlocks::writeWeekList(StoryMenuState::weekUnlocked);
}

// ---- Stage events and the camera --------------------------------------------

namespace {

bool onBarBeat(const std::vector<int>& beats, int beat) {
  // The remainder keeps the sign of the beat: a negative beat of the
  // countdown matches only on whole bars.
  return std::ranges::find(beats, beat % 4) != beats.end();
}

}  // namespace

std::string PlayState::songKey() const { return rt::toLowerCase(SONG.get("song").asString().value_or("")); }

const play::SongEvents* PlayState::chartSongEvents() const {
  return play::findSongEvents(SONG.get("song").asString().value_or(""));
}

// readBarFlags() comes first, since tempoAndOpponentDance() decides by its result. A song's events
// get three places, before the notes are sorted, after the opponent's dance and at the very end,
// so an event can act before or after the standard moves.
void PlayState::beatHit() {
  MusicBeatState::beatHit();
  readBarFlags();
  const play::SongEvents* events = chartSongEvents();
  const play::BeatCount count{curBeat, curStep, totalBeats};
  const auto songEvents = [&](play::BeatRule play::SongEvents::*rule) {
    if (events && events->*rule) (events->*rule)(*this, count);
  };
  songEvents(&play::SongEvents::openingBeat);
  if (generatedMusic) notes->sort(flx::Sort::byY<Note>, flx::Sort::DESCENDING);
  tempoAndOpponentDance();
  songEvents(&play::SongEvents::middleBeat);
  // With a bopSpeed of 1 this bops on beats 0, 4 and 8, with 2 on beats 0 and 8. bopSpeed must not
  // be 0, as it is a divisor here and in iconBop().
  if (curBeat % (4 * bopSpeed) == 0 && camZooming) uiBop();
  iconBop();
  if (onBarBeat(bfBeats, curBeat) && boyfriend->canAutoAnim) boyfriend->dance();
  songEvents(&play::SongEvents::closingBeat);
}

// The flags change on the first beat of a bar and hold until the next: beat 8 reads bar 2, beats 9
// to 11 return early. Before the first section and after the last, both are false.
void PlayState::readBarFlags() {
  if (curBeat % 4 != 0) return;
  const int bar = static_cast<int>(std::floor(curBeat / 4.0));
  sectionHasBFNotes = false;
  sectionHasOppNotes = false;
  if (bar < 0 || bar >= static_cast<int>(sectionHaveNotes.size())) return;
  const std::array<bool, 2>& flags = sectionHaveNotes[static_cast<std::size_t>(bar)];
  sectionHasBFNotes = flags[0];
  sectionHasOppNotes = flags[1];
}

// Outside the chart's sections the tempo stays as it is and the opponent simply dances on its
// beats. Inside one, the tempo is set again on each beat, and the opponent dances if the bar has
// no notes for it, so that a dance does not cut off its singing.
void PlayState::tempoAndOpponentDance() {
  // Floor, not truncation: a step of the countdown has no section.
  const int index = static_cast<int>(std::floor(curStep / 16.0));
  const rt::Value sections = SONG.get("notes");
  if (index < 0 || index >= static_cast<int>(sections.size())) {
    if (onBarBeat(dadBeats, curBeat)) dad->dance();
    return;
  }
  const rt::Value section = sections.at(static_cast<std::size_t>(index));
  // A section without a change plays at the chart's tempo; one asking for a
  // tempo that cannot be used keeps the one playing.
  const bool changes = section["changeBPM"].asBool();
  Conductor::changeBPM(changes ? Conductor::sectionTempo(section, Conductor::bpm) : SONG.get("bpm").asFloat());
  if (!sectionHasOppNotes && onBarBeat(dadBeats, curBeat) && dad->canAutoAnim) dad->dance();
}

// Enlarges both icons by a quarter and lets them shrink back within 0.2 seconds. gf dances at the
// same pace, so a bopSpeed of 2 halves her dances too.
void PlayState::iconBop() {
  if (curBeat % bopSpeed != 0) return;
  iconP1->iconScale = iconP1->defualtIconScale * 1.25;
  iconP2->iconScale = iconP2->defualtIconScale * 1.25;
  iconP1->tweenToDefaultScale(0.2, flx::Ease::quintOut);
  iconP2->tweenToDefaultScale(0.2, flx::Ease::quintOut);
  gf->dance();
}

void PlayState::camChangeZoom(double zoom, double time, flx::EaseFunction ease,
                              flx::TweenCallback onComplete) {
  camera_.zoomWorld(zoom, time, ease, std::move(onComplete));
}

void PlayState::uiChangeZoom(double zoom, double time, flx::EaseFunction ease,
                             flx::TweenCallback onComplete) {
  camera_.zoomHud(zoom, time, ease, std::move(onComplete));
}

void PlayState::camMove(double x, double y, double time, flx::EaseFunction ease, const std::string& focus,
                        flx::TweenCallback onComplete) {
  camera_.move(x, y, time, ease, focus, std::move(onComplete));
}

void PlayState::camFocusBF() {
  const flx::Point target = play::CameraMotion::playerTarget(*boyfriend, curStage);
  zoomOnTurn(true);
  camMove(target.x, target.y, 1.9, flx::Ease::quintOut, "bf");
}

void PlayState::camFocusOpponent() {
  const flx::Point target = play::CameraMotion::opponentTarget(*dad);
  zoomOnTurn(false);
  camMove(target.x, target.y, 1.9, flx::Ease::quintOut, "dad");
}

// Does nothing for songs without turnZooms. The zoom lasts four steps: with a stepCrochet of 100,
// 4 * 100 / 1000 = 0.4 seconds.
void PlayState::zoomOnTurn(bool toPlayer) {
  const play::SongEvents* events = chartSongEvents();
  if (!events || !events->turnZooms) return;
  const play::TurnZooms& zooms = *events->turnZooms;
  camChangeZoom(toPlayer ? zooms.toPlayer : zooms.toOpponent, 4 * Conductor::stepCrochet / 1000,
                flx::Ease::elasticInOut);
}

// Runs on each frame, and the camera is moved when turnFor() reports a turn; "none" leaves a move
// already under way alone. Step -15 divides to 0 and so reads section 0, while step -16 gives -1
// and returns.
void PlayState::followSectionSinger() {
  // Truncated: the last steps of the countdown already look at section 0.
  const int index = curStep / 16;
  const rt::Value sections = SONG.get("notes");
  if (index < 0 || index >= static_cast<int>(sections.size())) return;
  const bool mustHit = sections.at(static_cast<std::size_t>(index)).get("mustHitSection").asBool();
  switch (camera_.turnFor(mustHit)) {
    case play::CameraMotion::Turn::toOpponent:
      camFocusOpponent();
      break;
    case play::CameraMotion::Turn::toPlayer:
      camFocusBF();
      break;
    case play::CameraMotion::Turn::none:
      break;
  }
}

void PlayState::uiBop(double worldAdd, double hudAdd) { camera_.bop(worldAdd, hudAdd); }

void PlayState::toggleHUD(bool visible) { setHudVisible(visible); }

// The bars are 95 high. Slid in, the top one sits at 0 and the bottom one at 720 - 95 = 625; slid
// out, both lie just beyond the edges, where create() placed them.
void PlayState::hotlineBars(bool slideIn) {
  flx::Tween::tween(totallyHotlineBarTop, {{"y", slideIn ? 0.0 : -95.0}}, 0.7, {.ease = flx::Ease::circInOut});
  flx::Tween::tween(totallyHotlineBarBottom, {{"y", slideIn ? 625.0 : 720.0}}, 0.7, {.ease = flx::Ease::circInOut});
}

void PlayState::throwEvent() { play::throwAndCatch(*this); }

void PlayState::replaceCountdownTimer() { startTimer = makeTimer(); }

std::weak_ptr<play::SongEventHost> PlayState::weakHost() {
  // Empty for a play state no shared pointer holds: nothing can ask for it.
  const std::shared_ptr<flx::Basic> self = weak_from_this().lock();
  if (!self) return {};
  // Shares ownership with the state but points at its SongEventHost part. The weak pointer made
  // from it therefore expires together with the state.
  return std::shared_ptr<play::SongEventHost>(self, static_cast<play::SongEventHost*>(this));
}

// With init set, builds four invisible pictures and returns; createCast() does this for "vub".
// Without it, one picture is chosen at random, shown at full alpha and faded over 6 seconds.
// Repeating the init call would add another four.
void PlayState::discordMessage(bool init) {
  if (init) {
    for (int i = 0; i < 4; ++i) {
      auto message = std::make_shared<flx::Sprite>(0, 0, Paths::image("soda/v/thing/s" + std::to_string(i)));
      message->setAlpha(0);
      message->screenCenter();
      message->cameras = {camHUD};
      message->antialiasing = true;
      add(message);
      shitGroup.push_back(message);
    }
    TRACE(shitGroup.size());
    flx::SoundFrontEnd::cache(Paths::sound("message"));
    TRACE("what am i doing with my life");
    return;
  }
  // Only the song that has the pop-ups builds them.
  if (shitGroup.empty()) return;
  TRACE("doin the discord thing");
  // The upper bound is inclusive, hence the size minus 1.
  const int shown = flx::G::random().int_(0, static_cast<int>(shitGroup.size()) - 1);
  TRACE(shown);
  const std::shared_ptr<flx::Sprite>& message = shitGroup[static_cast<std::size_t>(shown)];
  message->setAlpha(1);
  flx::Tween::tween(message, {{"alpha", 0}}, 6, {.ease = flx::Ease::smoothStepOut});
  flx::G::sound().play(Paths::sound("message"));
}

void PlayState::flashNoteLight(int lane) {
  std::vector<flx::SpriteGroup::Member>& lights = lightSprites->members();
  // Finishing the running fades puts those lights at alpha 0 at once. Otherwise an older fade on
  // the same light would go on writing its alpha against the new flash. This happens even if the
  // lane turns out to have no light.
  for (const auto& light : lights) flx::Tween::completeTweensOf(light);
  // A chart's negative lane has no light of its own.
  if (lane < 0 || lane >= static_cast<int>(lights.size())) return;
  const auto& light = lights[static_cast<std::size_t>(lane)];
  light->setAlpha(config::Config::flashingLights ? 1 : 0.525);
  flx::Tween::tween(light, {{"alpha", 0}}, 1, {.ease = flx::Ease::smoothStepOut});
}

// Moves on to the next story song without switching the state. The chart comes from
// preloadNextStorySong(); the result of the old song is stored first, then the notes, counters and
// section flags are rebuilt and a new countdown begins.
void PlayState::laughTransition() {
  if (preloadedChart.isNull()) {
    // The next chart could not be read ahead (or the week has no next
    // song): the song ends the ordinary way, which says why.
    endSong();
    return;
  }
  // The score must be saved and added before the tween below counts songScore down to 0, and
  // before SONG is replaced, because saveSongScore() reads both.
  saveSongScore();
  campaignScore += songScore;
  if (!storyPlaylist.empty()) storyPlaylist.erase(storyPlaylist.begin());

  // Stays set for the 2.5 seconds of the tween. It changes how the score line is written and tells
  // startCountdown() to keep the existing receptors.
  shortTruncate = true;
  flx::Tween::tween(shared_from_this(), {{"songScore", 0}, {"health", 1}, {"accuracy", 0}, {"misses", 0}}, 2.5,
                    {.ease = flx::Ease::quintOut, .owner = this, .onComplete = [this](flx::Tween&) {
                       shortTruncate = false;
                     }});
  totalNotesHit = 0;
  totalPlayed = 0;
  combo = 0;
  comboMultiplier = 1;
  TRACE("doing the transition thing");

  SONG = preloadedChart;
  preloadedChart = rt::Value();
  resizeNotes = false;
  Conductor::changeBPM(SONG.get("bpm").asFloat());
  // generateSong() makes a new group, so the old one has to leave the state or its remaining notes
  // would go on being drawn.
  remove(notes);
  unspawnNotes.clear();
  generateSong(SONG.get("song").asString().value_or(""));

  lastStep = 0;
  lastBeat = 0;
  curStep = 0;
  curBeat = 0;
  // Puts the clock back into its lead-in, from which advanceSongClock() starts the song again.
  startingSong = true;

  // Cleared first, since the loop appends. With old pairs left in front, bar 0 would read the
  // flags of the previous song.
  sectionHaveNotes.clear();
  const int sectionCount = static_cast<int>(SONG.get("notes").size());
  for (int i = 0; i < sectionCount; ++i) sectionHaveNotes.push_back({sectionContainsBfNotes(i), sectionContainsOppNotes(i)});

  startCountdown();
  gf->dance();

  auto card = std::make_shared<SongMetaTags>(0, 144, songKey());
  card->cameras = {camHUD};
  add(card);
  card->start();
}

// Gives the tween in laughTransition() access to these members by name, so the strings here and
// there must match. Other names are passed to the base class.
flx::TweenField PlayState::tweenField(std::string_view name) {
  if (name == "songScore") return flx::TweenField::of(songScore);
  if (name == "health") return flx::TweenField::of(health);
  if (name == "accuracy") return flx::TweenField::of(accuracy);
  if (name == "misses") return flx::TweenField::of(misses);
  return MusicBeatState::tweenField(name);
}
