/*
 * Copies a whole player character through the interface's getters and setters, and finds hotkeys
 * and quests by their ids. CloneTo works between any two implementations of the interface: single
 * values first, then the lists, then the extension hooks.
 */
#include "records/character/PlayerCharacterDataExtension.h"

#include "records/utils/DevExtUtils.h"

// Overwrites the fields set below in `to` and returns that same object, so calls can be chained. A
// field added to the interface has to be added here too, or copies will miss it.
IPlayerCharacterData& PlayerCharacterDataExtension::CloneTo(const IPlayerCharacterData& from,
                                                            IPlayerCharacterData& to) {
  to.SetSaveName(from.SaveName());
  to.SetPrefabName(from.PrefabName());
  to.SetId(from.Id());
  to.SetDataId(from.DataId());
  to.SetEntityId(from.EntityId());
  to.SetFactionId(from.FactionId());
  to.SetCharacterName(from.CharacterName());
  to.SetLevel(from.Level());
  to.SetExp(from.Exp());
  to.SetCurrentHp(from.CurrentHp());
  to.SetCurrentMp(from.CurrentMp());
  to.SetCurrentStamina(from.CurrentStamina());
  to.SetCurrentFood(from.CurrentFood());
  to.SetCurrentWater(from.CurrentWater());
  to.SetStatPoint(from.StatPoint());
  to.SetSkillPoint(from.SkillPoint());
  to.SetGold(from.Gold());
  to.SetUserGold(from.UserGold());
  to.SetUserCash(from.UserCash());
  to.SetPartyId(from.PartyId());
  to.SetGuildId(from.GuildId());
  to.SetGuildRole(from.GuildRole());
  to.SetSharedGuildExp(from.SharedGuildExp());
  to.SetEquipWeaponSet(from.EquipWeaponSet());
  to.SetCurrentMapName(from.CurrentMapName());
  to.SetCurrentPosition(from.CurrentPosition());
  to.SetCurrentRotation(from.CurrentRotation());
  to.SetRespawnMapName(from.RespawnMapName());
  to.SetRespawnPosition(from.RespawnPosition());
  to.SetMountDataId(from.MountDataId());
  to.SetLastUpdate(from.LastUpdate());
  // Each list is copied out first, so copying a character into itself keeps every list.
  to.SetSelectableWeaponSets(from.SelectableWeaponSets().ToVector());
  to.SetAttributes(from.Attributes().ToVector());
  to.SetBuffs(from.Buffs().ToVector());
  to.SetHotkeys(from.Hotkeys().ToVector());
  to.SetQuests(from.Quests().ToVector());
  to.SetEquipItems(from.EquipItems().ToVector());
  to.SetNonEquipItems(from.NonEquipItems().ToVector());
  to.SetSkills(from.Skills().ToVector());
  to.SetSkillUsages(from.SkillUsages().ToVector());
  to.SetSummons(from.Summons().ToVector());
  // Kept: a copy runs on every save and load, and mostly no method answers the hook.
  static const Varkendel::DevExtHookList& hooks =
      Varkendel::DevExtUtils::Hooks(typeid(PlayerCharacterDataExtension), "CloneTo", Varkendel::DevExtKind::Static);
  // The hooks run last, so they see `to` with every field and list already set. They receive
  // pointers to both characters.
  if (!hooks.Empty())
    Varkendel::DevExtUtils::InvokeStaticDevExtMethods<PlayerCharacterDataExtension>("CloneTo", {&from, &to});
  return to;
}

// Returns the position of the first match, or -1. An empty id is refused up front, so it can't
// match a record whose hotkeyId was never filled in. Null entries are skipped but still count as
// positions: in a list of null, "a", "b", looking for "b" gives 2.
int32_t PlayerCharacterDataExtension::IndexOfHotkey(const IPlayerCharacterData& data, std::string_view hotkeyId) {
  if (hotkeyId.empty()) return -1;
  const IList<CharacterHotkeyPtr>& hotkeys = data.Hotkeys();
  for (size_t i = 0; i < hotkeys.Count(); ++i)
    if (hotkeys.At(i) && hotkeys.At(i)->hotkeyId == hotkeyId) return static_cast<int32_t>(i);
  return -1;
}

// The first quest with this dataId wins, and null entries are passed over. No id is special here:
// 0 is searched for like any other.
int32_t PlayerCharacterDataExtension::IndexOfQuest(const IPlayerCharacterData& data, int32_t dataId) {
  const IList<CharacterQuestPtr>& quests = data.Quests();
  for (size_t i = 0; i < quests.Count(); ++i)
    if (quests.At(i) && quests.At(i)->dataId == dataId) return static_cast<int32_t>(i);
  return -1;
}
