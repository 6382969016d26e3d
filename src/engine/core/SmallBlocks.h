#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine::detail {

// Freed small blocks kept by size class for the next allocation of that class (last freed, first
// handed out). Every block is an ordinary global-heap block as large as the biggest size of its
// class, so a block may be handed out for any size of its class and freed to the heap by anyone.
// A class spans the sizes the heap serves from one chunk size (16 bytes apart, 8 of them taken by
// the heap's own header), so a kept block takes no more room than a heap block of the size asked.
// The lists keep as much as a large world frees, so the next world of that size is made from them
// (the heap would otherwise search its bins for every block), up to kKeptBytes in all.
// Trivially destructible: Release hands the kept blocks back.
class SmallBlockLists {
 public:
  static constexpr std::size_t kGranule = 16;
  static constexpr std::size_t kLargest = 1024;  // bigger blocks are never kept
  static constexpr uint32_t kKeptPerClass = 1u << 20;
  static constexpr std::size_t kKeptBytes = std::size_t{128} << 20;  // over every class

  void* Allocate(std::size_t size);
  // Keeps the block for reuse, or frees it when its class, or the lists, already keep enough.
  void Free(void* block, std::size_t size) noexcept;
  void Release() noexcept;
  std::size_t Kept() const;

 private:
  static constexpr std::size_t kClasses = (kLargest + 7) / kGranule + 1;
  struct FreeBlock {
    FreeBlock* next;
  };
  // Class c holds the sizes above 16c - 8 up to 16c + 8, its blocks 16c + 8 bytes.
  static constexpr std::size_t ClassOf(std::size_t size) { return (size + 7) / kGranule; }
  static constexpr std::size_t ClassBytes(std::size_t c) { return c * kGranule + 8; }
  std::array<FreeBlock*, kClasses> heads_{};
  std::array<uint32_t, kClasses> counts_{};
  std::size_t keptBytes_ = 0;
};

// Memory for the small objects that come and go by the hundred each frame (game objects, their
// components, the slots weak handles share): one SmallBlockLists per thread, emptied when the
// thread ends; any thread may free any block. Under the address sanitizer every call goes
// straight to the global heap, so a use after free is still caught.
void* AllocateSmall(std::size_t size);
void FreeSmall(void* block, std::size_t size) noexcept;

// A standard allocator over the same lists (for the shared slots of weak handles).
template <class T>
struct SmallAllocator {
  using value_type = T;
  SmallAllocator() = default;
  template <class U>
  SmallAllocator(const SmallAllocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor)
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateSmall(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreeSmall(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const SmallAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace Engine::detail
