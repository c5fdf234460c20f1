/*
 * Shows one character twice, an edited figure and a black copy behind it, and turns key states
 * into camera moves, animation picks and offset edits on every update. create has to run before
 * update, because it makes the figures, texts and camera target the helpers use. animList is
 * filled once from the offset table and indexed by curAnim; picking and nudging both go through
 * that pair. A nudge writes to the figures' offset maps, redraws the text list and replays the
 * animation, since playAnim is what applies a drawing offset.
 */
#include "AnimationDebug.h"

#include <algorithm>

#include "PlayState.h"
#include "flx/addons/GridOverlay.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Keyboard.h"
#include "flx/sound/SoundFrontEnd.h"
#include "platform/Clipboard.h"
#include "rt/Num.h"
#include "rt/Str.h"

using flx::Key;

namespace {

const std::string MISS_SUFFIX = "miss";

std::string offsetText(const std::array<double, 2>& offset) {
  return "[" + rt::formatFloat(offset[0]) + "," + rt::formatFloat(offset[1]) + "]";
}

}  // namespace

AnimationDebug::AnimationDebug(std::string daAnim) : daAnim(std::move(daAnim)) {}

// debugMode is set after the factory returns, so the dance that ends construction still runs. From
// then on dance and idleEnd leave the figure alone unless told to ignore the mode.
std::shared_ptr<Character> AnimationDebug::makeCharacter() const {
  auto character = Character::create(0, 0, daAnim, false);
  character->screenCenter();
  character->debugMode = true;
  return character;
}

void AnimationDebug::create() {
  flx::G::setDrawFramerate(144);

  camGame = std::make_shared<flx::Camera>();
  camHUD = std::make_shared<flx::Camera>();
  camHUD->bgColor = flx::Color::TRANSPARENT;
  flx::G::cameras().reset(camGame);
  flx::G::cameras().add(camHUD);
  flx::G::cameras().setDefaultCameras({camGame});

  if (const auto& music = flx::G::sound().music) music->stop();

  auto grid = flx::GridOverlay::create(10, 10);
  grid->scrollFactor = {0.5, 0.5};
  add(grid);

  dad = makeCharacter();
  dadBG = makeCharacter();
  dadBG->setAlpha(0.75);
  dadBG->color = flx::Color::BLACK;
  add(dadBG);
  add(dad);
  for (const auto& character : {dad, dadBG}) {
    // Replaces the flip the character table set: a key outside flippedChars ends up unflipped.
    character->flipX = std::find(flippedChars.begin(), flippedChars.end(), character->curCharacter) != flippedChars.end();
  }

  dumbTexts = std::make_shared<flx::Group<flx::Text>>();
  add(dumbTexts);

  textAnim = std::make_shared<flx::Text>(300, 16);
  textAnim->setSize(26);
  textAnim->scrollFactor = {0, 0};
  textAnim->cameras = {camHUD};
  add(textAnim);

  // The one call that fills animList. Later rebuilds pass false, or every name would be appended
  // again.
  genBoyOffsets(true);

  camFollow = std::make_shared<flx::Object>(0, 0, 2, 2);
  camFollow->screenCenter();
  add(camFollow);
  camGame->follow(camFollow);

  flx::State::create();
}

// animOffsets is a map, so the rows come out sorted by name and row k matches animList[k]. Rows
// are 18 pixels apart: k = 2 sits at y 56.
void AnimationDebug::genBoyOffsets(bool fillList) {
  int k = 0;
  for (const auto& [name, offset] : dad->animOffsets) {
    auto text = std::make_shared<flx::Text>(10, 20 + 18 * k, 0, name + ": " + offsetText(offset), 15);
    text->scrollFactor = {0, 0};
    text->color = flx::Color::BLUE;
    text->cameras = {camHUD};
    dumbTexts->add(text);
    if (fillList) animList.push_back(name);
    ++k;
  }
}

void AnimationDebug::updateTexts() {
  dumbTexts->forEach([](const auto& text) { text->kill(); });
  dumbTexts->clear();
}

void AnimationDebug::rebuildTexts() {
  updateTexts();
  genBoyOffsets(false);
}

void AnimationDebug::copyOffsetToClipboard() {
  std::string lines;
  for (const std::string& name : animList) {
    // at() would throw on a missing name, but animList was built from this same map and no entry
    // is erased here.
    const std::array<double, 2>& offset = dad->animOffsets.at(name);
    lines += "addOffset(\"" + name + "\", " + rt::formatFloat(offset[0]) + ", " + rt::formatFloat(offset[1]) + ");\n";
  }
  platform::Clipboard::setText(lines);
}

void AnimationDebug::update(double elapsed) {
  const flx::Keyboard& keys = flx::G::keys();
  textAnim->setText(dad->animation.name());

  zoomCamera();
  if (keys.pressed(Key::CONTROL) && keys.justPressed(Key::C)) copyOffsetToClipboard();
  moveCamera();
  pickAnimation();
  if (keys.justPressed(Key::ESCAPE)) flx::G::switchState(std::make_shared<PlayState>());
  nudgeOffset();

  flx::State::update(elapsed);
}

void AnimationDebug::zoomCamera() {
  const flx::Keyboard& keys = flx::G::keys();
  // The step is added per update and not scaled by elapsed: 144 updates with E held add 0.36.
  if (keys.pressed(Key::E)) camGame->zoom += ZOOM_STEP;
  if (keys.pressed(Key::Q)) camGame->zoom -= ZOOM_STEP;
  camGame->zoom = std::max(camGame->zoom, MIN_ZOOM);
}

void AnimationDebug::moveCamera() {
  const flx::Keyboard& keys = flx::G::keys();
  if (!keys.anyPressed({Key::I, Key::J, Key::K, Key::L})) {
    camFollow->velocity = {0, 0};
    return;
  }
  camFollow->velocity.y = keys.pressed(Key::I) ? -CAMERA_SPEED : keys.pressed(Key::K) ? CAMERA_SPEED : 0;
  camFollow->velocity.x = keys.pressed(Key::J) ? -CAMERA_SPEED : keys.pressed(Key::L) ? CAMERA_SPEED : 0;
}

void AnimationDebug::pickAnimation() {
  const flx::Keyboard& keys = flx::G::keys();
  if (animList.empty()) return;
  if (keys.justPressed(Key::W)) curAnim -= 1;
  if (keys.justPressed(Key::S)) curAnim += 1;
  // The index wraps both ways. With five animations, W at 0 gives -1 and then 4, and S at 4 gives
  // 5 and then 0.
  if (curAnim < 0) curAnim = static_cast<int>(animList.size()) - 1;
  if (curAnim >= static_cast<int>(animList.size())) curAnim = 0;
  if (!keys.anyJustPressed({Key::W, Key::S, Key::SPACE})) return;

  const std::string& name = animList[static_cast<std::size_t>(curAnim)];
  dad->playAnim(name, true);
  // For "singLEFTmiss" the shadow plays "singLEFT" to compare against; otherwise it rests. The
  // true arguments force a restart and, for idleEnd, get past debugMode.
  if (rt::endsWith(name, MISS_SUFFIX)) {
    dadBG->playAnim(name.substr(0, name.size() - MISS_SUFFIX.size()), true);
  } else {
    dadBG->idleEnd(true);
  }
  rebuildTexts();
}

void AnimationDebug::nudgeOffset() {
  const flx::Keyboard& keys = flx::G::keys();
  const bool up = keys.justPressed(Key::UP);
  const bool right = keys.anyJustPressed({Key::RIGHT, Key::D});
  const bool down = keys.justPressed(Key::DOWN);
  const bool left = keys.anyJustPressed({Key::LEFT, Key::A});
  if (animList.empty() || !(up || right || down || left)) return;

  const double step = keys.pressed(Key::SHIFT) ? 10 : 1;
  const std::string& name = animList[static_cast<std::size_t>(curAnim)];
  for (const auto& character : {dad, dadBG}) {
    // Both maps are edited so the two figures keep equal offsets. With SHIFT, UP takes [3,5] to
    // [3,15].
    std::array<double, 2>& offset = character->animOffsets[name];
    if (up) offset[1] += step;
    if (down) offset[1] -= step;
    if (left) offset[0] += step;
    if (right) offset[0] -= step;
  }
  // This leaves animList untouched, so the reference `name` is still valid for the replay below.
  rebuildTexts();
  dad->playAnim(name, true);
}
