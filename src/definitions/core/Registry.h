#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Varkendel {

// A map that enumerates in insertion order. Registries only gain entries during play; the
// first entry under a key stays.
template <class K, class V>
class Registry {
 public:
  using Entry = std::pair<K, V>;

  bool ContainsKey(const K& key) const { return IndexOf(key) != kNone; }
  bool TryGetValue(const K& key, V& out) const {
    const size_t at = IndexOf(key);
    if (at == kNone) return false;
    out = entries_[at].second;
    return true;
  }
  // Null-like default when missing (for pointer registries).
  V Find(const K& key) const {
    const size_t at = IndexOf(key);
    return at == kNone ? V{} : entries_[at].second;
  }
  V* FindSlot(const K& key) {
    const size_t at = IndexOf(key);
    return at == kNone ? nullptr : &entries_[at].second;
  }
  // Adds when the key is new; returns whether it did.
  bool TryAdd(const K& key, V value) {
    if (IndexOf(key) != kNone) return false;
    if constexpr (kFlat) {
      entries_.emplace_back(key, std::move(value));
      if (entries_.size() * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
      else Place(entries_.size() - 1);
    } else {
      index_.emplace(key, entries_.size());  // first: `key` may be a registered key itself
      entries_.emplace_back(key, std::move(value));
    }
    return true;
  }
  // Takes one entry out again (only for undoing a registration that failed half-way).
  bool Remove(const K& key) {
    const size_t at = IndexOf(key);
    if (at == kNone) return false;
    if constexpr (!kFlat) index_.erase(key);  // before the entry goes: `key` may be its key
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    if constexpr (kFlat) {
      Rehash(slots_.size());
    } else {
      for (auto& [k, i] : index_)
        if (i > at) --i;
    }
    return true;
  }
  void Clear() {
    entries_.clear();
    if constexpr (kFlat) slots_.clear();
    else index_.clear();
  }
  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::vector<V> Values() const {
    std::vector<V> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.second);
    return out;
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  // Integer ids (hashes of names, so never dense) are found through an open-addressed table of
  // entry positions: one multiply and, mostly, one probe, where a hash map divides and follows a
  // node. Other keys use a hash map.
  static constexpr bool kFlat = std::is_integral_v<K> && sizeof(K) <= sizeof(uint32_t);

  size_t IndexOf(const K& key) const {
    if constexpr (kFlat) {
      if (slots_.empty()) return kNone;
      const size_t mask = slots_.size() - 1;
      for (size_t s = SlotOf(key);; s = (s + 1) & mask) {
        const uint32_t at = slots_[s];
        if (at == 0) return kNone;
        if (entries_[at - 1].first == key) return at - 1;
      }
    } else {
      auto it = index_.find(key);
      return it == index_.end() ? kNone : it->second;
    }
  }
  size_t SlotOf(const K& key) const {
    // Fibonacci hashing: the top bits of the product spread clustered ids over the table.
    const uint32_t h = static_cast<uint32_t>(key) * 2654435769u;
    return static_cast<size_t>(h >> shift_);
  }
  // Puts the entry at `at` into the first free slot of its probe run (slots hold position + 1).
  void Place(size_t at) {
    const size_t mask = slots_.size() - 1;
    size_t s = SlotOf(entries_[at].first);
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = static_cast<uint32_t>(at + 1);
  }
  // A table of `size` slots (a power of two, at least twice the entries) holding every entry.
  void Rehash(size_t size) {
    if (size == 0) return;
    slots_.assign(size, 0);
    shift_ = 32;
    for (size_t n = size; n > 1; n >>= 1) --shift_;
    for (size_t i = 0; i < entries_.size(); ++i) Place(i);
  }

  std::vector<Entry> entries_;
  struct NoIndex {};
  std::conditional_t<kFlat, std::vector<uint32_t>, NoIndex> slots_;
  std::conditional_t<kFlat, NoIndex, std::unordered_map<K, size_t>> index_;
  uint32_t shift_ = 32;
};

}  // namespace Varkendel
