#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// A uniform integer in [0, maxExclusive) (0 when maxExclusive is 0) drawn from a generator of its
// own, a default-seeded 32-bit Mersenne twister. Made in WeightedRandomizer.cpp, so that the units
// reading this header do not read the generator's.
std::function<int32_t(int32_t maxExclusive)> MakeWeightedRandomizerGenerator();

// Picks one entry of a weight table, each with a chance proportional to its weight, with an
// optional extra weight for no result. The table is kept by reference: later changes to it are
// seen by later draws, and it must outlive the randomizer.
template <class T, class Map = std::map<T, int32_t>>
class WeightedRandomizer {
 public:
  // A uniform integer in [0, maxExclusive), 0 when maxExclusive is 0.
  using Generator = std::function<int32_t(int32_t maxExclusive)>;

  int32_t noResultWeight = 0;

  explicit WeightedRandomizer(const Map& weights) : weights_(&weights) {}
  static WeightedRandomizer From(const Map& spawnRate) { return WeightedRandomizer(spawnRate); }

  // One generator per element type, made on first use; tests swap in a scripted one.
  static Generator& Random() {
    static Generator generator = MakeWeightedRandomizerGenerator();
    return generator;
  }

  // No result for the no-result weight, and also for an empty table or a negative total, which
  // leave nothing to fall back on or no range to draw from.
  std::optional<T> TakeOne() const {
    const std::vector<std::pair<T, int32_t>> sorted = Sort(*weights_);
    if (sorted.empty()) return std::nullopt;
    int64_t sum = 0;
    for (const auto& entry : sorted) sum += entry.second;
    const int64_t total = sum + noResultWeight;
    if (sum < 0 || total < 0 || total > INT32_MAX) return std::nullopt;
    int64_t r = Random()(static_cast<int32_t>(total));
    if (r > sum) return std::nullopt;
    for (const auto& entry : sorted) {
      if (r < entry.second) return entry.first;
      r -= entry.second;
    }
    return sorted.back().first;  // r was exactly the sum: the heaviest entry
  }

 private:
  static std::vector<std::pair<T, int32_t>> Sort(const Map& weights) {
    std::vector<std::pair<T, int32_t>> sorted(weights.begin(), weights.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return sorted;
  }

  const Map* weights_;
};
