/*
 * Copies or moves whole player characters and finds hotkeys and quests in them. CloneTo works on
 * any pair of implementations through their accessors and ends with the "CloneTo" hook. MoveTo is
 * the shortcut for a disposable plain record: it falls back to CloneTo unless the target is
 * exactly a PlayerCharacterData and the hook list is empty. Both paths must cover the same
 * properties, so a change to one belongs in the other.
 */
#include "definitions/character/PlayerCharacterDataExtension.h"

#include <typeinfo>
#include <utility>

#include "base/utils/DevExtUtils.h"
#include "definitions/character/CharacterCacheMarks.h"
#include "definitions/character/PlayerCharacterData.h"

namespace {

// The list is looked up once and its reference kept, so the check made on each copy costs no new
// search.
const Varkendel::DevExtHookList& CloneHooks() {
  static const Varkendel::DevExtHookList& hooks =
      Varkendel::DevExtUtils::Hooks(typeid(PlayerCharacterDataExtension), "CloneTo", Varkendel::DevExtKind::Static);
  return hooks;
}

// Takes `from`'s elements into `to` through the plain list underneath: `to` keeps its list object
// and change handler, and nothing is reported (the caller marks the record once).
template <class T>
void MoveElements(PlainList<T>& from, PlainList<T>& to) {
  // With `from` holding a, b and `to` holding c, the swap gives `to` a, b and leaves c in `from`,
  // where the Clear releases it.
  std::swap(from, to);
  from.Clear();  // `to`'s old elements go now, as a copy over them would let them go
}

}  // namespace

IPlayerCharacterData& PlayerCharacterDataExtension::CloneTo(const IPlayerCharacterData& from,
                                                            IPlayerCharacterData& to) {
  // Single values are written before the lists, and each goes through the target's own setter.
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
  // The vector copies shared pointers, not hotkeys: with a PlayerCharacterData target, a later
  // edit inside one hotkey shows in both characters.
  to.SetHotkeys(from.Hotkeys().ToVector());
  to.SetQuests(from.Quests().ToVector());
  to.SetEquipItems(from.EquipItems().ToVector());
  to.SetNonEquipItems(from.NonEquipItems().ToVector());
  to.SetSkills(from.Skills().ToVector());
  to.SetSkillUsages(from.SkillUsages().ToVector());
  to.SetSummons(from.Summons().ToVector());
  // Kept: a copy runs on every save and load, and mostly no method answers the hook.
  if (!CloneHooks().Empty())
    Varkendel::DevExtUtils::InvokeStaticDevExtMethods<PlayerCharacterDataExtension>("CloneTo", {&from, &to});
  // The hook has run by now, so the caller gets the target with any changes the hook made.
  return to;
}

IPlayerCharacterData& PlayerCharacterDataExtension::MoveTo(PlayerCharacterData& from, IPlayerCharacterData& to) {
  // `typeid` on the reference compares the object's real type, so a class derived from
  // PlayerCharacterData also goes through CloneTo and its own setters. A hook forces CloneTo too,
  // because it is handed both characters and needs a `from` that still has its contents.
  if (typeid(to) != typeid(PlayerCharacterData) || !CloneHooks().Empty()) return CloneTo(from, to);
  // The exact type was checked above, so the cast needs no runtime test.
  auto& into = static_cast<PlayerCharacterData&>(to);
  // Needed because moving a list onto itself would swap it with itself and then clear it, losing
  // every element.
  if (&into == &from) return to;
  // Every field CloneTo writes, which is every field of the record.
  into.saveName = std::move(from.saveName);
  into.prefabName = std::move(from.prefabName);
  // A moved-from string stays valid but its content is unspecified, so `from` must not be read for
  // it again.
  into.id = std::move(from.id);
  // Numbers are simply copied and remain readable in `from`.
  into.dataId = from.dataId;
  into.entityId = from.entityId;
  into.factionId = from.factionId;
  into.characterName = std::move(from.characterName);
  into.level = from.level;
  into.exp = from.exp;
  into.currentHp = from.currentHp;
  into.currentMp = from.currentMp;
  into.currentStamina = from.currentStamina;
  into.currentFood = from.currentFood;
  into.currentWater = from.currentWater;
  into.statPoint = from.statPoint;
  into.skillPoint = from.skillPoint;
  into.gold = from.gold;
  into.userGold = from.userGold;
  into.userCash = from.userCash;
  into.partyId = from.partyId;
  into.guildId = from.guildId;
  into.guildRole = from.guildRole;
  into.sharedGuildExp = from.sharedGuildExp;
  into.equipWeaponSet = from.equipWeaponSet;
  into.currentMapName = std::move(from.currentMapName);
  into.currentPosition = from.currentPosition;
  into.currentRotation = from.currentRotation;
  into.respawnMapName = std::move(from.respawnMapName);
  into.respawnPosition = from.respawnPosition;
  into.mountDataId = from.mountDataId;
  into.lastUpdate = from.lastUpdate;
  // Takes over the list contents without copying the pointers one by one.
  MoveElements(from.selectableEquipWeapons, into.selectableEquipWeapons);
  MoveElements(from.attributes, into.attributes);
  MoveElements(from.buffs, into.buffs);
  MoveElements(from.hotkeys, into.hotkeys);
  MoveElements(from.quests, into.quests);
  MoveElements(from.equipItems, into.equipItems);
  MoveElements(from.nonEquipItems, into.nonEquipItems);
  MoveElements(from.skills, into.skills);
  MoveElements(from.skillUsages, into.skillUsages);
  MoveElements(from.summons, into.summons);
  // The direct writes above bypass the setters, so the mark is made here, once, after the last
  // list is in place.
  CharacterCacheMarks::MarkToMakeCaches(into);
  return to;
}

int32_t PlayerCharacterDataExtension::IndexOfHotkey(const IPlayerCharacterData& data, std::string_view hotkeyId) {
  // Returns before the scan, so even a stored hotkey with an empty id cannot be found this way.
  if (hotkeyId.empty()) return -1;
  const IList<CharacterHotkeyPtr>& hotkeys = data.Hotkeys();
  // Null entries are skipped but still count as positions: in null, "a", "b", "b" a search for "b"
  // gives 2.
  for (size_t i = 0; i < hotkeys.Count(); ++i)
    if (hotkeys.At(i) && hotkeys.At(i)->hotkeyId == hotkeyId) return static_cast<int32_t>(i);
  // Test for a negative result before using it as an index, as list indexes are unsigned and -1
  // would become a huge number.
  return -1;
}

// No id is ruled out beforehand: 0 is searched for like any other, unlike the empty hotkey id.
int32_t PlayerCharacterDataExtension::IndexOfQuest(const IPlayerCharacterData& data, int32_t dataId) {
  const IList<CharacterQuestPtr>& quests = data.Quests();
  for (size_t i = 0; i < quests.Count(); ++i)
    if (quests.At(i) && quests.At(i)->dataId == dataId) return static_cast<int32_t>(i);
  // Reached for an empty list as well as for one without a match.
  return -1;
}
