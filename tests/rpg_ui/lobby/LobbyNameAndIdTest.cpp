// The creation window's name rule (trimmed, measured in UTF-16 code units) and the character id
// the lobby builds file names from.

#include <gtest/gtest.h>

#include <string>

#include "base/utils/GenericUtils.h"
#include "screens/lobby/CharacterNameCheck.h"
#include "screens/lobby/CharacterSaveId.h"

namespace {

using Varkendel::CharacterNameCheck;
using Varkendel::CharacterSaveId;
using Verdict = CharacterNameCheck::Verdict;

TEST(CharacterNameCheckTest, TrimsWhiteSpaceAndCountsUtf16UnitsAgainstTheLimits) {
  struct Case {
    const char* typed;
    int32_t min, max;
    const char* trimmed;
    Verdict verdict;
  } cases[] = {
      {"    ", 2, 16, "", Verdict::TooShort},
      {"\t\n \xC2\xA0\xE3\x80\x80", 2, 16, "", Verdict::TooShort},  // tab, newline, no-break and ideographic space
      {"  Al  ", 2, 16, "Al", Verdict::Accepted},
      {"A", 2, 16, "A", Verdict::TooShort},
      {" A b ", 2, 16, "A b", Verdict::Accepted},  // inner spaces stay and count
      {"abcdefghijklmnop", 2, 16, "abcdefghijklmnop", Verdict::Accepted},
      {"abcdefghijklmnopq", 2, 16, "abcdefghijklmnopq", Verdict::TooLong},
      {"  abcdefghijklmnop  ", 2, 16, "abcdefghijklmnop", Verdict::Accepted},
      // Each of these is one character but two UTF-16 units: 8 fit 16, 9 do not.
      {"\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97\xF0\x9F\x9A"
       "\x97"
       "\xF0\x9F\x9A\x97",
       2, 16, nullptr, Verdict::Accepted},
      {"\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97\xF0\x9F\x9A"
       "\x97"
       "\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97",
       2, 16, nullptr, Verdict::TooLong},
      // Two-byte UTF-8 letters are one unit each: the byte count is no measure.
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 2, 10, nullptr,
       Verdict::Accepted},
      {"Bob", 4, 16, "Bob", Verdict::TooShort},
      {"Bobby", 2, 4, "Bobby", Verdict::TooLong},
  };
  for (const Case& c : cases) {
    const std::string trimmed = CharacterNameCheck::Trim(c.typed);
    if (c.trimmed) {
      EXPECT_EQ(trimmed, c.trimmed) << c.typed;
    }
    EXPECT_EQ(CharacterNameCheck::Check(trimmed, c.min, c.max), c.verdict) << c.typed;
  }
}

TEST(CharacterSaveIdTest, OnlyEightCharactersOfTheIdAlphabetAreACharacterId) {
  struct Case {
    std::string id;
    bool valid;
  } cases[] = {
      {"aB3dE6gH", true},
      {"00000000", true},
      {"aB3dE6g", false},
      {"aB3dE6gHi", false},
      {"", false},
      {"../../x1", false},
      {"aB3d/6gH", false},
      {"aB3d.6gH", false},
      {"aB3d 6gH", false},
      {"aB3d_6gH", false},
      {std::string("aB3d\0"
                   "6gH",
                   8),
       false},
      {"aB3d\xC3\xA9gH", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CharacterSaveId::IsValid(c.id), c.valid) << c.id;
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(CharacterSaveId::IsValid(Varkendel::GenericUtils::GetUniqueId(8)));
}

}  // namespace
