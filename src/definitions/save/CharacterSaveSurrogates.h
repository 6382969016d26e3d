#pragma once

#include "engine/storage/SaveAdapters.h"

namespace Varkendel {

// The character file's adapter set.
class CharacterSaveSurrogates {
 public:
  // The player record's adapter, then those of CharacterAttribute, CharacterBuff,
  // CharacterHotkey, CharacterItem, CharacterQuest, CharacterSkill, CharacterSkillUsage and
  // CharacterSummon (and the member form of a weapon set); then the static hook
  // "AddAllCharacterRelatesDataSurrogate" of PlayerCharacterDataExtension with the set
  // (Engine::SaveAdapters*), so add-on code can add adapters of its own records.
  static void AddAllCharacterRelatesDataSurrogate(Engine::SaveAdapters& adapters);
  // Value-type adapters first, then the above: what a character file is read and written with.
  static void AddCharacterFileSurrogates(Engine::SaveAdapters& adapters);
};

}  // namespace Varkendel
