#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "net/social/SocialCharacterData.h"

namespace Varkendel {

// A map listed in insertion order in which an entry added after removals takes the place vacated
// last (places freed by removal are reused, the most recent first). Groups keep their members,
// and guilds their member roles and skill levels, in such maps, so the order a group shows and
// sends follows its history.
template <class K, class V>
class ReusingOrderedMap {
 public:
  bool Contains(const K& key) const { return index_.count(key) != 0; }
  size_t Count() const { return index_.size(); }
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  // Replaces the value of a held key in its place, or adds the key.
  void Set(const K& key, V value) {
    if (V* held = Find(key)) {
      *held = std::move(value);
      return;
    }
    size_t place = slots_.size();
    if (!freed_.empty()) {
      place = freed_.back();
      freed_.pop_back();
    } else {
      slots_.emplace_back();
    }
    index_[key] = place;
    slots_[place].emplace(key, std::move(value));
  }
  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    slots_[it->second].reset();
    freed_.push_back(it->second);
    index_.erase(it);
    return true;
  }
  void Clear() {
    slots_.clear();
    index_.clear();
    freed_.clear();
  }

  // Every entry in order, as (key, value).
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (const std::optional<std::pair<K, V>>& slot : slots_)
      if (slot) fn(slot->first, slot->second);
  }

 private:
  std::vector<std::optional<std::pair<K, V>>> slots_;
  std::unordered_map<K, size_t> index_;
  std::vector<size_t> freed_;  // vacated places, the most recent last
};

using SocialMembers = ReusingOrderedMap<std::string, SocialCharacterData>;

}  // namespace Varkendel
