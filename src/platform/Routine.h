#pragma once
// Cooperative routines with game-time waits (C++20 coroutines).
//
//   eng::Routine Rise(...) { ...; co_await eng::WaitForSeconds{2.f}; ... }
//   world().StartRoutine(*this, Rise());
//
// A routine started for a script runs at once up to its first wait, resumes
// in frame step 5 when its wait is due, and dies with its script's object.
#include <coroutine>
#include <exception>
#include <utility>

#include "platform/Object.h"

namespace eng {

class Routine {
 public:
  struct promise_type {
    World* world = nullptr;
    LifeToken owner;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

// Suspends the routine for `seconds` of game time.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace eng
