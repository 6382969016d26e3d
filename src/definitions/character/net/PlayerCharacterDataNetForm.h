#pragma once

#include <memory>

namespace Engine {
class NetWriter;
class NetReader;
}  // namespace Engine

class IPlayerCharacterData;
class PlayerCharacterData;

// The whole-character network form: the player record's fields, then its counted lists
// (attributes, buffs, skills, cool-downs, summons, equipped and carried items, hotkeys, quests),
// the active weapon-set index and the weapon sets. It is the extra data of a client's ready
// message and each entry of the multi-server character list. There is no length prefix or
// version: both ends share the field order and the registered game data.
class PlayerCharacterDataNetForm {
 public:
  // Writes any player character, stored or live, with every item in its owner's form, then runs
  // the "SerializeCharacterData" hooks of PlayerCharacterDataExtension, which may append data
  // (arguments: const IPlayerCharacterData*, Engine::NetWriter*).
  // A list (or an item's sockets, a quest's kills, a text) longer than its count field or cap is
  // refused with std::length_error and the writer is left as it was.
  static void SerializeCharacterData(const IPlayerCharacterData& characterData, Engine::NetWriter& writer);

  // Reads one character into a new record, runs the "DeserializeCharacterData" hooks
  // (arguments: IPlayerCharacterData*, Engine::NetReader*) and then
  // makes it safe to use on this machine: summons lose their object ids and the active weapon
  // set is clamped below the game's maxEquipWeaponSet, then it is repaired against the current
  // game data (PlayerCharacterDataExtension::ValidateCharacterData). A malformed form raises
  // Engine::DecodeError; nothing is kept of it.
  static std::unique_ptr<PlayerCharacterData> DeserializeCharacterData(Engine::NetReader& reader);
  // The same, copied into `characterData` (PlayerCharacterDataExtension::CloneTo) once the whole
  // form was read; on a malformed form `characterData` is left unchanged.
  static IPlayerCharacterData& DeserializeCharacterData(IPlayerCharacterData& characterData, Engine::NetReader& reader);
};
