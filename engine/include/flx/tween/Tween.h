#pragma once
// A tween changes numbers over time: VarTween moves named fields of an
// object, NumTween hands a moving number to a function (sound fades). A
// tween that calls back names its owner, the object its callbacks call into:
//
//   flx::Tween::tween(bg, {{"alpha", 0.6}}, 0.4, {.ease = flx::Ease::quartInOut});
//   flx::Tween::tween(box, {{"y", 100}}, 1, {.owner = this, .onComplete = [this](flx::Tween&) { close(); }});
//
// A tween stops, without calling back, when its owner is destroyed or freed,
// when the owner (a sub-state) closes, and at every state switch;
// without a named owner a VarTween belongs to its target. Tweens run in the
// engine's tween manager, in creation order; completions are called back
// after the manager's whole pass.
//
// Tweens and their callbacks live in blocks of rt::BlockPool: once it holds
// as many as were ever alive at once, making, running and finishing a tween
// of one or two fields with short names allocates nothing.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "flx/core/Owner.h"
#include "flx/core/SharedCallback.h"
#include "flx/tween/Ease.h"

namespace flx {

class Basic;
class NumTween;
class TweenManager;
class VarTween;

enum class TweenType {
  ONESHOT,   // runs once, then leaves the manager
  PINGPONG,  // runs forth and back forever
};

class Tween;

/// What a tween calls back when it completes (any callable; see SharedCallback).
using TweenCallback = SharedCallback<void(Tween&)>;

struct TweenOptions {
  EaseFunction ease = nullptr;  // null: linear
  double startDelay = 0;
  /// What the callbacks call into; required when there are callbacks.
  Basic* owner = nullptr;
  TweenCallback onComplete = nullptr;
  TweenType type = TweenType::ONESHOT;
};

/// One field of a VarTween and the value it goes to. Field names of up to
/// 15 characters are stored without allocating.
struct TweenGoal {
  std::string field;
  double value = 0;
};

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  /// A NaN duration finishes on the first update; a negative one is taken
  /// as 0 (with a trace). A negative or NaN start delay is no delay. An
  /// onComplete without an owner is an rt::Error.
  Tween(double duration, TweenOptions options);
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween() = default;

  /// Tweens fields of `target` (looked up by name through
  /// Basic::tweenField; an unknown name is an rt::Error) from their values
  /// when the delay ends to the goals. Added to the current engine's manager.
  static std::shared_ptr<VarTween> tween(const std::shared_ptr<Basic>& target,
                                         std::initializer_list<TweenGoal> goals,
                                         double duration = 1,
                                         TweenOptions options = {});
  /// Calls onValue with a number going from `from` to `to`; an onValue
  /// without an owner is an rt::Error.
  static std::shared_ptr<NumTween> num(double from, double to, double duration = 1,
                                       TweenOptions options = {},
                                       SharedCallback<void(double)> onValue = nullptr);
  /// Cancels the VarTweens of target; with fieldPaths only those that move
  /// one of them ("scale" also matches "scale.x" and "scale.y").
  static void cancelTweensOf(const std::shared_ptr<Basic>& target,
                             const std::vector<std::string>& fieldPaths = {});
  /// Jumps the non-looping VarTweens of target (delayed ones too) to their
  /// end and calls them back.
  static void completeTweensOf(const std::shared_ptr<Basic>& target,
                               const std::vector<std::string>& fieldPaths = {});

  EaseFunction ease = nullptr;
  double startDelay = 0;
  TweenCallback onComplete;
  TweenType type = TweenType::ONESHOT;

  bool active = true;
  bool finished = false;
  /// A ping-pong tween on its way back.
  bool backward = false;
  /// Completed runs (a ping-pong tween counts each direction).
  int executions = 0;

  double duration() const { return duration_; }
  /// The eased share of the change applied now, 0..1 (1 - that, backward).
  double scale() const { return scale_; }
  /// Seconds since the tween was started (delay included).
  double elapsedTime() const { return time_; }

  /// Stops the tween where it is and takes it out of its manager; never
  /// calls back.
  void cancel();

  /// True when this tween moves a field of target (matching fieldPaths,
  /// when given).
  virtual bool isTweenOf(const Basic* target, const std::vector<std::string>& fieldPaths) const;

 protected:
  /// Gives an ownerless tween its owner.
  void adoptOwner(Basic& owner);
  bool hasOwner() const { return static_cast<bool>(owner_); }

  /// Reads the start values; called on the first update past the delay.
  virtual void begin() {}
  /// Writes the values for scale().
  virtual void apply() = 0;

 private:
  friend class TweenManager;

  /// Advances the clock and writes values; sets `finished` at the end.
  void update(double elapsed);
  /// After the manager's pass: calls back, then leaves the manager or
  /// restarts (ping-pong, carrying the overflow).
  void finish();
  /// Jumps to the end of a non-looping tween and calls back.
  void complete();

  Owner owner_;
  TweenManager* manager_ = nullptr;
  double duration_ = 0;
  double time_ = 0;
  double scale_ = 0;
  bool begun_ = false;
};

}  // namespace flx
