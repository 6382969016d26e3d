/*
 * Checks how a save name becomes file names and how a file's kind is read back from its name
 * alone. Tables pair each input with its expected result, and one loop runs the checks on every
 * row. The cases meet in one rule: a name may not contain text that would make one kind of file
 * look like another.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "definitions/save/SaveFileNames.h"

namespace Varkendel {
namespace {

// `madeSafe` is empty where no usable name can be made, as for ".." or "///". For a name that is
// already safe it equals `name`.
struct NameCase {
  const char* name;
  bool safe;
  std::optional<std::string> madeSafe;
};

TEST(SaveFileNames, SafeNamesAndTheirSafeForms) {
  const NameCase cases[] = {
      {"Racer", true, "Racer"},
      {"Player One", true, "Player One"},
      {"Фёдор", true, "Фёдор"},
      {"../x", false, "___x"},
      {"a/b", false, "a_b"},
      {"a\\b", false, "a_b"},
      {"..", false, std::nullopt},
      {".", false, std::nullopt},
      {"", false, std::nullopt},
      {"///", false, std::nullopt},
      {".hidden", false, "_hidden"},
      {"tab\there", false, "tab_here"},
      {"nul\x01", false, "nul_"},
      {"c:x", false, "c_x"},
      {"bob_storage", false, "bob-storage"},
      {"bob_storage_", true, "bob_storage_"},
      {"my_storageroom", true, "my_storageroom"},
      {"bob_world_map1", false, "bob-world-map1"},
      {"_world_", false, "-world-"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SaveFileNames::IsSafeSaveName(c.name), c.safe);
    const std::optional<std::string> made = SaveFileNames::MakeSafeSaveName(c.name);
    EXPECT_EQ(made, c.madeSafe);
    // Whatever is made must itself pass the check. For example, "bob_storage" has to change,
    // because its character file would be "bob_storage.sav", which is also the storage file of
    // "bob".
    if (made) {
      EXPECT_TRUE(SaveFileNames::IsSafeSaveName(*made));
    }
  }
}

TEST(SaveFileNames, LongNamesAreCutOnACharacterBoundary) {
  std::string longName;
  for (int i = 0; i < 100; ++i) longName += "é";  // two bytes each
  EXPECT_FALSE(SaveFileNames::IsSafeSaveName(longName));
  const std::optional<std::string> made = SaveFileNames::MakeSafeSaveName(longName);
  ASSERT_TRUE(made);
  // The input is 200 bytes long. The exact size holds only while the limit is a multiple of two,
  // since a cut may not split an "é".
  EXPECT_EQ(made->size(), SaveFileNames::kMaxNameBytes);
  EXPECT_TRUE(SaveFileNames::IsSafeSaveName(*made));
}

TEST(SaveFileNames, FileNamesOfEachKind) {
  EXPECT_EQ(SaveFileNames::CharacterFileName("Racer"), "Racer.sav");
  EXPECT_EQ(SaveFileNames::StorageFileName("Racer"), "Racer_storage.sav");
  EXPECT_EQ(SaveFileNames::WorldFileName("Racer", "Map01"), "Racer_world_Map01.sav");
  EXPECT_THROW(SaveFileNames::CharacterFileName("../x"), std::invalid_argument);
  EXPECT_THROW(SaveFileNames::StorageFileName(""), std::invalid_argument);
  EXPECT_THROW(SaveFileNames::WorldFileName("Racer", "../Map"), std::invalid_argument);
}

TEST(SaveFileNames, KindsAreTellableByExactName) {
  struct KindCase {
    const char* file;
    bool character, storage, world;
  };
  const KindCase cases[] = {
      {"Racer.sav", true, false, false},
      {"Racer_storage.sav", false, true, false},
      {"Racer_world_Map01.sav", false, false, true},
      {"my_storageroom.sav", true, false, false},
      {"a_world_b_world_c.sav", false, false, true},
      {"_storage.sav", false, false, false},
      {"Racer_world_.sav", false, false, false},
      {".sav", false, false, false},
      {"Racer.sav.unreadable", false, false, false},
      {"Racer.txt", false, false, false},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(SaveFileNames::IsCharacterFileName(c.file), c.character);
    EXPECT_EQ(SaveFileNames::IsStorageFileName(c.file), c.storage);
    EXPECT_EQ(SaveFileNames::IsWorldFileName(c.file), c.world);
  }
}

}  // namespace
}  // namespace Varkendel
