/*
 * Counts wrong passwords per character id and turns enough of them into a timed lockout, with the
 * caller supplying the clock.
 */
#include "entities/building/BuildingLockAttempts.h"

namespace Varkendel {

bool BuildingLockAttempts::FitsLength(const std::string& password) {
  size_t characters = 0;
  // UTF-8 continuation bytes (10xxxxxx) are skipped, so "é" is two bytes but one character.
  for (const char byte : password)
    if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U) ++characters;
  return characters <= kMaxPasswordLength;
}

bool BuildingLockAttempts::IsLockedOut(const std::string& characterId, double now) const {
  auto it = entries_.find(characterId);
  return it != entries_.end() && now < it->second.lockedUntil;
}

void BuildingLockAttempts::RecordWrong(const std::string& characterId, double now) {
  Entry& entry = entries_[characterId];
  // A wrong try during the lockout neither counts nor extends it.
  if (now < entry.lockedUntil) return;
  if (++entry.wrong < kMaxWrongPasswords) return;
  entry.wrong = 0;
  entry.lockedUntil = now + kLockoutSeconds;
}

}  // namespace Varkendel
