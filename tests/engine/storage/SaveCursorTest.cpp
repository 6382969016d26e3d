/*
 * Tests a forward reader that takes values straight from a save file in the order they were
 * written, without building a record. Sample writes one fixed record and ReadSample asks for
 * exactly its keys and types in the same order, so a change to one needs the same change in the
 * other. The tests then compare the cursor's memory limit with that of SaveStream::Read, and feed
 * ReadSample altered files that must end in SaveCursorMiss.
 */
#include "engine/storage/SaveCursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/storage/SaveErrors.h"
#include "engine/storage/SaveStream.h"
#include "support/CraftedSaves.h"

namespace {

using Engine::SaveCursor;
using Engine::SaveCursorMiss;
using Engine::SaveRecord;
using Engine::SaveStream;
using Engine::SaveValue;
using Bytes = std::vector<uint8_t>;

// One value of each kind a cursor reads, in a fixed order.
SaveRecord Sample() {
  SaveRecord inner;
  inner.AddFloat("x", 1.5f);
  Engine::SaveMap kills;
  kills.Add(int32_t{7}, int32_t{70});
  kills.Add(int32_t{8}, int32_t{80});
  SaveRecord root;
  root.AddInt32("n", -12);
  root.AddText("name", "Racer");
  // A text without a value is still an entry with a key, so it counts among the ten and must be
  // read in its turn.
  root.AddText("absent", std::nullopt);
  root.AddBool("b", true);
  root.AddInt16("s", -3);
  root.AddByte("u", 250);
  root.AddInt64("big", int64_t{1} << 40);
  root.Add("list", Engine::SaveList{int32_t{1}, int32_t{2}, int32_t{3}});
  root.Add("kills", std::move(kills));
  root.AddRecord("inner", std::move(inner));
  return root;
}

// Each default differs from the value in Sample, so a field that was not read fails its check.
struct Read {
  uint32_t entries = 0;
  bool killsNext = false;
  int32_t n = 0;
  std::string name;
  bool absent = false;
  bool b = false;
  int16_t s = 0;
  uint8_t u = 0;
  int64_t big = 0;
  std::vector<int32_t> list;
  std::vector<int32_t> kills;
  float x = 0;
};

Read ReadSample(const Bytes& file, size_t budget = SaveStream::kMaxReadMemory) {
  SaveCursor c(file, budget);
  Read r;
  r.entries = c.OpenRoot();
  c.Key("n");
  r.n = c.Int32();
  c.Key("name");
  r.name = std::string(c.Text().value_or("?"));
  c.Key("absent");
  r.absent = !c.Text().has_value();
  c.Key("b");
  r.b = c.Bool();
  c.Key("s");
  r.s = c.Int16();
  c.Key("u");
  r.u = c.Byte();
  c.Key("big");
  r.big = c.Int64();
  c.Key("list");
  // The count is read once, in the loop's initializer; calling List again would try to read
  // another list.
  for (uint32_t i = 0, n = c.List(); i < n; ++i) r.list.push_back(c.Int32());
  // Asks twice and still reads the key afterwards, which shows that NextKeyIs does not move the
  // cursor.
  r.killsNext = c.NextKeyIs("kills") && !c.NextKeyIs("inner");
  c.Key("kills");
  for (uint32_t i = 0, n = c.Map(); i < n; ++i) {
    // A map entry is its key followed by its value, so two entries give 7, 70, 8, 80.
    r.kills.push_back(c.Int32());
    r.kills.push_back(c.Int32());
  }
  c.Key("inner");
  c.OpenRecord();
  c.Key("x");
  r.x = c.Float();
  // Closes "inner"; the next call closes the root, and Finish comes after both.
  c.CloseRecord();
  c.CloseRecord();
  c.Finish();
  return r;
}

TEST(SaveCursor, ReadsEveryValueInWrittenOrder) {
  const Read r = ReadSample(SaveStream::Write(Sample()));
  EXPECT_EQ(r.entries, 10u);
  EXPECT_TRUE(r.killsNext);
  EXPECT_EQ(r.n, -12);
  EXPECT_EQ(r.name, "Racer");
  EXPECT_TRUE(r.absent);
  EXPECT_TRUE(r.b);
  EXPECT_EQ(r.s, -3);
  EXPECT_EQ(r.u, 250);
  EXPECT_EQ(r.big, int64_t{1} << 40);
  EXPECT_EQ(r.list, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(r.kills, (std::vector<int32_t>{7, 70, 8, 80}));
  EXPECT_EQ(r.x, 1.5f);
}

// The cursor charges what the record reader would build: the smallest budget the record reader
// reads the file within is the smallest the cursor reads it within.
TEST(SaveCursor, RefusesExactlyTheFilesTheRecordReaderRefusesForMemory) {
  const Bytes file = SaveStream::Write(Sample());
  // Each round keeps low as a budget that fails and high as one that works, halving the gap from
  // 1,048,576 to 1 in 20 rounds. At the end high is the smallest working budget and low is one
  // byte less.
  size_t low = 0, high = size_t{1} << 20;  // the record reader fails at low, reads at high
  while (high - low > 1) {
    const size_t mid = (low + high) / 2;
    try {
      SaveStream::Read(file, nullptr, mid);
      high = mid;
    } catch (const Engine::SaveLimitError&) {
      low = mid;
    }
  }
  EXPECT_NO_THROW(ReadSample(file, high));
  // The cursor reports an exceeded budget as SaveCursorMiss, where the record reader throws
  // SaveLimitError.
  EXPECT_THROW(ReadSample(file, low), SaveCursorMiss);
}

// Malformed, truncated and out-of-order files: the cursor stops with SaveCursorMiss (damaged
// frames with the record reader's SaveError), never reads past the bytes and never crashes.
TEST(SaveCursor, StopsAtAnythingButTheWrittenForm) {
  const Bytes good = SaveStream::Write(Sample());
  const auto body = [&](const std::function<void(Bytes&)>& edit) {
    CraftedSaves::Body b;
    // Takes off the 11 bytes before the root record and the 5 after it, whose last four are the
    // checksum. Stream frames the edited body anew, so the cursor meets the edit itself and not a
    // checksum mismatch.
    b.bytes.assign(good.begin() + 11, good.end() - 5);
    edit(b.bytes);
    return CraftedSaves::Stream(b);
  };
  const auto swapped = [](const char* a, const char* b) {
    SaveRecord sample = Sample(), out;
    for (const Engine::SaveEntry& e : sample.Entries()) {
      // Each value moves together with its key, so every entry is still valid and just the order
      // is wrong.
      const std::string key = e.key == a ? b : (e.key == b ? a : e.key);
      out.Add(key, *sample.Find(key));
    }
    return SaveStream::Write(out);
  };
  struct Case {
    const char* name;
    Bytes file;
  };
  std::vector<Case> cases = {
      {"two keys swapped", swapped("s", "u")},
      {"an entry left out",
       [] {
         const SaveRecord sample = Sample();
         SaveRecord out;
         for (const Engine::SaveEntry& e : sample.Entries())
           if (e.key != "big") out.Add(e.key, e.value);
         return SaveStream::Write(out);
       }()},
      {"an entry the reader does not know",
       [] {
         SaveRecord out = Sample();
         out.AddInt32("later", 1);
         return SaveStream::Write(out);
       }()},
      {"a value of another type",
       [] {
         const SaveRecord sample = Sample();
         SaveRecord out;
         // The number stays -12 and only its stored type changes, which Int32 must not accept.
         for (const Engine::SaveEntry& e : sample.Entries())
           out.Add(e.key, e.key == "n" ? SaveValue(int16_t{-12}) : e.value);
         return SaveStream::Write(out);
       }()},
      {"boolean byte 2", body([](Bytes& b) {
         // The search includes the key's two length bytes and its type, because a bare 'b' also
         // occurs in "absent" and "big". Adding the pattern's size lands on the value byte.
         const uint8_t key[] = {1, 0, 'b', static_cast<uint8_t>(Engine::SaveType::Bool)};
         auto at = std::search(b.begin(), b.end(), std::begin(key), std::end(key)) + sizeof key;
         *at = 2;
       })},
      {"list count past the file", body([](Bytes& b) {
         const std::string key = "list";
         // Skips the key and its type byte to reach the count, stored lowest byte first. Setting
         // the fourth byte turns 3 into 0x7F000003, over two billion elements.
         auto at = std::search(b.begin(), b.end(), key.begin(), key.end()) + key.size() + 1;
         at[3] = 0x7F;
       })},
      {"record count past the file", body([](Bytes& b) { b[3] = 0x7F; })},
      {"bytes after the root record", body([](Bytes& b) { b.push_back(0); })},
  };
  // The body is good.size() - 16 bytes long, so keep runs from 0 to one less than that: every cut
  // short of the whole body is tried.
  for (size_t keep = 0; keep + 11 + 5 < good.size(); ++keep)
    cases.push_back({"truncated", body([keep](Bytes& b) { b.resize(keep); })});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(ReadSample(c.file), SaveCursorMiss);
  }
  Bytes damaged = good;
  // One bit changes inside the body while the stored checksum stays, so the constructor itself
  // must throw, before any value is asked for.
  damaged[20] ^= 1;
  try {
    SaveCursor cursor(damaged);
    ADD_FAILURE() << "a damaged file opened";
  } catch (const Engine::SaveFormatError& e) {
    EXPECT_STREQ(e.what(), "save file corrupt: checksum mismatch");
  }
}

}  // namespace
