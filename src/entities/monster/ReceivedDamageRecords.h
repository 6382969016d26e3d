#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Varkendel {

class CharacterEntity;

// The damage one attacker dealt: when it last hit (unscaled seconds) and how much in all.
struct ReceivedDamageRecord {
  float lastReceivedDamageTime = 0;
  int32_t totalReceivedDamage = 0;
};

// Damage taken per attacking character, in the order the attackers first hit. Attackers are held
// weakly: one that is gone reads as null and is skipped by the reader.
class ReceivedDamageRecords {
 public:
  struct Entry {
    Engine::Ref<CharacterEntity> attacker;
    const CharacterEntity* key = nullptr;
    ReceivedDamageRecord record;
  };

  // Adds `damage` to the attacker's total (a new attacker goes last) and stamps the time.
  void Add(CharacterEntity& attacker, int32_t damage, float time) {
    for (Entry& entry : entries_) {
      if (entry.key != &attacker || !entry.attacker) continue;
      entry.record.lastReceivedDamageTime = time;
      entry.record.totalReceivedDamage += damage;
      return;
    }
    entries_.push_back(Entry{Engine::Ref<CharacterEntity>(&attacker), &attacker, ReceivedDamageRecord{time, damage}});
  }
  // The attacker's record, or null when it has none.
  const ReceivedDamageRecord* Find(const CharacterEntity& attacker) const {
    for (const Entry& entry : entries_)
      if (entry.key == &attacker && entry.attacker) return &entry.record;
    return nullptr;
  }
  const std::vector<Entry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace Varkendel
