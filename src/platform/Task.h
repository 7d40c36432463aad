#pragma once
// Asynchronous steps (C++20 coroutines) that resume on the main thread.
//
//   eng::Task<std::string> FetchName();             // a coroutine or a completion source
//   eng::Task<void> Greet() {
//     std::string name = co_await FetchName();      // failures rethrow with their own type
//     ...
//   }
//   eng::StartTask(world(), Greet());               // runs now up to its first wait
//
// A coroutine task is lazy: it runs when started with StartTask or when
// awaited by another task. A started task owns itself and lives until it
// finishes, whatever happens to the script that started it; a script that
// touches its own members after a wait checks its own reference first.
// The awaiting coroutine always resumes through the world's main-thread queue
// (frame step 1), never inside the call that completed what it waited for.
// Frames still waiting when the world quits or goes away are freed then and
// never resumed.
//
// TaskCompletionSource<T> makes a task that completes from outside, from any
// thread (SDK callbacks, worker threads).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>

namespace eng {

class World;

// The main-thread side of every task of one world: posts resumptions to its
// queue and keeps the frames of started tasks until they finish. Shared by
// the world and by every task state, so that a completion arriving after the
// world went away is dropped safely.
class TaskHost {
 public:
  explicit TaskHost(World& world) : world_(&world) {}
  TaskHost(const TaskHost&) = delete;
  TaskHost& operator=(const TaskHost&) = delete;

  // Main thread. A frame is registered while it runs or waits; 0 once closed.
  uint64_t Register(std::coroutine_handle<> frame);
  void Unregister(uint64_t id);
  size_t pendingFrames() const { return frames_.size(); }

  // Any thread: resumes frame `id` at the next drain of the main-thread
  // queue, if it is still registered then. Dropped once closed.
  void PostResume(const std::shared_ptr<TaskHost>& self, uint64_t id);

  // Any thread: runs fn on the main thread at the next drain of the queue.
  // Dropped once closed, so a callback arriving after quit or after the world
  // went away does nothing; callers holding the host need no world pointer.
  void Post(std::function<void()> fn);

  // Main thread, at quit and when the world goes away: no more posting, and
  // every frame still registered is freed without being resumed.
  void Close();

 private:
  void Resume(uint64_t id);

  std::mutex mutex_;  // guards world_ (posting may come from any thread)
  World* world_;
  std::unordered_map<uint64_t, std::coroutine_handle<>> frames_;
  uint64_t nextId_ = 1;
  bool closed_ = false;
};

namespace detail {

// The outcome of one task, shared by its producer and its awaiter.
template <class T>
class TaskState {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  // Any thread. False when the task was already complete.
  bool Complete(std::optional<Value> value, std::exception_ptr error) {
    std::shared_ptr<TaskHost> host;
    uint64_t waiter = 0;
    {
      std::lock_guard lock(mutex_);
      if (done_) return false;
      done_ = true;
      value_ = std::move(value);
      error_ = std::move(error);
      host = std::move(waiterHost_);
      waiter = std::exchange(waiter_, 0);
    }
    if (host) host->PostResume(host, waiter);
    return true;
  }

  // Main thread. False when already complete (the awaiter goes on at once).
  bool SetWaiter(std::shared_ptr<TaskHost> host, uint64_t frame) {
    std::lock_guard lock(mutex_);
    if (done_) return false;
    waiterHost_ = std::move(host);
    waiter_ = frame;
    return true;
  }

  bool done() const {
    std::lock_guard lock(mutex_);
    return done_;
  }

  // After completion: the value, or the failure rethrown with its own type.
  Value Take() {
    std::lock_guard lock(mutex_);
    if (error_) std::rethrow_exception(error_);
    return std::move(*value_);
  }

  std::exception_ptr error() const {
    std::lock_guard lock(mutex_);
    return error_;
  }

 private:
  mutable std::mutex mutex_;
  bool done_ = false;
  std::optional<Value> value_;
  std::exception_ptr error_;
  std::shared_ptr<TaskHost> waiterHost_;
  uint64_t waiter_ = 0;
};

// Logs the failure of a started task that nobody awaits.
void LogUnobservedFailure(const std::exception_ptr& error);

template <class T>
struct TaskPromiseBase;

}  // namespace detail

template <class T = void>
class Task;

template <class T>
void StartTask(World& world, Task<T> task);

template <class T>
class Task {
 public:
  using State = detail::TaskState<T>;

  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& o) noexcept : frame_(std::exchange(o.frame_, {})), state_(std::move(o.state_)) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      DropFrame();
      frame_ = std::exchange(o.frame_, {});
      state_ = std::move(o.state_);
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { DropFrame(); }

  // True once it has a result or a failure.
  bool done() const { return state_ && state_->done(); }
  // After done(): the result, or the failure rethrown with its own type.
  auto Get() { return state_->Take(); }

  // ---- Awaiting (from another task) ----------------------------------
  bool await_ready() const noexcept { return !frame_ && (!state_ || state_->done()); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> waiter);
  T await_resume() {
    if (!state_) throw std::logic_error("awaited an empty task");
    if constexpr (std::is_void_v<T>) {
      state_->Take();
    } else {
      return state_->Take();
    }
  }

 private:
  template <class>
  friend class TaskCompletionSource;
  template <class>
  friend struct detail::TaskPromiseBase;
  template <class U>
  friend void StartTask(World& world, Task<U> task);

  Task(Handle frame, std::shared_ptr<State> state) : frame_(frame), state_(std::move(state)) {}
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  // Registers and runs a not yet started coroutine up to its first wait.
  void Launch(const std::shared_ptr<TaskHost>& host, bool observed);

  void DropFrame() {
    if (frame_) std::exchange(frame_, {}).destroy();  // never started
  }

  Handle frame_;  // set until started; a started frame owns itself
  std::shared_ptr<State> state_;
};

namespace detail {

template <class T>
struct TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  std::shared_ptr<TaskHost> host;
  uint64_t id = 0;
  bool observed = false;  // awaited by another task (else failures are logged)

  TaskPromiseBase() = default;
  TaskPromiseBase(const TaskPromiseBase&) = delete;
  TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
  ~TaskPromiseBase() {
    if (host) host->Unregister(id);
  }

  std::suspend_always initial_suspend() noexcept { return {}; }
  // Completing posts the awaiter's resumption; the frame then frees itself.
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() {
    std::exception_ptr error = std::current_exception();
    if (!observed) LogUnobservedFailure(error);
    state->Complete(std::nullopt, error);
  }
};

}  // namespace detail

template <class T>
struct Task<T>::promise_type : detail::TaskPromiseBase<T> {
  Task get_return_object() { return Task(Handle::from_promise(*this), this->state); }
  void return_value(T value) { this->state->Complete(std::move(value), nullptr); }
};

template <>
struct Task<void>::promise_type : detail::TaskPromiseBase<void> {
  Task get_return_object() { return Task(Handle::from_promise(*this), this->state); }
  void return_void() { this->state->Complete(std::monostate{}, nullptr); }
};

template <class T>
void Task<T>::Launch(const std::shared_ptr<TaskHost>& host, bool observed) {
  Handle frame = std::exchange(frame_, {});
  const uint64_t id = host->Register(frame);
  if (id == 0) {  // the world has quit
    frame.destroy();
    return;
  }
  frame.promise().host = host;
  frame.promise().observed = observed;
  frame.promise().id = id;
  frame.resume();
}

template <class T>
template <class P>
std::coroutine_handle<> Task<T>::await_suspend(std::coroutine_handle<P> waiter) {
  auto& w = waiter.promise();                           // only a task awaits a task
  if (!state_->SetWaiter(w.host, w.id)) return waiter;  // already complete
  if (frame_) {
    Handle frame = std::exchange(frame_, {});
    frame.promise().host = w.host;
    frame.promise().observed = true;
    frame.promise().id = w.host->Register(frame);
    return frame;  // run the awaited coroutine now, up to its first wait
  }
  return std::noop_coroutine();
}

// The task host of `world`.
std::shared_ptr<TaskHost> TaskHostOf(World& world);

// Main thread. Posts `fn` to the main-thread queue after
// `delay` game seconds: how SDK stand-ins deliver their completions.
void PostAfter(World& world, float delay, std::function<void()> fn);

// Starts `task` on `world`: a coroutine runs now up to its first wait, and a
// failure nobody awaits is logged when it happens. A task already running or
// made by a completion source needs no start. After quit nothing starts.
template <class T>
void StartTask(World& world, Task<T> task) {
  if (task.frame_) task.Launch(TaskHostOf(world), /*observed=*/false);
}

// A task completed from outside, from any thread. Only the first completion
// counts; the later ones return false.
template <class T>
class TaskCompletionSource {
 public:
  using Value = typename detail::TaskState<T>::Value;

  TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

  Task<T> task() const { return Task<T>(state_); }

  template <class U = Value>
  bool SetResult(U&& value = U{}) {
    return state_->Complete(Value(std::forward<U>(value)), nullptr);
  }
  bool SetException(std::exception_ptr error) {
    return state_->Complete(std::nullopt, std::move(error));
  }
  template <class E>
  bool SetException(E error) {
    return SetException(std::make_exception_ptr(std::move(error)));
  }
  bool done() const { return state_->done(); }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace eng
