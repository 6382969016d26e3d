// The whole-character network form: encoding and decoding one full character (100 items, 20
// skills, 10 buffs, 10 quests) against memcpy of its encoded bytes, all in the same run. The
// ratios (counters enc_x_memcpy, dec_x_memcpy of BM_CharacterFormRatios, of the thread's CPU
// time) are what matter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/core/GameInstance.h"
#include "data/items/Item.h"
#include "engine/core/Engine.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "records/character/PlayerCharacterData.h"
#include "records/character/net/PlayerCharacterDataNetForm.h"

#include "BenchTiming.h"

namespace {

// A world with registered items of the kinds the item form looks at, and one full character.
struct Fixture {
  std::vector<std::unique_ptr<Item>> items;
  Engine::World world;
  Engine::World::Scope scope{world};
  PlayerCharacterData character;
  std::vector<uint8_t> encoded;

  Fixture() {
    const LegacyItemType kinds[] = {LegacyItemType::Weapon, LegacyItemType::Armor, LegacyItemType::Pet,
                                    LegacyItemType::Potion, LegacyItemType::Junk};
    for (int32_t i = 0; i < 5; ++i) {
      auto item = std::make_unique<Item>();
      item->SetName("BenchItem" + std::to_string(i));
      item->itemType = kinds[i];
      Varkendel::GameInstance::Items().TryAdd(1000 + i, item.get());
      items.push_back(std::move(item));
    }
    character.id = "benchChr";
    character.characterName = "Bench Runner";
    character.saveName = "bench";
    character.currentMapName = "Harbour";
    character.SetLevel(40);
    character.gold = 123456;
    for (int i = 0; i < 100; ++i) {
      auto item =
          CharacterItem::Create(1000 + i % 5, static_cast<int16_t>(1 + i % 10), static_cast<int16_t>(1 + i % 20));
      item->lockRemainsDuration = static_cast<float>(i % 4);
      item->sockets.assign(static_cast<size_t>(i % 3), 1004);
      character.NonEquipItems().Add(item);
    }
    for (int i = 0; i < 20; ++i) character.Skills().Add(CharacterSkill::Create(5000 + i * 37, static_cast<int16_t>(i)));
    for (int i = 0; i < 10; ++i) {
      auto buff = CharacterBuff::Create(BuffType::SkillBuff, 6000 + i, 3);
      buff->buffRemainsDuration = 12.5f;
      character.Buffs().Add(buff);
    }
    for (int i = 0; i < 10; ++i) {
      auto quest = std::make_shared<CharacterQuest>();
      quest->dataId = 7000 + i;
      for (int k = 0; k < 3; ++k) quest->killedMonsters[8000 + k] = 5 * k;
      character.Quests().Add(quest);
    }
    Engine::NetWriter w;
    PlayerCharacterDataNetForm::SerializeCharacterData(character, w);
    encoded.assign(w.Data(), w.Data() + w.Length());
  }
};

void BM_EncodeCharacter(benchmark::State& state) {
  Fixture f;
  Engine::NetWriter w;
  for (auto _ : state) {
    w.Reset();
    PlayerCharacterDataNetForm::SerializeCharacterData(f.character, w);
    benchmark::DoNotOptimize(w.Data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.encoded.size()));
  state.counters["form_bytes"] = static_cast<double>(f.encoded.size());
}
BENCHMARK(BM_EncodeCharacter)->Unit(benchmark::kMicrosecond);

void BM_DecodeCharacter(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    Engine::NetReader r(f.encoded);
    auto read = PlayerCharacterDataNetForm::DeserializeCharacterData(r);
    benchmark::DoNotOptimize(read.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.encoded.size()));
}
BENCHMARK(BM_DecodeCharacter)->Unit(benchmark::kMicrosecond);

void BM_MemcpyEncodedBytes(benchmark::State& state) {
  Fixture f;
  std::vector<uint8_t> copy(f.encoded.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), f.encoded.data(), f.encoded.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.encoded.size()));
}
BENCHMARK(BM_MemcpyEncodedBytes)->Unit(benchmark::kMicrosecond);

// The three side by side in each iteration, so the ratios come from one stretch of the run.
void BM_CharacterFormRatios(benchmark::State& state) {
  using Clock = BenchTiming::ThreadCpuClock;  // the three run on this thread and wait for nothing
  constexpr int kRounds = 50;
  constexpr int kCopies = 50 * kRounds;  // a copy is short next to a clock reading
  Fixture f;
  Engine::NetWriter w;
  std::vector<uint8_t> copy(f.encoded.size());
  double encodeNs = 0, decodeNs = 0, memcpyNs = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
      w.Reset();
      PlayerCharacterDataNetForm::SerializeCharacterData(f.character, w);
      benchmark::DoNotOptimize(w.Data());
    }
    auto t1 = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
      Engine::NetReader r(f.encoded);
      auto read = PlayerCharacterDataNetForm::DeserializeCharacterData(r);
      benchmark::DoNotOptimize(read.get());
    }
    auto t2 = Clock::now();
    for (int i = 0; i < kCopies; ++i) {
      std::memcpy(copy.data(), f.encoded.data(), f.encoded.size());
      benchmark::ClobberMemory();
    }
    auto t3 = Clock::now();
    encodeNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    decodeNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    memcpyNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
  }
  const double base = memcpyNs > 0 ? memcpyNs * kRounds / kCopies : 1;
  state.counters["enc_x_memcpy"] = encodeNs / base;
  state.counters["dec_x_memcpy"] = decodeNs / base;
  state.counters["form_bytes"] = static_cast<double>(f.encoded.size());
}
BENCHMARK(BM_CharacterFormRatios)->Unit(benchmark::kMillisecond);

}  // namespace
