/*
 * Turns each element record into bytes and back, field by field, with no tags or lengths between
 * fields. A Write and its Read therefore have to change together, in order, width and condition.
 * The helpers at the top carry the shared rules for texts, counts and enumeration bytes, and the
 * element forms are built on them. Nothing is kept between calls: progress lives in the reader or
 * writer, and a thrown error leaves a record being read partly filled.
 */
#include "definitions/character/net/CharacterNetForm.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterHotkey.h"
#include "definitions/character/CharacterQuest.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/character/net/CharacterNetLimits.h"
#include "engine/net/DecodeError.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace {

// One byte naming an enumeration value; a value the enumeration does not have is malformed.
template <class E>
E ReadEnum(Engine::NetReader& r, E last, const char* what) {
  // Assumes the enumeration runs from 0 to `last` without gaps. If `last` is 3, a byte of 3 passes
  // and 4 throws; a value added after `last` is refused until the caller names the new one.
  const uint8_t v = r.ReadByte();
  if (v > static_cast<uint8_t>(last))
    throw Engine::DecodeError(std::string("unknown ") + what + " " + std::to_string(v));
  return static_cast<E>(v);
}

}  // namespace

// ---- texts and counts ---------------------------------------------------------------------------

void CharacterNetForm::CheckText(std::string_view text, const char* what) {
  // Counts bytes, not characters: 1024 bytes pass and 1025 are refused, so text outside ASCII
  // reaches the cap with fewer characters.
  if (text.size() > CharacterNetLimits::kMaxTextBytes)
    throw std::length_error(std::string(what) + ": " + std::to_string(text.size()) +
                            " bytes, over the network cap of " + std::to_string(CharacterNetLimits::kMaxTextBytes));
}

void CharacterNetForm::WriteText(Engine::NetWriter& w, std::string_view text) {
  CheckText(text, "text");
  w.WriteString(text);
}

std::string CharacterNetForm::ReadText(Engine::NetReader& r) { return r.ReadString(CharacterNetLimits::kMaxTextBytes); }

void CharacterNetForm::ReadText(Engine::NetReader& r, std::string& into) {
  const int32_t count = r.ReadInt32();
  // Tested while still signed: cast to size_t, a count of -1 would become a huge length instead of
  // the empty text.
  if (count <= 0) {
    into.clear();
    return;
  }
  const auto n = static_cast<size_t>(count);
  // The cap is applied before ReadBytes, so an overlong text is refused by its count alone,
  // whatever follows it.
  if (n > CharacterNetLimits::kMaxTextBytes)
    throw Engine::DecodeError("string of " + std::to_string(n) + " bytes over the cap of " +
                              std::to_string(CharacterNetLimits::kMaxTextBytes));
  const std::span<const uint8_t> bytes = r.ReadBytes(n);
  into.assign(reinterpret_cast<const char*>(bytes.data()), n);  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
}

void CharacterNetForm::CheckByteCount(size_t count, const char* what) {
  if (count > CharacterNetLimits::kMaxByteCount)
    throw std::length_error(std::string(what) + ": " + std::to_string(count) + " entries, a byte count holds at most " +
                            std::to_string(CharacterNetLimits::kMaxByteCount));
}

void CharacterNetForm::CheckShortCount(size_t count, const char* what) {
  if (count > CharacterNetLimits::kMaxShortCount)
    throw std::length_error(std::string(what) + ": " + std::to_string(count) +
                            " entries, an int16 count holds at most " +
                            std::to_string(CharacterNetLimits::kMaxShortCount));
}

void CharacterNetForm::WriteByteCount(Engine::NetWriter& w, size_t count, const char* what) {
  // Must come before the cast: 300 entries would go out as a count of 44, and the reader would
  // take the remaining elements for the next field.
  CheckByteCount(count, what);
  w.WriteByte(static_cast<uint8_t>(count));
}

void CharacterNetForm::WriteShortCount(Engine::NetWriter& w, size_t count, const char* what) {
  // Without this check 40000 would be cast to -25536, which ReadShortCount takes for an empty list
  // while the elements still follow.
  CheckShortCount(count, what);
  w.WriteInt16(static_cast<int16_t>(count));
}

size_t CharacterNetForm::ReadByteCount(Engine::NetReader& r, size_t minElementBytes) {
  const uint8_t count = r.ReadByte();
  // Compares the count with the bytes left before the caller reserves or loops on it, so callers
  // can use the result as it is.
  r.CheckCount(count, minElementBytes, CharacterNetLimits::kMaxByteCount);
  return count;
}

size_t CharacterNetForm::ReadShortCount(Engine::NetReader& r, size_t minElementBytes) {
  const int16_t count = r.ReadInt16();
  // Returns before the cast below, which would turn a negative count into an enormous unsigned
  // one.
  if (count < 1) return 0;
  r.CheckCount(static_cast<uint64_t>(count), minElementBytes, CharacterNetLimits::kMaxShortCount);
  return static_cast<size_t>(count);
}

// ---- element forms ------------------------------------------------------------------------------

void CharacterNetForm::Write(Engine::NetWriter& w, const CharacterAttribute& v) {
  w.WritePackedInt(v.dataId);
  w.WritePackedShort(v.amount);
}

void CharacterNetForm::Read(Engine::NetReader& r, CharacterAttribute& v) {
  v.dataId = r.ReadPackedInt();
  v.amount = r.ReadPackedShort();
}

void CharacterNetForm::Write(Engine::NetWriter& w, const CharacterBuff& v) {
  w.WriteByte(static_cast<uint8_t>(v.type));
  w.WritePackedInt(v.dataId);
  w.WritePackedShort(v.level);
  w.WriteFloat(v.buffRemainsDuration);
}

void CharacterNetForm::Read(Engine::NetReader& r, CharacterBuff& v) {
  // SpawnBuff has to stay the highest BuffType value; a type added after it would be written
  // without complaint and refused here.
  v.type = ReadEnum(r, BuffType::SpawnBuff, "buff type");
  v.dataId = r.ReadPackedInt();
  v.level = r.ReadPackedShort();
  v.buffRemainsDuration = r.ReadFloat();
}

void CharacterNetForm::Write(Engine::NetWriter& w, const CharacterSkill& v) {
  w.WritePackedInt(v.dataId);
  w.WritePackedShort(v.level);
}

void CharacterNetForm::Read(Engine::NetReader& r, CharacterSkill& v) {
  v.dataId = r.ReadPackedInt();
  v.level = r.ReadPackedShort();
}

void CharacterNetForm::Write(Engine::NetWriter& w, const CharacterSkillUsage& v) {
  w.WriteByte(static_cast<uint8_t>(v.type));
  w.WritePackedInt(v.dataId);
  w.WriteFloat(v.coolDownRemainsDuration);
}

void CharacterNetForm::Read(Engine::NetReader& r, CharacterSkillUsage& v) {
  v.type = ReadEnum(r, SkillUsageType::GuildSkill, "skill usage type");
  v.dataId = r.ReadPackedInt();
  v.coolDownRemainsDuration = r.ReadFloat();
}

void CharacterNetForm::Write(Engine::NetWriter& w, const CharacterSummon& v) {
  w.WriteByte(static_cast<uint8_t>(v.type));
  // The type byte decides the layout: None ends the form here, and only Skill adds the remaining
  // duration. Read branches on the same two tests.
  if (v.type == SummonType::None) return;
  w.WriteInt32(v.dataId);  // fixed width, not packed
  if (v.type == SummonType::Skill) w.WriteFloat(v.summonRemainsDuration);
  w.WritePackedUInt(v.objectId);
  w.WritePackedShort(v.level);
  w.WritePackedInt(v.exp);
  w.WritePackedInt(v.currentHp);
  w.WritePackedInt(v.currentMp);
}

void CharacterNetForm::Read(Engine::NetReader& r, CharacterSummon& v) {
  v.type = ReadEnum(r, SummonType::Pet, "summon type");
  // The other fields are left untouched, so a reused record keeps its old data id and pools beside
  // the None type.
  if (v.type == SummonType::None) return;
  v.dataId = r.ReadInt32();
  if (v.type == SummonType::Skill) v.summonRemainsDuration = r.ReadFloat();
  v.objectId = r.ReadPackedUInt();
  v.level = r.ReadPackedShort();
  v.exp = r.ReadPackedInt();
  v.currentHp = r.ReadPackedInt();
  v.currentMp = r.ReadPackedInt();
}

void CharacterNetForm::Write(Engine::NetWriter& w, const CharacterHotkey& v) {
  // WriteText checks again, but by the time it reached the relate id the hotkey id and the type
  // byte would already be written. Checking both first keeps a refused hotkey out of the writer
  // entirely.
  CheckText(v.hotkeyId, "hotkey id");
  CheckText(v.relateId, "hotkey relate id");
  WriteText(w, v.hotkeyId);
  w.WriteByte(static_cast<uint8_t>(v.type));
  WriteText(w, v.relateId);
}

void CharacterNetForm::Read(Engine::NetReader& r, CharacterHotkey& v) {
  v.hotkeyId = ReadText(r);
  v.type = ReadEnum(r, HotkeyType::Item, "hotkey type");
  v.relateId = ReadText(r);
}

void CharacterNetForm::Write(Engine::NetWriter& w, const CharacterQuest& v) {
  const auto& kills = v.KilledMonsters();
  // Checked ahead of the data id for the same reason as the hotkey texts: a refused quest writes
  // no bytes.
  CheckByteCount(kills.size(), "quest kill entries");
  w.WritePackedInt(v.dataId);
  w.WriteBool(v.isComplete);
  w.WriteByte(static_cast<uint8_t>(kills.size()));
  // The order of entries does not matter to the reader, which files each count under its monster
  // id.
  for (const auto& [monsterDataId, count] : kills) {
    w.WritePackedInt(monsterDataId);
    w.WritePackedInt(count);
  }
}

void CharacterNetForm::Read(Engine::NetReader& r, CharacterQuest& v) {
  v.dataId = r.ReadPackedInt();
  v.isComplete = r.ReadBool();
  auto& kills = v.KilledMonsters();
  // Needed for more than tidiness: an entry left from an earlier read would make emplace fail
  // below and be reported as a repeat.
  kills.clear();
  // An entry takes at least 2 bytes, so 200 kills are refused with fewer than 400 bytes left.
  const size_t n = ReadByteCount(r, CharacterNetLimits::kMinKillBytes);
  for (size_t i = 0; i < n; ++i) {
    const int32_t monsterDataId = r.ReadPackedInt();
    const int32_t count = r.ReadPackedInt();
    // The writer sends each monster once; a repeat would silently drop the earlier count.
    if (!kills.emplace(monsterDataId, count).second)
      throw Engine::DecodeError("quest kill entries repeat monster " + std::to_string(monsterDataId));
  }
}
