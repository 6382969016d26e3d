#pragma once

// The record events of the selection managers: each an event with one argument of the record a
// list shows, adding nothing. Value records are passed by reference to the entry's copy,
// reference records as the pointer the entry holds. The entry events live beside their entries.

#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterHotkey.h"
#include "definitions/character/CharacterQuest.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/core/SocialSystemSetting.h"
#include "definitions/items/ItemCraft.h"
#include "definitions/world/NpcSellItem.h"
#include "engine/core/Event.h"
#include "ui/kit/UIDataRecords.h"

class BaseCharacter;
class CashShopItem;
class Faction;
class ICharacterData;

namespace Varkendel {

class CharacterDataEvent : public Engine::Event<const ICharacterData* const&> {};
class CharacterClassEvent : public Engine::Event<const BaseCharacter* const&> {};
class CharacterBuffEvent : public Engine::Event<const CharacterBuffPtr&> {};
class CharacterHotkeyEvent : public Engine::Event<const CharacterHotkeyPtr&> {};
class CharacterItemEvent : public Engine::Event<const UICharacterItemData&> {};
class NpcSellItemEvent : public Engine::Event<const NpcSellItem&> {};
class CraftItemEvent : public Engine::Event<const ItemCraft&> {};
class CharacterQuestEvent : public Engine::Event<const CharacterQuestPtr&> {};
class CharacterSkillEvent : public Engine::Event<const UICharacterSkillData&> {};
class CharacterSummonEvent : public Engine::Event<const CharacterSummonPtr&> {};
class CashShopItemEvent : public Engine::Event<const CashShopItem* const&> {};
class GuildRoleEvent : public Engine::Event<const GuildRoleData&> {};
class FactionEvent : public Engine::Event<const Faction* const&> {};

}  // namespace Varkendel
