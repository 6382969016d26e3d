/*
 * Checks how lists and engine value types are laid out in a save record and read back. A list is
 * stored as a count under "<key>_Count" and one entry per index under "<key>_[i]", and the reader
 * also takes a whole list stored under the bare key. The value types go through adapters that are
 * registered on a serializer, and the records are given those adapters when they are built. The
 * tests look at the raw keys and types as well as the values, because files that are already saved
 * depend on both.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "definitions/save/SerializationInfoExtension.h"
#include "definitions/save/ValueTypeSurrogates.h"
#include "engine/storage/SaveSerializer.h"
#include "support/BitExact.h"

namespace Varkendel {
namespace {

using Engine::SaveRecord;
using Engine::SaveValue;
using List = SerializationInfoExtension;

// The smallest type a record can hold: `Fields` hands each key and member to a visitor, so the
// same method serves for storing and for reading.
struct Point {
  int32_t a = 0;
  template <class V>
  void Fields(V& v) {
    v("a", a);
  }
};

TEST(SaveList, EmptyListStoresOnlyItsCount) {
  SaveRecord r;
  List::AddListValue(r, "skills", std::vector<int32_t>{});
  ASSERT_EQ(r.Size(), 1u);
  EXPECT_EQ(r.GetInt32("skills_Count"), 0);
  EXPECT_TRUE(List::GetListValue<int32_t>(r, "skills").empty());
}

TEST(SaveList, IndexKeysArePlainDecimalFromZero) {
  SaveRecord r;
  std::vector<int32_t> items(13);
  // Thirteen items take the index past one digit, so padded keys or keys sorted as text would
  // show. Item 10 holds 100 and must be under "[10]", not "[010]".
  for (int32_t i = 0; i < 13; ++i) items[static_cast<size_t>(i)] = i * 10;
  List::AddListValue(r, "nonEquipItems", items);
  EXPECT_EQ(r.GetInt32("nonEquipItems_Count"), 13);
  EXPECT_EQ(r.GetInt32("nonEquipItems_[0]"), 0);
  EXPECT_EQ(r.GetInt32("nonEquipItems_[10]"), 100);
  EXPECT_EQ(r.GetInt32("nonEquipItems_[12]"), 120);
  EXPECT_FALSE(r.Has("nonEquipItems_[010]"));
  EXPECT_EQ(List::GetListValue<int32_t>(r, "nonEquipItems"), items);
}

TEST(SaveList, WholeListUnderTheKeyIsReadWithoutCount) {
  SaveRecord r;
  // There is no "skills_Count" here, so the reader falls back to the list under the key itself.
  r.Add("skills", SaveValue(Engine::SaveList{SaveValue(int32_t{4}), SaveValue(int32_t{5})}));
  EXPECT_EQ(List::GetListValue<int32_t>(r, "skills"), (std::vector<int32_t>{4, 5}));
}

TEST(SaveList, NeitherCountNorListReadsEmpty) {
  SaveRecord r;
  r.AddInt32("other", 1);
  EXPECT_TRUE(List::GetListValue<int32_t>(r, "skills").empty());
  // A fallback value of another type is ignored too.
  r.AddInt32("skills", 3);
  EXPECT_TRUE(List::GetListValue<int32_t>(r, "skills").empty());
}

TEST(SaveList, MissingOrMistypedElementFails) {
  SaveRecord missing;
  // The count promises three elements but two exist. The read must throw at "[2]" and not return a
  // shorter list, which would lose data silently.
  missing.AddInt32("skills_Count", 3);
  missing.AddInt32("skills_[0]", 1);
  missing.AddInt32("skills_[1]", 2);
  EXPECT_THROW(List::GetListValue<int32_t>(missing, "skills"), Engine::SaveKeyError);

  SaveRecord mistyped;
  mistyped.AddInt32("skills_Count", 1);
  mistyped.AddText("skills_[0]", std::string("x"));
  EXPECT_THROW(List::GetListValue<int32_t>(mistyped, "skills"), Engine::SaveTypeError);
}

TEST(SaveList, NegativeCountReadsEmpty) {
  SaveRecord r;
  // A negative count is treated like zero, so it neither throws nor becomes a huge size.
  r.AddInt32("skills_Count", -4);
  EXPECT_TRUE(List::GetListValue<int32_t>(r, "skills").empty());
}

TEST(SaveList, ReferenceRecordsMayBeAbsentValueRecordsMayNot) {
  SaveRecord r;
  // The null element is stored as an explicit null under its own index. The count stays 2 and
  // later elements would keep their positions.
  std::vector<std::shared_ptr<Point>> refs{std::make_shared<Point>(Point{7}), nullptr};
  List::AddListValue(r, "points", refs);
  EXPECT_TRUE(r.At("points_[1]").IsNull());
  const auto back = List::GetListValue<std::shared_ptr<Point>>(r, "points");
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0]->a, 7);
  EXPECT_EQ(back[1], nullptr);
  // The same record read as plain `Point` values has to fail at index 1, because a value has no
  // way to be absent.
  EXPECT_THROW(List::GetListValue<Point>(r, "points"), Engine::SaveTypeError);
}

// Holds one member of each of the seven value types, so a single round trip passes through all the
// adapters.
struct Root {
  Engine::Color color{0.5f, 0.25f, 1, 0.75f};
  Engine::Quaternion rotation{0.1f, 0.2f, 0.3f, 0.9f};
  Engine::Vector2 v2{1.5f, -2};
  Engine::Vector2Int v2i{3, -4};
  Engine::Vector3 v3{1, 2, 3};
  Engine::Vector3Int v3i{7, 8, 9};
  Engine::Vector4 v4{1, 2, 3, 4};
  template <class V>
  void Fields(V& v) {
    v("color", color);
    v("rotation", rotation);
    v("v2", v2);
    v("v2i", v2i);
    v("v3", v3);
    v("v3i", v3i);
    v("v4", v4);
  }
};

// Registers the adapters before each test body runs. Records built here are given the address of
// the serializer's adapters, so they should not outlive the fixture.
class ValueTypeSurrogatesTest : public ::testing::Test {
 protected:
  ValueTypeSurrogatesTest() { SurrogateSelectorExtension::AddAllValueTypeSurrogates(serializer.Adapters()); }
  template <class T>
  SaveRecord Stored(const T& value) {
    SaveRecord root(&serializer.Adapters());
    root.AddValue("v", value);
    return root;
  }
  Engine::SaveSerializer serializer;
};

TEST_F(ValueTypeSurrogatesTest, EveryValueTypeIsRegistered) { EXPECT_EQ(serializer.Adapters().Count(), 7u); }

TEST_F(ValueTypeSurrogatesTest, KeysAndTypesAsStored) {
  const SaveRecord c = *Stored(Engine::Color(0.1f, 0.2f, 0.3f, 0.4f)).GetRecord("v");
  // Entries are checked by position because their order is part of the stored form: entry 0 is "r"
  // and entry 3 is "a".
  EXPECT_EQ(c.Entries()[0].key, "r");
  EXPECT_EQ(c.Entries()[3].key, "a");
  EXPECT_FLOAT_EQ(c.GetFloat("b"), 0.3f);
  const SaveRecord q = *Stored(Engine::Quaternion(1, 2, 3, 4)).GetRecord("v");
  EXPECT_EQ(q.Entries()[3].key, "w");
  EXPECT_EQ(q.At("w").Type(), Engine::SaveType::Float);
  const SaveRecord vi = *Stored(Engine::Vector3Int(1, 2, 3)).GetRecord("v");
  EXPECT_EQ(vi.At("z").Type(), Engine::SaveType::Int32);
  EXPECT_EQ(Stored(Engine::Vector2Int(5, 6)).GetRecord("v")->GetInt32("y"), 6);
}

// Every value type: its adapter stores these keys in this order, all of one type, and reads back
// the same bits; a record without adapters stores the same entries member by member.
TEST_F(ValueTypeSurrogatesTest, EveryTypeKeysOrderAndExactRoundTrip) {
  using Engine::SaveType;
  const std::vector<std::string> xy{"x", "y"}, xyz{"x", "y", "z"}, xyzw{"x", "y", "z", "w"};
  // A failed ASSERT inside this lambda leaves the lambda and not the test, so the remaining types
  // are still checked. `what` names the type in each message.
  auto check = [&]<class T>(const T& value, const std::vector<std::string>& keys, SaveType type) {
    const char* what = typeid(T).name();
    ASSERT_NE(serializer.Adapters().Find<T>(), nullptr) << what;
    const SaveRecord root = Stored(value);
    const SaveRecord& stored = *root.GetRecord("v");
    ASSERT_EQ(stored.Size(), keys.size()) << what;
    for (size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(stored.Entries()[i].key, keys[i]) << what;
      EXPECT_EQ(stored.Entries()[i].value.Type(), type) << what;
    }
    const T back = root.GetValue<T>("v");
    // Comparing bits is stricter than `==`, which would let 0 and -0 pass as equal.
    EXPECT_EQ(TestSupport::ObjectBits(back), TestSupport::ObjectBits(value)) << what;

    // This record has no adapters, so the value is stored through its own fields. Both ways must
    // give the same keys, order and types, or a file would depend on how its record was built.
    SaveRecord plain;
    plain.AddValue("v", value);
    const SaveRecord& members = *plain.GetRecord("v");
    ASSERT_EQ(members.Size(), keys.size()) << what;
    for (size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(members.Entries()[i].key, keys[i]) << what;
      EXPECT_EQ(members.Entries()[i].value.Type(), type) << what;
    }
  };
  check(Engine::Color(0.1f, 0.2f, 0.3f, 0.4f), {"r", "g", "b", "a"}, SaveType::Float);
  check(Engine::Quaternion(1, 2, 3, 4), xyzw, SaveType::Float);
  check(Engine::Vector2(1, 2), xy, SaveType::Float);
  check(Engine::Vector3(1, 2, 3), xyz, SaveType::Float);
  check(Engine::Vector4(1, 2, 3, 4), xyzw, SaveType::Float);
  check(Engine::Vector2Int(-1, 2), xy, SaveType::Int32);
  check(Engine::Vector3Int(-1, 2, 3), xyz, SaveType::Int32);
}

TEST_F(ValueTypeSurrogatesTest, RoundTripThroughBytes) {
  // Goes through the byte form as well, where the tests above stop at the record. One component of
  // each type is compared, mostly the last one, which would be wrong if an earlier component were
  // skipped or misread.
  const Root back = serializer.Deserialize<Root>(serializer.Serialize(Root{}));
  const Root want;
  EXPECT_EQ(back.color.a, want.color.a);
  EXPECT_EQ(back.rotation.w, want.rotation.w);
  EXPECT_EQ(back.v2.x, want.v2.x);
  EXPECT_EQ(back.v2i.y, want.v2i.y);
  EXPECT_EQ(back.v3.z, want.v3.z);
  EXPECT_EQ(back.v3i.x, want.v3i.x);
  EXPECT_EQ(back.v4.w, want.v4.w);
}

TEST_F(ValueTypeSurrogatesTest, MissingComponentFails) {
  SaveRecord root(&serializer.Adapters());
  // With just "x" and "y" present, both reads lack "z". A missing component is a key error and is
  // not filled with zero.
  SaveRecord partial;
  partial.AddFloat("x", 1);
  partial.AddFloat("y", 2);
  root.AddRecord("v", partial);
  EXPECT_THROW(root.GetValue<Engine::Vector3>("v"), Engine::SaveKeyError);
  EXPECT_THROW(root.GetValue<Engine::Quaternion>("v"), Engine::SaveKeyError);
  // Here the key exists but holds null, so the failure is a type error and not a key error.
  SaveRecord absent(&serializer.Adapters());
  absent.AddNull("v");
  EXPECT_THROW(absent.GetValue<Engine::Vector3>("v"), Engine::SaveTypeError);
}

}  // namespace
}  // namespace Varkendel
