/*
 * Checks the cleanup of temporary files left behind when a save is cut off between writing and
 * renaming. A helper produces such leftovers with the real Replace, so the names are the ones it
 * really uses. The tests then check that pointing the storage service at a folder removes them,
 * while similar names, folders and files locked by a writer stay.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/World.h"
#include "engine/storage/PersistentDataFolder.h"
#include "engine/storage/StorageError.h"
#include "engine/storage/StorageService.h"

namespace {

namespace fs = std::filesystem;
using Engine::PersistentDataFolder;

// The temporary an interrupted Replace leaves: the writer's own file, kept under its own name as
// a process killed before the rename would leave it.
fs::path InterruptedReplace(const PersistentDataFolder& folder, std::string_view name, std::string_view text) {
  // A second object on the same root, so the throwing hook does not stay behind on the caller's
  // folder.
  PersistentDataFolder writer(folder.Root());
  fs::path left;
  writer.beforeReplaceRename = [&](const fs::path& temp) {
    left = temp;
    // The second name keeps the data alive even if Replace deletes its temporary while the
    // exception passes through. The rename further down then puts it back under the original name.
    fs::create_hard_link(temp, temp.string() + ".kept");
    throw std::runtime_error("killed");
  };
  EXPECT_THROW(writer.Replace(name, text), std::runtime_error);
  fs::rename(left.string() + ".kept", left);
  return left;
}

TEST(StaleTemporaryFiles, NamePatternIsExactlyTheOneReplaceWrites) {
  struct Case {
    const char* name;
    bool temporary;
  };
  // The accepted form is a dot, a name that is not empty, a dot, exactly six letters or digits,
  // and a lower-case ".tmp". In ".a.sav.Ab3xZ9.tmp" the name is "a.sav" and the six characters are
  // "Ab3xZ9".
  const Case cases[] = {
      {".a.sav.Ab3xZ9.tmp", true},   {".Racer_storage.sav.000000.tmp", true},
      {".x.abcdef.tmp", true},       {"..abcdef.tmp", false},  // no file name
      {".a.sav.abc12.tmp", false},   {".a.sav.abc1234.tmp", false},
      {".a.sav.abc-12.tmp", false},  {".a.sav.abc_12.tmp", false},
      {".a.sav.abc123.TMP", false},  {"a.sav.abc123.tmp", false},  // not hidden
      {".a.sav-abc123.tmp", false},  {".a.sav.abc123.tmp.bak", false},
      {".a.sav.abc123.tmp~", false}, {".abc123.tmp", false},
      {"preferences.db", false},     {".a.sav.unreadable", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PersistentDataFolder::IsReplaceTemporaryName(c.name), c.temporary) << c.name;
}

TEST(StaleTemporaryFiles, TakingTheFolderIntoUseRemovesWhatAnInterruptedSaveLeftAndNothingElse) {
  TempFolder temp;
  PersistentDataFolder folder(temp.Path());
  folder.Replace("Alpha.sav", std::string_view("old"));
  // A file in a subfolder, since the cleanup has to go below the root.
  folder.Write("sub/Beta.sav", "old");
  const fs::path stale = InterruptedReplace(folder, "Alpha.sav", "new, never renamed");
  const fs::path staleInSub = InterruptedReplace(folder, "sub/Beta.sav", "new");
  // Ties the pattern to the names Replace really makes; if the two drifted apart, leftovers would
  // no longer be recognised.
  ASSERT_TRUE(PersistentDataFolder::IsReplaceTemporaryName(stale.filename().string())) << stale;
  ASSERT_TRUE(fs::exists(stale));
  const char* lookalikes[] = {"..abcdef.tmp",         ".Alpha.sav.abc12.tmp",      ".Alpha.sav.abc123.TMP",
                              "Alpha.sav.abc123.tmp", ".Alpha.sav.abc123.tmp.bak", ".Alpha.sav-abc123.tmp"};
  for (const char* name : lookalikes) folder.Write(name, "keep me");
  // The name matches the pattern, so only a check that the entry is a file can keep it.
  fs::create_directory(temp.Path() / ".Folder.sav.abc123.tmp");  // a folder named like one

  Engine::World world;
  // Setting the root is what runs the cleanup; the test makes no other call before looking for the
  // files.
  world.Service<Engine::StorageService>().SetRoot(temp.Path());

  EXPECT_FALSE(fs::exists(stale));
  EXPECT_FALSE(fs::exists(staleInSub));
  for (const char* name : lookalikes) EXPECT_TRUE(folder.Exists(name)) << name;
  EXPECT_TRUE(fs::is_directory(temp.Path() / ".Folder.sav.abc123.tmp"));
  PersistentDataFolder& used = world.Service<Engine::StorageService>().Folder();
  const std::vector<uint8_t> alpha = used.Read("Alpha.sav").value();
  // The interrupted save never reached its rename, so the previous content is still complete.
  EXPECT_EQ(std::string(alpha.begin(), alpha.end()), "old");
  EXPECT_TRUE(used.Exists("sub/Beta.sav"));
  EXPECT_EQ(used.RemoveStaleTemporaryFiles(), 0u) << "nothing is left to remove";
}

TEST(StaleTemporaryFiles, ATemporaryAWriterStillHoldsIsKept) {
  TempFolder temp;
  PersistentDataFolder folder(temp.Path());
  const fs::path held = InterruptedReplace(folder, "Alpha.sav", "being written");
  // A lock made with flock belongs to the open file, not to the process. The cleanup opens the
  // file separately and so meets the lock even within this one process.
  const int fd = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);  // as Replace holds it while it writes
  EXPECT_EQ(folder.RemoveStaleTemporaryFiles(), 0u);
  EXPECT_TRUE(fs::exists(held));
  ::close(fd);
  // Closing the descriptor released the lock, so the same file now counts as left behind.
  EXPECT_EQ(folder.RemoveStaleTemporaryFiles(), 1u);
  EXPECT_FALSE(fs::exists(held));
}

TEST(StaleTemporaryFiles, AMissingFolderHasNothingToRemove) {
  TempFolder temp;
  // A folder that does not exist yet gives zero, not an exception.
  EXPECT_EQ(PersistentDataFolder(temp.Path() / "not yet").RemoveStaleTemporaryFiles(), 0u);
}

TEST(PersistentDataFolderLimits, ReadWithALimitRefusesALargerFile) {
  TempFolder temp;
  PersistentDataFolder folder(temp.Path());
  folder.Write("a.sav", std::string(1000, 'x'));
  // The limit is inclusive: 1000 bytes pass with a limit of 1000 and fail with 999.
  EXPECT_EQ(folder.Read("a.sav", 1000)->size(), 1000u);
  EXPECT_THROW(folder.Read("a.sav", 999), Engine::StorageError);
  // With a limit set, a missing file is still an empty result and not an error.
  EXPECT_EQ(folder.Read("missing.sav", 10), std::nullopt);
}

}  // namespace
