#pragma once

// Peak heap growth over a stretch of code, for tests that bound what one decode may allocate.
//
// It counts through the address sanitizer's allocation hooks, which see every malloc and
// operator new of every thread with the size asked for (a replaced operator new would miss the
// C allocations and fight the sanitizer's own). Without the sanitizer it measures nothing and
// Available() is false: the test then skips.
//
//   PeakHeap peak;
//   Decode(bytes);
//   EXPECT_LT(peak.Bytes(), 100u << 20);

#include <atomic>
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* p);
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

class PeakHeap {
 public:
  PeakHeap() {
    Install();
    State& s = Get();
    s.current.store(0);
    s.peak.store(0);
    s.active.fetch_add(1);
  }
  ~PeakHeap() { Get().active.fetch_sub(1); }
  PeakHeap(const PeakHeap&) = delete;
  PeakHeap& operator=(const PeakHeap&) = delete;

  static bool Available() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
  }
  // What the whole heap holds now (every thread's live allocations); 0 without the sanitizer.
  static size_t LiveBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return 0;
#endif
  }
  // The most the heap held above what it held when this was made.
  size_t Bytes() const {
    const int64_t peak = Get().peak.load();
    return peak > 0 ? static_cast<size_t>(peak) : 0;
  }

 private:
  struct State {
    std::atomic<int> active{0};
    std::atomic<int64_t> current{0};
    std::atomic<int64_t> peak{0};
  };
  static State& Get() {
    static State state;
    return state;
  }
#if defined(__SANITIZE_ADDRESS__)
  static void OnMalloc(const volatile void*, size_t size) {
    State& s = Get();
    if (s.active.load(std::memory_order_relaxed) == 0) return;
    const int64_t now = s.current.fetch_add(static_cast<int64_t>(size)) + static_cast<int64_t>(size);
    int64_t peak = s.peak.load();
    while (now > peak && !s.peak.compare_exchange_weak(peak, now)) {
    }
  }
  static void OnFree(const volatile void* p) {
    State& s = Get();
    if (s.active.load(std::memory_order_relaxed) == 0 || !p) return;
    s.current.fetch_sub(static_cast<int64_t>(__sanitizer_get_allocated_size(p)));
  }
#endif
  static void Install() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps a hook for the life of the process; install it once.
    static const bool installed = (__sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree), true);
    (void)installed;
#endif
  }
};
