#include "engine/storage/SaveKeySet.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "engine/storage/SaveRecord.h"

namespace Engine {

namespace {

// Records up to this size are compared pair by pair: fewer compares than hashing every key.
constexpr size_t kPairwiseLimit = 16;
// Probes allowed per entry on average before the table gives way to sorting.
constexpr size_t kProbesPerEntry = 8;

uint64_t Load64(const char* at) {
  uint64_t v = 0;
  std::memcpy(&v, at, sizeof v);
  return v;
}

// The length and eight bytes from each end and the middle: keys of one record mostly differ
// there ("items_[7]", "items_[12]"). Keys that differ only elsewhere collide, and a record of
// many such keys is left to the sorting check.
uint64_t HashKey(std::string_view key) {
  const size_t n = key.size();
  uint64_t head = 0, middle = 0, tail = 0;
  if (n >= 8) {
    head = Load64(key.data());
    middle = Load64(key.data() + (n - 8) / 2);
    tail = Load64(key.data() + n - 8);
  } else {
    for (size_t i = 0; i < n; ++i) head |= uint64_t{static_cast<uint8_t>(key[i])} << (8 * i);
  }
  // Mixed so that every input bit reaches the low bits the table is indexed by.
  uint64_t h = head ^ (middle * 0x9e3779b97f4a7c15ull) ^ std::rotl(tail, 29) ^ n;
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  return h ^ (h >> 33);
}

}  // namespace

const std::string* SaveKeySet::FindDuplicate(const std::vector<SaveEntry>& entries) {
  const size_t n = entries.size();
  if (n <= kPairwiseLimit) {
    for (size_t i = 1; i < n; ++i)
      for (size_t j = 0; j < i; ++j)
        if (entries[i].key == entries[j].key) return &entries[i].key;
    return nullptr;
  }
  // At most half full; never shrunk, so a stream's largest record sets its size.
  const size_t capacity = std::bit_ceil(2 * n);
  if (slots_.size() < capacity) slots_.resize(capacity);
  const size_t mask = capacity - 1;
  std::fill_n(slots_.begin(), capacity, 0u);
  size_t probesLeft = kProbesPerEntry * n;
  for (size_t i = 0; i < n; ++i) {
    const std::string& key = entries[i].key;
    for (size_t at = HashKey(key) & mask;; at = (at + 1) & mask) {
      const uint32_t slot = slots_[at];
      if (slot == 0) {
        slots_[at] = static_cast<uint32_t>(i + 1);
        break;
      }
      if (entries[slot - 1].key == key) return &key;
      if (--probesLeft == 0) return FindDuplicateBySorting(entries);
    }
  }
  return nullptr;
}

const std::string* SaveKeySet::FindDuplicateBySorting(const std::vector<SaveEntry>& entries) {
  order_.resize(entries.size());
  for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) { return entries[a].key < entries[b].key; });
  for (size_t i = 1; i < order_.size(); ++i)
    if (entries[order_[i]].key == entries[order_[i - 1]].key) return &entries[std::max(order_[i], order_[i - 1])].key;
  return nullptr;
}

}  // namespace Engine
