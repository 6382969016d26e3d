/*
 * Fills a player character with fixed values, so that a save test can tell stored data from
 * defaults after a reload. The tests compare against these literals, for example 1500 gold or the
 * stamp 5, so a value changed here must be changed there too. The lists set on the character get
 * one element, except the bag, whose length the caller picks.
 */
#pragma once

#include <memory>
#include <string>

#include "definitions/character/PlayerCharacterData.h"

// A player character with every stored field and every list filled.
inline void FillCharacter(PlayerCharacterData& c, const std::string& saveName, const std::string& id,
                          int32_t items = 3) {
  c.SetSaveName(saveName);
  c.SetPrefabName("Walker");
  c.SetId(id);
  c.SetDataId(101);
  c.SetEntityId(202);
  c.SetFactionId(3);
  c.SetCharacterName("Name of " + saveName);
  c.SetLevel(12);
  c.SetExp(3400);
  c.SetCurrentHp(90);
  c.SetCurrentMp(40);
  c.SetCurrentStamina(70);
  c.SetCurrentFood(60);
  c.SetCurrentWater(50);
  c.SetEquipWeaponSet(1);
  auto weapons = std::make_shared<EquipWeapons>();
  // Writes through rightHand without creating it, so a new EquipWeapons must already hold one.
  weapons->rightHand->id = "sword001";
  weapons->rightHand->dataId = 900;
  weapons->rightHand->amount = 1;
  c.SetEquipWeapons(weapons);
  auto attribute = std::make_shared<CharacterAttribute>();
  attribute->dataId = 11;
  attribute->amount = 5;
  c.SetAttributes({attribute});
  auto skill = std::make_shared<CharacterSkill>();
  skill->dataId = 21;
  skill->level = 2;
  c.SetSkills({skill});
  auto usage = std::make_shared<CharacterSkillUsage>();
  usage->type = SkillUsageType::GuildSkill;
  usage->dataId = 22;
  usage->coolDownRemainsDuration = 3.5f;
  c.SetSkillUsages({usage});
  auto buff = std::make_shared<CharacterBuff>();
  buff->type = BuffType::PotionBuff;
  buff->dataId = 31;
  buff->level = 1;
  buff->buffRemainsDuration = 9.25f;
  c.SetBuffs({buff});
  auto worn = std::make_shared<CharacterItem>();
  worn->id = "helmet01";
  worn->dataId = 41;
  worn->amount = 1;
  worn->equipSlotIndex = 2;
  c.SetEquipItems({worn});
  std::vector<CharacterItemPtr> bag;
  for (int32_t i = 0; i < items; ++i) {
    auto item = std::make_shared<CharacterItem>();
    // Counting from 10000 keeps the number at five digits: index 2 becomes bag10002.
    item->id = "bag" + std::to_string(10000 + i);
    item->dataId = 500 + i;
    item->level = 1;
    // Amounts cycle from 1 to 20: index 2 gives 3, index 19 gives 20 and index 20 gives 1 again,
    // so the narrowing cast cannot overflow.
    item->amount = static_cast<int16_t>(1 + i % 20);
    item->durability = 0.5f;
    item->exp = i;
    item->lockRemainsDuration = 0.25f;
    item->ammo = 4;
    item->sockets = {7, 8};
    bag.push_back(item);
  }
  // Replaces the former bag, so filling the same character again with fewer items shortens its
  // list; zero items gives an empty one.
  c.SetNonEquipItems(bag);
  auto summon = std::make_shared<CharacterSummon>();
  summon->type = SummonType::Pet;
  summon->dataId = 61;
  summon->summonRemainsDuration = 120;
  summon->objectId = 77;
  summon->level = 4;
  summon->exp = 15;
  summon->currentHp = 33;
  summon->currentMp = 22;
  c.SetSummons({summon});
  c.SetStatPoint(4);
  c.SetSkillPoint(2);
  c.SetGold(1500);
  c.SetUserGold(250);
  c.SetUserCash(75);
  // Party and guild values are nonzero so that a test can show they do not come back from a file.
  c.SetPartyId(9);
  c.SetGuildId(8);
  c.SetGuildRole(2);
  c.SetSharedGuildExp(100);
  c.SetCurrentMapName("Harbour");
  c.SetCurrentPosition({1, 2, 3});
  c.SetCurrentRotation({0, 90, 0});
  c.SetRespawnMapName("Town");
  c.SetRespawnPosition({4, 5, 6});
  c.SetMountDataId(71);
  c.SetLastUpdate(5);
  auto hotkey = std::make_shared<CharacterHotkey>();
  hotkey->hotkeyId = "HK1";
  hotkey->type = HotkeyType::Skill;
  hotkey->relateId = "21";
  c.SetHotkeys({hotkey});
  auto quest = std::make_shared<CharacterQuest>();
  quest->dataId = 81;
  quest->isComplete = true;
  quest->killedMonsters = {{1, 3}, {2, 5}};
  c.SetQuests({quest});
}
