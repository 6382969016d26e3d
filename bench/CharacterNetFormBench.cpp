// The whole-character network form: encoding and decoding one full character (100 items, 20
// skills, 10 buffs, 10 quests) against memcpy of its encoded bytes, all in the same run. The
// ratios (counters enc_x_memcpy, dec_x_memcpy of BM_CharacterFormRatios, of the thread's CPU
// time) are what matter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/Item.h"
#include "engine/core/Engine.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

#include "BenchTiming.h"
#include "RecordFloors.h"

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

// What any coding of this form costs at the least, against the same memcpy, in one run:
// - records_x_memcpy: the records a decoded character is (a fresh character whose lists get
//   the same elements, made one block per list as the decoder makes them, given the
//   fixture's values and freed again), with no byte read;
// - elements_x_memcpy: those elements alone, made and freed with no list or character to hold them;
// - packed_write_x_memcpy, packed_read_x_memcpy: the form's packed integers alone (every one
//   the items, skills, buffs and quests carry, in their order) written from and read into a
//   flat array (the writes in one run of room, as the encoder writes), with no record touched.
// The decoder cannot beat records plus packed reads, nor the encoder the packed writes.
std::vector<int32_t> PackedValues(const PlayerCharacterData& c) {
  std::vector<int32_t> values;
  for (size_t i = 0; i < c.NonEquipItems().Count(); ++i) {
    const CharacterItem& item = *c.NonEquipItems().At(i);
    values.insert(values.end(), {item.dataId, item.level, item.amount, item.exp, item.ammo});
    values.insert(values.end(), item.sockets.begin(), item.sockets.end());
  }
  for (size_t i = 0; i < c.Skills().Count(); ++i)
    values.insert(values.end(), {c.Skills().At(i)->dataId, c.Skills().At(i)->level});
  for (size_t i = 0; i < c.Buffs().Count(); ++i)
    values.insert(values.end(), {c.Buffs().At(i)->dataId, c.Buffs().At(i)->level});
  for (size_t i = 0; i < c.Quests().Count(); ++i) {
    values.push_back(c.Quests().At(i)->dataId);
    for (const auto& [monster, kills] : c.Quests().At(i)->killedMonsters) values.insert(values.end(), {monster, kills});
  }
  return values;
}

void BM_CharacterFormFloors(benchmark::State& state) {
  using Clock = BenchTiming::ThreadCpuClock;
  constexpr int kRounds = 50;
  constexpr int kCopies = 50 * kRounds;
  Fixture f;
  const std::vector<int32_t> values = PackedValues(f.character);
  std::vector<int32_t> readBack(values.size());
  Engine::NetWriter w;
  std::vector<uint8_t> copy(f.encoded.size());
  double recordsNs = 0, elementsNs = 0, writeNs = 0, readNs = 0, memcpyNs = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kRounds; ++i) benchmark::DoNotOptimize(RecordFloors::MakeRecordsAlone(f.character));
    auto tElements = Clock::now();
    for (int i = 0; i < kRounds; ++i) benchmark::DoNotOptimize(RecordFloors::MakeElementsAlone(f.character));
    auto t1 = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
      w.Reset();
      Engine::NetWriter::Run run = w.BeginRun(values.size() * Engine::NetWriter::kMaxPackedIntBytes);
      for (const int32_t v : values) run.PackedInt(v);
      w.EndRun(run);
      benchmark::DoNotOptimize(w.Data());
    }
    auto t2 = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
      Engine::NetReader r(std::span<const uint8_t>(w.Data(), w.Length()));
      for (int32_t& v : readBack) v = r.ReadPackedInt();
      benchmark::DoNotOptimize(readBack.data());
    }
    auto t3 = Clock::now();
    for (int i = 0; i < kCopies; ++i) {
      std::memcpy(copy.data(), f.encoded.data(), f.encoded.size());
      benchmark::ClobberMemory();
    }
    auto t4 = Clock::now();
    recordsNs += std::chrono::duration<double, std::nano>(tElements - t0).count();
    elementsNs += std::chrono::duration<double, std::nano>(t1 - tElements).count();
    writeNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    readNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
    memcpyNs += std::chrono::duration<double, std::nano>(t4 - t3).count();
  }
  const double base = memcpyNs > 0 ? memcpyNs * kRounds / kCopies : 1;
  state.counters["records_x_memcpy"] = recordsNs / base;
  state.counters["elements_x_memcpy"] = elementsNs / base;
  state.counters["packed_write_x_memcpy"] = writeNs / base;
  state.counters["packed_read_x_memcpy"] = readNs / base;
  state.counters["packed_values"] = static_cast<double>(values.size());
  state.counters["packed_read_back_equal"] = readBack == values ? 1 : 0;
}
BENCHMARK(BM_CharacterFormFloors)->Unit(benchmark::kMillisecond);

}  // namespace
