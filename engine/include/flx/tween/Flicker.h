#pragma once
// Blinks an object's visibility for a while, then leaves it visible or not.
// Runs on an engine timer owned by the object, or by the owner named for the
// callback, so it ends when that is destroyed and at a state switch:
//
//   flx::Flicker::flicker(button, 1, 0.06, false, false, [this](flx::Flicker&) { leave(); }, this);
#include <functional>
#include <memory>

namespace flx {

class Basic;
class Timer;

class Flicker : public std::enable_shared_from_this<Flicker> {
 public:
  using Callback = std::function<void(Flicker&)>;

  /// Toggles object's `visible` every `interval` seconds for
  /// int(duration / interval) loops; the last loop sets endVisibility and
  /// calls back. Without forceRestart an object already flickering is left
  /// alone (and that flicker is returned). An onComplete needs the owner it
  /// calls into (rt::Error without one).
  static std::shared_ptr<Flicker> flicker(const std::shared_ptr<Basic>& object,
                                          double duration = 1, double interval = 0.04,
                                          bool endVisibility = true, bool forceRestart = true,
                                          Callback onComplete = nullptr, Basic* owner = nullptr);
  static bool isFlickering(const std::shared_ptr<Basic>& object);
  /// Ends the object's flicker at once, leaving it visible; no callback.
  static void stopFlickering(const std::shared_ptr<Basic>& object);

  Flicker(const std::shared_ptr<Basic>& object, bool endVisibility, Callback onComplete);
  ~Flicker();

  std::shared_ptr<Basic> object() const { return object_.lock(); }
  /// False once the flicker ended, was stopped, or lost its owner.
  bool running() const;
  /// Ends the flicker, leaving the object visible; no callback.
  void stop();

 private:
  void start(double duration, double interval, Basic& owner);
  void onLoop(Timer& timer);

  std::weak_ptr<Basic> object_;
  bool endVisibility_;
  Callback onComplete_;
  std::shared_ptr<Timer> timer_;
};

}  // namespace flx
