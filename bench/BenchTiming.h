#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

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

// The calling thread's processor time as a clock, for ratios of work that never waits (no file or
// network I/O): wall time also counts the turns other processes take on a shared core, which
// swamps a baseline of a few microseconds. Reading it is a system call of a few hundred
// nanoseconds, so time enough rounds of a short baseline between two readings.
struct ThreadCpuClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<ThreadCpuClock>;
  static constexpr bool is_steady = true;
  static time_point now() noexcept {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return time_point(duration(static_cast<rep>(ts.tv_sec) * 1000000000 + ts.tv_nsec));
  }
};

}  // namespace BenchTiming
