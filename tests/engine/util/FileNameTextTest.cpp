/*
 * Table tests for turning arbitrary text into a file name: MakeSafe must give a name that IsSafe
 * accepts, while ReplaceForbidden swaps characters but leaves empty or dots-only text alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/util/FileNameText.h"

namespace {

using Engine::FileNameText;

TEST(FileNameText, ReplacesForbiddenCharacters) {
  struct Case {
    // A std::string rather than a C string, so that the row with the explicit length 5 keeps its
    // embedded NUL and the x behind it.
    std::string text;
    const char* safe;
  };
  const Case cases[] = {
      {"Racer", "Racer"},
      {"Ann's car 2", "Ann's car 2"},
      {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
      {"tab\there", "tab_here"},
      {std::string("nul\0x", 5), "nul_x"},
      {"del\x7F", "del_"},
      {"c1\xC2\x85", "c1_"},                                     // U+0085, a C1 control
      {"caf\xC3\xA9 \xE2\x81\x84", "caf\xC3\xA9 \xE2\x81\x84"},  // é and the fraction slash stay
      {"bad\xFF\xC3", "bad__"},                                  // bytes that are not UTF-8
      {"\xED\xA0\x80", "___"},                                   // an encoded surrogate is not UTF-8 either
      {"", "_"},
      {".", "_"},
      {"..", "__"},
      {"...", "..."},
      {".hidden", ".hidden"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileNameText::MakeSafe(c.text), c.safe) << c.text;
    EXPECT_TRUE(FileNameText::IsSafe(FileNameText::MakeSafe(c.text))) << c.text;
  }
  EXPECT_EQ(FileNameText::ReplaceForbidden(""), "");
  // With no forbidden character in it, ".." comes back as it is; MakeSafe is what turns it into
  // "__".
  EXPECT_EQ(FileNameText::ReplaceForbidden("..", '-'), "..");
  EXPECT_EQ(FileNameText::ReplaceForbidden("a/b", '-'), "a-b");
}

TEST(FileNameText, IsSafe) {
  // A leading dot is accepted, as is a character of several UTF-8 bytes.
  for (const char* ok : {"a", "Racer.sav", ".sav", "x_world_1.sav", "\xE2\x80\x99"})
    EXPECT_TRUE(FileNameText::IsSafe(ok)) << ok;
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "a:b", "a\nb", "\xFF"})
    EXPECT_FALSE(FileNameText::IsSafe(bad)) << bad;
}

}  // namespace
