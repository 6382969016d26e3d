// Save files: writing and reading a record with 1,000 list entries through the save-file stream,
// against writing and reading the same bytes with plain file I/O in the same run. The pairs to
// compare: SaveFileWrite / PlainWrite, SaveFileRead / PlainRead, SaveFileReplace / PlainWriteSync
// (the last two flush to disk, as every real save does). BM_SaveFileRatios takes the three
// pairs side by side in one stretch of the run: counters write_x_plain, read_x_plain and
// replace_x_plain_sync.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/SaveSerializer.h"

namespace {

// Members are in the order the braced initialiser in MakeRoot fills them, so moving one means
// changing that initialiser too.
struct Entry {
  std::string id;
  int32_t dataId = 0;
  int16_t level = 0;
  int16_t amount = 0;
  float durability = 0;
  std::vector<int32_t> sockets;
  // Hands each member to the visitor under its name, by non-const reference, so one listing can
  // serve a visitor that reads the values and one that assigns them. A member left out here never
  // reaches the visitor.
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("dataId", dataId);
    v("level", level);
    v("amount", amount);
    v("durability", durability);
    v("sockets", sockets);
  }
};

struct Root {
  std::string saveName;
  std::vector<Entry> items;
  template <class V>
  void Fields(V& v) {
    v("saveName", saveName);
    v("items", items);
  }
};

// Used both to build the record and to check what is read back, so the two stay in step.
constexpr int kEntries = 1000;

// Builds the same record on each call. Entry 57, for example, gets id "item57", dataId 1057, level
// 57 % 50 = 7, amount 1, durability 0.75 and sockets 57 and 58. The level needs its cast because
// braces refuse to narrow a computed int.
Root MakeRoot() {
  Root root;
  root.saveName = "Racer";
  for (int i = 0; i < kEntries; ++i)
    root.items.push_back(Entry{"item" + std::to_string(i), 1000 + i, int16_t(i % 50), 1, 0.75f, {i, i + 1}});
  return root;
}

// A fresh directory for one benchmark, deleted with its contents on destruction. The benchmarks
// declare it before whatever uses its path, so it is destroyed after them.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "roadhaven-bench-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, hence the writable string. If it fails, path_ stays
    // empty.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchFolder() {
    // The error_code overload reports a failed removal through ec instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Takes the bytes of one iteration and multiplies by the iteration count, so it belongs after the
// timing loop, when that count is final.
void CountBytes(benchmark::State& state, size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_SaveFileWrite(benchmark::State& state) {
  BenchFolder temp;
  Engine::PersistentDataFolder folder(temp.Path());
  Engine::SaveSerializer serializer;
  const Root root = MakeRoot();
  size_t size = 0;
  for (auto _ : state) {
    // Serialized inside the loop, so the time covers encoding as well as writing; BM_PlainWrite
    // encodes once beforehand and times file I/O alone.
    const std::vector<uint8_t> bytes = serializer.Serialize(root);
    folder.Write("Racer.sav", bytes);
    size = bytes.size();
  }
  CountBytes(state, size);
}
BENCHMARK(BM_SaveFileWrite)->Unit(benchmark::kMicrosecond);

void BM_PlainWrite(benchmark::State& state) {
  BenchFolder temp;
  const std::vector<uint8_t> bytes = Engine::SaveSerializer().Serialize(MakeRoot());
  const std::string path = (temp.Path() / "Racer.bin").string();
  for (auto _ : state) {
    // Mode "wb" truncates, so every pass rewrites the one file at the same length.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  CountBytes(state, bytes.size());
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveFileRead(benchmark::State& state) {
  BenchFolder temp;
  Engine::PersistentDataFolder folder(temp.Path());
  Engine::SaveSerializer serializer;
  serializer.Save(folder, "Racer.sav", MakeRoot());
  size_t size = 0;
  for (auto _ : state) {
    std::optional<Root> root = serializer.Load<Root>(folder, "Racer.sav");
    // The empty optional is tested first, which keeps the size check from dereferencing it.
    if (!root || root->items.size() != kEntries) state.SkipWithError("read back wrong");
    benchmark::DoNotOptimize(root);
  }
  // Read once more after the loop, so finding the size costs no measured time.
  size = folder.Read("Racer.sav")->size();
  CountBytes(state, size);
}
BENCHMARK(BM_SaveFileRead)->Unit(benchmark::kMicrosecond);

void BM_PlainRead(benchmark::State& state) {
  BenchFolder temp;
  const std::vector<uint8_t> bytes = Engine::SaveSerializer().Serialize(MakeRoot());
  const std::string path = (temp.Path() / "Racer.bin").string();
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  // Kept outside the loop so that passes after the first reuse its storage instead of allocating
  // again.
  std::vector<uint8_t> in;
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::fseek(f, 0, SEEK_END);
    in.resize(static_cast<size_t>(std::ftell(f)));
    std::fseek(f, 0, SEEK_SET);
    const size_t n = std::fread(in.data(), 1, in.size(), f);
    std::fclose(f);
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(in.data());
  }
  CountBytes(state, bytes.size());
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

void BM_SaveFileReplace(benchmark::State& state) {
  BenchFolder temp;
  Engine::PersistentDataFolder folder(temp.Path());
  Engine::SaveSerializer serializer;
  const Root root = MakeRoot();
  for (auto _ : state) serializer.Save(folder, "Racer.sav", root);
  CountBytes(state, folder.Read("Racer.sav")->size());
}
BENCHMARK(BM_SaveFileReplace)->Unit(benchmark::kMicrosecond);

// The same durability by hand: write a sibling, fsync, rename over.
void BM_PlainWriteSync(benchmark::State& state) {
  BenchFolder temp;
  const std::vector<uint8_t> bytes = Engine::SaveSerializer().Serialize(MakeRoot());
  const std::string path = (temp.Path() / "Racer.bin").string();
  // In the same directory as the target, so the rename stays within one file system and can
  // replace the file in one step.
  const std::string tmp = path + ".tmp";
  for (auto _ : state) {
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    // Moves stdio's buffer to the kernel first; fsync flushes only what the kernel already holds.
    std::fflush(f);
    ::fsync(fileno(f));
    std::fclose(f);
    std::rename(tmp.c_str(), path.c_str());
  }
  CountBytes(state, bytes.size());
}
BENCHMARK(BM_PlainWriteSync)->Unit(benchmark::kMicrosecond);

// With sync it goes through a ".tmp" sibling, flushes it and renames it over path; without, it
// overwrites path directly.
void PlainWriteTo(const std::string& path, const std::vector<uint8_t>& bytes, bool sync) {
  const std::string target = sync ? path + ".tmp" : path;
  std::FILE* f = std::fopen(target.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  if (sync) {
    std::fflush(f);
    ::fsync(fileno(f));
  }
  std::fclose(f);
  if (sync) std::rename(target.c_str(), path.c_str());
}

// Sizes the buffer by seeking to the end and back, then returns the count read, which gives the
// caller a result to keep alive.
size_t PlainReadFrom(const std::string& path, std::vector<uint8_t>& in) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  std::fseek(f, 0, SEEK_END);
  in.resize(static_cast<size_t>(std::ftell(f)));
  std::fseek(f, 0, SEEK_SET);
  const size_t n = std::fread(in.data(), 1, in.size(), f);
  std::fclose(f);
  return n;
}

// Each pass times six stretches back to back, so a slow spell of the machine tends to fall on both
// sides of a pair.
void BM_SaveFileRatios(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int kReads = 10;
  BenchFolder temp;
  Engine::PersistentDataFolder folder(temp.Path());
  Engine::SaveSerializer serializer;
  const Root root = MakeRoot();
  const std::vector<uint8_t> bytes = serializer.Serialize(root);
  const std::string plain = (temp.Path() / "Racer.bin").string();
  // Both files exist before the first pass, so that pass overwrites them as later ones do.
  serializer.Save(folder, "Racer.sav", root);
  PlainWriteTo(plain, bytes, false);
  std::vector<uint8_t> in;
  double ns[6] = {};
  for (auto _ : state) {
    // Seven stamps bound six stretches: save write, plain write, save reads, plain reads, save
    // replace, plain synced replace. The ratios below rely on this order, each save stretch
    // directly before its plain one.
    Clock::time_point t[7];
    t[0] = Clock::now();
    folder.Write("Racer.sav", serializer.Serialize(root));
    t[1] = Clock::now();
    PlainWriteTo(plain, bytes, false);
    t[2] = Clock::now();
    // Reads are short next to flushed writes: several of each per turn, so that both find the
    // file in the page cache as a load after a save does.
    for (int i = 0; i < kReads; ++i) {
      std::optional<Root> back = serializer.Load<Root>(folder, "Racer.sav");
      if (!back || back->items.size() != kEntries) state.SkipWithError("read back wrong");
    }
    t[3] = Clock::now();
    for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(PlainReadFrom(plain, in));
    t[4] = Clock::now();
    serializer.Save(folder, "Racer.sav", root);
    t[5] = Clock::now();
    PlainWriteTo(plain, bytes, true);
    t[6] = Clock::now();
    // Sums over all passes; both sides of a pair run equally often, so pass and read counts cancel
    // in the ratio.
    for (int i = 0; i < 6; ++i) ns[i] += std::chrono::duration<double, std::nano>(t[i + 1] - t[i]).count();
  }
  // A zero denominator is replaced by 1 to avoid dividing by zero. Sums of 3,000,000 and 2,000,000
  // ns give 1.5, meaning the save path took half as long again.
  const auto ratio = [](double a, double b) { return a / (b > 0 ? b : 1); };
  state.counters["write_x_plain"] = ratio(ns[0], ns[1]);
  state.counters["read_x_plain"] = ratio(ns[2], ns[3]);
  state.counters["replace_x_plain_sync"] = ratio(ns[4], ns[5]);
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveFileRatios)->Unit(benchmark::kMillisecond);

}  // namespace
