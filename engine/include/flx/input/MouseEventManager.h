#pragma once
// Mouse callbacks on registered objects: G::mouseEvents().add(button,
// onDown, onUp, onOver, onOut). Each step, after the mouse has taken its
// events, the registered object under the pointer gets onOver when the
// pointer enters it, onDown / onUp when the left button goes down / up on
// it, and onOut when the pointer leaves. Later registrations lie on top;
// only the top-most object under the pointer counts, unless it lets the
// pointer through with mouseChildren. A pixel-perfect object counts only
// where its current frame is not transparent. Registrations end at a state
// switch; objects are held weakly.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "flx/core/EngineService.h"

namespace flx {

class Object;

class MouseEventManager : public EngineService {
 public:
  template <typename T>
  using Callback = std::function<void(T&)>;

  MouseEventManager();

  template <typename T>
  void add(const std::shared_ptr<T>& object, std::type_identity_t<Callback<T>> onDown = nullptr,
           std::type_identity_t<Callback<T>> onUp = nullptr, std::type_identity_t<Callback<T>> onOver = nullptr,
           std::type_identity_t<Callback<T>> onOut = nullptr, bool mouseChildren = false,
           bool mouseEnabled = true, bool pixelPerfect = true) {
    static_assert(std::is_base_of_v<Object, T>, "mouse events are for objects");
    std::weak_ptr<T> weak = object;
    auto wrap = [weak](Callback<T> callback) -> std::function<void()> {
      if (!callback) return nullptr;
      return [weak, callback = std::move(callback)] {
        if (auto target = weak.lock()) callback(*target);
      };
    };
    addRegistration({object, wrap(std::move(onDown)), wrap(std::move(onUp)), wrap(std::move(onOver)),
                     wrap(std::move(onOut)), mouseChildren, mouseEnabled, pixelPerfect, false});
  }
  void remove(const std::shared_ptr<Object>& object);
  void removeAll();
  bool isRegistered(const std::shared_ptr<Object>& object) const;

  void beginStep() override;
  void onStateSwitch() override { removeAll(); }

  /// Whether the pointer lies on this object as the events see it: its
  /// hitbox, or with pixelPerfect a non-transparent pixel of its current
  /// frame as drawn on its first camera.
  static bool pointerOver(const Object& object, bool pixelPerfect);

 private:
  struct Registration {
    std::weak_ptr<Object> object;
    std::function<void()> onDown, onUp, onOver, onOut;
    bool mouseChildren;
    bool mouseEnabled;
    bool pixelPerfect;
    bool over;
  };

  void addRegistration(Registration registration);

  std::vector<std::shared_ptr<Registration>> registrations_;
};

namespace G {
MouseEventManager& mouseEvents();
}

}  // namespace flx
