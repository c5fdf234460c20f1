#pragma once
// A callback held behind a shared pointer. Calling it holds the callable
// alive for the length of the call, so a callback may replace or clear the
// very member it is stored in, or free the object holding it, while it runs;
// and firing it never copies the callable. Copies of a SharedCallback share
// one callable. The callable itself (a lambda of any capture, a function, a
// std::function) is stored with the shared counts in one block of the
// process's block pool, so setting a callback reaches the heap only while
// the pool grows.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "rt/BlockPool.h"

namespace flx {

namespace detail {

template <typename F>
struct IsStdFunction : std::false_type {};
template <typename Signature>
struct IsStdFunction<std::function<Signature>> : std::true_type {};

/// Null pointers and empty std::functions are no callback at all.
template <typename F>
bool isEmptyCallable(const F& callable) {
  if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F> || IsStdFunction<F>::value) {
    return !callable;
  } else {
    return false;
  }
}

}  // namespace detail

template <typename Signature>
class SharedCallback;

template <typename R, typename... Args>
class SharedCallback<R(Args...)> {
 public:
  SharedCallback() = default;
  SharedCallback(std::nullptr_t) {}  // NOLINT: assigned like a std::function
  template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, SharedCallback> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
  SharedCallback(F&& callable) {  // NOLINT: assigned like a std::function
    using Stored = std::decay_t<F>;
    if (detail::isEmptyCallable<Stored>(callable)) return;
    held_ = rt::makePooled<Holding<Stored>>(std::forward<F>(callable));
  }

  explicit operator bool() const { return held_ != nullptr; }

  R operator()(Args... args) const {
    const std::shared_ptr<Callable> running = held_;
    return running->call(std::forward<Args>(args)...);
  }

 private:
  struct Callable {
    virtual ~Callable() = default;
    virtual R call(Args... args) = 0;
  };

  template <typename F>
  struct Holding final : Callable {
    template <typename G>
    explicit Holding(G&& callable) : function(std::forward<G>(callable)) {}
    R call(Args... args) override {
      if constexpr (std::is_void_v<R>) {
        std::invoke(function, std::forward<Args>(args)...);
      } else {
        return std::invoke(function, std::forward<Args>(args)...);
      }
    }
    F function;
  };

  std::shared_ptr<Callable> held_;
};

}  // namespace flx
