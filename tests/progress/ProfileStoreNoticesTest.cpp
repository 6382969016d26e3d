#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/text/TranslationManager.h"
#include "engine/core/Log.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "support/WalletWorld.h"

namespace GameAssets::Scripts::Progress {
namespace {

using Interface::TranslationManager;

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A profile store that is no database is kept aside at start; the game starts on a fresh one and
// the player sees the warning once, while the log names the kept file.
TEST(ProfileStoreNoticesTest, ADamagedStoreAtStartIsKeptAsideAndThePlayerIsTold) {
  TempFolder data;
  const std::string damaged = "a disk error left this where the profile was, long enough for a header";
  { std::ofstream(data.Path() / Engine::StorageService::kPreferencesFile, std::ios::binary) << damaged; }
  Engine::LogCapture log;
  WalletWorld w(data.Path());
  w.Step(1.0f / 60);
  EXPECT_EQ(w.Warning(), TranslationManager::profileDamaged);
  EXPECT_FALSE(TranslationManager::profileDamaged.empty());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "kept as 'preferences.db.damaged'"));
  EXPECT_EQ(FileText(data.Path() / "preferences.db.damaged"), damaged);

  // The fresh profile plays and saves; the warning is not given again.
  w.ClearFeedback();
  w.holder->playerCash = 4321;
  EXPECT_TRUE(w.holder->SaveData());
  w.Step(1.0f / 60);
  EXPECT_EQ(w.Warning(), "");
}

// A save that fails during play is shown, not only logged; the last save on disk stays whole.
TEST(ProfileStoreNoticesTest, ASaveThatFailsDuringPlayIsShownToThePlayer) {
  TempFolder data;
  WalletWorld w(data.Path());
  ASSERT_TRUE(w.holder->SaveData());
  w.ClearFeedback();
  const std::filesystem::path store = data.Path() / Engine::StorageService::kPreferencesFile;
  const std::filesystem::path journal = store.string() + "-journal";
  // Read-only; permission bits alone do not stop root, so the store's journal is blocked too.
  std::filesystem::permissions(store, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  std::filesystem::create_directory(journal);
  w.holder->playerCash += 100;
  Engine::LogCapture log;
  EXPECT_FALSE(w.holder->SaveData());
  EXPECT_EQ(w.Warning(), TranslationManager::saveFailed);
  EXPECT_FALSE(TranslationManager::saveFailed.empty());
  std::filesystem::remove(journal);
  std::filesystem::permissions(store, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

}  // namespace
}  // namespace GameAssets::Scripts::Progress
