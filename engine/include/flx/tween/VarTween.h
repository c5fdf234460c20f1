#pragma once
// Moves named fields of one object. The object is held weakly: a tween
// whose target has been released stops. Without a named owner the target is
// the owner, so the tween also stops when the target is destroyed.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "flx/tween/Tween.h"
#include "flx/tween/TweenField.h"
#include "rt/InlineList.h"

namespace flx {

class VarTween : public Tween {
 public:
  /// Throws rt::Error when the target has no field of a goal's name.
  VarTween(const std::shared_ptr<Basic>& target, std::initializer_list<TweenGoal> goals,
           double duration, TweenOptions options);

  bool isTweenOf(const Basic* target, const std::vector<std::string>& fieldPaths) const override;

 protected:
  void begin() override;
  void apply() override;

 private:
  struct Property {
    std::string name;
    TweenField field;
    double goal = 0;
    double start = 0;
  };

  std::weak_ptr<Basic> target_;
  const Basic* targetAddress_ = nullptr;
  // Most tweens move one or two fields: those are kept without allocating.
  rt::InlineList<Property, 2> properties_;
};

}  // namespace flx
