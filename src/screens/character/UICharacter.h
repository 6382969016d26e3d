#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "definitions/character/rules/CharacterStatsExtension.h"
#include "definitions/stats/CharacterStats.h"
#include "definitions/stats/GameDataDictionaries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "screens/character/UIArmorAmounts.h"
#include "screens/character/UICharacterAttribute.h"
#include "screens/character/UICharacterBuffs.h"
#include "screens/character/UICharacterClass.h"
#include "screens/character/UICharacterStats.h"
#include "screens/character/UIDamageElementAmounts.h"
#include "screens/character/UIResistanceAmounts.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIGageValue.h"
#include "ui/kit/UISelectionEntry.h"

class Attribute;
class ICharacterData;

namespace Engine {
class Image;
class Object;
}  // namespace Engine

namespace Varkendel {

// One attribute entry of the sheet and the attribute it shows.
struct UICharacterAttributePair {
  Attribute* attribute = nullptr;
  Engine::Ref<UICharacterAttribute> ui;
  template <class V>
  void Fields(V& v) {
    v("attribute", attribute);
    v("ui", ui);
  }
};

// The sheet of one character: name, level, experience, the survival gauges with their warnings,
// points, gold, weight and slots, weapon damages, stats, resistances, armors, elemental damages,
// attributes, buffs and class. By default it follows the owning player's character and redraws
// on its changes; other windows set NotForOwningCharacter and show another character. A live
// character is held weakly: once it is destroyed the sheet hides at its next redraw.
class UICharacter : public UISelectionEntry<const ICharacterData*> {
 public:
  Engine::Ref<Engine::Image> imageIcon;
  Engine::Ref<TextWrapper> uiTextName, uiTextLevel;
  UIGageValue uiGageExp, uiGageHp, uiGageMp, uiGageStamina, uiGageFood, uiGageWater;
  Engine::Ref<TextWrapper> uiTextStatPoint, uiTextSkillPoint, uiTextGold;
  Engine::Ref<TextWrapper> uiTextWeightLimit, uiTextSlotLimit;
  Engine::Ref<TextWrapper> uiTextWeaponDamages;
  Engine::Ref<UIDamageElementAmounts> uiRightHandDamages, uiLeftHandDamages;
  Engine::Ref<UICharacterStats> uiCharacterStats;
  Engine::Ref<UICharacterBuffs> uiCharacterBuffs;
  Engine::Ref<UIResistanceAmounts> uiCharacterResistances;
  Engine::Ref<UIDamageElementAmounts> uiCharacterElementalDamages;
  Engine::Ref<UIArmorAmounts> uiCharacterArmors;
  std::vector<UICharacterAttributePair> uiCharacterAttributes;
  Engine::Ref<UICharacterClass> uiCharacterClass;
  Engine::Ref<Engine::GameObject> hpWarning, mpWarning;
  bool showStatsWithBuffs = false;
  bool showAttributeWithBuffs = false;
  bool showResistanceWithBuffs = false;
  bool showArmorWithBuffs = false;
  bool showDamageWithBuffs = false;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("imageIcon", imageIcon);
    v("uiTextName", uiTextName);
    v("uiTextLevel", uiTextLevel);
    v("uiGageExp", uiGageExp);
    v("uiGageHp", uiGageHp);
    v("uiGageMp", uiGageMp);
    v("uiGageStamina", uiGageStamina);
    v("uiGageFood", uiGageFood);
    v("uiGageWater", uiGageWater);
    v("uiTextStatPoint", uiTextStatPoint);
    v("uiTextSkillPoint", uiTextSkillPoint);
    v("uiTextGold", uiTextGold);
    v("uiTextWeightLimit", uiTextWeightLimit);
    v("uiTextSlotLimit", uiTextSlotLimit);
    v("uiTextWeaponDamages", uiTextWeaponDamages);
    v("uiRightHandDamages", uiRightHandDamages);
    v("uiLeftHandDamages", uiLeftHandDamages);
    v("uiCharacterStats", uiCharacterStats);
    v("uiCharacterBuffs", uiCharacterBuffs);
    v("uiCharacterResistances", uiCharacterResistances);
    v("uiCharacterElementalDamages", uiCharacterElementalDamages);
    v("uiCharacterArmors", uiCharacterArmors);
    v("uiCharacterAttributes", uiCharacterAttributes);
    v("uiCharacterClass", uiCharacterClass);
    v("hpWarning", hpWarning);
    v("mpWarning", mpWarning);
    v("notForOwningCharacter", notForOwningCharacter_);
    v("showStatsWithBuffs", showStatsWithBuffs);
    v("showAttributeWithBuffs", showAttributeWithBuffs);
    v("showResistanceWithBuffs", showResistanceWithBuffs);
    v("showArmorWithBuffs", showArmorWithBuffs);
    v("showDamageWithBuffs", showDamageWithBuffs);
  }

  bool NotForOwningCharacter() const { return notForOwningCharacter_; }
  // Stores the flag and subscribes again at once, active or not.
  void SetNotForOwningCharacter(bool value);
  // Shows `character` instead of the owning one (a character list, a trade partner, a summon).
  // The record must outlive the sheet's use of it; a live character entity is held weakly.
  void ShowCharacter(const ICharacterData* character);
  // Shows the owning character when following it; otherwise nothing.
  void UpdateOwningCharacterData();
  void RegisterOwningCharacterEvents();
  void UnregisterOwningCharacterEvents();
  const std::map<Attribute*, Engine::Ref<UICharacterAttribute>>& CacheUICharacterAttributes();

  // The shown character, null without one or once its live entity was destroyed.
  const ICharacterData* Character() const;

  // The recomputed totals of the last UpdateData.
  const CharacterStats& CacheStats() const { return cacheStats_; }
  const AttributeDictionary& CacheAttributes() const { return cacheAttributes_; }
  const ResistanceDictionary& CacheResistances() const { return cacheResistances_; }
  const ArmorDictionary& CacheArmors() const { return cacheArmors_; }
  const DamageDictionary& CacheDamages() const { return cacheDamages_; }
  const SkillDictionary& CacheSkills() const { return cacheSkills_; }
  const EquipmentSetDictionary& CacheEquipmentSets() const { return cacheEquipmentSets_; }
  // The values the HP and MP gauges show.
  int32_t ShownHp() const { return oldHp_; }
  int32_t ShownMp() const { return oldMp_; }

  void UpdateUi() override;
  void UpdateData() override;

 protected:
  // Unset views come from children of fixed names (see content/README.md).
  void Awake() override;
  // Once; a view set up before its first activation binds on its first update.
  void BindParts();
  bool partsBound_ = false;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Hides the sheet when the live character it showed is gone; true when it did.
  bool HideWhenCharacterGone();
  void UpdateGauges(const ICharacterData* character);
  void UpdateWeaponDamages(const ICharacterData& character);
  void UpdateAttributeEntries(const ICharacterData& character);

  bool notForOwningCharacter_ = false;
  SkillDictionary cacheSkills_;
  CharacterStats cacheStats_;
  AttributeDictionary cacheAttributes_;
  ResistanceDictionary cacheResistances_;
  ArmorDictionary cacheArmors_;
  DamageDictionary cacheDamages_;
  EquipmentSetDictionary cacheEquipmentSets_;
  int32_t currentHp_ = 0, oldHp_ = 0, maxHp_ = 0, currentMp_ = 0, oldMp_ = 0, maxMp_ = 0;
  int32_t currentStamina_ = 0, maxStamina_ = 0, currentFood_ = 0, maxFood_ = 0, currentWater_ = 0, maxWater_ = 0;
  bool attributesCached_ = false;
  std::map<Attribute*, Engine::Ref<UICharacterAttribute>> cacheUICharacterAttributes_;
  // The live entity behind the shown record, when it is one, and the record it was read for.
  Engine::Ref<Engine::Object> shownEntity_;
  const ICharacterData* shownEntityFor_ = nullptr;
  // Removes each subscription from the owning character it was made on (while it lives).
  std::vector<std::function<void()>> unsubscribes_;
};

}  // namespace Varkendel
