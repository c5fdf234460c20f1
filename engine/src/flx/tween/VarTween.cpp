/*
 * Tweens named fields of one object. The constructor resolves each name to a TweenField, begin()
 * records the starting values, and apply() writes a blend of start and goal. The target is held
 * weakly, so the tween does not keep it alive and cancels itself once it is gone.
 */
#include "flx/tween/VarTween.h"

#include "flx/core/Basic.h"
#include "rt/Error.h"

namespace flx {

VarTween::VarTween(const std::shared_ptr<Basic>& target, std::initializer_list<TweenGoal> goals,
                   double duration, TweenOptions options)
    : Tween(duration, std::move(options)), target_(target), targetAddress_(target.get()) {
  if (!target) throw rt::Error("tween: the target is null");
  // Has an effect only when the options named no owner: the tween then belongs to its target.
  adoptOwner(*target);
  for (const TweenGoal& goal : goals) {
    TweenField field = target->tweenField(goal.field);
    if (!field) throw rt::Error("tween: the target has no field \"" + goal.field + "\"");
    properties_.push_back({goal.field, std::move(field), goal.value, 0});
  }
}

bool VarTween::isTweenOf(const Basic* target, const std::vector<std::string>& fieldPaths) const {
  if (target == nullptr || target != targetAddress_) return false;
  // An empty list of paths matches whatever fields this tween drives.
  if (fieldPaths.empty()) return true;
  for (const Property& property : properties_) {
    for (const std::string& path : fieldPaths) {
      if (property.name == path) return true;
      // "scale" covers "scale.x" and "scale.y".
      if (property.name.size() > path.size() && property.name.starts_with(path) &&
          property.name[path.size()] == '.') {
        return true;
      }
    }
  }
  return false;
}

void VarTween::begin() {
  if (target_.expired()) return;
  // Read when the tween first runs, not when it is made, so changes during the start delay count.
  for (Property& property : properties_) property.start = property.field.get();
}

void VarTween::apply() {
  // The fields point into the target: never touch them once it is gone.
  std::shared_ptr<Basic> target = target_.lock();
  if (!target) {
    cancel();
    return;
  }
  for (const Property& property : properties_) {
    // From 100 to 200, a scale of 0.25 writes 125.
    property.field.set(property.start + (property.goal - property.start) * scale());
  }
}

}  // namespace flx
