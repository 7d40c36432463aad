#include "platform/Random.h"

namespace eng {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  if (recording_) draws_.emplace_back(min, max);
  if (!scripted_.empty()) {
    const int v = scripted_.front();
    scripted_.pop_front();
    return v;
  }
  // Rejection sampling keeps the draw uniform and independent of the library's
  // distribution implementation, so a seed gives the same run everywhere.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do {
    r = gen_();
  } while (r >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

}  // namespace eng
