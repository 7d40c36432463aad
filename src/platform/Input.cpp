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
  queuedWheel_.clear();
  keysDown_.clear();
  keysDown_.insert(queuedKeys_.begin(), queuedKeys_.end());
  queuedKeys_.clear();
  frameEvents_.swap(queuedPointer_);
  queuedPointer_.clear();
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
