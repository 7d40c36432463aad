#pragma once
// The engine's random source: integers in [min, max), seedable; tests can
// replace it with a scripted sequence and read back the draws it served.
#include <cstdint>
#include <deque>
#include <random>
#include <utility>
#include <vector>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }

  // A uniform integer in [min, max). An empty range draws nothing and yields min.
  int Range(int min, int max);

  // Scripted values are served first, in order, whatever the range (tests);
  // when they run out the generator takes over.
  void Script(std::vector<int> values) { scripted_.assign(values.begin(), values.end()); }
  size_t scriptedLeft() const { return scripted_.size(); }
  // Records the (min, max) of every draw while enabled.
  void RecordDraws(bool on) {
    recording_ = on;
    draws_.clear();
  }
  const std::vector<std::pair<int, int>>& draws() const { return draws_; }

 private:
  std::mt19937_64 gen_;
  std::deque<int> scripted_;
  bool recording_ = false;
  std::vector<std::pair<int, int>> draws_;
};

}  // namespace eng
