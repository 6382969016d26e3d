/*
 * Tests term lookup, language choice, fonts and right-to-left text of the Localization service.
 * The fixture loads the translations from the build's content folder into a fresh World, so its
 * cases depend on the terms and languages stored there. The last two tests work without the
 * fixture: one calls the reordering function directly, the other feeds broken tables to a new
 * service each time.
 */
#include <gtest/gtest.h>

#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/services/Localization.h"
#include "engine/services/RightToLeft.h"
#include "engine/services/ServiceTestSupport.h"

namespace Engine {
namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { texts.LoadFolder(std::filesystem::path(Engine::BuildContentDir()) / "translations"); }
  World world;
  // A reference into world, so world has to be declared before it.
  Localization& texts = world.Service<Localization>();
};

TEST_F(LocalizationTest, ATermInTwoLanguages) {
  ASSERT_TRUE(texts.SetCurrentLanguage("English"));
  EXPECT_EQ(texts.GetTranslation("_Error"), "Error");
  EXPECT_EQ(texts.GetTranslation("_Success"), "Success");
  ASSERT_TRUE(texts.SetCurrentLanguage("German"));
  EXPECT_EQ(texts.CurrentLanguage(), "German");
  EXPECT_EQ(texts.GetTranslation("_Error"), "Fehler");
  EXPECT_EQ(texts.GetTranslation("_Success"), "Erfolg");
}

// A lookup that fails must leave the caller's string alone, while GetTranslation falls back to the
// term itself. Four lookups of the same unknown term add up to one warning, so a label redrawn
// each frame does not flood the log.
TEST_F(LocalizationTest, AMissingTermYieldsTheTermItselfAndIsLoggedOnce) {
  ASSERT_TRUE(texts.SetCurrentLanguage("English"));
  LogCapture capture;
  EXPECT_FALSE(texts.HasTerm("_No such term"));
  std::string out = "unchanged";
  EXPECT_FALSE(texts.TryGetTranslation("_No such term", out));
  EXPECT_EQ(out, "unchanged");
  EXPECT_EQ(texts.GetTranslation("_No such term"), "_No such term");
  EXPECT_EQ(texts.GetTranslation("_No such term"), "_No such term");
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

TEST_F(LocalizationTest, LanguagesFontsAndDirection) {
  EXPECT_EQ(texts.LanguageNames(), (std::vector<std::string>{"Arabic", "English", "German"}));
  EXPECT_FALSE(texts.SetCurrentLanguage("german")) << "language names are exact";
  EXPECT_FALSE(texts.SetCurrentLanguage("Klingon"));
  EXPECT_EQ(texts.FontName("Arabic"), "NotoSansAr");
  EXPECT_EQ(texts.FontName("English"), "NotoSansIn");
  // An unknown language gives an empty font name, not the font of some other language.
  EXPECT_EQ(texts.FontName("Klingon"), "");
  EXPECT_TRUE(texts.IsRightToLeft("Arabic"));
  EXPECT_FALSE(texts.IsRightToLeft("German"));
}

TEST_F(LocalizationTest, RightToLeftTermsAreFixedAndTheirNumbersKept) {
  // Adding a language by hand beside the loaded ones gives the test a short term whose exact
  // display order can be written out.
  texts.AddLanguage({"Hebrew", "he", true, "NotoSansHe", {{"_Level:", "שלב 12"}}});
  ASSERT_TRUE(texts.SetCurrentLanguage("Hebrew"));
  // Display order, left to right: the number as written, then the word reversed.
  EXPECT_EQ(texts.GetTranslation("_Level:"), "12 בלש");
  // With false as second argument the stored text comes back in its logical order, without the
  // fix.
  EXPECT_EQ(texts.GetTranslation("_Level:", false), "שלב 12");

  ASSERT_TRUE(texts.SetCurrentLanguage("Arabic"));
  const std::string fixed = texts.GetTranslation("_Enter 6 digits number");
  // For the loaded Arabic term only two things are checked: the text was changed, and its digit is
  // still there.
  EXPECT_NE(fixed, "أدخل رقمًا من 6 أرقام");
  EXPECT_NE(fixed.find('6'), std::string::npos);
}

// Each line is reversed on its own, so the order of the lines stays. A number such as 1500.5 moves
// as one run, its point included, and text with no right-to-left letters comes back as it was.
TEST(RightToLeftFix, KeepsDigitRunsAndLatinInOrder) {
  struct Case {
    const char* logical;
    const char* visual;
  } cases[] = {
      {"שלום 2024", "2024 םולש"},   {"מחיר 1500.5", "1500.5 ריחמ"}, {"abc", "abc"}, {"", ""},
      {"שלום\nעולם", "םולש\nםלוע"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logical);
    EXPECT_EQ(FixRightToLeft(c.logical), c.visual);
  }
  // Not valid UTF-8: 0xd7 opens a two-byte sequence but a space follows, and 0xff never occurs.
  // Such input has to come back byte for byte.
  const std::string broken = "\xd7\x20\xff";
  EXPECT_EQ(FixRightToLeft(broken), broken);
}

TEST(Localization, MalformedTablesAreRefusedWithTheirFileName) {
  Testing::TempFolder folder;
  struct Case {
    const char* why;
    const char* text;
  } cases[] = {
      {"not json", "{"},
      {"no version", R"({"language": "X", "terms": {}})"},
      {"version not a number", R"({"version": "1", "language": "X", "terms": {}})"},
      {"no language", R"({"version": 1, "terms": {}})"},
      {"term not a text", R"({"version": 1, "language": "X", "terms": {"_Error": 5}})"},
      {"no terms", R"({"version": 1, "language": "X"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    World world;
    Testing::WriteText(folder / "X.json", c.text);
    try {
      world.Service<Localization>().LoadFile(folder / "X.json");
      // Reached only when LoadFile returns normally. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("X.json"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace Engine
