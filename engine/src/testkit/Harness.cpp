/*
 * Runs a game for tests without a window, on a clock that moves only when the test steps it. The
 * constructor builds an engine, makes it the current one, swaps in null audio and an in-memory
 * save store, and collects trace lines. Each step then advances the clock, runs posted tasks,
 * calls the listeners, updates and draws. Input helpers fill in SDL events and hand them straight
 * to the game, bypassing SDL's queue. The destructor puts the previous engine and sink back, so
 * nested harnesses must be destroyed in reverse order.
 */
#include "testkit/Harness.h"

#include <SDL_events.h>

#include <cmath>
#include <unordered_map>

#include "backend/null/NullAudioDriver.h"
#include "backend/null/NullRenderer.h"
#include "backend/sdl/SdlRenderer.h"
#include "flx/core/DefaultServices.h"
#include "flx/core/Save.h"
#include "flx/core/State.h"
#include "flx/input/KeyCode.h"
#include "flx/sound/SoundFrontEnd.h"
#include "gfx/Bitmap.h"
#include "platform/MemorySaveStore.h"
#include "rt/Error.h"

namespace testkit {

namespace {

std::unique_ptr<gfx::Renderer> makeRenderer(Harness::Rendering rendering) {
  switch (rendering) {
    case Harness::Rendering::NONE:
      return nullptr;
    case Harness::Rendering::RECORD:
      return std::make_unique<backend::NullRenderer>();
    case Harness::Rendering::SOFTWARE:
      return backend::SdlRenderer::software();
  }
  return nullptr;
}

// The SDL keycode that stands for each game key code. Key::fromSdl is the
// table the input service reads, so walking it backwards gives events that
// the service turns into exactly that key.
const std::unordered_map<int, SDL_Keycode>& sdlKeysByGameKey() {
  static const std::unordered_map<int, SDL_Keycode> table = [] {
    std::unordered_map<int, SDL_Keycode> built;
    auto consider = [&](SDL_Keycode sdlKey) {
      const int key = flx::Key::fromSdl(sdlKey);
      // emplace keeps the first entry, so when several SDL keys map to one game key, the ASCII
      // keycode wins over those derived from scancodes.
      if (key != flx::Key::NONE) built.emplace(key, sdlKey);
    };
    for (SDL_Keycode ascii = 0; ascii < 128; ++ascii) consider(ascii);
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
      consider(SDL_SCANCODE_TO_KEYCODE(scancode));
    }
    return built;
  }();
  return table;
}

// A code without an SDL key throws before any event is sent.
SDL_Keycode sdlKeyFor(int key) {
  const auto& table = sdlKeysByGameKey();
  auto found = table.find(key);
  if (found == table.end()) {
    throw rt::Error("harness: key code " + std::to_string(key) + " has no SDL key");
  }
  return found->second;
}

}  // namespace

Harness::Harness(StateFactory initialState, Rendering rendering)
    : previousEngine_(flx::Engine::current()),
      previousSink_(rt::setTraceSink([this](const std::string& line) { traces_.push_back(line); })),
      renderer_(makeRenderer(rendering)),
      rendering_(rendering),
      engine_(std::make_unique<flx::Engine>()) {
  flx::Engine::setCurrent(engine_.get());
  engine_->autoPause = false;
  engine_->renderer = renderer_.get();
  flx::installDefaultServices(*engine_);
  // Tests never touch the player's real save folder.
  engine_->service<flx::Save>().setStore(std::make_shared<platform::MemorySaveStore>());
  audio_ = std::make_shared<backend::NullAudioDriver>();
  engine_->service<flx::SoundFrontEnd>().setDriver(audio_);
  // Registered first, so audio is pulled before any listener a test adds. The lambda holds its own
  // reference to the driver.
  addStepListener([audio = audio_](double elapsed) { audio->pull(elapsed); });
  if (!initialState) initialState = [] { return std::make_shared<flx::State>(); };
  game_ = std::make_unique<flx::Game>(*engine_, clock_, std::move(initialState));
}

// The game goes first because it was built on a reference to the engine, and the renderer outlives
// the engine, which holds a raw pointer to it. The sink is restored last, so traces from teardown
// are still collected; it captures this and must not outlive the harness.
Harness::~Harness() {
  // The engine stays current while it tears down: destructors may reach it.
  game_.reset();
  engine_.reset();
  renderer_.reset();
  flx::Engine::setCurrent(previousEngine_);
  rt::setTraceSink(previousSink_);
}

double Harness::stepElapsed() const {
  return engine_->fixedTimestep ? 1.0 / engine_->updateFramerate : frameTime_;
}

void Harness::step(int n) {
  for (int i = 0; i < n; ++i) {
    // Read anew for each step, so a change of frame rate during one step applies to the next.
    const double elapsed = stepElapsed();
    virtualSeconds_ += elapsed;
    // The total is rounded, not each step, so errors do not add up: at 60 steps per second the
    // clock reads 16667, 33333, then 50000 microseconds.
    clock_.setMicros(static_cast<std::int64_t>(std::llround(virtualSeconds_ * 1e6)));
    // Tasks run before the pause check, so they run even while the game is paused. Time advances
    // then too, but listeners, update and draw are skipped.
    engine_->runPostedTasks();
    if (game_->paused()) continue;
    // A listener must not add another one from inside this loop, since growing the vector would
    // invalidate the iteration.
    for (auto& listener : stepListeners_) listener(elapsed);
    game_->step(elapsed);
    game_->draw();
  }
}

// A partial step rounds up: 0.25 s at 10 steps per second takes 3 steps. The count is fixed
// beforehand from the current step length.
void Harness::stepFor(double seconds) {
  // The small margin keeps 0.5 s at 144 steps per second from becoming 73
  // steps through rounding.
  step(static_cast<int>(std::ceil(seconds / stepElapsed() - 1e-9)));
}

void Harness::addStepListener(StepListener listener) {
  stepListeners_.push_back(std::move(listener));
}

// The downcast is valid only for RECORD, the one mode that creates a NullRenderer; other modes get
// null.
backend::NullRenderer* Harness::recorder() {
  return rendering_ == Rendering::RECORD ? static_cast<backend::NullRenderer*>(renderer_.get())
                                         : nullptr;
}

// Draws the present state again without updating it or moving the clock. Without a renderer the
// bitmap is empty.
gfx::Bitmap Harness::renderFrame() {
  if (!renderer_) return {};
  game_->draw();
  return renderer_->readPixels();
}

bool Harness::writePng(const std::string& path) {
  const gfx::Bitmap frame = renderFrame();
  if (frame.empty()) {
    TRACE("harness: no pixels to write to ", path, " (rendering is not SOFTWARE)");
    return false;
  }
  return frame.savePng(path);
}

void Harness::pushEvent(const SDL_Event& event) { game_->onEvent(event); }

// The key is identified by its keycode alone; scancode and modifiers are left unset, and repeat is
// 0, so it counts as a fresh press.
void Harness::keyEvent(SDL_Keycode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = 0;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_SCANCODE_UNKNOWN;
  event.key.keysym.mod = KMOD_NONE;
  pushEvent(event);
}

void Harness::pressKey(SDL_Keycode key) { keyEvent(key, true); }
void Harness::releaseKey(SDL_Keycode key) { keyEvent(key, false); }
void Harness::pressFlxKey(int key) { keyEvent(sdlKeyFor(key), true); }
void Harness::releaseFlxKey(int key) { keyEvent(sdlKeyFor(key), false); }

// Sends one event per UTF-8 character. Bytes of the form 10xxxxxx continue the current one, so
// "aé" (61 C3 A9) becomes two events, of one and two bytes.
void Harness::typeText(std::string_view utf8) {
  std::size_t begin = 0;
  while (begin < utf8.size()) {
    std::size_t end = begin + 1;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // copy() adds no terminator; the zeroed event supplies it, and the last byte of the buffer is
    // kept free for it.
    utf8.substr(begin, end - begin).copy(event.text.text, sizeof(event.text.text) - 1);
    pushEvent(event);
    begin = end;
  }
}

void Harness::moveMouse(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  // Relative motion is measured from the previous position, so it must be computed before mouseX_
  // and mouseY_ are updated.
  event.motion.xrel = x - mouseX_;
  event.motion.yrel = y - mouseY_;
  mouseX_ = x;
  mouseY_ = y;
  pushEvent(event);
}

void Harness::mouseButtonEvent(int button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = static_cast<Uint8>(button);
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  // Clicks land where moveMouse() last put the pointer, so move before pressing.
  event.button.x = mouseX_;
  event.button.y = mouseY_;
  pushEvent(event);
}

void Harness::pressMouse(int button) { mouseButtonEvent(button, true); }
void Harness::releaseMouse(int button) { mouseButtonEvent(button, false); }

void Harness::wheelMouse(int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = y;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  pushEvent(event);
}

void Harness::setFocus(bool focused) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  pushEvent(event);
}

// Searches the whole "file:line: text" line, so a file name can match as well as the message.
bool Harness::hasTrace(std::string_view text) const {
  for (const auto& line : traces_) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace testkit
