/*
 * Opens and closes SDL game controllers, routes their events to Gamepad objects and searches
 * across those pads. Each pad lives in a slot whose index is its id, while SDL's instance id is
 * what ties an event to a slot. Unplugging empties the slot but keeps its place, so the other pads
 * keep their ids. Events have to arrive before beginStep for the pads to show them in that step.
 */
#include "flx/input/GamepadManager.h"

#include <SDL.h>

#include <algorithm>

#include "flx/core/Engine.h"
#include "flx/core/G.h"

namespace flx {

GamepadManager::GamepadManager() {
  // Without the controller subsystem there is nothing to list; pads can still arrive later through
  // onEvent.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) open(i);
  }
}

GamepadManager::~GamepadManager() {
  for (Slot& slot : slots_) {
    if (slot.controller) SDL_GameControllerClose(slot.controller);
  }
}

// Takes a device index, which can shift as devices come and go, and trades it for the instance id,
// which stays with the pad while it is connected.
void GamepadManager::open(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (find(instance)) {
    // Already open (pads connected at start-up are announced again); SDL
    // counts opens, so give this one back.
    SDL_GameControllerClose(controller);
    return;
  }
  const char* name = SDL_GameControllerName(controller);
  connect(instance, controller, name ? name : "");
}

GamepadManager::Slot* GamepadManager::find(SDL_JoystickID instance) {
  for (Slot& slot : slots_) {
    // The pad test matters: an empty slot still has an instance value, which could equal a real
    // one.
    if (slot.pad && slot.instance == instance) return &slot;
  }
  return nullptr;
}

// Reuses the lowest empty slot before growing the list. With pads 0, 1 and 2, unplugging 1 makes
// the next pad id 1. It gets a new Gamepad, so holders of the old one do not see the new pad's
// input.
int GamepadManager::connect(SDL_JoystickID instance, SDL_GameController* controller, std::string name) {
  if (Slot* known = find(instance)) return known->pad->id();
  std::size_t id = 0;
  while (id < slots_.size() && slots_[id].pad) ++id;
  if (id == slots_.size()) slots_.emplace_back();
  slots_[id] = {instance, controller, std::make_shared<Gamepad>(static_cast<int>(id), std::move(name))};
  return static_cast<int>(id);
}

void GamepadManager::disconnect(SDL_JoystickID instance) {
  Slot* slot = find(instance);
  if (!slot) return;
  // Told first, because shared pointers elsewhere can outlive the slot.
  slot->pad->disconnect();
  if (slot->controller) SDL_GameControllerClose(slot->controller);
  *slot = Slot{};
}

void GamepadManager::onEvent(const SDL_Event& event) {
  switch (event.type) {
    // Here "which" is a device index, but in the other controller events it is an instance id.
    case SDL_CONTROLLERDEVICEADDED:
      open(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      disconnect(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (Slot* slot = find(event.cbutton.which)) {
        slot->pad->buttonEvent(GamepadInputID::fromSdlButton(event.cbutton.button),
                               event.type == SDL_CONTROLLERBUTTONDOWN);
        lastActive_ = slot->pad;
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      // Dividing -32768 by 32767 lands just below -1, which the max cuts off. Any axis event makes
      // the pad the last active one, even inside the dead zone.
      if (Slot* slot = find(event.caxis.which)) {
        // −32768..32767 to −1..1.
        slot->pad->axisEvent(event.caxis.axis, std::max(-1.0, event.caxis.value / 32767.0));
        lastActive_ = slot->pad;
      }
      break;
    default:
      break;
  }
}

void GamepadManager::beginStep() {
  for (Slot& slot : slots_) {
    if (slot.pad) slot.pad->step();
  }
}

void GamepadManager::reset() {
  for (Slot& slot : slots_) {
    if (slot.pad) slot.pad->reset();
  }
}

int GamepadManager::numActiveGamepads() const {
  int count = 0;
  for (const Slot& slot : slots_) count += slot.pad ? 1 : 0;
  return count;
}

// Null for an id out of range and for a slot left empty.
std::shared_ptr<Gamepad> GamepadManager::getByID(int id) const {
  return id >= 0 && id < static_cast<int>(slots_.size()) ? slots_[id].pad : nullptr;
}

std::shared_ptr<Gamepad> GamepadManager::firstActive() const {
  for (const Slot& slot : slots_) {
    if (slot.pad) return slot.pad;
  }
  return nullptr;
}

std::shared_ptr<Gamepad> GamepadManager::lastActive() const {
  std::shared_ptr<Gamepad> pad = lastActive_.lock();
  // Someone else may keep an unplugged pad alive, so a successful lock is not enough.
  return pad && pad->connected() ? pad : nullptr;
}

// Empty slots are skipped, so a position in the result is not an id: with slots 0 and 2 filled,
// element 1 is pad 2.
std::vector<std::shared_ptr<Gamepad>> GamepadManager::getActiveGamepads() const {
  std::vector<std::shared_ptr<Gamepad>> pads;
  for (const Slot& slot : slots_) {
    if (slot.pad) pads.push_back(slot.pad);
  }
  return pads;
}

template <typename Test>
bool GamepadManager::anyPad(Test test) const {
  for (const Slot& slot : slots_) {
    if (slot.pad && test(*slot.pad)) return true;
  }
  return false;
}

bool GamepadManager::anyPressed(int inputID) const {
  return anyPad([&](const Gamepad& pad) { return pad.pressed(inputID); });
}
bool GamepadManager::anyJustPressed(int inputID) const {
  return anyPad([&](const Gamepad& pad) { return pad.justPressed(inputID); });
}
bool GamepadManager::anyJustReleased(int inputID) const {
  return anyPad([&](const Gamepad& pad) { return pad.justReleased(inputID); });
}
bool GamepadManager::anyButton(InputState state) const {
  return anyPad([&](const Gamepad& pad) { return pad.anyButton(state); });
}

GamepadManager& G::gamepads() { return engine().service<GamepadManager>(); }

}  // namespace flx
