#pragma once
// A callback held behind a shared pointer. Calling it holds the callable
// alive for the length of the call, so a callback may replace or clear the
// very member it is stored in, or free the object holding it, while it runs;
// and firing it never copies the callable (a capture too large to be stored
// inline would be copied to the heap each time). Copies of a SharedCallback
// share one callable. Only setting a callback allocates.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace flx {

template <typename Signature>
class SharedCallback;

template <typename R, typename... Args>
class SharedCallback<R(Args...)> {
 public:
  using Function = std::function<R(Args...)>;

  SharedCallback() = default;
  SharedCallback(std::nullptr_t) {}  // NOLINT: assigned like a std::function
  template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, SharedCallback> &&
             std::is_constructible_v<Function, F>)
  SharedCallback(F&& callable) {  // NOLINT: assigned like a std::function
    Function function(std::forward<F>(callable));
    if (function) held_ = std::make_shared<Function>(std::move(function));
  }

  explicit operator bool() const { return held_ != nullptr; }

  R operator()(Args... args) const {
    const std::shared_ptr<Function> running = held_;
    return (*running)(std::forward<Args>(args)...);
  }

 private:
  std::shared_ptr<Function> held_;
};

}  // namespace flx
