#pragma once
// When the window's periodic save is due: every `interval` seconds of wall
// clock, so that a session left running loses at most that much to a power
// cut. The headless runner, whose runs are reproducible, has none.
namespace app {

inline constexpr double kPeriodicSaveSeconds = 5.0 * 60.0;

class PeriodicSave {
 public:
  explicit PeriodicSave(double interval = kPeriodicSaveSeconds) : interval_(interval) {}
  // True once per interval: at the first call whose `wallSeconds` (since the
  // start) reaches the next due time; the next is then one interval later.
  bool Due(double wallSeconds) {
    if (!(wallSeconds >= next_)) return false;
    while (next_ <= wallSeconds) next_ += interval_;
    return true;
  }

 private:
  double interval_;
  double next_ = interval_;
};

}  // namespace app
