#pragma once
// The object a timer, tween or flicker belongs to: the one its callbacks
// call into. An owner stops what it owns, without calling back, when it is
// destroyed (Basic::destroy) or freed, and a sub-state when it closes; so a
// callback may capture its owner's `this`. While a callback runs, an owner
// held by a std::shared_ptr is held alive.
namespace flx {

class Basic;

class Owner {
 public:
  /// No owner: runs until cancelled or the next state switch. Only for
  /// tweens that call nothing back.
  Owner() = default;
  explicit Owner(Basic& object) : object_(&object) {}

  explicit operator bool() const { return object_ != nullptr; }
  bool is(const Basic& object) const { return object_ == &object; }
  Basic* get() const { return object_; }

 private:
  Basic* object_ = nullptr;
};

}  // namespace flx
