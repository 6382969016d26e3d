// Character files: saving and loading a full player character (every list filled, 200 inventory
// items) through the character save file, against writing and reading the same bytes with plain
// file I/O in the same run. Pairs to compare: SaveCharacter / PlainWriteSync (both flush to disk
// and rename, as every real save does), SaveCharacter / PlainWrite (what the flush and the record
// conversion cost together), LoadCharacter / PlainRead. The counters save_x_plain_sync and
// load_x_plain_read of CharacterSaveRatios are those ratios, taken side by side in one stretch;
// CharacterSaveFloors prints what the load's records alone cost against the same plain read.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "engine/core/World.h"
#include "engine/storage/PersistentDataFolder.h"

#include "RecordFloors.h"

namespace {

constexpr int kItems = 200;

void Fill(PlayerCharacterData& c) {
  c.SetSaveName("Racer");
  c.SetPrefabName("Walker");
  c.SetId("abcdEFGH");
  c.SetCharacterName("Racer");
  c.SetLevel(40);
  c.SetCurrentMapName("Harbour");
  c.SetRespawnMapName("Town");
  std::vector<CharacterItemPtr> bag;
  for (int i = 0; i < kItems; ++i) {
    auto item = std::make_shared<CharacterItem>();
    item->id = "it" + std::to_string(100000 + i);
    item->dataId = 1000 + i;
    item->level = 1;
    item->amount = static_cast<int16_t>(1 + i % 30);
    item->durability = 0.5f;
    item->sockets = {i, i + 1};
    bag.push_back(item);
  }
  c.SetNonEquipItems(bag);
  std::vector<CharacterItemPtr> worn(bag.begin(), bag.begin() + 10);
  c.SetEquipItems(worn);
  std::vector<CharacterSkillPtr> skills;
  std::vector<CharacterAttributePtr> attributes;
  std::vector<CharacterHotkeyPtr> hotkeys;
  std::vector<CharacterQuestPtr> quests;
  for (int i = 0; i < 20; ++i) {
    auto s = std::make_shared<CharacterSkill>();
    s->dataId = 2000 + i;
    s->level = 3;
    skills.push_back(s);
    auto a = std::make_shared<CharacterAttribute>();
    a->dataId = 3000 + i;
    a->amount = 5;
    attributes.push_back(a);
    auto h = std::make_shared<CharacterHotkey>();
    h->hotkeyId = "HK" + std::to_string(i);
    h->type = HotkeyType::Item;
    h->relateId = "it" + std::to_string(100000 + i);
    hotkeys.push_back(h);
    auto q = std::make_shared<CharacterQuest>();
    q->dataId = 4000 + i;
    q->killedMonsters = {{1, i}, {2, i + 1}};
    quests.push_back(q);
  }
  c.SetSkills(skills);
  c.SetAttributes(attributes);
  c.SetHotkeys(hotkeys);
  c.SetQuests(quests);
}

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "roadhaven-charbench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct Fixture {
  BenchFolder temp;
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::PersistentDataFolder folder{temp.Path()};
  PlayerCharacterData character;
  std::vector<uint8_t> bytes;
  Fixture() {
    Fill(character);
    Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(folder, character);
    bytes = *folder.Read("Racer.sav");
  }
  std::string PlainPath() const { return (temp.Path() / "plain.bin").string(); }
};

void WritePlain(const std::string& path, const std::vector<uint8_t>& bytes, bool sync) {
  const std::string target = sync ? path + ".tmp" : path;
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
  if (sync && ::fsync(fd) != 0) std::abort();
  ::close(fd);
  if (sync && ::rename(target.c_str(), path.c_str()) != 0) std::abort();
}

void SaveCharacter(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    bool saved = Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(f.folder, f.character);
    benchmark::DoNotOptimize(saved);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
  state.counters["fileBytes"] = static_cast<double>(f.bytes.size());
}
BENCHMARK(SaveCharacter)->Unit(benchmark::kMicrosecond);

void PlainWriteSync(benchmark::State& state) {
  Fixture f;
  const std::string path = f.PlainPath();
  for (auto _ : state) WritePlain(path, f.bytes, true);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(PlainWriteSync)->Unit(benchmark::kMicrosecond);

void PlainWrite(benchmark::State& state) {
  Fixture f;
  const std::string path = f.PlainPath();
  for (auto _ : state) WritePlain(path, f.bytes, false);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(PlainWrite)->Unit(benchmark::kMicrosecond);

void LoadCharacter(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    PlayerCharacterData loaded;
    Varkendel::PlayerCharacterSaveFiles::LoadPersistentCharacterData(f.folder, loaded, "Racer.sav");
    benchmark::DoNotOptimize(loaded.NonEquipItems().Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(LoadCharacter)->Unit(benchmark::kMicrosecond);

ssize_t ReadPlain(const std::string& path, std::vector<uint8_t>& buffer) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const ssize_t n = ::read(fd, buffer.data(), buffer.size());
  ::close(fd);
  return n;
}

void PlainRead(benchmark::State& state) {
  Fixture f;
  const std::string path = f.PlainPath();
  WritePlain(path, f.bytes, false);
  std::vector<uint8_t> buffer(f.bytes.size() + 1);
  for (auto _ : state) benchmark::DoNotOptimize(ReadPlain(path, buffer));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(PlainRead)->Unit(benchmark::kMicrosecond);

// The four side by side in each iteration, so the ratios come from one stretch of the run.
void CharacterSaveRatios(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int kReads = 20;  // a read is far shorter than a flushed write: more of them per turn
  Fixture f;
  const std::string path = f.PlainPath();
  WritePlain(path, f.bytes, false);
  std::vector<uint8_t> buffer(f.bytes.size() + 1);
  double saveNs = 0, plainSyncNs = 0, loadNs = 0, plainReadNs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(f.folder, f.character));
    const auto t1 = Clock::now();
    WritePlain(path, f.bytes, true);
    const auto t2 = Clock::now();
    for (int i = 0; i < kReads; ++i) {
      PlayerCharacterData loaded;
      Varkendel::PlayerCharacterSaveFiles::LoadPersistentCharacterData(f.folder, loaded, "Racer.sav");
      benchmark::DoNotOptimize(loaded.NonEquipItems().Count());
    }
    const auto t3 = Clock::now();
    for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(ReadPlain(path, buffer));
    const auto t4 = Clock::now();
    saveNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    plainSyncNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    loadNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
    plainReadNs += std::chrono::duration<double, std::nano>(t4 - t3).count();
  }
  state.counters["save_x_plain_sync"] = saveNs / (plainSyncNs > 0 ? plainSyncNs : 1);
  state.counters["load_x_plain_read"] = loadNs / (plainReadNs > 0 ? plainReadNs : 1);
  state.counters["fileBytes"] = static_cast<double>(f.bytes.size());
}
BENCHMARK(CharacterSaveRatios)->Unit(benchmark::kMillisecond);

// What a load costs at the least, against the same plain read: the read itself, plus the records
// the loaded character is made of (RecordFloors.h: made as the reader makes them, with no byte
// parsed, no check sum). records_x_plain_read is the second over the first, so a load can come
// no closer to the plain read than 1 + records_x_plain_read; elements_x_plain_read is the same
// for the element records alone, with no list or character holding them.
void CharacterSaveFloors(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int kReads = 20;
  Fixture f;
  const std::string path = f.PlainPath();
  WritePlain(path, f.bytes, false);
  std::vector<uint8_t> buffer(f.bytes.size() + 1);
  PlayerCharacterData loaded;
  Varkendel::PlayerCharacterSaveFiles::LoadPersistentCharacterData(f.folder, loaded, "Racer.sav");
  double recordsNs = 0, elementsNs = 0, plainReadNs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(RecordFloors::MakeRecordsAlone(loaded));
    const auto tElements = Clock::now();
    for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(RecordFloors::MakeElementsAlone(loaded));
    const auto t1 = Clock::now();
    for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(ReadPlain(path, buffer));
    const auto t2 = Clock::now();
    recordsNs += std::chrono::duration<double, std::nano>(tElements - t0).count();
    elementsNs += std::chrono::duration<double, std::nano>(t1 - tElements).count();
    plainReadNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
  }
  state.counters["records_x_plain_read"] = recordsNs / (plainReadNs > 0 ? plainReadNs : 1);
  state.counters["elements_x_plain_read"] = elementsNs / (plainReadNs > 0 ? plainReadNs : 1);
  state.counters["loaded_items"] = static_cast<double>(loaded.NonEquipItems().Count() + loaded.EquipItems().Count());
}
BENCHMARK(CharacterSaveFloors)->Unit(benchmark::kMillisecond);

}  // namespace
