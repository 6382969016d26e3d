#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {
class NetWriter;
class NetReader;
}  // namespace Engine

class CharacterAttribute;
class CharacterBuff;
class CharacterSkill;
class CharacterSkillUsage;
class CharacterSummon;
class CharacterHotkey;
class CharacterQuest;
class CharacterItem;
class EquipWeapons;
class ItemKindLookup;

// The network forms of a character's element records. The same bytes travel inside the
// whole-character form and in the replicated lists of live characters, so both ends must share
// the field order and the registered game data (an item's kind decides which of its fields
// follow).
//
// Readers check what arrives: a short form, a text or count over the bytes left or over its cap,
// or an unknown enumeration value raises Engine::DecodeError, which fails that message alone.
// Writers refuse (std::length_error, nothing written) a list longer than its count field holds.
class CharacterNetForm {
 public:
  static void Write(Engine::NetWriter& w, const CharacterAttribute& v);
  static void Read(Engine::NetReader& r, CharacterAttribute& v);
  static void Write(Engine::NetWriter& w, const CharacterBuff& v);
  static void Read(Engine::NetReader& r, CharacterBuff& v);
  static void Write(Engine::NetWriter& w, const CharacterSkill& v);
  static void Read(Engine::NetReader& r, CharacterSkill& v);
  static void Write(Engine::NetWriter& w, const CharacterSkillUsage& v);
  static void Read(Engine::NetReader& r, CharacterSkillUsage& v);
  static void Write(Engine::NetWriter& w, const CharacterSummon& v);
  static void Read(Engine::NetReader& r, CharacterSummon& v);
  static void Write(Engine::NetWriter& w, const CharacterHotkey& v);
  static void Read(Engine::NetReader& r, CharacterHotkey& v);
  // A monster id repeated in the arriving kill list is malformed (Engine::DecodeError).
  static void Write(Engine::NetWriter& w, const CharacterQuest& v);
  static void Read(Engine::NetReader& r, CharacterQuest& v);

  // An item for one receiving side: without the owner flag the id, lock time, durability and
  // experience stay out. Write(w, v) is the owner's form.
  static void Write(Engine::NetWriter& w, const CharacterItem& v, bool isOwnerClient);
  static void Write(Engine::NetWriter& w, const CharacterItem& v) { Write(w, v, true); }
  // The form for the writer's receiver (Engine::NetWriter::IsForObjectOwner): the owner's form for
  // the connection that owns the object, or when the receiver is not known.
  static void WriteForReceiver(Engine::NetWriter& w, const CharacterItem& v);
  // Takes the owner flag from the bytes; without it the record's id is left as it was.
  static void Read(Engine::NetReader& r, CharacterItem& v);
  // The same, with the kinds taken from `kinds`: a list or a whole character passes one lookup
  // to all of its items.
  static void Write(Engine::NetWriter& w, const CharacterItem& v, bool isOwnerClient, ItemKindLookup& kinds);
  static void Read(Engine::NetReader& r, CharacterItem& v, ItemKindLookup& kinds);

  // A weapon set: the right hand's item form, then the left hand's. A missing hand is written
  // as an empty item and made (Validate) before reading.
  static void Write(Engine::NetWriter& w, const EquipWeapons& v, bool isOwnerClient);
  static void Write(Engine::NetWriter& w, const EquipWeapons& v) { Write(w, v, true); }
  static void WriteForReceiver(Engine::NetWriter& w, const EquipWeapons& v);
  static void Read(Engine::NetReader& r, EquipWeapons& v);
  static void Write(Engine::NetWriter& w, const EquipWeapons& v, bool isOwnerClient, ItemKindLookup& kinds);
  static void Read(Engine::NetReader& r, EquipWeapons& v, ItemKindLookup& kinds);

  // Text: int32 UTF-8 byte count and the bytes; the empty text is the count 0 alone, and any
  // count of 0 or less reads as the empty text.
  static void WriteText(Engine::NetWriter& w, std::string_view text);
  // Refuses (std::length_error naming `what`) a text over CharacterNetLimits::kMaxTextBytes.
  static void CheckText(std::string_view text, const char* what);
  static std::string ReadText(Engine::NetReader& r);
  // The same into `into`, reusing its room.
  static void ReadText(Engine::NetReader& r, std::string& into);

  // List counts in the widths the forms use. The writers refuse a count the width cannot hold
  // (std::length_error naming `what`); the readers refuse one whose elements, at least
  // `minElementBytes` each, cannot fit in the bytes left. An int16 count below 1 reads as 0.
  static void CheckByteCount(size_t count, const char* what);
  static void CheckShortCount(size_t count, const char* what);
  static void WriteByteCount(Engine::NetWriter& w, size_t count, const char* what);
  static void WriteShortCount(Engine::NetWriter& w, size_t count, const char* what);
  static size_t ReadByteCount(Engine::NetReader& r, size_t minElementBytes);
  static size_t ReadShortCount(Engine::NetReader& r, size_t minElementBytes);
};
