/*
 * Keeps coroutine frames registered under numeric ids, so a resume is posted to the world as an id
 * and looked up when it runs. Close cuts the link to the world, stops registration and destroys
 * the frames that remain.
 */
#include "platform/Task.h"

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/World.h"

namespace eng {

uint64_t TaskHost::Register(std::coroutine_handle<> frame) {
  if (closed_) return 0;
  const uint64_t id = nextId_++;
  frames_.emplace(id, frame);
  return id;
}

void TaskHost::Unregister(uint64_t id) { frames_.erase(id); }

void TaskHost::PostResume(const std::shared_ptr<TaskHost>& self, uint64_t id) {
  std::lock_guard lock(mutex_);
  if (world_ == nullptr) return;
  // Capturing self keeps the host alive for the queued call. The id is passed instead of the
  // handle because the frame may be destroyed before then.
  world_->Post([self, id] { self->Resume(id); });
}

void TaskHost::Post(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  if (world_ == nullptr) return;
  world_->Post(std::move(fn));
}

void TaskHost::Resume(uint64_t id) {
  auto it = frames_.find(id);
  if (it == frames_.end()) return;  // freed meanwhile
  it->second.resume();
}

void TaskHost::Close() {
  {
    // The lock ends with this block, so destructors run by the destroy loop can call Post without
    // locking the mutex twice.
    std::lock_guard lock(mutex_);
    world_ = nullptr;
  }
  closed_ = true;
  // Freeing a frame frees the frames it started but never ran; the promises
  // unregister themselves from the (then empty) map.
  std::unordered_map<uint64_t, std::coroutine_handle<>> frames;
  frames.swap(frames_);
  for (auto& [id, frame] : frames) frame.destroy();
}

std::shared_ptr<TaskHost> TaskHostOf(World& world) { return world.taskHost(); }

void PostAfter(World& world, float delay, std::function<void()> fn) {
  World* w = &world;
  // Moving fn out needs a mutable lambda and makes the callback good for one run.
  world.Schedule({}, delay, [w, fn = std::move(fn)]() mutable { w->Post(std::move(fn)); });
}

namespace detail {

void LogUnobservedFailure(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Debug::Log(std::string("task stopped by an error: ") + e.what());
  } catch (...) {
    Debug::Log("task stopped by an unknown error");
  }
}

}  // namespace detail

}  // namespace eng
