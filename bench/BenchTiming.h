#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace BenchTiming {

// Nanoseconds of wall time per iteration of `body` over the benchmark's loop, for the ratios the
// benchmarks print against a baseline timed the same way in the same run.
template <class Fn>
double TimeLoop(benchmark::State& state, Fn&& body) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) body();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(end - start).count() / static_cast<double>(state.iterations());
}

}  // namespace BenchTiming
