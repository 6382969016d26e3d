/*
 * Pins down the byte format that NetWriter produces and NetReader accepts. Most tests write
 * values, compare the bytes or their count with fixed expectations, and read them back; others
 * feed broken input and expect DecodeError. One test writes the same values through a writer's
 * single calls and through its runs, which have to agree byte for byte. The last one leaves the
 * plain wire format and checks that a SyncList does not keep an element its serializer rejects.
 * Changing an expected byte here means changing the protocol between peers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/NetSerializer.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/SyncList.h"
#include "support/BitExact.h"

namespace Engine {
namespace {

// Copies the written bytes, so the result stays valid when the writer is changed or moved from
// later.
std::vector<uint8_t> Bytes(const NetWriter& w) { return {w.Data(), w.Data() + w.Length()}; }

struct PackedCase {
  int32_t value;
  std::vector<uint8_t> bytes;
};

TEST(NetWire, PackedIntGoldenBytes) {
  // Signed values are first folded to unsigned: n becomes 2n, and a negative n becomes -2n - 1, so
  // small magnitudes stay short. 121 becomes 242, which is 2 above 240 and gives F1 02; 1000
  // becomes 2000, and 2000 - 240 = 6 * 256 + 224 gives F7 E0. From 2288 the form is F9 plus the
  // big-endian distance from 2288, and from 67824 it is a length marker plus little-endian bytes.
  const std::vector<PackedCase> cases = {
      {0, {0x00}},
      {-1, {0x01}},
      {1, {0x02}},
      {120, {0xF0}},
      {121, {0xF1, 0x02}},
      {-121, {0xF1, 0x01}},
      {1000, {0xF7, 0xE0}},
      {1144, {0xF9, 0x00, 0x00}},
      {33911, {0xF9, 0xFF, 0xFE}},
      {33912, {0xFA, 0xF0, 0x08, 0x01}},
      {2147483647, {0xFB, 0xFE, 0xFF, 0xFF, 0xFF}},
      {-2147483647 - 1, {0xFB, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const auto& c : cases) {
    NetWriter w;
    w.WritePackedInt(c.value);
    EXPECT_EQ(Bytes(w), c.bytes) << c.value;
    NetReader r(w.Bytes());
    EXPECT_EQ(r.ReadPackedInt(), c.value);
    EXPECT_TRUE(r.AtEnd());
  }
}

TEST(NetWire, PackedUnsignedAtEveryFormBoundary) {
  // The pairs sit on both sides of the boundaries: one byte up to 240, two up to 2287, three up to
  // 67823, four up to 0xFFFFFF. A value written from 32 bits or fewer is read with the 64-bit
  // reader as well.
  const std::vector<std::pair<uint64_t, size_t>> cases = {{240, 1},
                                                          {241, 2},
                                                          {2287, 2},
                                                          {2288, 3},
                                                          {67823, 3},
                                                          {67824, 4},
                                                          {0xFFFFFF, 4},
                                                          {0x1000000, 5},
                                                          {0xFFFFFFFFull, 5},
                                                          {0x100000000ull, 6},
                                                          {0xFFFFFFFFFFFFFFFFull, 9}};
  for (auto [value, size] : cases) {
    NetWriter w;
    w.WritePackedUInt(value);
    EXPECT_EQ(w.Length(), size) << value;
    NetReader r(w.Bytes());
    EXPECT_EQ(r.ReadPackedULong(), value);
  }
  // A 16-bit message id never needs more than three bytes.
  NetWriter w;
  w.WritePackedUInt(0xFFFF);
  // 65535 - 2288 = 63247 = 0xF70F, written high byte first behind the F9 marker.
  EXPECT_EQ(Bytes(w), (std::vector<uint8_t>{0xF9, 0xF7, 0x0F}));
}

TEST(NetWire, RunWritesTheWritersBytesAndMessagesGrowPastTheirFirstRoom) {
  // Each field of a run beside the writer's own call for it, over the packed forms' boundaries.
  const int32_t ints[] = {0, -1, 120, 121, 1143, 1144, 33911, 33912, 2147483647, -2147483647 - 1};
  const int16_t shorts[] = {0, -121, 32767, -32768};
  NetWriter plain;
  NetWriter viaRuns;
  for (int round = 0; round < 40; ++round) {  // several times the first room of a writer
    // The room is asked for up front and has to cover all that the run writes. The ints take a
    // packed and a four-byte form each, which the second term covers; shorts, byte, bool, float,
    // string and the packed maximum need at most 34 bytes, within the 64.
    Engine::NetWriter::Run run = viaRuns.BeginRun(64 + 2 * NetWriter::kMaxPackedIntBytes * std::size(ints));
    for (int32_t v : ints) {
      plain.WritePackedInt(v);
      run.PackedInt(v);
      plain.WriteInt32(v);
      run.Int32(v);
    }
    for (int16_t v : shorts) {
      plain.WritePackedShort(v);
      run.PackedShort(v);
      plain.WriteInt16(v);
      run.Int16(v);
    }
    plain.WriteByte(0xAB);
    run.Byte(0xAB);
    plain.WriteBool(true);
    run.Bool(true);
    plain.WriteFloat(-2.5f);
    run.Float(-2.5f);
    plain.WriteString(round % 2 ? "é" : "");
    run.String(round % 2 ? "é" : "");
    plain.WritePackedUInt(0xFFFFFFFFull);
    run.PackedUInt(0xFFFFFFFFull);
    viaRuns.EndRun(run);
  }
  // A round writes 99 bytes with the empty string and 101 with "é", so 40 rounds make 4000. The
  // bound proves that the writers really had to grow.
  EXPECT_GT(plain.Length(), 2000u);
  EXPECT_EQ(Bytes(viaRuns), Bytes(plain));
  NetReader r(viaRuns.Bytes());
  EXPECT_EQ(r.ReadPackedInt(), 0);
  EXPECT_EQ(r.ReadInt32(), 0);
  EXPECT_EQ(r.ReadPackedInt(), -1);
  // Truncating and writing on keeps what stood before the cut.
  viaRuns.Truncate(3);
  // The first three bytes are the packed 0 and two bytes of the fixed 0, so the cut falls inside a
  // value; the new byte lands directly behind them.
  viaRuns.WriteByte(7);
  EXPECT_EQ(Bytes(viaRuns), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x07}));
  // A writer moved from is empty and takes new bytes.
  NetWriter moved = std::move(viaRuns);
  EXPECT_EQ(Bytes(moved), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x07}));
  EXPECT_EQ(viaRuns.Length(), 0u);  // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
  viaRuns.WriteUInt16(0x0102);
  EXPECT_EQ(Bytes(viaRuns), (std::vector<uint8_t>{0x02, 0x01}));
}

TEST(NetWire, PackedShortNarrowsAndLongRoundTrips) {
  NetWriter w;
  // -300 folds to 599, which takes the two-byte form; the long lies outside the 32-bit range and
  // needs the wider one.
  w.WritePackedShort(-300);
  w.WritePackedLong(-5000000000LL);
  NetReader r(w.Bytes());
  EXPECT_EQ(r.ReadPackedShort(), -300);
  EXPECT_EQ(r.ReadPackedLong(), -5000000000LL);
}

TEST(NetWire, FixedWidthsAreLittleEndian) {
  NetWriter w;
  w.WriteInt16(300);
  w.WriteInt32(-2);
  w.WriteFloat(1.0f);
  w.WriteBool(true);
  EXPECT_EQ(Bytes(w), (std::vector<uint8_t>{0x2C, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F, 0x01}));
  // The writer puts 1 for true, but the reader takes a nonzero byte such as 7 as true too.
  const uint8_t anyTrue[] = {7};
  NetReader r(anyTrue);
  EXPECT_TRUE(r.ReadBool());
}

TEST(NetWire, StringsCountUtf8BytesAndEmptyIsCountZero) {
  NetWriter w;
  w.WriteString("");
  w.WriteString("é");
  // The count is a four-byte little-endian number of bytes, not characters: "é" is one character
  // but counts 2.
  EXPECT_EQ(Bytes(w), (std::vector<uint8_t>{0, 0, 0, 0, 2, 0, 0, 0, 0xC3, 0xA9}));
  NetReader r(w.Bytes());
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_EQ(r.ReadString(), "é");
  // A negative count reads as the empty text and takes only its four bytes.
  const uint8_t negative[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x05};
  NetReader n(negative);
  EXPECT_EQ(n.ReadString(), "");
  // The count of -1 must not move the reader back or swallow the 05 that follows it.
  EXPECT_EQ(n.Remaining(), 1u);
}

TEST(NetWire, MalformedInputRaisesDecodeError) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::function<void(NetReader&)> read;
  };
  // Where a cap is tested, the payload is complete: five letters follow the count of 5, and three
  // bytes the count of 3, so the cap alone causes the error. In the short packed case FA announces
  // three bytes and one follows. The last count is 0x40000000; times four bytes per int32 that is
  // 2^32, which would wrap to 0 in 32-bit arithmetic and slip past a size check.
  const std::vector<Case> cases = {
      {"truncated string", {10, 0, 0, 0, 'a', 'b', 'c'}, [](NetReader& r) { r.ReadString(); }},
      {"string over its cap", {5, 0, 0, 0, 'a', 'b', 'c', 'd', 'e'}, [](NetReader& r) { r.ReadString(4); }},
      {"huge count", {0xFF, 0xFF, 0xFF, 0x7F, 1, 2}, [](NetReader& r) { r.ReadCount(1); }},
      {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}, [](NetReader& r) { r.ReadCount(1); }},
      {"count over its cap", {3, 0, 0, 0, 1, 2, 3}, [](NetReader& r) { r.ReadCount(1, 2); }},
      {"short int32", {1, 2, 3}, [](NetReader& r) { r.ReadInt32(); }},
      {"short packed", {0xFA, 1}, [](NetReader& r) { r.ReadPackedUInt(); }},
      {"empty", {}, [](NetReader& r) { r.ReadByte(); }},
      {"vector of huge count", {0x00, 0x00, 0x00, 0x40}, [](NetReader& r) { r.Read<std::vector<int32_t>>(); }},
  };
  for (const auto& c : cases) {
    NetReader r(c.bytes);
    EXPECT_THROW(c.read(r), DecodeError) << c.what;
  }
}

// A user-defined type that travels through its own Serialize and Deserialize. Both must handle the
// members in the same order, as the bytes carry no names or tags.
struct Record {
  int16_t level = 0;
  std::string name;
  void Serialize(NetWriter& w) const {
    w.WritePackedShort(level);
    w.WriteString(name);
  }
  void Deserialize(NetReader& r) {
    level = r.ReadPackedShort();
    name = r.ReadString();
  }
  bool operator==(const Record&) const = default;
};

enum class Small : uint8_t { A = 3 };

TEST(NetWire, SerializerRoundTripsEveryKind) {
  NetWriter w;
  w.Write(int8_t{-3});
  w.Write(uint64_t{1} << 40);
  w.Write(Small::A);
  w.Write(Vector3(1, 2, 3));
  w.Write(Quaternion(0, 0, 0, 1));
  w.Write(Vector2Int(-4, 5));
  w.Write(std::vector<Record>{{2, "a"}, {-1, "bc"}});
  // The vector costs a four-byte count, then its records: a packed level of one byte, a four-byte
  // string count and the text, so 1 + 5 for "a" and 1 + 6 for "bc". The other integers go out at
  // full width here, not packed.
  EXPECT_EQ(w.Length(), 1u + 8 + 1 + 12 + 16 + 8 + 4 + (1 + 5) + (1 + 6));
  NetReader r(w.Bytes());
  EXPECT_EQ(r.Read<int8_t>(), -3);
  EXPECT_EQ(r.Read<uint64_t>(), uint64_t{1} << 40);
  EXPECT_EQ(r.Read<Small>(), Small::A);
  EXPECT_EQ(r.Read<Vector3>(), Vector3(1, 2, 3));
  EXPECT_EQ(r.Read<Quaternion>().w, 1.0f);
  EXPECT_EQ(r.Read<Vector2Int>(), Vector2Int(-4, 5));
  EXPECT_EQ(r.Read<std::vector<Record>>(), (std::vector<Record>{{2, "a"}, {-1, "bc"}}));
  EXPECT_TRUE(r.AtEnd());
}

// Each math type goes out as its members in order, floats and int32s little-endian; reading gives
// back the same bits.
template <class T>
void ExpectMathWire(const T& value, const std::vector<uint8_t>& bytes) {
  NetWriter w;
  w.Write(value);
  EXPECT_EQ(Bytes(w), bytes) << typeid(T).name();
  NetReader r(w.Bytes());
  const T back = r.Read<T>();
  EXPECT_TRUE(r.AtEnd()) << typeid(T).name();
  // Compares bits instead of using ==, which for floats would treat 0.0 and -0.0 as equal.
  EXPECT_EQ(TestSupport::ObjectBits(back), TestSupport::ObjectBits(value)) << typeid(T).name();
}

TEST(NetWire, MathTypesGoldenBytes) {
  // 1.0f, 2.0f, 3.0f, 4.0f
  const std::vector<uint8_t> f1{0x00, 0x00, 0x80, 0x3F}, f2{0x00, 0x00, 0x00, 0x40};
  const std::vector<uint8_t> f3{0x00, 0x00, 0x40, 0x40}, f4{0x00, 0x00, 0x80, 0x40};
  auto cat = [](std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  ExpectMathWire(Vector2(1, 2), cat({f1, f2}));
  ExpectMathWire(Vector3(1, 2, 3), cat({f1, f2, f3}));
  ExpectMathWire(Vector4(1, 2, 3, 4), cat({f1, f2, f3, f4}));
  ExpectMathWire(Quaternion(1, 2, 3, 4), cat({f1, f2, f3, f4}));
  ExpectMathWire(Color(1, 2, 3, 4), cat({f1, f2, f3, f4}));
  ExpectMathWire(Vector2Int(-1, 2), {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00});
  // 0x01020304 has four different bytes, so a wrong byte order in the last member cannot go
  // unnoticed.
  ExpectMathWire(Vector3Int(-1, 2, 0x01020304),
                 {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 0x04, 0x03, 0x02, 0x01});
}

TEST(NetWire, WriterKnowsWhetherItWritesForTheOwner) {
  NetWriter w;
  // Without a target the writer counts as writing for the owner; after SetTarget the answer
  // depends on whether the two ids are equal.
  EXPECT_TRUE(w.IsForObjectOwner());
  w.SetTarget(3, 3);
  EXPECT_TRUE(w.IsForObjectOwner());
  w.SetTarget(4, 3);
  EXPECT_FALSE(w.IsForObjectOwner());
}

}  // namespace
}  // namespace Engine

namespace {
// Refuses negative numbers the way a form refuses a list longer than its count field.
class PositiveList : public Engine::SyncList<int32_t> {
 public:
  using SyncList::SyncList;
  void SerializeElement(Engine::NetWriter& w, const int32_t& v) const override {
    // Throws before anything is written, so a refused element leaves no partial bytes behind.
    if (v < 0) throw std::length_error("negative");
    w.WritePackedInt(v);
  }
};
class ListHolder : public Engine::NetworkBehaviour {
 public:
  PositiveList values{this};
};
}  // namespace

TEST(NetWire, ListElementTheSerializerRefusesIsNeverStored) {
  Engine::World world;
  Engine::World::Scope scope{world};
  ListHolder* holder = Engine::GameObject::Create(world, "Holder")->AddComponent<ListHolder>();
  PositiveList& list = holder->values;
  list.Add(1);
  list.Add(2);
  EXPECT_THROW(list.Add(-1), std::length_error);
  EXPECT_THROW(list.Insert(0, -2), std::length_error);
  EXPECT_THROW(list.Set(1, -3), std::length_error);
  // The range is taken as a whole: the 4 in front of the refused -4 must not stay in the list
  // either.
  EXPECT_THROW(list.AddRange({4, -4, 5}), std::length_error);
  EXPECT_EQ(list.Items(), (std::vector<int32_t>{1, 2}));
  // Valid additions still work after the refusals, so a failed call has not left the list
  // unusable.
  list.AddRange({4, 5});
  EXPECT_EQ(list.Items(), (std::vector<int32_t>{1, 2, 4, 5}));
  Engine::NetWriter state;
  // WriteState runs the stored elements through the serializer, so a negative value kept by
  // mistake would make it throw here, far from the call that added it.
  list.WriteState(state);  // what a spawn would send still encodes
  EXPECT_GT(state.Bytes().size(), 0u);
}
