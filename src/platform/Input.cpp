/*
 * Collects input events under a lock and turns them into one frame's state. The Queue methods
 * append to pending lists, which BeginFrame moves into the lists and flags that the queries read.
 * Those queries take no lock, so they belong on the thread that calls BeginFrame.
 */
#include "platform/Input.h"

namespace eng {

void Input::QueueKeyDown(int key) {
  std::lock_guard lock(mutex_);
  queuedKeys_.push_back(key);
}

void Input::QueuePointer(PointerEvent e) {
  std::lock_guard lock(mutex_);
  queuedPointer_.push_back(e);
}

void Input::QueueWheel(WheelEvent e) {
  std::lock_guard lock(mutex_);
  queuedWheel_.push_back(e);
}

void Input::BeginFrame() {
  std::lock_guard lock(mutex_);
  frameWheel_.swap(queuedWheel_);
  // After the swap this holds the previous frame's events.
  queuedWheel_.clear();
  keysDown_.clear();
  keysDown_.insert(queuedKeys_.begin(), queuedKeys_.end());
  queuedKeys_.clear();
  // A press and its release never land in one frame: the release, and all
  // that follows it, wait for the next frame.
  frameEvents_.clear();
  size_t taken = 0;
  bool pressed = false;
  for (; taken < queuedPointer_.size(); ++taken) {
    const PointerEvent& e = queuedPointer_[taken];
    // Down, Up, Down, Up queued together become Down, then Up and Down, then Up over three frames.
    if (e.kind == PointerEvent::Kind::Up && pressed) break;
    if (e.kind == PointerEvent::Kind::Down) pressed = true;
    frameEvents_.push_back(e);
  }
  queuedPointer_.erase(queuedPointer_.begin(), queuedPointer_.begin() + static_cast<long>(taken));
  // pointerHeld_ is left alone: it lasts from a press until its release.
  pointerDown_ = pointerUp_ = false;
  for (const PointerEvent& e : frameEvents_) {
    pointer_ = e.position;
    if (e.kind == PointerEvent::Kind::Down) {
      pointerDown_ = true;
      pointerHeld_ = true;
    } else if (e.kind == PointerEvent::Kind::Up) {
      pointerUp_ = true;
      pointerHeld_ = false;
    }
  }
}

}  // namespace eng
