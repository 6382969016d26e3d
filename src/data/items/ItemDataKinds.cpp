/*
 * Registers the concrete item classes, and the records that go with them such as types, sets,
 * refines and cash shop data, with the content system under text names. Call it before loading
 * content that uses these names.
 */
#include "data/items/ItemDataKinds.h"

#include "data/items/AmmoItem.h"
#include "data/items/AmmoType.h"
#include "data/items/ArmorItem.h"
#include "data/items/ArmorType.h"
#include "data/items/BaseWeaponAbility.h"
#include "data/items/BuildingItem.h"
#include "data/items/CashShopDatabase.h"
#include "data/items/CashShopItem.h"
#include "data/items/EquipmentSet.h"
#include "data/items/Item.h"
#include "data/items/ItemRefine.h"
#include "data/items/JunkItem.h"
#include "data/items/MountItem.h"
#include "data/items/PetItem.h"
#include "data/items/PotionItem.h"
#include "data/items/ShieldItem.h"
#include "data/items/SkillItem.h"
#include "data/items/SocketEnhancerItem.h"
#include "data/items/WeaponItem.h"
#include "data/items/WeaponType.h"
#include "data/items/ZoomWeaponAbility.h"
#include "data/skills/BaseSkill.h"
#include "data/stats/Attribute.h"
#include "data/stats/DamageElement.h"
#include "data/stats/PlayerCharacter.h"
#include "engine/assets/Content.h"

namespace Varkendel {

// A new data class needs its own line here and its header included above, since the template works
// on the class itself. The text is the name content knows the class by, so renaming a class need
// not change it, while changing the text cuts off content that uses the old one.
void RegisterItemDataKinds() {
  using Engine::Content;
  // Item takes its kind from a field, unlike classes such as PetItem that return a fixed ItemType.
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
  Content::Register<AmmoType>("AmmoType");
  Content::Register<ArmorType>("ArmorType");
  Content::Register<WeaponType>("WeaponType");
  Content::Register<EquipmentSet>("EquipmentSet");
  Content::Register<ItemRefine>("ItemRefine");
  Content::Register<CashShopItem>("CashShopItem");
  Content::Register<CashShopDatabase>("CashShopDatabase");
  Content::Register<ZoomWeaponAbility>("ZoomWeaponAbility");
}

}  // namespace Varkendel
