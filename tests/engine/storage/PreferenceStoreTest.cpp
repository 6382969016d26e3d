/*
 * Tests a typed key-value store kept in a database file, first alone and then as owned by the
 * StorageService of a world. Sets and deletes are buffered and visible at once to the store that
 * made them; they reach the file on Flush, on closing, or when Update finds the interval over.
 * Tests therefore open a second PreferenceStore on the same path to see what is really on disk.
 * The service tests set the root before the first call to Preferences, because that call opens the
 * store and deals with a damaged one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StorageError.h"
#include "engine/storage/StorageService.h"

namespace {

using Engine::PreferenceStore;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  TempFolder temp;
  std::filesystem::path file = temp.Path() / "prefs.db";
};

TEST_F(PreferenceStoreTest, ValuesSurviveClosingAndReopening) {
  {
    PreferenceStore store(file);
    store.SetInt("Measurement", 1);
    // The lowest 32-bit integer, written as a subtraction because 2147483648 does not fit an int,
    // so negating it would start from a wider type.
    store.SetInt("Cash_Racer", -2147483647 - 1);
    store.SetFloat("AudioVolume", -15.5f);
    store.SetBool("HealthHelp", true);
    store.SetString("ProfileName", "Racer 2");
    // A stored empty string must stay distinct from a missing key: after reopening, HasKey is true
    // and the default is not used.
    store.SetString("Empty", "");
    store.SetString("Binary", std::string("a\0b", 3));
    store.SetString("Name\xC3\xA9", "\xE2\x80\x99");
  }  // closing flushes
  // Opened after the first store has closed, so these values can come only from the file.
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("Measurement"), 1);
  EXPECT_EQ(store.GetInt("Cash_Racer"), -2147483647 - 1);
  EXPECT_EQ(store.GetFloat("AudioVolume"), -15.5f);
  EXPECT_TRUE(store.GetBool("HealthHelp"));
  EXPECT_EQ(store.GetString("ProfileName"), "Racer 2");
  EXPECT_TRUE(store.HasKey("Empty"));
  EXPECT_EQ(store.GetString("Empty", "default"), "");
  EXPECT_EQ(store.GetString("Binary"), std::string("a\0b", 3));
  EXPECT_EQ(store.GetString("Name\xC3\xA9"), "\xE2\x80\x99");
}

TEST_F(PreferenceStoreTest, DefaultsForMissingKeysOtherTypesAndOtherCase) {
  PreferenceStore store(file);
  store.SetInt("Level", 3);
  store.SetString("Name", "x");
  EXPECT_EQ(store.GetInt("Missing", 7), 7);
  EXPECT_EQ(store.GetFloat("Missing", 0.7f), 0.7f);
  EXPECT_TRUE(store.GetBool("Missing", true));
  EXPECT_EQ(store.GetString("Missing", "d"), "d");
  EXPECT_EQ(store.GetInt("level", -1), -1);  // keys are case-sensitive
  EXPECT_FALSE(store.HasKey("level"));
  EXPECT_EQ(store.GetFloat("Level", 2.5f), 2.5f);  // an int is not a float
  EXPECT_EQ(store.GetInt("Name", 9), 9);
  store.SetString("Level", "now text");  // a set replaces the type too
  EXPECT_EQ(store.GetInt("Level", -1), -1);
  EXPECT_EQ(store.GetString("Level"), "now text");
}

TEST_F(PreferenceStoreTest, DeleteAndDeleteAllPersist) {
  {
    PreferenceStore store(file);
    for (const char* k : {"a", "b", "c"}) store.SetInt(k, 1);
    // The flush puts "b" in the file first, so the delete has to remove a stored row and not
    // merely cancel a buffered set.
    store.Flush();
    store.DeleteKey("b");
    store.DeleteKey("never-set");
  }
  {
    PreferenceStore store(file);
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    // The order of buffered operations counts: the clear must take out "a" and "c" from the file
    // but leave "after", which is set later.
    store.DeleteAll();
    store.SetInt("after", 2);  // a set after DeleteAll survives it
    EXPECT_FALSE(store.HasKey("a"));
  }
  PreferenceStore store(file);
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("c"));
  EXPECT_EQ(store.GetInt("after"), 2);
}

TEST_F(PreferenceStoreTest, WritesReachTheFileOnFlushOrAfterTheInterval) {
  PreferenceStore writer(file);
  writer.SetInt("k", 1);
  // The temporary store opens, looks and closes within the expression, and so sees just what has
  // reached the file.
  EXPECT_FALSE(PreferenceStore(file).HasKey("k"));  // still buffered
  writer.Flush();
  EXPECT_EQ(PreferenceStore(file).GetInt("k"), 1);
  EXPECT_FALSE(writer.HasUnflushedWrites());

  writer.SetFlushInterval(2.0);
  writer.SetInt("k", 2);
  // The interval runs from the first Update that finds a pending write, since SetInt takes no
  // time. Seen at 10.0 with an interval of 2.0, the write is still held at 11.9 and goes out at
  // exactly 12.0.
  writer.Update(10.0);  // first sight of the write
  writer.Update(11.9);
  EXPECT_EQ(PreferenceStore(file).GetInt("k"), 1);
  writer.Update(12.0);
  EXPECT_EQ(PreferenceStore(file).GetInt("k"), 2);
}

TEST_F(PreferenceStoreTest, AFileThatIsNotAStoreIsReportedAndKept) {
  {
    std::ofstream out(file, std::ios::binary);
    out << "this is a character file, not a database, and it is long enough to have a header";
  }
  const auto size = std::filesystem::file_size(file);
  // The variable name is needed: PreferenceStore(file); as a statement would declare a new
  // variable called file instead of opening the path.
  EXPECT_THROW(PreferenceStore store(file), Engine::StorageError);
  EXPECT_EQ(std::filesystem::file_size(file), size);
}

std::vector<char> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A store of many keys (several pages) whose second page is overwritten with garbage.
void WriteStoreWithADamagedPage(const std::filesystem::path& db) {
  {
    PreferenceStore store(db);
    // The values alone take 400 * 40 = 16,000 bytes, so the data cannot fit in one page of 4096
    // bytes.
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
  }
  // Opening for both input and output keeps the existing content; output alone would truncate the
  // database.
  std::fstream out(db, std::ios::binary | std::ios::in | std::ios::out);
  // Skips the first page and 16 bytes of the second, so the garbage covers bytes 4112 to 4711. The
  // first page, with the database header, stays intact, so the damage has to be found beyond it.
  out.seekp(4096 + 16);
  const std::string garbage(600, '\x5a');
  out.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

TEST_F(PreferenceStoreTest, ADamagedPageFailsTheCheckAndTheFileIsKept) {
  WriteStoreWithADamagedPage(file);
  // Taken after the damage is done, so that the comparison shows whether the failed open altered
  // anything.
  const std::vector<char> before = FileBytes(file);
  EXPECT_THROW(PreferenceStore store(file), Engine::DamagedStoreError);
  EXPECT_EQ(FileBytes(file), before);
}

// The world's store: a damaged database (no database at all, or a damaged page) is kept aside under
// a name that replaces nothing, with its journal when it has one, a fresh store is used, and the kept name is told
// once; a store of a newer version is not damage: it stays where it is and the error goes on.
TEST_F(PreferenceStoreTest, StorageServiceKeepsADamagedStoreAsideAndStartsAFreshOne) {
  const std::filesystem::path root = temp.Path() / "world";
  const std::filesystem::path db = root / Engine::StorageService::kPreferencesFile;
  std::filesystem::create_directories(root);
  {
    std::ofstream out(db, std::ios::binary);
    out << "this is a character file, not a database, and it is long enough to have a header";
  }
  { std::ofstream(root / "preferences.db-journal") << "a journal of the damaged file"; }
  { std::ofstream(root / "preferences.db.damaged") << "kept by an earlier start"; }
  // The name "preferences.db.damaged" is already taken above, which forces the service to pick the
  // next free one, ending in "-1".
  const std::vector<char> damaged = FileBytes(db);

  Engine::World world;
  auto& storage = world.Service<Engine::StorageService>();
  storage.SetRoot(root);
  Engine::LogCapture log;
  // The store is opened by this call, so the log capture has to exist before it.
  storage.Preferences().SetInt("Fresh", 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "kept as 'preferences.db.damaged-1'"));
  EXPECT_EQ(FileBytes(root / "preferences.db.damaged-1"), damaged);
  // The damaged file's journal never reaches the fresh store (SQLite drops one it cannot read).
  EXPECT_FALSE(std::filesystem::exists(root / "preferences.db-journal"));
  const std::vector<char> earlier = FileBytes(root / "preferences.db.damaged");
  EXPECT_EQ(std::string(earlier.begin(), earlier.end()), "kept by an earlier start");
  // Taking the notice clears it, hence nullopt on the second call.
  EXPECT_EQ(storage.TakeDamagedPreferencesNotice(), "preferences.db.damaged-1");
  EXPECT_EQ(storage.TakeDamagedPreferencesNotice(), std::nullopt);
  // Without the flush the value would still be buffered and the second store would not find it.
  storage.Preferences().Flush();
  EXPECT_EQ(PreferenceStore(db).GetInt("Fresh"), 1);

  // A damaged page is damage as well.
  Engine::World second;
  auto& again = second.Service<Engine::StorageService>();
  const std::filesystem::path otherRoot = temp.Path() / "paged";
  std::filesystem::create_directories(otherRoot);
  WriteStoreWithADamagedPage(otherRoot / Engine::StorageService::kPreferencesFile);
  again.SetRoot(otherRoot);
  // The damaged store was written with "key1", so its absence shows that a fresh store is in use.
  // No earlier kept file exists in this folder, so the kept name needs no number.
  EXPECT_FALSE(again.Preferences().HasKey("key1"));
  EXPECT_EQ(again.TakeDamagedPreferencesNotice(), "preferences.db.damaged");
}

TEST_F(PreferenceStoreTest, StorageServiceLeavesAStoreOfANewerVersionWhereItIs) {
  const std::filesystem::path root = temp.Path() / "newer";
  const std::filesystem::path db = root / Engine::StorageService::kPreferencesFile;
  std::filesystem::create_directories(root);
  { PreferenceStore(db).SetInt("k", 1); }
  // Raise the schema version as a later build would: the header's user version, big-endian.
  std::fstream out(db, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(60);
  const char version[4] = {0, 0, 0, 9};
  out.write(version, 4);
  // Closed before the service opens the database, so that the version 9 is in the file and not in
  // the stream's buffer.
  out.close();
  Engine::World world;
  auto& storage = world.Service<Engine::StorageService>();
  storage.SetRoot(root);
  // Opening fails with an error that reaches the caller, and no notice is left because nothing was
  // moved aside.
  EXPECT_THROW(storage.Preferences(), Engine::StorageError);
  EXPECT_TRUE(std::filesystem::exists(db));
  EXPECT_EQ(storage.TakeDamagedPreferencesNotice(), std::nullopt);
}

TEST_F(PreferenceStoreTest, StorageServiceFlushesAfterFramesOfRealTime) {
  Engine::World world;
  auto& storage = world.Service<Engine::StorageService>();
  storage.SetRoot(temp.Path() / "world");
  storage.Preferences().SetFlushInterval(1.0);
  storage.Preferences().SetBool("FuelHelp", true);
  const auto db = temp.Path() / "world" / Engine::StorageService::kPreferencesFile;
  // The two calls advance 0.5 and 0.7 seconds, 1.2 together, so the 1.0 second interval ends
  // during the second. No Flush is called: the service has to update the store as the world steps.
  world.StepSeconds(0.5f, 0.1f);
  EXPECT_FALSE(PreferenceStore(db).HasKey("FuelHelp"));
  world.StepSeconds(0.7f, 0.1f);
  EXPECT_TRUE(PreferenceStore(db).GetBool("FuelHelp"));

  // A second world keeps its own store.
  Engine::World other;
  auto& otherStorage = other.Service<Engine::StorageService>();
  otherStorage.SetRoot(temp.Path() / "other");
  EXPECT_FALSE(otherStorage.Preferences().HasKey("FuelHelp"));
}

}  // namespace
