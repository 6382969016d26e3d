/*
 * Item data classes are tied here to text names in the engine's content registry. A single
 * function makes one Register call per class and keeps no state of its own. Adding a data class
 * takes its include above and one line in the list.
 */
#include "definitions/items/ItemDataKinds.h"

#include "definitions/items/AmmoItem.h"
#include "definitions/items/AmmoType.h"
#include "definitions/items/ArmorItem.h"
#include "definitions/items/ArmorType.h"
#include "definitions/items/BaseWeaponAbility.h"
#include "definitions/items/BuildingItem.h"
#include "definitions/items/CashShopDatabase.h"
#include "definitions/items/CashShopItem.h"
#include "definitions/items/EquipmentSet.h"
#include "definitions/items/Item.h"
#include "definitions/items/ItemRefine.h"
#include "definitions/items/JunkItem.h"
#include "definitions/items/MountItem.h"
#include "definitions/items/PetItem.h"
#include "definitions/items/PotionItem.h"
#include "definitions/items/ShieldItem.h"
#include "definitions/items/SkillItem.h"
#include "definitions/items/SocketEnhancerItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/items/ZoomWeaponAbility.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/DamageElement.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/assets/Content.h"

namespace Varkendel {

// Run this before loading data that refers to these names. Each string is a key of its own, so
// renaming a class does not require changing its string, and changing the string loses the match
// with data that uses the old one.
void RegisterItemDataKinds() {
  using Engine::Content;
  // The all-in-one item has its own name beside the separate classes, so both forms can be used
  // together.
  Content::Register<Item>("Item");
  Content::Register<JunkItem>("JunkItem");
  Content::Register<ArmorItem>("ArmorItem");
  Content::Register<ShieldItem>("ShieldItem");
  Content::Register<WeaponItem>("WeaponItem");
  Content::Register<AmmoItem>("AmmoItem");
  Content::Register<PotionItem>("PotionItem");
  Content::Register<BuildingItem>("BuildingItem");
  Content::Register<PetItem>("PetItem");
  Content::Register<SocketEnhancerItem>("SocketEnhancerItem");
  Content::Register<MountItem>("MountItem");
  Content::Register<SkillItem>("SkillItem");
  // Item refers to this class and the next three through ammoType, armorType, weaponType and
  // equipmentSet.
  Content::Register<AmmoType>("AmmoType");
  Content::Register<ArmorType>("ArmorType");
  Content::Register<WeaponType>("WeaponType");
  Content::Register<EquipmentSet>("EquipmentSet");
  Content::Register<ItemRefine>("ItemRefine");
  Content::Register<CashShopItem>("CashShopItem");
  Content::Register<CashShopDatabase>("CashShopDatabase");
  // The ability is registered as its concrete class; BaseWeaponAbility gets no name.
  Content::Register<ZoomWeaponAbility>("ZoomWeaponAbility");
}

}  // namespace Varkendel
