/*
 * Checks that building records survive two routes: the network stream written by Serialize and
 * read by Deserialize, and the per-map save file handled by WorldSaveData. Both start from the
 * same filled-in record, so a lost field shows up against a known value. The routes differ on
 * purpose over the lock code, which the stream leaves out and the file keeps. The tests of damaged
 * or older files save normally, edit the stored record through SaveFileEdit, write it back and
 * load it into another WorldSaveData.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/utils/GenericUtils.h"
#include "definitions/core/GameInstance.h"
#include "definitions/save/BuildingSaveDataExtension.h"
#include "definitions/save/UnreadableSaveFile.h"
#include "definitions/save/WorldSaveData.h"
#include "engine/core/GameObject.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "records/save/SaveTestSupport.h"

namespace Varkendel {
namespace {

// The optional fields hold values other than 0, false and the empty string, so when a test later
// reads one of those, it can only have come from a missing key or an unsent field.
BuildingSaveData Building(std::string id) {
  BuildingSaveData b;
  b.id = std::move(id);
  b.parentId = "root";
  b.entityId = 1234;
  b.currentHp = 90;
  b.remainsLifeTime = 30.5f;
  b.isLocked = true;
  b.lockPassword = "4321";
  b.position = {1, 2, 3};
  b.rotation = Engine::Quaternion::Euler(0, 90, 0);
  b.creatorId = "c1";
  b.creatorName = "Ada";
  b.extraData = "lit";
  return b;
}

TEST(BuildingSaveData, NetworkFormNeverCarriesTheLockCode) {
  const BuildingSaveData sent = Building("b1");
  Engine::NetWriter w;
  sent.Serialize(w);
  // Built with an explicit length, because the stream may hold zero bytes that would end a C
  // string early and hide the rest from the search.
  const std::string bytes(reinterpret_cast<const char*>(w.Data()), w.Length());
  EXPECT_EQ(bytes.find("4321"), std::string::npos);
  Engine::NetReader r(w.Bytes());
  BuildingSaveData got;
  got.Deserialize(r);
  // Reaching the end shows that Deserialize consumes exactly what Serialize wrote, with no field
  // left over.
  EXPECT_TRUE(r.AtEnd());
  EXPECT_TRUE(got.isLocked) << "whether it is locked is sent";
  EXPECT_EQ(got.lockPassword, "");
  EXPECT_EQ(got.id, "b1");
  EXPECT_EQ(got.parentId, "root");
  EXPECT_EQ(got.entityId, 1234);
  EXPECT_EQ(got.currentHp, 90);
  EXPECT_FLOAT_EQ(got.remainsLifeTime, 30.5f);
  EXPECT_FLOAT_EQ(got.position.z, 3);
  // The rotation travels as Euler angles, so its components may come back slightly off or all
  // negated. A quaternion and its negative are the same turn, hence the absolute dot product near
  // 1.
  EXPECT_NEAR(std::abs(Engine::Quaternion::Dot(got.rotation, sent.rotation)), 1.0f, 1e-5f);
  EXPECT_EQ(got.creatorName, "Ada");
  EXPECT_EQ(got.extraData, "lit");
}

TEST(BuildingSaveData, EulerAnglesAreSentInZeroTo360) {
  BuildingSaveData b = Building("b");
  // Written as they stand, -30 and -90 would fail the lower bound below; the same turns within
  // range are 330 and 270.
  b.rotation = Engine::Quaternion::Euler(-30, -90, 0);
  Engine::NetWriter w;
  b.Serialize(w);
  Engine::NetReader r(w.Bytes());
  // These reads step over the fields ahead of the rotation by hand, ending with the three position
  // floats. If the order or type of fields in Serialize changes, this sequence has to change with
  // it, or the angles are read from the wrong bytes.
  r.ReadString();
  r.ReadString();
  r.ReadInt32();
  r.ReadInt32();
  r.ReadFloat();
  r.ReadBool();
  r.ReadString();
  for (int i = 0; i < 3; ++i) r.ReadFloat();
  for (int i = 0; i < 3; ++i) {
    const float angle = r.ReadFloat();
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
  }
}

TEST(BuildingSaveData, ShortNetworkFormFails) {
  Engine::NetWriter w;
  Building("b").Serialize(w);
  // Dropping two bytes cuts into the end of the stream, so the reader runs out during Deserialize,
  // which has to throw instead of returning a partly filled record.
  const std::span<const uint8_t> cut = w.Bytes().first(w.Length() - 2);
  Engine::NetReader r(cut);
  BuildingSaveData got;
  EXPECT_ANY_THROW(got.Deserialize(r));
}

TEST(BuildingSaveData, CloneToCopiesEveryProperty) {
  const BuildingSaveData from = Building("b");
  // A local copy keeps the lock code, unlike the network form, and the rotation is compared
  // exactly because no angle conversion is involved.
  const BuildingSaveData to = BuildingSaveDataExtension::CloneTo(from, BuildingSaveData{});
  EXPECT_EQ(to.id, from.id);
  EXPECT_EQ(to.lockPassword, from.lockPassword);
  EXPECT_EQ(to.rotation.y, from.rotation.y);
  EXPECT_EQ(to.extraData, from.extraData);
}

class WorldSaveFileTest : public ::testing::Test {
 protected:
  SaveFolderWorld env;
  // Bound to a folder inside env, so env has to stay declared before it.
  Engine::PersistentDataFolder& folder = env.Folder();
};

TEST_F(WorldSaveFileTest, MapsAreSeparateFilesAndKeepTheLockCodeForTheHost) {
  WorldSaveData one, two;
  one.buildings = {Building("a"), Building("b")};
  two.buildings = {Building("c")};
  ASSERT_TRUE(one.SavePersistentData(folder, "Racer", "Map01"));
  ASSERT_TRUE(two.SavePersistentData(folder, "Racer", "Map02"));
  // Taken as raw bytes before Map01 is saved again, so the later comparison would notice even a
  // rewrite with equal content but different bytes.
  const std::vector<uint8_t> map2 = *folder.Read("Racer_world_Map02.sav");
  one.buildings.pop_back();
  ASSERT_TRUE(one.SavePersistentData(folder, "Racer", "Map01"));
  EXPECT_EQ(*folder.Read("Racer_world_Map02.sav"), map2) << "saving one map leaves the others";

  WorldSaveData back;
  ASSERT_TRUE(back.LoadPersistentData(folder, "Racer", "Map02"));
  ASSERT_EQ(back.buildings.size(), 1u);
  const BuildingSaveData& b = back.buildings[0];
  EXPECT_EQ(b.id, "c");
  EXPECT_EQ(b.lockPassword, "4321");
  EXPECT_TRUE(b.isLocked);
  // Exact equality holds here because the file stores the rotation without the detour through
  // Euler angles.
  EXPECT_EQ(b.rotation.w, Building("c").rotation.w);
  ASSERT_TRUE(back.LoadPersistentData(folder, "Racer", "Map01"));
  EXPECT_EQ(back.buildings.size(), 1u) << "the shorter save reloads shorter";
  // At this point back still holds one building from Map01. A map with no file counts as a
  // successful load, and it must empty the list so that buildings don't carry over from one map to
  // another.
  ASSERT_TRUE(back.LoadPersistentData(folder, "Racer", "Nowhere"));
  EXPECT_TRUE(back.buildings.empty());
}

TEST_F(WorldSaveFileTest, OptionalKeysReadTheirDefaults) {
  WorldSaveData data;
  data.buildings = {Building("a")};
  ASSERT_TRUE(data.SavePersistentData(folder, "Racer", "Map01"));
  Engine::SaveRecord root = SaveFileEdit::Read(folder, "Racer_world_Map01.sav");
  const Engine::SaveRecord stored = SaveFileEdit::Nested(root, "buildings_[0]");
  const char* order[] = {"id",       "parentId", "entityId",     "currentHp", "remainsLifeTime", "position",
                         "rotation", "isLocked", "lockPassword", "creatorId", "creatorName",     "extraData"};
  // Pins both the number of keys and their order in the stored record; a new field has to be added
  // to this list.
  ASSERT_EQ(stored.Size(), std::size(order));
  for (size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(stored.Entries()[i].key, order[i]);
  root = SaveFileEdit::With(
      root, "buildings_[0]",
      SaveFileEdit::Without(stored, {"entityId", "remainsLifeTime", "isLocked", "lockPassword", "extraData"}));
  SaveFileEdit::Write(folder, "Racer_world_Map01.sav", root);
  WorldSaveData back;
  ASSERT_TRUE(back.LoadPersistentData(folder, "Racer", "Map01"));
  ASSERT_EQ(back.buildings.size(), 1u);
  const BuildingSaveData& b = back.buildings[0];
  // The five removed keys fall back to zero, false or empty, while currentHp below still reads 90,
  // showing that the rest of the record is loaded as usual.
  EXPECT_EQ(b.entityId, 0);
  EXPECT_EQ(b.remainsLifeTime, 0);
  EXPECT_FALSE(b.isLocked);
  EXPECT_EQ(b.lockPassword, "");
  EXPECT_EQ(b.extraData, "");
  EXPECT_EQ(b.currentHp, 90);
}

TEST_F(WorldSaveFileTest, DataIdWithoutAMatchingTemplateLeavesEntityIdZero) {
  WorldSaveData data;
  data.buildings = {Building("a")};
  ASSERT_TRUE(data.SavePersistentData(folder, "Racer", "Map01"));
  Engine::SaveRecord root = SaveFileEdit::Read(folder, "Racer_world_Map01.sav");
  // With entityId gone, the load has only dataId to find the template by. No template answers to
  // 777, and the load still succeeds with 0.
  Engine::SaveRecord stored = SaveFileEdit::Without(SaveFileEdit::Nested(root, "buildings_[0]"), {"entityId"});
  stored.AddInt32("dataId", 777);
  SaveFileEdit::Write(folder, "Racer_world_Map01.sav", SaveFileEdit::With(root, "buildings_[0]", stored));
  WorldSaveData back;
  ASSERT_TRUE(back.LoadPersistentData(folder, "Racer", "Map01"));
  EXPECT_EQ(back.buildings.at(0).entityId, 0);
}

TEST_F(WorldSaveFileTest, DataIdNamesTheTemplateByItsObjectName) {
  Engine::GameObject* other = Engine::GameObject::Create(env.world, "Fence");
  Engine::GameObject* wall = Engine::GameObject::Create(env.world, "Wall");
  auto* fence = other->AddComponent<BuildingEntity>();
  auto* wallEntity = wall->AddComponent<BuildingEntity>();
  // Fence is registered ahead of Wall, so a lookup that just took the first template would give
  // the wrong id.
  GameInstance::BuildingEntities().TryAdd(fence->AssetId(), fence);
  GameInstance::BuildingEntities().TryAdd(wallEntity->AssetId(), wallEntity);
  WorldSaveData data;
  data.buildings = {Building("a")};
  ASSERT_TRUE(data.SavePersistentData(folder, "Racer", "Map01"));
  Engine::SaveRecord root = SaveFileEdit::Read(folder, "Racer_world_Map01.sav");
  Engine::SaveRecord stored = SaveFileEdit::Without(SaveFileEdit::Nested(root, "buildings_[0]"), {"entityId"});
  stored.AddInt32("dataId", GenericUtils::GenerateHashId("Wall"));
  SaveFileEdit::Write(folder, "Racer_world_Map01.sav", SaveFileEdit::With(root, "buildings_[0]", stored));
  WorldSaveData back;
  ASSERT_TRUE(back.LoadPersistentData(folder, "Racer", "Map01"));
  EXPECT_EQ(back.buildings.at(0).entityId, wallEntity->AssetId());
  EXPECT_NE(wallEntity->AssetId(), fence->AssetId());
}

TEST_F(WorldSaveFileTest, MissingRequiredKeyFailsAndKeepsTheFileAside) {
  WorldSaveData data;
  data.buildings = {Building("a")};
  ASSERT_TRUE(data.SavePersistentData(folder, "Racer", "Map01"));
  // These seven keys and the five optional ones removed in OptionalKeysReadTheirDefaults make up
  // the twelve of a stored building.
  for (const char* key : {"id", "parentId", "currentHp", "position", "rotation", "creatorId", "creatorName"}) {
    SCOPED_TRACE(key);
    // Writes a complete file again for each key, since the previous round ends with no file under
    // this name.
    ASSERT_TRUE(data.SavePersistentData(folder, "Racer", "Map01"));
    Engine::SaveRecord root = SaveFileEdit::Read(folder, "Racer_world_Map01.sav");
    root = SaveFileEdit::With(root, "buildings_[0]",
                              SaveFileEdit::Without(SaveFileEdit::Nested(root, "buildings_[0]"), {key}));
    SaveFileEdit::Write(folder, "Racer_world_Map01.sav", root);
    WorldSaveData host;
    // Stands for a world already in memory: a load that throws must leave it as it was.
    host.buildings = {Building("in-memory")};
    EXPECT_THROW(host.LoadPersistentData(folder, "Racer", "Map01"), UnreadableSaveFileError);
    ASSERT_EQ(host.buildings.size(), 1u);
    EXPECT_EQ(host.buildings[0].id, "in-memory");
    host.buildings.clear();
    // After the failed load this object refuses to save, so an empty world can't take the place of
    // the data that could not be read. The file itself has been moved to a name ending in
    // .unreadable plus a suffix.
    EXPECT_FALSE(host.SavePersistentData(folder, "Racer", "Map01"));
    EXPECT_FALSE(folder.Exists("Racer_world_Map01.sav"));
    // Removes the set-aside copies so that the next key starts without them.
    for (const std::string& aside : folder.List("Racer_world_Map01.sav.unreadable*")) folder.Delete(aside);
  }
}

TEST_F(WorldSaveFileTest, UnsafeNamesAndMapIdsWriteNothing) {
  WorldSaveData data;
  data.buildings = {Building("a")};
  EXPECT_FALSE(data.SavePersistentData(folder, "../x", "Map01"));
  EXPECT_FALSE(data.SavePersistentData(folder, "Racer", "../Map01"));
  EXPECT_FALSE(data.SavePersistentData(folder, "Racer", "a/b"));
  EXPECT_FALSE(data.SavePersistentData(folder, "", "Map01"));
  // Listing the whole folder also rules out a file written under a cleaned-up form of the name.
  EXPECT_TRUE(folder.List("*").empty());
}

}  // namespace
}  // namespace Varkendel
