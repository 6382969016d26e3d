/*
 * Fills a set of save adapters with what a character file needs, to be done before a character is
 * written or read with that set. AddCharacterFileSurrogates is the full set: value types first,
 * then the character and its element records, then those of add-on code.
 */
#include "definitions/save/CharacterSaveSurrogates.h"

#include <memory>

#include "base/utils/DevExtUtils.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/save/CharacterElementSurrogates.h"
#include "definitions/save/PlayerCharacterSerializationSurrogate.h"
#include "definitions/save/ValueTypeSurrogates.h"

namespace Varkendel {

void CharacterSaveSurrogates::AddAllCharacterRelatesDataSurrogate(Engine::SaveAdapters& adapters) {
  // The adapters have no state to change, so one const instance per type can be shared.
  adapters.Add<PlayerCharacterData>(std::make_shared<const PlayerCharacterSerializationSurrogate>());
  adapters.Add<CharacterAttribute>(std::make_shared<const CharacterAttributeSerializationSurrogate>());
  adapters.Add<CharacterBuff>(std::make_shared<const CharacterBuffSerializationSurrogate>());
  adapters.Add<CharacterHotkey>(std::make_shared<const CharacterHotkeySerializationSurrogate>());
  adapters.Add<CharacterItem>(std::make_shared<const CharacterItemSerializationSurrogate>());
  adapters.Add<CharacterQuest>(std::make_shared<const CharacterQuestSerializationSurrogate>());
  adapters.Add<CharacterSkill>(std::make_shared<const CharacterSkillSerializationSurrogate>());
  adapters.Add<CharacterSkillUsage>(std::make_shared<const CharacterSkillUsageSerializationSurrogate>());
  adapters.Add<CharacterSummon>(std::make_shared<const CharacterSummonSerializationSurrogate>());
  adapters.Add<EquipWeapons>(std::make_shared<const EquipWeaponsMembersSurrogate>());
  // Fired last, so add-on code finds the built-in adapters in place. Any hook under this name also
  // makes CharacterFileCursorReader stand aside, and character files are then loaded by the record
  // reader.
  DevExtUtils::InvokeStaticDevExtMethods<PlayerCharacterDataExtension>("AddAllCharacterRelatesDataSurrogate",
                                                                       {&adapters});
}

void CharacterSaveSurrogates::AddCharacterFileSurrogates(Engine::SaveAdapters& adapters) {
  SurrogateSelectorExtension::AddAllValueTypeSurrogates(adapters);
  AddAllCharacterRelatesDataSurrogate(adapters);
}

}  // namespace Varkendel
