#pragma once

#include <vector>

class BaseSkill;
class DamageElement;

// The records a list of element records names, for the game instance's adders (which skip the
// empty ones).
template <class Seq>
std::vector<DamageElement*> DamageElementsOf(const Seq& elements) {
  std::vector<DamageElement*> records;
  for (const auto& e : elements) records.push_back(e.damageElement);
  return records;
}

template <class Seq>
std::vector<BaseSkill*> SkillsOf(const Seq& elements) {
  std::vector<BaseSkill*> records;
  for (const auto& e : elements) records.push_back(e.skill);
  return records;
}
