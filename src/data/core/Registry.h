#pragma once

#include <cstddef>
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

  bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
  bool TryGetValue(const K& key, V& out) const {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    out = entries_[it->second].second;
    return true;
  }
  // Null-like default when missing (for pointer registries).
  V Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? V{} : entries_[it->second].second;
  }
  V* FindSlot(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // Adds when the key is new; returns whether it did.
  bool TryAdd(const K& key, V value) {
    if (index_.count(key)) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  // Takes one entry out again (only for undoing a registration that failed half-way).
  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [k, i] : index_)
      if (i > at) --i;
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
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
  std::vector<Entry> entries_;
  std::unordered_map<K, size_t> index_;
};

}  // namespace Varkendel
