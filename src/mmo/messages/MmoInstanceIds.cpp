/*
 * Checks an instance id's length and characters against a fixed allowed set.
 */
#include "mmo/messages/MmoInstanceIds.h"

namespace Varkendel::MMO {

bool IsSafeInstanceId(const std::string& instanceId) {
  if (instanceId.empty() || instanceId.size() > kMaxInstanceIdLength) return false;
  for (const char c : instanceId) {
    // Plain ASCII ranges do not depend on the locale; '.', '/' and spaces fail.
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '_' && c != '-') return false;
  }
  return true;
}

}  // namespace Varkendel::MMO
