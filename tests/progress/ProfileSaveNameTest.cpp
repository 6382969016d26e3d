#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "progress/save/ProfileSaveName.h"

namespace GameAssets::Scripts::Progress {
namespace {

std::string Folded(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Every name the profile screen accepts gets its own character file, also where file names
// ignore letter case, and never one that reads as another kind of save file or leaves the folder.
TEST(ProfileSaveNameTest, NamesMapToDistinctSafeFileNamesAndBack) {
  const std::string names[] = {"Racer",         "racer",  "RACER",   "Racer ",   "Racer_world_1", "Racer_storage", "..",
                               "../etc/passwd", "a/b\\c", "Ünïcødé", "名字",     "x~41",          "x^a",           "-",
                               "CON",           "_",      ".hidden", "tab\there"};
  std::set<std::string> folded;
  for (const std::string& name : names) {
    const std::string escaped = ProfileSaveName::Escape(name);
    EXPECT_EQ(ProfileSaveName::Unescape(escaped), name) << escaped;
    EXPECT_EQ(escaped.find('_'), std::string::npos) << escaped;  // so never "_world_" or "_storage"
    EXPECT_EQ(escaped.find('.'), std::string::npos) << escaped;
    EXPECT_EQ(escaped.find_first_of("/\\:*?\"<>| \t"), std::string::npos) << escaped;
    EXPECT_TRUE(folded.insert(Folded(escaped)).second) << name << " shares " << escaped;
  }
  EXPECT_EQ(ProfileSaveName::Escape("racer-1"), "racer-1");  // plain names stay readable
  EXPECT_EQ(ProfileSaveName::CharacterSaveFilePath("/data", "Racer"), std::filesystem::path("/data/^racer.sav"));
}

TEST(ProfileSaveNameTest, TextNoEscapeWritesIsRefused) {
  for (const char* bad : {"Racer", "a_b", "^", "^A", "~4", "~zz", "~41", "~61", "a.sav"})
    EXPECT_EQ(ProfileSaveName::Unescape(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace GameAssets::Scripts::Progress
