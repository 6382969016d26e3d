/*
 * Round-trips nested game-like data through a serializer and checks both the typed record and the
 * bytes in between. A type is stored either through its Fields visitor, which lists key and member
 * pairs, or through a registered adapter that picks its own keys. The same sample character feeds
 * most tests, so its values and item counts are what the expected numbers rest on. The later tests
 * check that bad input ends in a specific exception and leaves the caller's object as it was.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/storage/SaveSerializer.h"

namespace {

using namespace Engine;

enum class ItemKind : uint8_t { None = 0, Weapon = 1, Armor = 2 };

// One Fields method serves both directions: the visitor gets each member by reference, so it can
// read the member when saving and assign it when loading. The strings are the stored keys, so
// renaming one changes the saved format even if the member keeps its name.
struct Item {
  std::string id;
  int32_t dataId = 0;
  int16_t level = 0;
  float durability = 0;
  ItemKind kind = ItemKind::None;
  std::vector<int32_t> sockets;
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("dataId", dataId);
    v("level", level);
    v("durability", durability);
    v("kind", kind);
    v("sockets", sockets);
  }
  bool operator==(const Item&) const = default;
};

// No adapter: stored member by member.
struct Hands {
  std::optional<Item> rightHand;
  std::optional<Item> leftHand;
  template <class V>
  void Fields(V& v) {
    v("rightHand", rightHand);
    v("leftHand", leftHand);
  }
  bool operator==(const Hands&) const = default;
};

struct Character {
  std::string saveName;
  // Unset and empty are different states here; the unset one is stored as an entry of type Null,
  // not left out.
  std::optional<std::string> relateId;
  int16_t level = 0;
  int64_t lastUpdate = 0;
  bool isComplete = false;
  Vector3 position;
  Quaternion rotation = Quaternion::identity;
  Hands hands;
  std::vector<Item> items;
  std::map<int32_t, int32_t> killedMonsters;
  std::map<std::string, float> tuning;
  template <class V>
  void Fields(V& v) {
    v("saveName", saveName);
    v("relateId", relateId);
    v("level", level);
    v("lastUpdate", lastUpdate);
    v("isComplete", isComplete);
    v("position", position);
    v("rotation", rotation);
    v("hands", hands);
    v("items", items);
    v("killedMonsters", killedMonsters);
    v("tuning", tuning);
  }
  // Rotation is compared component by component, and floats match exactly, so a round trip that
  // lost precision would fail. A new member has to be added both here and in Fields: if it were
  // missing from both, the round-trip tests would still pass while the value was lost.
  bool operator==(const Character& o) const {
    return saveName == o.saveName && relateId == o.relateId && level == o.level && lastUpdate == o.lastUpdate &&
           isComplete == o.isComplete && position == o.position && rotation.x == o.rotation.x &&
           rotation.y == o.rotation.y && rotation.z == o.rotation.z && rotation.w == o.rotation.w && hands == o.hands &&
           items == o.items && killedMonsters == o.killedMonsters && tuning == o.tuning;
  }
};

// relateId and the left hand stay unset on purpose, to cover absent values. The character holds 14
// items in total, one in the right hand and 13 in the list, and the adapter counters below depend
// on that number.
Character Sample() {
  Character c;
  c.saveName = "Racer";
  c.level = 12;
  // Negative and too large for 32 bits, so a narrowed or unsigned store would show.
  c.lastUpdate = -123456789012;
  c.isComplete = true;
  c.position = Vector3(1.5f, -2.0f, 3.25f);
  c.rotation = Quaternion(0.0f, 0.7071068f, 0.0f, 0.7071068f);
  c.hands.rightHand = Item{"sword01", 101, 3, 0.5f, ItemKind::Weapon, {7, 8}};
  for (int i = 0; i < 13; ++i)
    c.items.push_back(Item{"i" + std::to_string(i), 200 + i, int16_t(i), 1.0f, ItemKind::Armor, {}});
  c.killedMonsters = {{5001, 3}, {-7, 1}};
  c.tuning = {{"grip", 0.8f}};
  return c;
}

// A hand-written adapter in the game's style: its own keys and order, a list as key + "_Count"
// and key + "_[" + index + "]".
class ItemAdapter final : public SaveAdapter<Item> {
 public:
  // Mutable because the adapter's methods are const; the counters let a test see how often the
  // adapter was used.
  mutable int writes = 0;
  mutable int reads = 0;
  void GetObjectData(const Item& item, SaveRecord& values) const override {
    ++writes;
    values.AddText("id", item.id);
    values.AddInt32("dataId", item.dataId);
    values.AddInt16("level", item.level);
    values.AddFloat("durability", item.durability);
    // Fields stores this member as "kind". The different key lets a test tell which of the two
    // ways wrote the record.
    values.AddByte("type", static_cast<uint8_t>(item.kind));
    // The count goes in beside the elements because the reader needs it to know which keys to ask
    // for. Sockets {7, 8} become sockets_Count = 2, sockets_[0] = 7 and sockets_[1] = 8.
    values.AddInt32("sockets_Count", static_cast<int32_t>(item.sockets.size()));
    for (size_t i = 0; i < item.sockets.size(); ++i)
      values.AddInt32("sockets_[" + std::to_string(i) + "]", item.sockets[i]);
  }
  void SetObjectData(Item& item, const SaveRecord& values) const override {
    ++reads;
    item.id = values.GetText("id").value_or("");
    item.dataId = values.GetInt32("dataId");
    item.level = values.GetInt16("level");
    item.durability = values.GetFloat("durability");
    item.kind = static_cast<ItemKind>(values.GetByte("type"));
    int32_t count = 0;
    // A record without a count gives no sockets instead of an error. Elements are appended, so the
    // item has to arrive with an empty list.
    if (values.TryGetValue("sockets_Count", count))
      for (int32_t i = 0; i < count; ++i)
        item.sockets.push_back(values.GetInt32("sockets_[" + std::to_string(i) + "]"));
  }
};

TEST(SaveSerializer, NestedRecordRoundTripsThroughFields) {
  SaveSerializer s;  // no adapters: every record member by member
  const Character c = Sample();
  const std::vector<uint8_t> bytes = s.Serialize(c);
  EXPECT_EQ(s.Deserialize<Character>(bytes), c);

  // The record is inspected as well as the round trip, since a round trip alone would not notice a
  // member stored under a wider type.
  const SaveRecord root = s.ToRecord(c);
  EXPECT_EQ(root.At("level").Type(), SaveType::Int16);
  EXPECT_EQ(root.At("lastUpdate").Type(), SaveType::Int64);
  EXPECT_EQ(root.At("relateId").Type(), SaveType::Null);
  EXPECT_EQ(root.GetRecord("position")->GetFloat("z"), 3.25f);
  EXPECT_EQ(root.GetRecord("rotation")->GetFloat("w"), 0.7071068f);
  EXPECT_EQ(root.GetRecord("hands")->At("leftHand").Type(), SaveType::Null);
  EXPECT_EQ(root.GetRecord("hands")->GetRecord("rightHand")->GetByte("kind"), 1);  // enum as its u8
  EXPECT_EQ(root.At("killedMonsters").Type(), SaveType::Map);
  EXPECT_EQ(root.At("items").As<SaveList>("items").size(), 13u);
}

TEST(SaveSerializer, RegisteredAdaptersDecideTheirTypes) {
  SaveSerializer s;
  // The test keeps its own pointer to the adapter so that it can read the counters after
  // registering it.
  auto items = std::make_shared<ItemAdapter>();
  s.Adapters().Add<Item>(items);
  s.Adapters().Add<Vector3>(
      [](const Vector3& v, SaveRecord& r) {
        r.AddFloat("x", v.x);
        r.AddFloat("y", v.y);
        r.AddFloat("z", v.z);
      },
      [](Vector3& v, const SaveRecord& r) { v = Vector3(r.GetFloat("x"), r.GetFloat("y"), r.GetFloat("z")); });
  // A second adapter for the same type is refused, and the first stays in use: the counts checked
  // below are those of the first.
  EXPECT_THROW(s.Adapters().Add<Item>(std::make_shared<ItemAdapter>()), std::logic_error);

  const Character c = Sample();
  const SaveRecord root = s.ToRecord(c);
  // This refers into root, so root has to outlive it.
  const SaveRecord& sword = *root.GetRecord("hands")->GetRecord("rightHand");
  EXPECT_EQ(sword.GetByte("type"), 1);
  EXPECT_EQ(sword.GetInt32("sockets_Count"), 2);
  EXPECT_EQ(sword.GetInt32("sockets_[1]"), 8);
  EXPECT_FALSE(sword.Has("kind"));
  // 13 listed items plus the sword. The empty left hand never reaches the adapter. The check comes
  // before the next Serialize, which writes all the items again.
  EXPECT_EQ(items->writes, 14);

  EXPECT_EQ(s.Deserialize<Character>(s.Serialize(c)), c);
  EXPECT_EQ(items->reads, 14);
}

TEST(SaveSerializer, SavesAndLoadsThroughTheFolder) {
  TempFolder temp;
  PersistentDataFolder folder(temp.Path());
  SaveSerializer s;
  // A file that does not exist yet is an empty result, not an exception.
  EXPECT_EQ(s.Load<Character>(folder, "Racer.sav"), std::nullopt);
  Character c = Sample();
  s.Save(folder, "Racer.sav", c);
  // The second save is shorter than the first, so any items left over from the first would make
  // the loaded character unequal.
  c.items.resize(2);  // fewer items the second time
  s.Save(folder, "Racer.sav", c);
  EXPECT_EQ(s.Load<Character>(folder, "Racer.sav"), c);
}

TEST(SaveSerializer, TypedGetsTellMissingKeysFromWrongTypes) {
  SaveRecord r;
  r.AddInt32("gold", 5);
  r.AddText("name", "x");
  r.AddNull("absent");
  // Keys are case-sensitive: "Gold" is missing although "gold" exists.
  EXPECT_THROW(r.GetInt32("Gold"), SaveKeyError);
  EXPECT_THROW(r.GetInt16("gold"), SaveTypeError);  // no silent narrowing or widening
  EXPECT_THROW(r.GetInt64("gold"), SaveTypeError);
  EXPECT_THROW(r.GetInt32("name"), SaveTypeError);
  EXPECT_THROW(r.GetInt32("absent"), SaveTypeError);  // an absent value is no number
  // Text and record getters have a way to say "absent", nullopt and nullptr, so a null entry is a
  // valid answer for them.
  EXPECT_EQ(r.GetText("absent"), std::nullopt);
  EXPECT_EQ(r.GetRecord("absent"), nullptr);
  EXPECT_THROW(r.GetRecord("name"), SaveTypeError);
  try {
    r.GetFloat("name");
    FAIL();
  } catch (const SaveTypeError& e) {
    EXPECT_EQ(e.Key(), "name");
    EXPECT_EQ(e.Expected(), "f32");
    EXPECT_EQ(e.Actual(), "text");
  }
  // TryGetValue returns false for a missing key and for a wrong type alike, and in both cases
  // leaves the output as it was. A caller can therefore preset a default.
  int32_t kept = -1;
  EXPECT_FALSE(r.TryGetValue("missing", kept));
  EXPECT_FALSE(r.TryGetValue("name", kept));
  EXPECT_EQ(kept, -1);
  EXPECT_TRUE(r.TryGetValue("gold", kept));
  EXPECT_EQ(kept, 5);
}

TEST(SaveSerializer, AFileWithAWrongTypeOrMissingKeyFailsCleanly) {
  SaveSerializer s;
  const Character before = Sample();
  SaveRecord wrong = s.ToRecord(before);
  SaveRecord edited;
  // The copy differs from the original in one entry only. It is then written as a well-formed
  // stream, so the failure comes from the type of "level" and not from damaged bytes.
  for (const SaveEntry& e : wrong.Entries()) {
    if (e.key == "level") edited.AddText("level", "12");  // a text where an i16 belongs
    else edited.Add(e.key, e.value);
  }
  // Deserialize returns a new object, and the assignment runs only if it returns. That is why
  // current still equals before after each failure below.
  Character current = before;
  try {
    current = s.Deserialize<Character>(SaveStream::Write(edited));
    FAIL() << "read a text as a level";
  } catch (const SaveTypeError& e) {
    EXPECT_EQ(e.Key(), "level");
  }
  EXPECT_EQ(current, before);

  SaveRecord missing;
  for (const SaveEntry& e : wrong.Entries())
    if (e.key != "position") missing.Add(e.key, e.value);
  // A key named in Fields is required: leaving it out is an error, and the member does not fall
  // back to its default.
  EXPECT_THROW(current = s.Deserialize<Character>(SaveStream::Write(missing)), SaveKeyError);
  EXPECT_EQ(current, before);

  std::vector<uint8_t> truncated = s.Serialize(before);
  truncated.resize(truncated.size() / 2);
  EXPECT_THROW(current = s.Deserialize<Character>(truncated), SaveFormatError);
  EXPECT_EQ(current, before);
}

struct NoFields {
  int32_t value = 0;
};

TEST(SaveSerializer, ATypeWithoutAdapterOrFieldsIsAnError) {
  SaveSerializer s;
  // The call compiles for such a type and fails only when it runs. Adding an adapter to the same
  // serializer afterwards is enough to make it work.
  EXPECT_THROW(s.Serialize(NoFields{}), SaveError);
  s.Adapters().Add<NoFields>([](const NoFields& n, SaveRecord& r) { r.AddInt32("value", n.value); },
                             [](NoFields& n, const SaveRecord& r) { n.value = r.GetInt32("value"); });
  EXPECT_EQ(s.Deserialize<NoFields>(s.Serialize(NoFields{42})).value, 42);
}

}  // namespace
