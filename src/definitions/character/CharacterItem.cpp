/*
 * Resolves an item record's data id to its definition, answers questions that combine the two, and
 * makes and copies records. The getters go through MakeCache, which calls Resolve when dataId
 * differs from the cached key; the typed pointers and the equipment fields are then filled
 * together. Stack, durability and ammo checks read those cached views and fall back to neutral
 * values when the view is null. Wear rate and weapon damage are passed on to CharacterItemRules,
 * which reads the same record back.
 */
#include "definitions/character/CharacterItem.h"

#include "base/utils/GenericUtils.h"
#include "definitions/character/CharacterItemRules.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/IAmmoItem.h"
#include "definitions/items/IArmorItem.h"
#include "definitions/items/IBuildingItem.h"
#include "definitions/items/IDefendEquipmentItem.h"
#include "definitions/items/IEquipmentItem.h"
#include "definitions/items/IMountItem.h"
#include "definitions/items/IPetItem.h"
#include "definitions/items/IPotionItem.h"
#include "definitions/items/IShieldItem.h"
#include "definitions/items/ISkillItem.h"
#include "definitions/items/ISocketEnhancerItem.h"
#include "definitions/items/IUsableItem.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/ItemExtension.h"

using Varkendel::GameInstance;

namespace {
// Collects addresses inside the definition rather than copies, so the result is usable only while
// that definition lives. defend may be null; armorAmount then keeps its default.
EquipmentFields FieldsOf(const IEquipmentItem& equipment, const IDefendEquipmentItem* defend) {
  EquipmentFields f;
  f.increaseStats = &equipment.GetIncreaseStats();
  f.increaseStatsRate = &equipment.GetIncreaseStatsRate();
  f.increaseAttributes = &equipment.GetIncreaseAttributes();
  f.increaseAttributesRate = &equipment.GetIncreaseAttributesRate();
  f.increaseResistances = &equipment.GetIncreaseResistances();
  f.increaseArmors = &equipment.GetIncreaseArmors();
  f.increaseDamages = &equipment.GetIncreaseDamages();
  f.increaseSkillLevels = &equipment.GetIncreaseSkillLevels();
  if (defend) f.armorAmount = &defend->GetArmorAmount();
  return f;
}
}  // namespace

const CharacterItem& CharacterItem::Empty() {
  static const CharacterItem empty;
  return empty;
}

// Const because it writes only mutable cache members. A new record starts with key 0, so dataId 0
// matches at once and keeps its null views without coming here.
void CharacterItem::Resolve() const {
  // Keyed on dataId alone: level, amount and sockets never change what the item is.
  dirtyDataId_ = dataId;
  // Clear every view before the lookup, so the early return below cannot leave pointers to the
  // previous item. A new cached view has to be cleared here too.
  cacheItem_ = nullptr;
  cacheUsableItem_ = nullptr;
  cacheEquipmentItem_ = nullptr;
  cacheDefendItem_ = nullptr;
  cacheArmorItem_ = nullptr;
  cacheWeaponItem_ = nullptr;
  cacheShieldItem_ = nullptr;
  cachePotionItem_ = nullptr;
  cacheAmmoItem_ = nullptr;
  cacheBuildingItem_ = nullptr;
  cachePetItem_ = nullptr;
  cacheSocketEnhancerItem_ = nullptr;
  cacheMountItem_ = nullptr;
  cacheSkillItem_ = nullptr;
  cacheEquipmentFields_ = EquipmentFields{};
  BaseItem* item = nullptr;
  if (!GameInstance::Items().TryGetValue(dataId, item) || !item) return;
  cacheItem_ = item;
  // Each view needs both its kind test and its cast to succeed; otherwise it stays null. One item
  // may fill several views, such as equipment and weapon.
  if (ItemExtension::IsUsable(item)) cacheUsableItem_ = dynamic_cast<IUsableItem*>(item);
  if (ItemExtension::IsEquipment(item)) cacheEquipmentItem_ = dynamic_cast<IEquipmentItem*>(item);
  if (ItemExtension::IsDefendEquipment(item)) cacheDefendItem_ = dynamic_cast<IDefendEquipmentItem*>(item);
  if (ItemExtension::IsArmor(item)) cacheArmorItem_ = dynamic_cast<IArmorItem*>(item);
  if (ItemExtension::IsWeapon(item)) cacheWeaponItem_ = dynamic_cast<IWeaponItem*>(item);
  if (ItemExtension::IsShield(item)) cacheShieldItem_ = dynamic_cast<IShieldItem*>(item);
  if (ItemExtension::IsPotion(item)) cachePotionItem_ = dynamic_cast<IPotionItem*>(item);
  if (ItemExtension::IsAmmo(item)) cacheAmmoItem_ = dynamic_cast<IAmmoItem*>(item);
  if (ItemExtension::IsBuilding(item)) cacheBuildingItem_ = dynamic_cast<IBuildingItem*>(item);
  if (ItemExtension::IsPet(item)) cachePetItem_ = dynamic_cast<IPetItem*>(item);
  if (ItemExtension::IsSocketEnhancer(item)) cacheSocketEnhancerItem_ = dynamic_cast<ISocketEnhancerItem*>(item);
  if (ItemExtension::IsMount(item)) cacheMountItem_ = dynamic_cast<IMountItem*>(item);
  if (ItemExtension::IsSkill(item)) cacheSkillItem_ = dynamic_cast<ISkillItem*>(item);
  // Must come after the equipment and defend views are set, because it reads both.
  if (cacheEquipmentItem_) cacheEquipmentFields_ = FieldsOf(*cacheEquipmentItem_, cacheDefendItem_);
}

// 0 when the item does not resolve, so IsFull is true for such a record with amount 0.
int16_t CharacterItem::GetMaxStack() const {
  const BaseItem* item = GetItem();
  return item ? item->GetMaxStack() : int16_t{0};
}

float CharacterItem::GetMaxDurability() const {
  const IEquipmentItem* equipment = GetEquipmentItem();
  return equipment ? equipment->GetMaxDurability() : 0.0f;
}

bool CharacterItem::IsFull() const { return amount == GetMaxStack(); }

// A maximum of 0 means the item cannot break: with maximum 100 and durability 0 it is broken, with
// maximum 0 and durability 0 it is not.
bool CharacterItem::IsBroken() const { return GetMaxDurability() > 0 && durability <= 0; }

// Only a weapon with a magazine can be empty. With capacity 30, ammo 0 is empty, 12 is neither
// empty nor full, and 30 is full.
bool CharacterItem::IsAmmoEmpty() const {
  const IWeaponItem* weapon = GetWeaponItem();
  return weapon && weapon->GetAmmoCapacity() > 0 && ammo == 0;
}

bool CharacterItem::IsAmmoFull() const {
  const IWeaponItem* weapon = GetWeaponItem();
  // Without a magazine there is nothing to load, so the record counts as full and never as empty.
  if (!weapon || weapon->GetAmmoCapacity() <= 0) return true;
  return ammo >= weapon->GetAmmoCapacity();
}

float CharacterItem::GetEquipmentStatsRate() const { return CharacterItemRules::GetEquipmentStatsRate(*this); }

// Pets only; 0 means that there is no next step to report.
int32_t CharacterItem::GetNextLevelExp() const {
  if (!GetPetItem() || level <= 0) return 0;
  GameInstance* instance = GameInstance::Instance();
  if (!instance) return 0;
  const std::vector<int32_t>& table = instance->ExpTree();
  // Level is 1-based and the table 0-based. With 3 entries, level 1 reads entry 0, level 3 reads
  // entry 2 and level 4 gives 0.
  if (static_cast<size_t>(level) > table.size()) return 0;
  return table[static_cast<size_t>(level) - 1];
}

std::pair<DamageElement*, MinMaxFloat> CharacterItem::GetDamageAmount(const ICharacterData& characterData) const {
  return CharacterItemRules::GetDamageAmount(*this, characterData);
}

std::shared_ptr<CharacterItem> CharacterItem::Create(const BaseItem& item, int16_t level, int16_t amount) {
  return Create(item.DataId(), level, amount);
}

// An unknown dataId still yields a record with a fresh id, but its durability and lock time stay
// 0.
std::shared_ptr<CharacterItem> CharacterItem::Create(int32_t dataId, int16_t level, int16_t amount) {
  auto record = std::make_shared<CharacterItem>();
  record->id = Varkendel::GenericUtils::GetUniqueId(8, Varkendel::GenericUtils::kIdMask);
  record->dataId = dataId;
  record->level = level;
  record->amount = amount;
  BaseItem* item = nullptr;
  // Only equipment starts at full durability and with its definition's lock time; other items keep
  // 0 for both.
  if (GameInstance::Items().TryGetValue(dataId, item) && ItemExtension::IsEquipment(item)) {
    if (const auto* equipment = dynamic_cast<const IEquipmentItem*>(item)) {
      record->durability = equipment->GetMaxDurability();
      record->lockRemainsDuration = item->GetLockDuration();
    }
  }
  return record;
}

// A new record with its own id, not the shared Empty one: IsEmpty is false for it, while
// IsEmptySlot is true because its amount is 0.
std::shared_ptr<CharacterItem> CharacterItem::CreateEmptySlot() { return Create(0, 1, 0); }

// Copies the owner's state field by field, so a new data field must be added here as well. The
// caches are left out and the clone resolves its definition on first use.
std::shared_ptr<CharacterItem> CharacterItem::Clone(bool generateNewId) const {
  auto clone = std::make_shared<CharacterItem>();
  clone->id = generateNewId ? Varkendel::GenericUtils::GetUniqueId(8, Varkendel::GenericUtils::kIdMask) : id;
  clone->dataId = dataId;
  clone->level = level;
  clone->amount = amount;
  clone->equipSlotIndex = equipSlotIndex;
  clone->durability = durability;
  clone->exp = exp;
  clone->lockRemainsDuration = lockRemainsDuration;
  clone->ammo = ammo;
  clone->sockets = sockets;  // a copy: the clone never shares the socket list
  return clone;
}
