#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/utils/MinMaxFloat.h"

// A dictionary keyed by record as a sorted vector, for sums that build and merge many small
// dictionaries: it keeps the order and the arithmetic of the map-based combines (a present key
// sums onto its value, a new one is stored as it is, a null key is skipped), and a cleared one
// keeps its room for the next use.
template <class Key, class Value>
class FlatDictionary {
 public:
  // A plain pair, so that an insert moves the entries behind it as one block of bytes.
  struct Entry {
    Key* first;
    Value second;
  };

  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  const std::vector<Entry>& Entries() const { return entries_; }
  std::vector<Entry>& Entries() { return entries_; }

  void Add(Key* key, const Value& value) {
    if (!key) return;
    // Keys often come in order (a list walked in the order it was built): a key above the last
    // one goes to the end without a search.
    if (entries_.empty() || std::less<const Key*>{}(entries_.back().first, key)) {
      entries_.push_back(Entry{key, value});
      return;
    }
    const size_t at = LowerBound(key);
    if (at < entries_.size() && entries_[at].first == key) entries_[at].second = Sum(entries_[at].second, value);
    else entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{key, value});
  }
  void Add(const std::pair<Key*, Value>& entry) { Add(entry.first, entry.second); }
  template <class Other>
  void AddAll(const Other& other) {
    for (const auto& [key, value] : other) Add(key, value);
  }

  // For integer values, whose sum does not hang on the order of the adds (the 16-bit wrap
  // included): Append stores an entry unsorted, and Sort then orders and merges all entries, as
  // if each had been added in turn. Nothing else may run between the two.
  void Append(Key* key, const Value& value) {
    static_assert(std::is_integral_v<Value>);
    if (key) entries_.push_back(Entry{key, value});
  }
  void Append(const std::pair<Key*, Value>& entry) { Append(entry.first, entry.second); }
  void Sort() {
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return std::less<const Key*>{}(a.first, b.first); });
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (kept > 0 && entries_[kept - 1].first == entries_[i].first)
        entries_[kept - 1].second = Sum(entries_[kept - 1].second, entries_[i].second);
      else entries_[kept++] = entries_[i];
    }
    entries_.resize(kept);
  }

  const Value* Find(const Key* key) const {
    const size_t at = LowerBound(key);
    return at < entries_.size() && entries_[at].first == key ? &entries_[at].second : nullptr;
  }

  // The entries into `target`, replacing what it held. A map that holds the same keys (a rebuild
  // of an unchanged character) only takes the values; otherwise its nodes are reused, so a map
  // refilled with about as many keys allocates nothing.
  void AssignTo(std::map<Key*, Value>& target) const {
    if (target.size() == entries_.size()) {
      auto it = target.begin();
      auto entry = entries_.begin();
      for (; entry != entries_.end() && entry->first == it->first; ++entry, ++it) it->second = entry->second;
      if (entry == entries_.end()) return;
    }
    std::map<Key*, Value> old;
    old.swap(target);
    for (const Entry& entry : entries_) {
      if (old.empty()) {
        target.emplace_hint(target.end(), entry.first, entry.second);
        continue;
      }
      auto node = old.extract(old.begin());
      node.key() = entry.first;
      node.mapped() = entry.second;
      target.insert(target.end(), std::move(node));
    }
  }

 private:
  // The first position whose key is not below `key`, by halving without a branch on the keys
  // (the keys of a sum come in no order the branch predictor could learn).
  size_t LowerBound(const Key* key) const {
    const Entry* base = entries_.data();
    size_t count = entries_.size();
    if (count == 0) return 0;
    while (count > 1) {
      const size_t half = count / 2;
      base = std::less<const Key*>{}(base[half].first, key) ? base + half : base;
      count -= half;
    }
    return static_cast<size_t>(base - entries_.data()) + (std::less<const Key*>{}(base->first, key) ? 1 : 0);
  }
  static float Sum(float a, float b) { return a + b; }
  static MinMaxFloat Sum(const MinMaxFloat& a, const MinMaxFloat& b) { return a + b; }
  static int32_t Sum(int32_t a, int32_t b) { return a + b; }
  // Levels add in 16 bits and wrap.
  static int16_t Sum(int16_t a, int16_t b) { return static_cast<int16_t>(static_cast<uint16_t>(a + b)); }

  std::vector<Entry> entries_;
};
