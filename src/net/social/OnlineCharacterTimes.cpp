/*
 * Judges whether a character is online by the age of its last stamp; an id without an entry is
 * offline.
 */
#include "net/social/OnlineCharacterTimes.h"

namespace Varkendel {

void OnlineCharacterTimes::NotifyOnlineCharacter(const std::string& characterId) {
  times_[characterId].lastNotifyTime = Now();
}

bool OnlineCharacterTimes::IsCharacterOnline(const std::string& characterId) const {
  auto it = times_.find(characterId);
  return it != times_.end() && Now() - it->second.lastNotifyTime <= kOnlineWindowSeconds;
}

}  // namespace Varkendel
