// The per-character data cache: a rebuild of a character with full equipment (six armor pieces
// of a set, with sockets, a sword and a shield), 20 buffs and 30 learned skills, and an
// unchanged GetCaches, each against summing the same source numbers in a plain loop in the same
// run. The counters rebuild_x_loop and cached_x_loop of BM_CacheRatios (of the thread's CPU time)
// are what matter.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/ArmorItem.h"
#include "definitions/items/EquipmentSet.h"
#include "definitions/items/PotionItem.h"
#include "definitions/items/ShieldItem.h"
#include "definitions/items/SocketEnhancerItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/core/Engine.h"

#include "BenchTiming.h"

namespace {

// The name is set here, before a record is registered or asked for its DataId().
template <class T>
std::unique_ptr<T> Named(const std::string& name) {
  auto r = std::make_unique<T>();
  r->SetName(name);
  return r;
}

// Owns every record the character refers to. The registry gets plain pointers and the character
// gets data ids, so the records must live as long as anything looks them up. Members are destroyed
// in reverse order: the character goes before the records, and the records before the scope and
// the world. The scope stays open through set-up and the timed loops, as the static calls take no
// world.
struct Fixture {
  Engine::World world;
  Engine::World::Scope scope{world};
  std::unique_ptr<PlayerCharacter> cls = Named<PlayerCharacter>("BenchClass");
  std::vector<std::unique_ptr<Attribute>> attributes;
  std::unique_ptr<EquipmentSet> set = Named<EquipmentSet>("BenchSet");
  std::vector<std::unique_ptr<ArmorItem>> armors;
  std::unique_ptr<WeaponType> weaponType = Named<WeaponType>("BenchWeaponType");
  std::unique_ptr<WeaponItem> sword = Named<WeaponItem>("BenchSword");
  std::unique_ptr<ShieldItem> shield = Named<ShieldItem>("BenchShield");
  std::unique_ptr<SocketEnhancerItem> gem = Named<SocketEnhancerItem>("BenchGem");
  std::vector<std::unique_ptr<PotionItem>> potions;
  std::vector<std::unique_ptr<Skill>> skills;
  PlayerCharacterData character;
  // The same numbers as plain floats: one hp and one evasion contribution per source.
  std::vector<std::array<float, 2>> plain;

  Fixture() {
    Engine::GameObject::Create(world, "GameInstance")->AddComponent<Varkendel::GameInstance>();
    cls->stats.baseStats.hp = 100;
    cls->stats.statsIncreaseEachLevel.hp = 10;
    for (int i = 0; i < 3; ++i) {
      auto a = Named<Attribute>("BenchAttribute" + std::to_string(i));
      a->statsIncreaseEachLevel.hp = 2;
      a->statsIncreaseEachLevel.evasion = 1;
      attributes.push_back(std::move(a));
    }
    EquipmentBonus step;
    step.stats.hp = 50;
    set->effects = {step, step, step};
    gem->socketEnhanceEffect.stats.hp = 7;
    // The list holds pointers, so fields set further down, such as the sword's weapon type, are in
    // place by the time the items are registered.
    std::vector<BaseItem*> items{sword.get(), shield.get(), gem.get()};
    for (int i = 0; i < 6; ++i) {
      auto armor = Named<ArmorItem>("BenchArmor" + std::to_string(i));
      armor->equipmentSet = set.get();
      armor->increaseStats.baseStats.hp = 20;
      AttributeIncremental bonus;
      // Six pieces over three attributes: each attribute is raised by two pieces, the first by
      // pieces 0 and 3.
      bonus.attribute = attributes[static_cast<size_t>(i % 3)].get();
      bonus.amount = {2, 0};
      armor->increaseAttributes = {bonus};
      // The pointer is taken before the move empties `armor`; the item itself stays at the same
      // address. The potions and skills below keep the same order.
      items.push_back(armor.get());
      armors.push_back(std::move(armor));
    }
    sword->weaponType = weaponType.get();
    sword->increaseStats.baseStats.hp = 5;
    for (int i = 0; i < 20; ++i) {
      auto potion = Named<PotionItem>("BenchPotion" + std::to_string(i));
      potion->buff.increaseStats.baseStats.hp = 3;
      potion->buff.increaseStats.baseStats.evasion = 1;
      items.push_back(potion.get());
      potions.push_back(std::move(potion));
    }
    std::vector<BaseSkill*> skillRecords;
    for (int i = 0; i < 30; ++i) {
      auto skill = Named<Skill>("BenchSkill" + std::to_string(i));
      // Even numbers are passive and odd ones active, 15 of each.
      skill->skillType = i % 2 == 0 ? SkillType::Passive : SkillType::Active;
      skill->maxLevel = 10;
      skill->buff.increaseStats.baseStats.hp = 4;
      skillRecords.push_back(skill.get());
      skills.push_back(std::move(skill));
    }
    using Varkendel::GameInstance;
    // All records are registered before the character is filled, since its sockets, buffs and
    // class name them by data id alone.
    GameInstance::AddItems(items);
    std::vector<Attribute*> attributeRecords;
    for (auto& a : attributes) attributeRecords.push_back(a.get());
    GameInstance::AddAttributes(attributeRecords);
    GameInstance::AddSkills(skillRecords);
    GameInstance::AddEquipmentSets(std::vector<EquipmentSet*>{set.get()});
    GameInstance::AddCharacters(std::vector<BaseCharacter*>{cls.get()});

    character.dataId = cls->DataId();
    character.SetLevel(10);
    // Level 10: 100 base hp plus 10 for each of the nine levels above the first makes 190.
    plain.push_back({190, 0});
    for (auto& a : attributes) {
      character.Attributes().Add(CharacterAttribute::Create(*a, 5));
      // Five points at 2 hp and 1 evasion each.
      plain.push_back({10, 5});
    }
    for (auto& armor : armors) {
      auto record = CharacterItem::Create(*armor, 1, 1);
      record->sockets = {gem->DataId(), gem->DataId()};
      character.EquipItems().Add(record);
      // The piece's own 20 hp, two gems at 7, and two attribute points at 2 hp; those same two
      // points give 2 evasion.
      plain.push_back({20 + 14 + 4, 2});
    }
    EquipWeaponsPtr hands = character.EquipWeapons();
    hands->rightHand = CharacterItem::Create(*sword, 1, 1);
    hands->leftHand = CharacterItem::Create(*shield, 1, 1);
    // One entry covers both hands, because the shield is given no stats.
    plain.push_back({5, 0});
    for (auto& potion : potions) {
      character.Buffs().Add(CharacterBuff::Create(BuffType::PotionBuff, potion->DataId(), 1));
      plain.push_back({3, 1});
    }
    for (auto& skill : skills) {
      character.Skills().Add(CharacterSkill::Create(*skill, 1));
      plain.push_back({4, 0});
    }
  }

  // Both totals go into the result, so neither addition can be dropped as unused. With this
  // fixture it returns 633 hp + 47 evasion = 680.
  float PlainSum() const {
    float hp = 0, evasion = 0;
    for (const auto& source : plain) {
      hp += source[0];
      evasion += source[1];
    }
    return hp + evasion;
  }
};

void BM_CacheRebuild(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    // Without this mark, every pass after the first would time an unchanged look-up and not a
    // rebuild.
    CharacterDataCacheManager::MarkToMakeCaches(&f.character);
    benchmark::DoNotOptimize(CharacterDataCacheManager::GetCaches(&f.character)->MaxHp());
  }
}
BENCHMARK(BM_CacheRebuild)->Unit(benchmark::kMicrosecond);

void BM_CacheUnchanged(benchmark::State& state) {
  Fixture f;
  // Makes the cache before timing starts, so the loop sees look-ups alone.
  CharacterDataCacheManager::GetCaches(&f.character);
  for (auto _ : state) benchmark::DoNotOptimize(CharacterDataCacheManager::GetCaches(&f.character)->MaxHp());
}
BENCHMARK(BM_CacheUnchanged)->Unit(benchmark::kNanosecond);

void BM_PlainLoop(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) benchmark::DoNotOptimize(f.PlainSum());
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kNanosecond);

// All three in each iteration, so the ratios come from one stretch of the run.
void BM_CacheRatios(benchmark::State& state) {
  using Clock = BenchTiming::ThreadCpuClock;  // the three run on this thread and wait for nothing
  constexpr int kRounds = 20;
  constexpr int kSums = 50 * kRounds;  // a sum and an unchanged look-up are short next to a clock reading
  Fixture f;
  double rebuildNs = 0, cachedNs = 0, loopNs = 0;
  for (auto _ : state) {
    // Each reading ends one stretch and starts the next. The order matters: the last rebuild
    // leaves a made cache that nothing marks again, so the look-ups that follow are all of the
    // unchanged kind.
    auto t0 = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
      CharacterDataCacheManager::MarkToMakeCaches(&f.character);
      benchmark::DoNotOptimize(CharacterDataCacheManager::GetCaches(&f.character)->MaxHp());
    }
    auto t1 = Clock::now();
    for (int i = 0; i < kSums; ++i)
      benchmark::DoNotOptimize(CharacterDataCacheManager::GetCaches(&f.character)->MaxHp());
    auto t2 = Clock::now();
    for (int i = 0; i < kSums; ++i) benchmark::DoNotOptimize(f.PlainSum());
    auto t3 = Clock::now();
    rebuildNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    cachedNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    loopNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
  }
  // Guards the divisions below against a loop time of zero.
  const double base = loopNs > 0 ? loopNs : 1;
  // Scales 20 rebuilds up to the 1000 sums they are compared with. If 20 rebuilds took 40000 ns
  // and 1000 sums 50000 ns, this gives 40000 * 1000 / 20 / 50000 = 40, which is 2000 ns against 50
  // ns. The product is a double from the left, so no integer division cuts it.
  state.counters["rebuild_x_loop"] = rebuildNs * kSums / kRounds / base;
  // Needs no scaling, as look-ups and sums both run kSums times.
  state.counters["cached_x_loop"] = cachedNs / base;
  // 61 here: the class, 3 attributes, 6 armor pieces, the hands, 20 buffs and 30 skills.
  state.counters["sources"] = static_cast<double>(f.plain.size());
}
BENCHMARK(BM_CacheRatios)->Unit(benchmark::kMillisecond);

}  // namespace
