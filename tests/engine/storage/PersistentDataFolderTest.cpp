/*
 * Exercises file access by relative name under one root folder: plain writes, pattern listing,
 * refusal of names that leave the root, and replacement through a temporary file that is renamed
 * into place. The fixture points the folder at a path that does not exist yet, so the first write
 * in each test also has to create it. Separate tests cover the per-user default root, which
 * depends on environment variables, and the pattern matcher by itself.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/storage/NamePattern.h"
#include "engine/storage/PersistentDataFolder.h"
#include "engine/storage/StorageError.h"

namespace {

using Engine::PersistentDataFolder;

// Gives a missing file a text of its own, so that it cannot be mistaken for an empty one, which
// yields "".
std::string Text(const std::optional<std::vector<uint8_t>>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

class PersistentDataFolderTest : public ::testing::Test {
 protected:
  // Must stay declared before folder, whose initializer uses its path; members are built in
  // declaration order and destroyed in reverse.
  TempFolder temp;
  PersistentDataFolder folder{temp.Path() / "data"};
};

TEST_F(PersistentDataFolderTest, WriteReadExistsDelete) {
  EXPECT_FALSE(folder.Exists("a.sav"));
  EXPECT_EQ(folder.Read("a.sav"), std::nullopt);
  EXPECT_TRUE(folder.List("*").empty());  // the folder does not exist yet
  folder.Write("a.sav", "first");
  EXPECT_TRUE(folder.Exists("a.sav"));
  EXPECT_EQ(Text(folder.Read("a.sav")), "first");
  folder.Write("a.sav", "2nd");  // truncates
  EXPECT_EQ(Text(folder.Read("a.sav")), "2nd");
  folder.Write("sub/b.sav", "in a sub-folder");
  EXPECT_EQ(Text(folder.Read("sub/b.sav")), "in a sub-folder");
  EXPECT_TRUE(folder.Delete("a.sav"));
  // Deleting a missing file returns false and does not throw.
  EXPECT_FALSE(folder.Delete("a.sav"));
  EXPECT_FALSE(folder.Exists("a.sav"));
  folder.Write("empty", "");
  EXPECT_EQ(Text(folder.Read("empty")), "");
}

TEST_F(PersistentDataFolderTest, ListsMatchingFilesInByteOrder) {
  for (const char* name : {"b.sav", "a.sav", ".sav", "B.sav", "a_world_1.sav", "a.sav.bak", "prefs.db", "x.SAV"})
    folder.Write(name, "x");
  // The inner file matches "*.sav" too, so its absence below shows that List does not descend into
  // sub-folders.
  folder.Write("dir.sav/inner.sav", "x");  // a folder named like a file is not listed
  // Byte order puts '.' (0x2E) before 'B' (0x42) before 'a' (0x61), and "a.sav" before
  // "a_world_1.sav" because '_' is 0x5F.
  EXPECT_EQ(folder.List("*.sav"), (std::vector<std::string>{".sav", "B.sav", "a.sav", "a_world_1.sav", "b.sav"}));
  // '?' needs exactly one character, so ".sav" drops out.
  EXPECT_EQ(folder.List("?.sav"), (std::vector<std::string>{"B.sav", "a.sav", "b.sav"}));
  EXPECT_EQ(folder.List("*_world_*"), (std::vector<std::string>{"a_world_1.sav"}));
  EXPECT_EQ(folder.List("prefs.db"), (std::vector<std::string>{"prefs.db"}));
  EXPECT_TRUE(folder.List("[ab].sav").empty());  // brackets are plain characters
}

TEST_F(PersistentDataFolderTest, RefusesNamesOutsideTheFolder) {
  for (const char* bad : {"", "/etc/passwd", "..", "../x", "a/../../x", "a//b", "a/", ".", "./a", "a\\b"}) {
    EXPECT_THROW(folder.Write(bad, "x"), std::invalid_argument) << bad;
    EXPECT_THROW((void)folder.Read(bad), std::invalid_argument) << bad;
    EXPECT_THROW(folder.Replace(bad, "x"), std::invalid_argument) << bad;
    EXPECT_THROW((void)folder.Delete(bad), std::invalid_argument) << bad;
  }
  // The explicit length keeps the NUL inside the name; a plain literal would arrive as the valid
  // name "a".
  EXPECT_THROW(folder.Write(std::string("a\0b", 3), "x"), std::invalid_argument);
  for (const char* bad : {"*/x", "a/*", "..", ""}) EXPECT_THROW((void)folder.List(bad), std::invalid_argument) << bad;
}

TEST_F(PersistentDataFolderTest, ReplaceSwapsTheWholeFile) {
  // The first call has no file to replace. The old content is longer than the new, so any leftover
  // tail would show in the read.
  folder.Replace("c.sav", "old content, longer");
  folder.Replace("c.sav", "new");
  EXPECT_EQ(Text(folder.Read("c.sav")), "new");
  EXPECT_EQ(folder.List("*"), (std::vector<std::string>{"c.sav"}));  // no temporary left
}

TEST_F(PersistentDataFolderTest, InterruptedReplaceLeavesThePreviousFile) {
  folder.Replace("c.sav", "previous");
  std::filesystem::path seen;
  // The hook runs between writing the temporary and renaming it; throwing from it stops Replace at
  // the point where an interruption matters most.
  folder.beforeReplaceRename = [&](const std::filesystem::path& temporary) {
    seen = temporary;
    // The new bytes are complete on disk before the rename that never comes.
    EXPECT_EQ(std::filesystem::file_size(temporary), 4u);
    throw std::runtime_error("power cut");
  };
  EXPECT_THROW(folder.Replace("c.sav", "next"), std::runtime_error);
  EXPECT_EQ(Text(folder.Read("c.sav")), "previous");
  // The temporary sits beside its target because a rename is atomic only within one file system.
  EXPECT_EQ(seen.parent_path(), folder.Root());
  EXPECT_FALSE(std::filesystem::exists(seen));
  EXPECT_EQ(folder.List("*"), (std::vector<std::string>{"c.sav"}));
}

TEST(PersistentDataFolderRoot, DefaultIsPerUser) {
  const char* oldXdg = getenv("XDG_DATA_HOME");
  // Copied at once, since a later setenv may invalidate the pointer that getenv returned.
  const std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(PersistentDataFolder::DefaultRoot(), std::filesystem::path("/data/home/roadhaven"));
  setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
  const char* home = getenv("HOME");
  if (home && home[0] == '/') {
    EXPECT_EQ(PersistentDataFolder::DefaultRoot(), std::filesystem::path(home) / ".local/share/roadhaven");
  }
  // The environment belongs to the whole process, so later tests would see the change; a variable
  // that was unset is unset again, not left empty.
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}

TEST(NamePattern, Matches) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"*", "", true},           {"*", "anything", true},    {"*.sav", ".sav", true},
      {"*.sav", "a.sav", true},  {"*.sav", "a.savx", false}, {"*.sav", "a.SAV", false},
      {"a*b*c", "abc", true},    {"a*b*c", "aXbYbZc", true}, {"a*b*c", "aXbYc!", false},
      {"?", "", false},          {"?", "a", true},           {"?", "\xC3\xA9", true},
      {"??", "\xC3\xA9", false}, {"a?c", "abc", true},       {"a.c", "abc", false},
      {"**", "x", true},         {"*x", "yyyy", false},      {"[a]", "[a]", true},
      {"a+", "aa", false},       {"(.*)", "(.*)", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Engine::MatchesNamePattern(c.pattern, c.name), c.match) << c.pattern << " ~ " << c.name;
}

}  // namespace
