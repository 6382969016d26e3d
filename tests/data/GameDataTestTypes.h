/*
 * A test fills the public lists, then loads or adds the object; its PrepareRelatesData passes
 * those lists to the static GameInstance registries, which call the same methods on the records
 * they receive. This lets a test build chains and cycles of references and read from the counters
 * how often each record was visited.
 */
#pragma once

// Record kinds and templates for the registry tests: they count their Validate and
// PrepareRelatesData calls and register what they are told to refer to.

#include <stdexcept>
#include <string>
#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/items/Item.h"
#include "entities/monster/MonsterCharacterEntity.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "support/NamedRecord.h"

namespace Varkendel::Testing {

struct Counts {
  int validates = 0;
  int prepares = 0;
};

class TestSkill : public BaseSkill {
 public:
  Counts counts;
  std::vector<BaseItem*> items;
  bool Validate() override {
    ++counts.validates;
    // The result does not decide registration: records that return false here are still stored.
    return false;
  }
  void PrepareRelatesData() override {
    ++counts.prepares;
    GameInstance::AddItems(items);
  }
};

// Both methods count before they can throw, so a failed call shows up in the counters too.
class TestItem : public Item {
 public:
  Counts counts;
  std::vector<BaseSkill*> skills;
  std::vector<DamageElement*> elements;
  bool throwInValidate = false;
  bool throwInPrepare = false;
  bool Validate() override {
    ++counts.validates;
    if (throwInValidate) throw std::runtime_error("broken stack size");
    return false;
  }
  void PrepareRelatesData() override {
    ++counts.prepares;
    GameInstance::AddSkills(skills);
    GameInstance::AddDamageElements(elements);
    // Thrown only after the skills and elements were handed over, so what this item refers to is
    // registered even though the item itself fails.
    if (throwInPrepare) throw std::runtime_error("dangling effect");
  }
};

class TestPlayerClass : public PlayerCharacter {
 public:
  Counts counts;
  std::vector<BaseSkill*> skills;
  std::vector<BaseItem*> items;
  bool Validate() override {
    ++counts.validates;
    return false;
  }
  void PrepareRelatesData() override {
    ++counts.prepares;
    GameInstance::AddSkills(skills);
    GameInstance::AddItems(items);
  }
};

class TestPlayerEntity : public Varkendel::PlayerCharacterEntity {
 public:
  ::PlayerCharacter* playerClass = nullptr;
  int prepares = 0;
  void PrepareRelatesData() override {
    ++prepares;
    // With no class set, this passes a list holding one null.
    GameInstance::AddCharacters(std::vector<BaseCharacter*>{playerClass});
  }
};

class TestMonsterEntity : public MonsterCharacterEntity {
 public:
  int prepares = 0;
  void PrepareRelatesData() override { ++prepares; }
};

// Derives straight from the common base, so it is neither a player nor a monster entity.
class TestNeutralCharacterEntity : public BaseCharacterEntity {
 public:
  int prepares = 0;
  void PrepareRelatesData() override { ++prepares; }
};

class TestPortalEntity : public WarpPortalEntity {};

class TestEffect : public GameEffect {};

using TestSupport::Named;

}  // namespace Varkendel::Testing
