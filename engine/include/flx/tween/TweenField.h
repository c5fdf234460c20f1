#pragma once
// A named number a tween can read and write. Objects expose their fields by
// name through Basic::tweenField; a field is either a plain variable or a
// getter/setter pair (a sprite group's y moves its children when set).
#include <functional>

namespace flx {

class TweenField {
 public:
  using Getter = std::function<double()>;
  using Setter = std::function<void(double)>;

  /// An unbound field: the object has no field of that name.
  TweenField() = default;
  TweenField(Getter get, Setter set) : get_(std::move(get)), set_(std::move(set)) {}

  static TweenField of(double& field);
  static TweenField of(float& field);
  /// Writes truncate toward zero, as assigning a Float to an Int field does.
  static TweenField of(int& field);

  explicit operator bool() const { return get_ && set_; }
  double get() const { return get_(); }
  void set(double value) const { set_(value); }

 private:
  Getter get_;
  Setter set_;
};

}  // namespace flx
