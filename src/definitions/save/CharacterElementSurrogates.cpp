/*
 * Turns each element record of a character into keyed save values and back, one adapter per record
 * type. GetObjectData adds the keys in a fixed order and SetObjectData asks for them in that same
 * order. CharacterFileCursorReader repeats the keys, their order and the enumeration limits by
 * hand, so a change here has to be made there as well; when the two differ in keys or order, its
 * fast path gives up and returns null. The adapters hold no state and pass nested items on to the
 * adapters carried by the record.
 */
#include "definitions/save/CharacterElementSurrogates.h"

#include <memory>
#include <string>

#include "base/utils/GenericUtils.h"
#include "engine/storage/SaveErrors.h"
#include "engine/storage/SaveRecord.h"

namespace Varkendel {

using Engine::SaveRecord;

namespace {

// One byte naming an enumeration value. A value the enumeration does not have fails the load, as
// the network reader refuses it, so whatever loads can also be sent to a host.
template <class E>
E GetEnum(const SaveRecord& v, std::string_view key, E last, const char* what) {
  // The raw byte is checked before the cast. With a `last` of value 2, byte 2 passes and byte 3
  // throws, naming "0 to 2" and "byte 3". This relies on values that run from 0 to `last` without
  // gaps, so an enumerator added after `last` is refused until the call names the new one.
  const uint8_t value = v.GetByte(key);
  if (value > static_cast<uint8_t>(last))
    throw Engine::SaveTypeError(std::string(key), std::string(what) + " 0 to " + std::to_string(static_cast<int>(last)),
                                "byte " + std::to_string(value));
  return static_cast<E>(value);
}

}  // namespace

void CharacterAttributeSerializationSurrogate::GetObjectData(const CharacterAttribute& r, SaveRecord& v) const {
  // The number reserved matches the keys added below, here and in the other adapters, so it
  // changes along with them.
  v.Reserve(2);
  v.AddInt32("dataId", r.dataId);
  v.AddInt16("amount", r.amount);
}
void CharacterAttributeSerializationSurrogate::SetObjectData(CharacterAttribute& r, const SaveRecord& v) const {
  r.dataId = v.GetInt32("dataId");
  r.amount = v.GetInt16("amount");
}

void CharacterBuffSerializationSurrogate::GetObjectData(const CharacterBuff& r, SaveRecord& v) const {
  v.Reserve(4);
  v.AddByte("type", static_cast<uint8_t>(r.type));
  v.AddInt32("dataId", r.dataId);
  v.AddInt16("level", r.level);
  v.AddFloat("buffRemainsDuration", r.buffRemainsDuration);
}
void CharacterBuffSerializationSurrogate::SetObjectData(CharacterBuff& r, const SaveRecord& v) const {
  // Fields are assigned as they are read: when a later key throws, `r` stays partly filled and
  // should be dropped with the failed load.
  r.type = GetEnum(v, "type", BuffType::SpawnBuff, "buff type");
  r.dataId = v.GetInt32("dataId");
  r.level = v.GetInt16("level");
  r.buffRemainsDuration = v.GetFloat("buffRemainsDuration");
}

void CharacterHotkeySerializationSurrogate::GetObjectData(const CharacterHotkey& r, SaveRecord& v) const {
  v.Reserve(3);
  v.AddText("hotkeyId", r.hotkeyId);
  v.AddByte("type", static_cast<uint8_t>(r.type));
  v.AddText("relateId", r.relateId);
}
void CharacterHotkeySerializationSurrogate::SetObjectData(CharacterHotkey& r, const SaveRecord& v) const {
  r.hotkeyId = v.GetValue<std::string>("hotkeyId");
  r.type = GetEnum(v, "type", HotkeyType::Item, "hotkey type");
  // The result is ignored on purpose, since a hotkey without this key still loads, while the two
  // keys above fail the load when missing.
  v.TryGetValue("relateId", r.relateId);
}

void CharacterItemSerializationSurrogate::GetObjectData(const CharacterItem& r, SaveRecord& v) const {
  v.Reserve(10);
  v.AddText("id", r.id);
  v.AddInt32("dataId", r.dataId);
  v.AddInt16("level", r.level);
  v.AddInt16("amount", r.amount);
  v.AddByte("equipSlotIndex", r.equipSlotIndex);
  v.AddFloat("durability", r.durability);
  v.AddInt32("exp", r.exp);
  v.AddFloat("lockRemainsDuration", r.lockRemainsDuration);
  v.AddInt16("ammo", r.ammo);
  v.AddValue("sockets", r.sockets);
}
void CharacterItemSerializationSurrogate::SetObjectData(CharacterItem& r, const SaveRecord& v) const {
  // In write order, so that every key is found at the record's cursor.
  const bool hasId = v.TryGetValue("id", r.id);
  r.dataId = v.GetInt32("dataId");
  r.level = v.GetInt16("level");
  r.amount = v.GetInt16("amount");
  v.TryGetValue("equipSlotIndex", r.equipSlotIndex);
  r.durability = v.GetFloat("durability");
  r.exp = v.GetInt32("exp");
  r.lockRemainsDuration = v.GetFloat("lockRemainsDuration");
  v.TryGetValue("ammo", r.ammo);
  std::vector<int32_t> sockets;
  // Read through a local, so that a file without the key gives an empty list and not the sockets
  // `r` held before.
  r.sockets = v.TryGetValue("sockets", sockets) ? std::move(sockets) : std::vector<int32_t>();
  // Comes after the required reads, so no id is made for an item that fails to load. The hasId
  // test also replaces an id that `r` carried before the call. An item stored without an id gets a
  // different one on each load until it is saved again.
  if (!hasId || r.id.empty()) r.id = GenericUtils::GetUniqueId();
}

void CharacterQuestSerializationSurrogate::GetObjectData(const CharacterQuest& r, SaveRecord& v) const {
  v.Reserve(3);
  v.AddInt32("dataId", r.dataId);
  v.AddBool("isComplete", r.isComplete);
  v.AddValue("killedMonsters", r.killedMonsters);
}
void CharacterQuestSerializationSurrogate::SetObjectData(CharacterQuest& r, const SaveRecord& v) const {
  r.dataId = v.GetInt32("dataId");
  r.isComplete = v.GetBool("isComplete");
  // Replaces the whole map, so entries `r` held before the load are not merged with the stored
  // ones.
  r.killedMonsters = v.GetValue<std::map<int32_t, int32_t>>("killedMonsters");
}

void CharacterSkillSerializationSurrogate::GetObjectData(const CharacterSkill& r, SaveRecord& v) const {
  v.Reserve(2);
  v.AddInt32("dataId", r.dataId);
  v.AddInt16("level", r.level);
}
void CharacterSkillSerializationSurrogate::SetObjectData(CharacterSkill& r, const SaveRecord& v) const {
  r.dataId = v.GetInt32("dataId");
  r.level = v.GetInt16("level");
}

void CharacterSkillUsageSerializationSurrogate::GetObjectData(const CharacterSkillUsage& r, SaveRecord& v) const {
  v.Reserve(3);
  v.AddByte("type", static_cast<uint8_t>(r.type));
  v.AddInt32("dataId", r.dataId);
  v.AddFloat("coolDownRemainsDuration", r.coolDownRemainsDuration);
}
void CharacterSkillUsageSerializationSurrogate::SetObjectData(CharacterSkillUsage& r, const SaveRecord& v) const {
  r.type = GetEnum(v, "type", SkillUsageType::GuildSkill, "skill usage type");
  r.dataId = v.GetInt32("dataId");
  r.coolDownRemainsDuration = v.GetFloat("coolDownRemainsDuration");
}

void CharacterSummonSerializationSurrogate::GetObjectData(const CharacterSummon& r, SaveRecord& v) const {
  v.Reserve(7);
  v.AddByte("type", static_cast<uint8_t>(r.type));
  v.AddInt32("dataId", r.dataId);
  v.AddFloat("summonRemainsDuration", r.summonRemainsDuration);
  // From here on the values come from methods and not from the fields of the same names, because
  // the fields can lag behind a creature that is still alive.
  v.AddInt16("level", r.Level());
  v.AddInt32("exp", r.Exp());
  v.AddInt32("currentHp", r.CurrentHp());
  v.AddInt32("currentMp", r.CurrentMp());
}
void CharacterSummonSerializationSurrogate::SetObjectData(CharacterSummon& r, const SaveRecord& v) const {
  r.type = GetEnum(v, "type", SummonType::Pet, "summon type");
  r.dataId = v.GetInt32("dataId");
  r.summonRemainsDuration = v.GetFloat("summonRemainsDuration");
  // Loading fills the plain fields, as the file holds no link to a live creature.
  r.level = v.GetInt16("level");
  r.exp = v.GetInt32("exp");
  r.currentHp = v.GetInt32("currentHp");
  r.currentMp = v.GetInt32("currentMp");
}

namespace {
// An empty hand becomes a null value under its key, which HandFromValue turns back into a null
// pointer. `v` is used just for its adapters, with which the item is converted as a nested record.
Engine::SaveValue HandToValue(const CharacterItemPtr& hand, const SaveRecord& v) {
  return hand ? Engine::ToSaveValue(*hand, v.Adapters()) : Engine::SaveValue();
}
CharacterItemPtr HandFromValue(const SaveRecord& v, std::string_view key) {
  const Engine::SaveValue& value = v.At(key);
  if (value.IsNull()) return nullptr;
  // Each load makes a new item, so the result shares nothing with an item the weapon set pointed
  // to before.
  auto hand = std::make_shared<CharacterItem>();
  Engine::FromSaveValue(value, *hand, v.Adapters(), key);
  return hand;
}
}  // namespace

void EquipWeaponsMembersSurrogate::GetObjectData(const EquipWeapons& r, SaveRecord& v) const {
  v.Reserve(2);
  v.Add("rightHand", HandToValue(r.rightHand, v));
  v.Add("leftHand", HandToValue(r.leftHand, v));
}
void EquipWeaponsMembersSurrogate::SetObjectData(EquipWeapons& r, const SaveRecord& v) const {
  // Both hands are assigned even when null, so a weapon held before the load does not remain in a
  // hand stored empty.
  r.rightHand = HandFromValue(v, "rightHand");
  r.leftHand = HandFromValue(v, "leftHand");
}

}  // namespace Varkendel
