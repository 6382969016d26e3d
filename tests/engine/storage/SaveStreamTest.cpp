/*
 * Checks the binary form of a save record byte by byte: what is written, what is read back and
 * what is refused. A stream is a magic, a version, a body length, the body, an end marker and a
 * checksum. One record holding each kind of value is written, then cut, damaged or overwritten to
 * test the reader. Hand-built bodies with a correct checksum reach the checks that lie behind the
 * checksum.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/SaveStream.h"
#include "engine/util/Crc32.h"

namespace {

using Engine::SaveFormatError;
using Engine::SaveList;
using Engine::SaveMap;
using Engine::SaveRecord;
using Engine::SaveStream;
using Engine::SaveType;
using Engine::SaveValue;

// Numbers sit at the ends of their ranges, where a wrong width or sign would change them. Both the
// round trip and the damage tests use this record, so a new value type added here is covered by
// all of them.
SaveRecord EveryType() {
  SaveRecord inner;
  inner.AddInt32("dataId", 12);
  inner.AddNull("relateId");
  SaveRecord r;
  r.AddByte("u8", 255);
  // The generic Add stores the type of its argument, hence the explicit int8_t; a bare -128 would
  // be an int.
  r.Add("i8", int8_t{-128});
  r.Add("u16", uint16_t{65535});
  r.AddInt16("i16", -32768);
  r.Add("u32", uint32_t{4294967295u});
  r.AddInt32("i32", std::numeric_limits<int32_t>::min());
  r.Add("u64", std::numeric_limits<uint64_t>::max());
  r.AddInt64("i64", std::numeric_limits<int64_t>::min());
  // Negative zero compares equal to zero, so the reading side has to check the sign bit instead of
  // the value.
  r.AddFloat("f32", -0.0f);
  // One third has no exact binary form, so passing it through a float would change it.
  r.Add("f64", 1.0 / 3.0);
  r.AddBool("yes", true);
  r.AddBool("no", false);
  r.AddText("text", "caf\xC3\xA9");
  r.AddText("emptyText", "");
  r.AddText("absentText", std::nullopt);
  r.AddRecord("record", inner);
  // A list may mix types: two integers, a null and a whole record.
  r.Add("list", SaveList{int32_t{1}, int32_t{2}, SaveValue(), SaveValue(inner)});
  SaveMap map;
  map.Add(int32_t{7}, int32_t{70});
  map.Add(int32_t{8}, int32_t{80});
  r.Add("map", map);
  r.Add("emptyList", SaveList{});
  r.Add("", int32_t{0});  // an empty key is a key like any other
  return r;
}

TEST(SaveStream, RoundTripsEveryType) {
  const std::vector<uint8_t> bytes = SaveStream::Write(EveryType());
  const SaveRecord r = SaveStream::Read(bytes);
  EXPECT_EQ(r.Size(), EveryType().Size());
  EXPECT_EQ(r.GetByte("u8"), 255);
  EXPECT_EQ(r.GetValue<int8_t>("i8"), -128);
  EXPECT_EQ(r.GetValue<uint16_t>("u16"), 65535);
  EXPECT_EQ(r.GetInt16("i16"), -32768);
  EXPECT_EQ(r.GetValue<uint32_t>("u32"), 4294967295u);
  EXPECT_EQ(r.GetInt32("i32"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(r.GetValue<uint64_t>("u64"), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(r.GetInt64("i64"), std::numeric_limits<int64_t>::min());
  EXPECT_TRUE(std::signbit(r.GetFloat("f32")));
  EXPECT_EQ(r.GetValue<double>("f64"), 1.0 / 3.0);
  EXPECT_TRUE(r.GetBool("yes"));
  EXPECT_FALSE(r.GetBool("no"));
  EXPECT_EQ(r.GetText("text"), "caf\xC3\xA9");
  // Empty text and absent text have to stay distinct after reading.
  EXPECT_EQ(r.GetText("emptyText"), "");
  EXPECT_EQ(r.GetText("absentText"), std::nullopt);
  ASSERT_NE(r.GetRecord("record"), nullptr);
  EXPECT_EQ(r.GetRecord("record")->GetInt32("dataId"), 12);
  const SaveList& list = r.At("list").As<SaveList>("list");
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[1].As<int32_t>("list"), 2);
  EXPECT_TRUE(list[2].IsNull());
  EXPECT_EQ(list[3].As<SaveRecord>("list").GetText("relateId"), std::nullopt);
  // The extra parentheses keep the commas inside the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((r.GetValue<std::map<int32_t, int32_t>>("map")), (std::map<int32_t, int32_t>{{7, 70}, {8, 80}}));
  EXPECT_TRUE(r.GetValue<std::vector<int32_t>>("emptyList").empty());
  EXPECT_EQ(r.GetInt32(""), 0);
  // Writing what was read gives the same bytes: entries keep their order.
  EXPECT_EQ(SaveStream::Write(r), bytes);
}

TEST(SaveStream, HeaderIsMagicVersionAndLength) {
  const std::vector<uint8_t> bytes = SaveStream::Write(SaveRecord());
  // "RHSV", version 1, body length 5 (root kind + zero entries), body, end kind, CRC.
  ASSERT_EQ(bytes.size(), 4u + 2 + 4 + 5 + 1 + 4);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RHSV");
  // The version takes two bytes, low byte first, so version 1 is 1 followed by 0.
  EXPECT_EQ(bytes[4], 1);
  EXPECT_EQ(bytes[5], 0);
  EXPECT_EQ(bytes[6], 5);
  // The body starts at 10, after 4 bytes of magic, 2 of version and 4 of length. With 5 bytes of
  // body the end marker falls at 15 and the checksum fills 16 to 19.
  EXPECT_EQ(bytes[10], 0x01);
  EXPECT_EQ(bytes[15], 0xFF);
}

TEST(SaveStream, EveryTruncationFails) {
  const std::vector<uint8_t> bytes = SaveStream::Write(EveryType());
  // Starts at zero bytes and stops one short of the full size, so losing just the last checksum
  // byte has to fail too.
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::span<const uint8_t> prefix(bytes.data(), n);
    EXPECT_THROW(SaveStream::Read(prefix), SaveFormatError) << "length " << n;
  }
}

TEST(SaveStream, EveryDamagedByteFails) {
  const std::vector<uint8_t> bytes = SaveStream::Write(EveryType());
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::vector<uint8_t> damaged = bytes;
    // XOR with a nonzero value changes the byte whatever it held; 0x01 becomes 0x5B, for example.
    // Damage to the version byte counts as well, so the error for a foreign version has to be
    // catchable as SaveFormatError.
    damaged[i] ^= 0x5A;
    EXPECT_THROW(SaveStream::Read(damaged), SaveFormatError) << "byte " << i;
  }
}

TEST(SaveStream, BytesAfterTheEndRecordAreNeverRead) {
  SaveRecord longer = EveryType();
  std::vector<uint8_t> file = SaveStream::Write(longer);
  SaveRecord shorter;
  shorter.AddInt32("storageItems_Count", 0);
  const std::vector<uint8_t> rewritten = SaveStream::Write(shorter);
  // Without this there would be no old bytes behind the new stream and the test would prove
  // nothing.
  ASSERT_LT(rewritten.size(), file.size());
  std::copy(rewritten.begin(), rewritten.end(), file.begin());  // rewritten in place, not shortened
  const SaveRecord r = SaveStream::Read(file);
  EXPECT_EQ(r.Size(), 1u);
  EXPECT_EQ(r.GetInt32("storageItems_Count"), 0);
}

TEST(SaveStream, OtherVersionsAndOtherFilesAreRefused) {
  std::vector<uint8_t> bytes = SaveStream::Write(EveryType());
  // The checksum is not updated to match. The version error can therefore appear only if the
  // version is looked at before the checksum, which lets a caller tell a newer file from a damaged
  // one.
  bytes[4] = 2;
  try {
    SaveStream::Read(bytes);
    FAIL() << "version 2 read";
  } catch (const Engine::SaveVersionError& e) {
    EXPECT_EQ(e.Version(), 2);
  }
  const std::string text = "{\"json\": true}";
  EXPECT_THROW(SaveStream::Read(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())),
               SaveFormatError);
  EXPECT_THROW(SaveStream::Read({}), SaveFormatError);
}

// A stream around a hand-made body, with a valid header, end record and checksum: what a
// crafted file could hold.
std::vector<uint8_t> Frame(const std::vector<uint8_t>& body) {
  std::vector<uint8_t> out = {'R', 'H', 'S', 'V', 1, 0};
  const auto n = static_cast<uint32_t>(body.size());
  // Low byte first: a body of 300 bytes gives 0x2C, 0x01, 0, 0.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(n >> (8 * i)));
  out.insert(out.end(), body.begin(), body.end());
  // The checksum covers the header and body but not the end marker, so it has to be computed
  // before 0xFF is appended.
  const uint32_t crc = Engine::Crc32(out);
  out.push_back(0xFF);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  return out;
}

TEST(SaveStream, CraftedBodiesFailCleanly) {
  // A body is the root kind, a four-byte entry count and the entries. Each entry is a two-byte key
  // length, the key, a type byte and the value. In the boolean case, 1, 0, 0, 0 is one entry, 1,
  // 0, 'k' its key, 11 the type and 2 the bad value.
  const std::vector<std::vector<uint8_t>> bodies = {
      {0x01, 0xFF, 0xFF, 0xFF, 0xFF},                                  // 4 billion entries
      {0x01, 1, 0, 0, 0, 0xFF, 0xFF},                                  // key longer than the file
      {0x01, 1, 0, 0, 0, 1, 0, 'k', 14, 0xFF, 0xFF, 0xFF, 0x7F},       // huge list
      {0x01, 1, 0, 0, 0, 1, 0, 'k', 15, 0xFF, 0xFF, 0xFF, 0xFF},       // huge map
      {0x01, 1, 0, 0, 0, 1, 0, 'k', 12, 0xF0, 0xFF, 0xFF, 0xFF, 'x'},  // huge text
      {0x01, 1, 0, 0, 0, 1, 0, 'k', 11, 2},                            // boolean 2
      {0x01, 1, 0, 0, 0, 1, 0, 'k', 99},                               // unknown type
      {0x01, 2, 0, 0, 0, 1, 0, 'k', 0, 1, 0, 'k', 0},                  // key twice
      {0x01, 0, 0, 0, 0, 0x00},                                        // bytes after the root
      {0x02, 0, 0, 0, 0},                                              // no root kind
      {0x01, 1, 0, 0, 0, 1, 0, 'k', 6, 1, 2},                          // i32 cut short
  };
  // Only SaveFormatError passes. A reader that trusted a huge count and ran out of memory would
  // throw something else and fail here.
  for (size_t i = 0; i < bodies.size(); ++i) EXPECT_THROW(SaveStream::Read(Frame(bodies[i])), SaveFormatError) << i;

  // Records nested deeper than the limit.
  std::vector<uint8_t> deep = {0x01};
  // Each round adds one entry "r" of type record, whose value begins with the next round's entry
  // count. The four zeros added after the loop are the count of the innermost, empty record.
  for (int d = 0; d < SaveStream::kMaxDepth + 2; ++d) deep.insert(deep.end(), {1, 0, 0, 0, 1, 0, 'r', 13});
  deep.insert(deep.end(), {0, 0, 0, 0});
  EXPECT_THROW(SaveStream::Read(Frame(deep)), SaveFormatError);
}

TEST(SaveStream, WriterRefusesRecordsItCouldNotReadBack) {
  // Adding a key twice is accepted; the duplicate is refused only on writing.
  SaveRecord twice;
  twice.AddInt32("k", 1);
  twice.AddInt32("k", 2);
  EXPECT_THROW(SaveStream::Write(twice), Engine::SaveError);
  SaveRecord longKey;
  // The key length is stored in two bytes, so 65535 is the longest that could be written.
  longKey.AddInt32(std::string(70000, 'k'), 1);
  EXPECT_THROW(SaveStream::Write(longKey), Engine::SaveError);
  SaveRecord deep;
  for (int d = 0; d < SaveStream::kMaxDepth + 1; ++d) {
    SaveRecord outer;
    // Builds from the inside out. Moving avoids copying the whole nest on each round, and deep
    // gets a new value before it is used again.
    outer.AddRecord("r", std::move(deep));
    deep = std::move(outer);
  }
  EXPECT_THROW(SaveStream::Write(deep), Engine::SaveError);
}

}  // namespace
