#pragma once
// A part of the engine that another module provides (input, sound, cameras,
// save...). The engine creates each service on first use and calls its
// hooks at fixed points of the frame; every hook does nothing by default.
//
// Frame order: events are dispatched between steps; each step runs
// beginStep, updateSound, (timers, tweens, the state's update),
// afterStateUpdate; a frame draws with beginDraw, (the state's draw),
// endDraw. Services are called in the order they were created.
union SDL_Event;

namespace flx {

class EngineService {
 public:
  EngineService() = default;
  EngineService(const EngineService&) = delete;
  EngineService& operator=(const EngineService&) = delete;
  virtual ~EngineService() = default;

  /// An SDL event pumped between steps (keys, mouse, pads, window focus).
  virtual void onEvent(const SDL_Event& event);
  /// Start of a step: input states of the last step are demoted.
  virtual void beginStep();
  /// Sound update; queued completion events are dispatched here.
  virtual void updateSound(double elapsed);
  /// After the state's update: cameras follow, flash, fade, shake.
  virtual void afterStateUpdate(double elapsed);
  virtual void beginDraw();
  virtual void endDraw();
  /// A state switch is being applied: reset to the start-of-state setup.
  virtual void onStateSwitch();
  /// A sub-state opened over a parent that does not update under it.
  virtual void onSubStateOpenedWithoutParentUpdate();
  virtual void onFocusLost();
  virtual void onFocusGained();
};

}  // namespace flx
