#include "definitions/save/PlayerCharacterSerializationSurrogate.h"

#include <memory>
#include <optional>
#include <vector>

#include "base/utils/DevExtUtils.h"
#include "definitions/save/SerializationInfoExtension.h"

namespace Varkendel {

using Engine::SaveRecord;
using List = SerializationInfoExtension;

void PlayerCharacterSerializationSurrogate::GetObjectData(const PlayerCharacterData& record, SaveRecord& v) const {
  auto& r = const_cast<PlayerCharacterData&>(record);
  // The fixed keys and the lists' counts, then one entry per list element.
  v.Reserve(48 + r.SelectableWeaponSets().Count() + r.Attributes().Count() + r.Skills().Count() +
            r.SkillUsages().Count() + r.Buffs().Count() + r.EquipItems().Count() + r.NonEquipItems().Count() +
            r.Summons().Count() + r.Hotkeys().Count() + r.Quests().Count());
  v.AddText("saveName", r.SaveName());
  v.AddText("prefabName", r.PrefabName());
  v.AddText("id", r.Id());
  v.AddInt32("dataId", r.DataId());
  v.AddInt32("entityId", r.EntityId());
  v.AddInt32("factionId", r.FactionId());
  v.AddText("characterName", r.CharacterName());
  v.AddInt16("level", r.Level());
  v.AddInt32("exp", r.Exp());
  v.AddInt32("currentHp", r.CurrentHp());
  v.AddInt32("currentMp", r.CurrentMp());
  v.AddInt32("currentStamina", r.CurrentStamina());
  v.AddInt32("currentFood", r.CurrentFood());
  v.AddInt32("currentWater", r.CurrentWater());
  // Taken before the sets: it grows them up to the active index.
  const EquipWeaponsPtr active = r.EquipWeapons();
  v.Add("equipWeapons", active ? Engine::ToSaveValue(*active, v.Adapters()) : Engine::SaveValue());
  v.AddByte("equipWeaponSet", r.EquipWeaponSet());
  List::AddListValue(v, "selectableWeaponSets", r.SelectableWeaponSets().ToVector());
  List::AddListValue(v, "attributes", r.Attributes().ToVector());
  List::AddListValue(v, "skills", r.Skills().ToVector());
  List::AddListValue(v, "skillUsages", r.SkillUsages().ToVector());
  List::AddListValue(v, "buffs", r.Buffs().ToVector());
  List::AddListValue(v, "equipItems", r.EquipItems().ToVector());
  List::AddListValue(v, "nonEquipItems", r.NonEquipItems().ToVector());
  List::AddListValue(v, "summons", r.Summons().ToVector());
  v.AddInt16("statPoint", r.StatPoint());
  v.AddInt16("skillPoint", r.SkillPoint());
  v.AddInt32("gold", r.Gold());
  v.AddInt32("userGold", r.UserGold());
  v.AddInt32("userCash", r.UserCash());
  v.AddText("currentMapName", r.CurrentMapName());
  v.AddValue("currentPosition", r.CurrentPosition());
  v.AddValue("currentRotation", r.CurrentRotation());
  v.AddText("respawnMapName", r.RespawnMapName());
  v.AddValue("respawnPosition", r.RespawnPosition());
  v.AddInt32("mountDataId", r.MountDataId());
  v.AddInt32("lastUpdate", r.LastUpdate());
  List::AddListValue(v, "hotkeys", r.Hotkeys().ToVector());
  List::AddListValue(v, "quests", r.Quests().ToVector());
  auto* self = const_cast<PlayerCharacterSerializationSurrogate*>(this);
  DevExtUtils::InvokeInstanceDevExtMethods(self, "GetObjectData", {&record, &v});
}

namespace {

// Whether the file holds the list at all (its count key or the whole list under its key).
bool HasList(const SaveRecord& v, std::string_view key) { return v.Has(List::CountKey(key)) || v.Has(key); }

}  // namespace

void PlayerCharacterSerializationSurrogate::SetObjectData(PlayerCharacterData& r, const SaveRecord& v) const {
  // Keys are read in the order they are written, so each is found at the record's cursor; the
  // optional ones are kept aside and applied where their order among the setters matters.
  r.SetSaveName(v.GetValue<std::string>("saveName"));
  r.SetPrefabName(v.GetValue<std::string>("prefabName"));
  r.SetId(v.GetValue<std::string>("id"));
  r.SetDataId(v.GetInt32("dataId"));
  r.SetEntityId(v.GetInt32("entityId"));
  int32_t factionId = 0;
  const bool hasFactionId = v.TryGetValue("factionId", factionId);
  r.SetCharacterName(v.GetValue<std::string>("characterName"));
  r.SetLevel(v.GetInt16("level"));
  r.SetExp(v.GetInt32("exp"));
  r.SetCurrentHp(v.GetInt32("currentHp"));
  r.SetCurrentMp(v.GetInt32("currentMp"));
  r.SetCurrentStamina(v.GetInt32("currentStamina"));
  r.SetCurrentFood(v.GetInt32("currentFood"));
  r.SetCurrentWater(v.GetInt32("currentWater"));
  {
    // Stored while the weapon-set index is still 0, so it lands in set 0. An absent set is
    // allowed; it becomes an empty one, as a hand never is null once validated.
    const Engine::SaveValue& stored = v.At("equipWeapons");
    auto weapons = std::make_shared<EquipWeapons>();
    if (!stored.IsNull()) Engine::FromSaveValue(stored, *weapons, v.Adapters(), "equipWeapons");
    weapons->Validate();
    r.SetEquipWeapons(std::move(weapons));
  }
  uint8_t equipWeaponSet = 0;
  const bool hasEquipWeaponSet = v.TryGetValue("equipWeaponSet", equipWeaponSet);
  // A file without the sets keeps the one read above rather than losing it.
  std::optional<std::vector<EquipWeaponsPtr>> weaponSets;
  if (hasEquipWeaponSet && HasList(v, "selectableWeaponSets")) {
    try {
      weaponSets = List::GetListValue<EquipWeaponsPtr>(v, "selectableWeaponSets");
    } catch (const Engine::SaveError&) {
      // Optional: the set read above stays, with the read index.
    }
  }
  r.SetAttributes(List::GetListValue<CharacterAttributePtr>(v, "attributes"));
  r.SetSkills(List::GetListValue<CharacterSkillPtr>(v, "skills"));
  r.SetSkillUsages(List::GetListValue<CharacterSkillUsagePtr>(v, "skillUsages"));
  r.SetBuffs(List::GetListValue<CharacterBuffPtr>(v, "buffs"));
  r.SetEquipItems(List::GetListValue<CharacterItemPtr>(v, "equipItems"));
  r.SetNonEquipItems(List::GetListValue<CharacterItemPtr>(v, "nonEquipItems"));
  r.SetSummons(List::GetListValue<CharacterSummonPtr>(v, "summons"));
  r.SetStatPoint(v.GetInt16("statPoint"));
  r.SetSkillPoint(v.GetInt16("skillPoint"));
  r.SetGold(v.GetInt32("gold"));
  // Each money key on its own: one missing must not cost the other.
  int32_t userGold = 0;
  if (v.TryGetValue("userGold", userGold)) r.SetUserGold(userGold);
  int32_t userCash = 0;
  if (v.TryGetValue("userCash", userCash)) r.SetUserCash(userCash);
  if (hasFactionId) r.SetFactionId(factionId);
  if (hasEquipWeaponSet) {
    r.SetEquipWeaponSet(equipWeaponSet);
    if (weaponSets) r.SetSelectableWeaponSets(*weaponSets);
  }
  r.SetCurrentMapName(v.GetValue<std::string>("currentMapName"));
  r.SetCurrentPosition(v.GetValue<Engine::Vector3>("currentPosition"));
  Engine::Vector3 rotation;
  if (v.TryGetValue("currentRotation", rotation)) r.SetCurrentRotation(rotation);
  r.SetRespawnMapName(v.GetValue<std::string>("respawnMapName"));
  r.SetRespawnPosition(v.GetValue<Engine::Vector3>("respawnPosition"));
  int32_t mountDataId = 0;
  if (v.TryGetValue("mountDataId", mountDataId)) r.SetMountDataId(mountDataId);
  r.SetLastUpdate(v.GetInt32("lastUpdate"));
  r.SetHotkeys(List::GetListValue<CharacterHotkeyPtr>(v, "hotkeys"));
  r.SetQuests(List::GetListValue<CharacterQuestPtr>(v, "quests"));
  auto* self = const_cast<PlayerCharacterSerializationSurrogate*>(this);
  DevExtUtils::InvokeInstanceDevExtMethods(self, "SetObjectData",
                                           {&r, static_cast<const SaveRecord*>(&v), v.Adapters()});
}

}  // namespace Varkendel
