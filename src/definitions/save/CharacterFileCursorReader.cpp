#include "definitions/save/CharacterFileCursorReader.h"

#include <charconv>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/utils/DevExtUtils.h"
#include "base/utils/GenericUtils.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/save/PlayerCharacterSerializationSurrogate.h"
#include "engine/storage/SaveCursor.h"

namespace Varkendel {

using Engine::SaveCursor;

namespace {

// The keys of one list, "<list>_Count" and "<list>_[<index>]", made in place.
class ListKeys {
 public:
  explicit ListKeys(std::string_view list) : prefix_(list.size()) { std::memcpy(key_, list.data(), prefix_); }
  std::string_view Count() { return Put("_Count", sizeof "_Count" - 1); }
  std::string_view Index(int32_t index) {
    char* at = key_ + prefix_;
    *at++ = '_';
    *at++ = '[';
    at = std::to_chars(at, key_ + sizeof key_ - 1, index).ptr;
    *at++ = ']';
    return {key_, static_cast<size_t>(at - key_)};
  }

 private:
  std::string_view Put(const char* suffix, size_t n) {
    std::memcpy(key_ + prefix_, suffix, n);
    return {key_, prefix_ + n};
  }
  char key_[48];  // the longest list name, "selectableWeaponSets", with "_[" 10 digits "]"
  size_t prefix_;
};

std::string String(SaveCursor& c) {
  const std::optional<std::string_view> text = c.Text();
  return text ? std::string(*text) : std::string();
}

// One byte naming an enumeration value; one it does not have is refused by the adapters.
template <class E>
E Enum(SaveCursor& c, E last) {
  const uint8_t value = c.Byte();
  if (value > static_cast<uint8_t>(last)) c.Miss("an enumeration value out of range");
  return static_cast<E>(value);
}

Engine::Vector3 Vector(SaveCursor& c) {
  Engine::Vector3 v;
  c.OpenRecord();
  c.Key("x");
  v.x = c.Float();
  c.Key("y");
  v.y = c.Float();
  c.Key("z");
  v.z = c.Float();
  c.CloseRecord();
  return v;
}

// The element readers, each the cursor form of its adapter in CharacterElementSurrogates.
void Read(SaveCursor& c, CharacterAttribute& r) {
  c.Key("dataId");
  r.dataId = c.Int32();
  c.Key("amount");
  r.amount = c.Int16();
}

void Read(SaveCursor& c, CharacterBuff& r) {
  c.Key("type");
  r.type = Enum(c, BuffType::SpawnBuff);
  c.Key("dataId");
  r.dataId = c.Int32();
  c.Key("level");
  r.level = c.Int16();
  c.Key("buffRemainsDuration");
  r.buffRemainsDuration = c.Float();
}

void Read(SaveCursor& c, CharacterHotkey& r) {
  c.Key("hotkeyId");
  r.hotkeyId = String(c);
  c.Key("type");
  r.type = Enum(c, HotkeyType::Item);
  c.Key("relateId");
  r.relateId = String(c);
}

void Read(SaveCursor& c, CharacterItem& r) {
  c.Key("id");
  r.id = String(c);
  c.Key("dataId");
  r.dataId = c.Int32();
  c.Key("level");
  r.level = c.Int16();
  c.Key("amount");
  r.amount = c.Int16();
  c.Key("equipSlotIndex");
  r.equipSlotIndex = c.Byte();
  c.Key("durability");
  r.durability = c.Float();
  c.Key("exp");
  r.exp = c.Int32();
  c.Key("lockRemainsDuration");
  r.lockRemainsDuration = c.Float();
  c.Key("ammo");
  r.ammo = c.Int16();
  c.Key("sockets");
  r.sockets.clear();
  if (!c.TakeNull()) {
    const uint32_t count = c.List();
    r.sockets.reserve(count);
    for (uint32_t i = 0; i < count; ++i) r.sockets.push_back(c.Int32());
  }
  if (r.id.empty()) r.id = GenericUtils::GetUniqueId();
}

void Read(SaveCursor& c, CharacterQuest& r) {
  c.Key("dataId");
  r.dataId = c.Int32();
  c.Key("isComplete");
  r.isComplete = c.Bool();
  c.Key("killedMonsters");
  r.killedMonsters.clear();
  if (!c.TakeNull()) {
    const uint32_t count = c.Map();
    for (uint32_t i = 0; i < count; ++i) {
      const int32_t monster = c.Int32();
      r.killedMonsters.insert_or_assign(monster, c.Int32());
    }
  }
}

void Read(SaveCursor& c, CharacterSkill& r) {
  c.Key("dataId");
  r.dataId = c.Int32();
  c.Key("level");
  r.level = c.Int16();
}

void Read(SaveCursor& c, CharacterSkillUsage& r) {
  c.Key("type");
  r.type = Enum(c, SkillUsageType::GuildSkill);
  c.Key("dataId");
  r.dataId = c.Int32();
  c.Key("coolDownRemainsDuration");
  r.coolDownRemainsDuration = c.Float();
}

void Read(SaveCursor& c, CharacterSummon& r) {
  c.Key("type");
  r.type = Enum(c, SummonType::Pet);
  c.Key("dataId");
  r.dataId = c.Int32();
  c.Key("summonRemainsDuration");
  r.summonRemainsDuration = c.Float();
  c.Key("level");
  r.level = c.Int16();
  c.Key("exp");
  r.exp = c.Int32();
  c.Key("currentHp");
  r.currentHp = c.Int32();
  c.Key("currentMp");
  r.currentMp = c.Int32();
}

void Read(SaveCursor& c, EquipWeapons& r);

// A record held by shared pointer: null for an absent one.
template <class T>
std::shared_ptr<T> Element(SaveCursor& c) {
  if (c.TakeNull()) return nullptr;
  auto element = std::make_shared<T>();
  c.OpenRecord();
  Read(c, *element);
  c.CloseRecord();
  return element;
}

void Read(SaveCursor& c, EquipWeapons& r) {
  c.Key("rightHand");
  r.rightHand = Element<CharacterItem>(c);
  c.Key("leftHand");
  r.leftHand = Element<CharacterItem>(c);
}

// A list of the root record: its count, then each element under its index key, appended to
// `into`. The elements are made in one allocation that each element's pointer shares (a
// character file holds hundreds of them); the block goes when its last element does.
template <class T>
void List(SaveCursor& c, std::string_view list, IList<std::shared_ptr<T>>& into) {
  ListKeys keys(list);
  c.Key(keys.Count());
  const int32_t count = c.Int32();
  // The record reader refuses a count its record cannot hold; a count past the entries still to
  // come could not be read whole either, and is refused before anything is made for it.
  if (count > 0 && static_cast<uint32_t>(count) > c.RecordSize()) c.Miss("a list counting more than its record");
  if (count <= 0) return;
  if (static_cast<uint32_t>(count) > c.EntriesLeft()) c.Miss("a list counting more than the entries left");
  into.Reserve(into.Count() + static_cast<size_t>(count));
  const std::shared_ptr<T[]> block = std::make_shared<T[]>(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    c.Key(keys.Index(i));
    if (c.TakeNull()) {
      into.Add(nullptr);
      continue;
    }
    T& element = block[static_cast<size_t>(i)];
    c.OpenRecord();
    Read(c, element);
    c.CloseRecord();
    into.Add(std::shared_ptr<T>(block, &element));
  }
}

// The cursor form of PlayerCharacterSerializationSurrogate::SetObjectData: the same setters in
// the same order, each optional key read where that adapter reads it.
void Read(SaveCursor& c, PlayerCharacterData& r) {
  c.Key("saveName");
  r.SetSaveName(String(c));
  c.Key("prefabName");
  r.SetPrefabName(String(c));
  c.Key("id");
  r.SetId(String(c));
  c.Key("dataId");
  r.SetDataId(c.Int32());
  c.Key("entityId");
  r.SetEntityId(c.Int32());
  c.Key("factionId");
  const int32_t factionId = c.Int32();
  c.Key("characterName");
  r.SetCharacterName(String(c));
  c.Key("level");
  r.SetLevel(c.Int16());
  c.Key("exp");
  r.SetExp(c.Int32());
  c.Key("currentHp");
  r.SetCurrentHp(c.Int32());
  c.Key("currentMp");
  r.SetCurrentMp(c.Int32());
  c.Key("currentStamina");
  r.SetCurrentStamina(c.Int32());
  c.Key("currentFood");
  r.SetCurrentFood(c.Int32());
  c.Key("currentWater");
  r.SetCurrentWater(c.Int32());
  {
    c.Key("equipWeapons");
    auto weapons = std::make_shared<EquipWeapons>();
    if (!c.TakeNull()) {
      c.OpenRecord();
      Read(c, *weapons);
      c.CloseRecord();
    }
    weapons->Validate();
    r.SetEquipWeapons(std::move(weapons));
  }
  c.Key("equipWeaponSet");
  const uint8_t equipWeaponSet = c.Byte();
  // The record is a fresh one: each list is filled in place, as its setter would fill it.
  PlainList<EquipWeaponsPtr> weaponSets;
  List(c, "selectableWeaponSets", weaponSets);
  List(c, "attributes", r.Attributes());
  List(c, "skills", r.Skills());
  List(c, "skillUsages", r.SkillUsages());
  List(c, "buffs", r.Buffs());
  List(c, "equipItems", r.EquipItems());
  List(c, "nonEquipItems", r.NonEquipItems());
  List(c, "summons", r.Summons());
  c.Key("statPoint");
  r.SetStatPoint(c.Int16());
  c.Key("skillPoint");
  r.SetSkillPoint(c.Int16());
  c.Key("gold");
  r.SetGold(c.Int32());
  c.Key("userGold");
  r.SetUserGold(c.Int32());
  c.Key("userCash");
  r.SetUserCash(c.Int32());
  r.SetFactionId(factionId);
  r.SetEquipWeaponSet(equipWeaponSet);
  r.SetSelectableWeaponSets(weaponSets.Items());
  c.Key("currentMapName");
  r.SetCurrentMapName(String(c));
  c.Key("currentPosition");
  r.SetCurrentPosition(Vector(c));
  c.Key("currentRotation");
  r.SetCurrentRotation(Vector(c));
  c.Key("respawnMapName");
  r.SetRespawnMapName(String(c));
  c.Key("respawnPosition");
  r.SetRespawnPosition(Vector(c));
  c.Key("mountDataId");
  r.SetMountDataId(c.Int32());
  c.Key("lastUpdate");
  r.SetLastUpdate(c.Int32());
  List(c, "hotkeys", r.Hotkeys());
  List(c, "quests", r.Quests());
}

// Whether add-on code takes part in reading a character file: then only the record reader
// gives it what it expects.
bool HooksTakePart() {
  static const DevExtHookList& read =
      DevExtUtils::Hooks(typeid(PlayerCharacterSerializationSurrogate), "SetObjectData", DevExtKind::Instance);
  static const DevExtHookList& adapters = DevExtUtils::Hooks(typeid(PlayerCharacterDataExtension),
                                                             "AddAllCharacterRelatesDataSurrogate", DevExtKind::Static);
  return !read.Empty() || !adapters.Empty();
}

}  // namespace

std::unique_ptr<PlayerCharacterData> CharacterFileCursorReader::TryRead(std::span<const uint8_t> bytes) {
  if (HooksTakePart()) return nullptr;
  SaveCursor c(bytes);
  auto data = std::make_unique<PlayerCharacterData>();
  try {
    c.OpenRoot();
    Read(c, *data);
    c.CloseRecord();
    c.Finish();
  } catch (const Engine::SaveCursorMiss&) {
    return nullptr;
  }
  return data;
}

}  // namespace Varkendel
