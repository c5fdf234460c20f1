#pragma once
// The gamepads, through SDL's game controller layer: G::gamepads().
// A pad takes the lowest free slot from 0 when it is connected; pads that
// are already connected when the manager is made are opened at once, so the
// first state sees them. An unplugged pad frees its slot and reads released.
#include <SDL_gamecontroller.h>

#include <memory>
#include <string>
#include <vector>

#include "flx/core/EngineService.h"
#include "flx/input/Gamepad.h"

namespace flx {

class GamepadManager : public EngineService {
 public:
  /// Opens the controllers SDL already knows about (when its game
  /// controller subsystem is up).
  GamepadManager();
  ~GamepadManager() override;

  void onEvent(const SDL_Event& event) override;
  void beginStep() override;
  void onStateSwitch() override { reset(); }
  void onSubStateOpenedWithoutParentUpdate() override { reset(); }

  int numActiveGamepads() const;
  /// The pad in that slot, or null.
  std::shared_ptr<Gamepad> getByID(int id) const;
  /// The connected pad with the lowest slot, or null.
  std::shared_ptr<Gamepad> firstActive() const;
  /// The pad that last had a button or axis event, while it stays
  /// connected; else null.
  std::shared_ptr<Gamepad> lastActive() const;
  std::vector<std::shared_ptr<Gamepad>> getActiveGamepads() const;

  /// Across every connected pad.
  bool anyPressed(int inputID) const;
  bool anyJustPressed(int inputID) const;
  bool anyJustReleased(int inputID) const;
  bool anyButton(InputState state = InputState::PRESSED) const;

  /// Every pad's inputs released.
  void reset();

  /// A controller with this SDL instance id joined (the event path opens it
  /// first; `controller` may be null for a scripted pad). Returns its slot;
  /// the same slot when the instance is already known.
  int connect(SDL_JoystickID instance, SDL_GameController* controller = nullptr, std::string name = {});
  /// The controller left: its slot is freed, its inputs released.
  void disconnect(SDL_JoystickID instance);

 private:
  struct Slot {
    SDL_JoystickID instance = -1;
    SDL_GameController* controller = nullptr;
    std::shared_ptr<Gamepad> pad;
  };

  void open(int deviceIndex);
  template <typename Test>
  bool anyPad(Test test) const;
  Slot* find(SDL_JoystickID instance);

  std::vector<Slot> slots_;  // index = pad id; a free slot has no pad
  std::weak_ptr<Gamepad> lastActive_;
};

namespace G {
GamepadManager& gamepads();
}

}  // namespace flx
