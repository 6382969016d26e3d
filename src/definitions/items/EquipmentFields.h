#pragma once

#include <vector>

struct CharacterStatsIncremental;
struct AttributeIncremental;
struct ResistanceIncremental;
struct ArmorIncremental;
struct DamageIncremental;
struct SkillLevel;

// Where an equipment definition keeps what it grants: the fields its getters hand out. Every
// such getter returns a reference to one of the definition's own members, the same for the
// definition's whole life, so these addresses are taken once per resolved definition and a walk
// over many worn records reads the current values with no virtual call (an edit to the
// definition shows at once).
struct EquipmentFields {
  const CharacterStatsIncremental* increaseStats = nullptr;
  const CharacterStatsIncremental* increaseStatsRate = nullptr;
  const std::vector<AttributeIncremental>* increaseAttributes = nullptr;
  const std::vector<AttributeIncremental>* increaseAttributesRate = nullptr;
  const std::vector<ResistanceIncremental>* increaseResistances = nullptr;
  const std::vector<ArmorIncremental>* increaseArmors = nullptr;
  const std::vector<DamageIncremental>* increaseDamages = nullptr;
  const std::vector<SkillLevel>* increaseSkillLevels = nullptr;
  const ArmorIncremental* armorAmount = nullptr;  // a defend item's own armor; null for the others
};
