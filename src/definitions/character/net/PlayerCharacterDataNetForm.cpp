/*
 * Moves a whole player character through one run of bytes: the plain fields, then the element
 * lists with their counts, then whatever the extension hooks add. Serializing checks the list
 * counts up front and cuts the writer back if an element is refused later. Deserializing builds a
 * new record in the same order, runs the hooks, then sanitizes and validates the result before
 * handing it over. No field is tagged, so WriteFields and ReadFields, and likewise WriteLists and
 * ReadLists, must be changed as pairs.
 */
#include "definitions/character/net/PlayerCharacterDataNetForm.h"

#include <memory>
#include <type_traits>

#include "base/utils/DevExtUtils.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/character/net/CharacterNetForm.h"
#include "definitions/character/net/CharacterNetLimits.h"
#include "definitions/character/net/ItemKindLookup.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetSerializer.h"
#include "engine/net/NetWriter.h"

namespace {

using Form = CharacterNetForm;
using Limits = CharacterNetLimits;

// A null element is written as the empty record instead of being skipped, because the count sent
// ahead of the list includes it.
template <class T>
const T& OrEmpty(const std::shared_ptr<T>& element) {
  return element ? *element : T::Empty();
}

// Weapon sets have no T::Empty(), so this overload supplies an empty set of its own, made at first
// use and shared by later calls.
const EquipWeapons& OrEmpty(const EquipWeaponsPtr& set) {
  static const EquipWeapons empty;
  return set ? *set : empty;
}

// The element forms; items and weapon sets in their owner's form, their kinds from one lookup.
struct ElementForm {
  // Lives as long as one WriteLists or ReadLists call, which keeps the lookup to a single read or
  // write as it requires.
  ItemKindLookup kinds;

  template <class T>
  void Write(Engine::NetWriter& w, const T& v) {
    if constexpr (std::is_same_v<T, CharacterItem> || std::is_same_v<T, EquipWeapons>) {
      // The owner flag is fixed to true here, not asked of the writer, so the form is the same
      // whoever receives it.
      Form::Write(w, v, true, kinds);
    } else {
      Form::Write(w, v);
    }
  }
  template <class T>
  void Read(Engine::NetReader& r, T& v) {
    if constexpr (std::is_same_v<T, CharacterItem> || std::is_same_v<T, EquipWeapons>) {
      // No flag is passed when reading: the item form carries it in its first byte.
      Form::Read(r, v, kinds);
    } else {
      Form::Read(r, v);
    }
  }
};

// Writes the elements only. The caller writes the count just before, in the width that list uses.
template <class T>
void WriteList(Engine::NetWriter& w, const IList<std::shared_ptr<T>>& list, ElementForm& form) {
  const size_t n = list.Count();
  for (size_t i = 0; i < n; ++i) form.Write(w, OrEmpty(list.At(i)));
}

// Reads `count` elements, each into a new record, and appends them to `list`. The records are
// made in one allocation that each element's pointer shares: a character arrives with hundreds
// of them, and the block goes when its last element does.
template <class T>
void ReadList(Engine::NetReader& r, size_t count, IList<std::shared_ptr<T>>& list, ElementForm& form) {
  if (count == 0) return;
  // Adds to the present count because the elements are appended, not put in place of what the list
  // holds.
  list.Reserve(list.Count() + count);
  const std::shared_ptr<T[]> block = std::make_shared<T[]>(count);
  for (size_t i = 0; i < count; ++i) {
    T& element = block[i];
    form.Read(r, element);
    // This pointer refers to one element but shares ownership of the block: keeping a single item
    // out of 300 keeps the memory of all 300. An element is added only once it has been read
    // completely, so one that throws never enters the list.
    list.Add(std::shared_ptr<T>(block, &element));
  }
}

// Every count is checked before the first byte is written: a refused character leaves nothing.
void CheckCounts(const IPlayerCharacterData& d) {
  // Byte or short here must match the width used in WriteLists and ReadLists. A byte-counted list
  // checked as a short would let 260 entries through and send the count 4.
  Form::CheckByteCount(d.Attributes().Count(), "attributes");
  Form::CheckByteCount(d.Buffs().Count(), "buffs");
  Form::CheckShortCount(d.Skills().Count(), "skills");
  Form::CheckByteCount(d.SkillUsages().Count(), "skill usages");
  Form::CheckByteCount(d.Summons().Count(), "summons");
  Form::CheckByteCount(d.EquipItems().Count(), "equipped items");
  Form::CheckShortCount(d.NonEquipItems().Count(), "inventory items");
  Form::CheckByteCount(d.Hotkeys().Count(), "hotkeys");
  Form::CheckShortCount(d.Quests().Count(), "quests");
  Form::CheckByteCount(d.SelectableWeaponSets().Count(), "weapon sets");
}

// A text over its cap throws from the middle of this sequence; SerializeCharacterData removes the
// fields already written.
void WriteFields(const IPlayerCharacterData& d, Engine::NetWriter& w) {
  Form::WriteText(w, d.SaveName());
  Form::WriteText(w, d.PrefabName());
  Form::WriteText(w, d.Id());
  w.WritePackedInt(d.DataId());
  w.WritePackedInt(d.EntityId());
  w.WritePackedInt(d.FactionId());
  Form::WriteText(w, d.CharacterName());
  w.WritePackedShort(d.Level());
  w.WritePackedInt(d.Exp());
  w.WritePackedInt(d.CurrentHp());
  w.WritePackedInt(d.CurrentMp());
  w.WritePackedInt(d.CurrentStamina());
  w.WritePackedInt(d.CurrentFood());
  w.WritePackedInt(d.CurrentWater());
  w.WritePackedShort(d.StatPoint());
  w.WritePackedShort(d.SkillPoint());
  w.WritePackedInt(d.Gold());
  w.WritePackedInt(d.UserGold());
  w.WritePackedInt(d.UserCash());
  w.WritePackedInt(d.PartyId());
  w.WritePackedInt(d.GuildId());
  w.WriteByte(d.GuildRole());
  w.WritePackedInt(d.SharedGuildExp());
  Form::WriteText(w, d.CurrentMapName());
  // Write picks the form from the argument's type, while ReadFields names Engine::Vector3 itself,
  // so a change of type on either side has to be made on both.
  w.Write(d.CurrentPosition());
  w.Write(d.CurrentRotation());
  Form::WriteText(w, d.RespawnMapName());
  w.Write(d.RespawnPosition());
  w.WritePackedInt(d.MountDataId());
  w.WritePackedInt(d.LastUpdate());
}

void WriteLists(const IPlayerCharacterData& d, Engine::NetWriter& w) {
  // One form serves all the lists, so a kind found for an equipped item can be reused for the
  // inventory and the weapon sets.
  ElementForm form;
  // The count casts in this function rely on CheckCounts having run; they do not check again.
  w.WriteByte(static_cast<uint8_t>(d.Attributes().Count()));
  WriteList(w, d.Attributes(), form);
  w.WriteByte(static_cast<uint8_t>(d.Buffs().Count()));
  WriteList(w, d.Buffs(), form);
  w.WriteInt16(static_cast<int16_t>(d.Skills().Count()));
  WriteList(w, d.Skills(), form);
  w.WriteByte(static_cast<uint8_t>(d.SkillUsages().Count()));
  WriteList(w, d.SkillUsages(), form);
  w.WriteByte(static_cast<uint8_t>(d.Summons().Count()));
  WriteList(w, d.Summons(), form);
  w.WriteByte(static_cast<uint8_t>(d.EquipItems().Count()));
  WriteList(w, d.EquipItems(), form);  // the owner's form: the record goes to (or comes from) its owner
  w.WriteInt16(static_cast<int16_t>(d.NonEquipItems().Count()));
  WriteList(w, d.NonEquipItems(), form);
  w.WriteByte(static_cast<uint8_t>(d.Hotkeys().Count()));
  WriteList(w, d.Hotkeys(), form);
  w.WriteInt16(static_cast<int16_t>(d.Quests().Count()));
  WriteList(w, d.Quests(), form);
  // The chosen set's number stands between the quests and the weapon sets, and ReadLists takes it
  // at the same point.
  w.WriteByte(d.EquipWeaponSet());
  w.WriteByte(static_cast<uint8_t>(d.SelectableWeaponSets().Count()));
  WriteList(w, d.SelectableWeaponSets(), form);
}

// Each statement consumes the next field, so moving a line shifts the meaning of the bytes after
// it, often without an error, since most fields are plain numbers.
void ReadFields(Engine::NetReader& r, PlayerCharacterData& d) {
  d.saveName = Form::ReadText(r);
  d.prefabName = Form::ReadText(r);
  d.id = Form::ReadText(r);
  d.SetDataId(r.ReadPackedInt());  // the marking writes: the aggregate cache follows them
  d.SetEntityId(r.ReadPackedInt());
  d.factionId = r.ReadPackedInt();
  d.characterName = Form::ReadText(r);
  d.SetLevel(r.ReadPackedShort());
  d.exp = r.ReadPackedInt();
  d.currentHp = r.ReadPackedInt();
  d.currentMp = r.ReadPackedInt();
  d.currentStamina = r.ReadPackedInt();
  d.currentFood = r.ReadPackedInt();
  d.currentWater = r.ReadPackedInt();
  d.statPoint = r.ReadPackedShort();
  d.skillPoint = r.ReadPackedShort();
  d.gold = r.ReadPackedInt();
  d.userGold = r.ReadPackedInt();
  d.userCash = r.ReadPackedInt();
  d.partyId = r.ReadPackedInt();
  d.guildId = r.ReadPackedInt();
  d.guildRole = r.ReadByte();
  d.sharedGuildExp = r.ReadPackedInt();
  d.currentMapName = Form::ReadText(r);
  d.currentPosition = r.Read<Engine::Vector3>();
  d.currentRotation = r.Read<Engine::Vector3>();
  d.respawnMapName = Form::ReadText(r);
  d.respawnPosition = r.Read<Engine::Vector3>();
  d.mountDataId = r.ReadPackedInt();
  d.lastUpdate = r.ReadPackedInt();
}

void ReadLists(Engine::NetReader& r, PlayerCharacterData& d) {
  ElementForm form;
  // The count is read while the arguments are evaluated, so it is consumed before ReadList reads
  // its first element.
  ReadList(r, Form::ReadByteCount(r, Limits::kMinAttributeBytes), d.Attributes(), form);
  ReadList(r, Form::ReadByteCount(r, Limits::kMinBuffBytes), d.Buffs(), form);
  // A short count of 0 or below arrives here as 0, and ReadList then returns without allocating.
  ReadList(r, Form::ReadShortCount(r, Limits::kMinSkillBytes), d.Skills(), form);
  ReadList(r, Form::ReadByteCount(r, Limits::kMinSkillUsageBytes), d.SkillUsages(), form);
  ReadList(r, Form::ReadByteCount(r, Limits::kMinSummonBytes), d.Summons(), form);
  // The smallest item form is 5 bytes, so a count of 100 needs at least 500 bytes left, or the
  // message fails before the block is made.
  ReadList(r, Form::ReadByteCount(r, Limits::kMinItemBytes), d.EquipItems(), form);
  ReadList(r, Form::ReadShortCount(r, Limits::kMinItemBytes), d.NonEquipItems(), form);
  ReadList(r, Form::ReadByteCount(r, Limits::kMinHotkeyBytes), d.Hotkeys(), form);
  ReadList(r, Form::ReadShortCount(r, Limits::kMinQuestBytes), d.Quests(), form);
  d.SetEquipWeaponSet(r.ReadByte());
  // Each set is a new one with fresh empty hands, never the shared empty item.
  ReadList(r, Form::ReadByteCount(r, Limits::kMinWeaponSetBytes), d.SelectableWeaponSets(), form);
}

// The list a firing of the extension's static hook `name` runs, fixed at its first firing: kept
// by the form, which fires without boxing its arguments only when the list has a method.
const Varkendel::DevExtHookList& ExtensionHooks(std::string_view name) {
  // The name must be the one the caller then invokes, because whether this list is empty decides
  // if that call is made at all.
  return Varkendel::DevExtUtils::Hooks(typeid(PlayerCharacterDataExtension), name, Varkendel::DevExtKind::Static);
}

}  // namespace

void PlayerCharacterDataNetForm::SerializeCharacterData(const IPlayerCharacterData& characterData,
                                                        Engine::NetWriter& writer) {
  // Stands outside the try block because nothing has been written yet, so there is nothing to
  // undo.
  CheckCounts(characterData);
  // The writer may already hold other data, so the rollback goes to this length and not to zero:
  // started at 40 and refused at 200, it returns to 40 and the earlier bytes stay.
  const size_t start = writer.Length();
  try {
    WriteFields(characterData, writer);
    WriteLists(characterData, writer);
  } catch (...) {
    writer.Truncate(start);  // an element refused (a text, sockets or kills over their limit)
    throw;
  }
  // Looked up on the first call only; later calls reuse the reference and just test whether the
  // list is empty.
  static const Varkendel::DevExtHookList& hooks = ExtensionHooks("SerializeCharacterData");
  // Hook bytes follow the last list with no length of their own, so the hooks on the reading side
  // must consume exactly what these write.
  if (!hooks.Empty())
    Varkendel::DevExtUtils::InvokeStaticDevExtMethods<PlayerCharacterDataExtension>("SerializeCharacterData",
                                                                                    {&characterData, &writer});
}

std::unique_ptr<PlayerCharacterData> PlayerCharacterDataNetForm::DeserializeCharacterData(Engine::NetReader& reader) {
  // Owned here until it is returned, so a DecodeError from any step below frees the half-read
  // record and the caller receives none.
  auto result = std::make_unique<PlayerCharacterData>();
  ReadFields(reader, *result);
  ReadLists(reader, *result);
  static const Varkendel::DevExtHookList& hooks = ExtensionHooks("DeserializeCharacterData");
  if (!hooks.Empty())
    Varkendel::DevExtUtils::InvokeStaticDevExtMethods<PlayerCharacterDataExtension>(
        "DeserializeCharacterData", {static_cast<IPlayerCharacterData*>(result.get()), &reader});
  // Both passes come after the hooks, so they also see what the hooks put into the record.
  CharacterDataExtension::SanitizeReceived(*result);
  PlayerCharacterDataExtension::ValidateCharacterData(*result);
  return result;
}

IPlayerCharacterData& PlayerCharacterDataNetForm::DeserializeCharacterData(IPlayerCharacterData& characterData,
                                                                           Engine::NetReader& reader) {
  // Reads into a separate record first: if the message is malformed, the exception leaves
  // `characterData` as it was, and CloneTo runs only on a complete, validated character.
  const std::unique_ptr<PlayerCharacterData> read = DeserializeCharacterData(reader);
  return PlayerCharacterDataExtension::CloneTo(*read, characterData);
}
