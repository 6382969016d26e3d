/*
 * Checks the static label texts that a TranslationManager composes from the localisation tables,
 * along with its upper-casing and its choice of font. A manager added to a world fills the labels
 * on the first step, and after that they change only through an explicit LoadLanguage. Because the
 * labels are static, they outlive a single test, so the tests clear them or control the lifetime
 * of the worlds that hold them. The font tests also load the game content and watch how often the
 * font cache really loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/HeadlessGameStart.h"
#include "base/text/CurrentFontCache.h"
#include "base/text/TextFont.h"
#include "base/text/TranslationManager.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/services/Localization.h"

namespace GameAssets::Scripts::Interface {
namespace {

using TM = TranslationManager;

// The members depend on each other in this order: the scope and the localisation service both need
// the world. The constructor only loads the translation tables; each test picks its language
// itself.
struct TextWorld {
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::Localization& texts = world.Service<Engine::Localization>();
  TextWorld() { texts.LoadFolder(std::filesystem::path(Engine::BuildContentDir()) / "translations"); }
};

TEST(TranslationManager, LabelsAreEmptyUntilTheFirstFrameThenComposed) {
  TextWorld w;
  ASSERT_TRUE(w.texts.SetCurrentLanguage("English"));
  // The labels are static and may still hold texts from an earlier test in the same process.
  // Without clearing them, the checks for empty text before the first step would prove nothing.
  TM::unlockedLabel.clear();
  TM::uiFormatCurrentWeight.clear();
  TM::uiLabelError.clear();
  auto* manager = Engine::GameObject::Create(w.world, "TranslationManager")->AddComponent<TM>();
  EXPECT_EQ(TM::unlockedLabel, "");
  EXPECT_EQ(TM::uiFormatCurrentWeight, "");
  EXPECT_EQ(TM::uiLabelError, "");
  // The first step is what fills the labels; adding the component alone left them empty.
  w.world.Step(0.02f);
  EXPECT_EQ(TM::Instance(), manager);

  EXPECT_EQ(TM::unlockedLabel, "UNLOCKED");
  EXPECT_EQ(TM::noFuel, "NO FUEL!");
  EXPECT_EQ(TM::uiFormatCurrentWeight, "Weight: {0}/{1}") << "a format term keeps its placeholders, no \"+\"";
  EXPECT_EQ(TM::uiFormatWeight, "Weight: {0}") << "the stat line of the same words keeps its one number";
  EXPECT_EQ(TM::uiFormatCurrentSlot, "Slots: {0}/{1}");
  EXPECT_EQ(TM::uiFormatHpRate, TM::GetTranslation("_Health:"));
  // Composed from a translated sentence and a placeholder added behind it, so the expected text is
  // built the same way instead of being spelled out.
  EXPECT_EQ(TM::uiPartyKickMemberDescription, TM::GetTranslation("_Are you sure you want to kick out?") + "{0}");
  // Five separate labels that all read "Error" in English.
  for (const std::string* shared :
       {&TM::uiLabelDisconnected, &TM::uiLabelError, &TM::uiLabelNone, &TM::unknownTitle, &TM::unknownDescription})
    EXPECT_EQ(*shared, "Error");
  EXPECT_EQ(TM::uiFormatEquipmentSet, "<color=#ffa500ff>{0}</color>\n{1}");
  EXPECT_EQ(TM::uiFormatChatSystem, "<color=orange>{0}</color>");
  EXPECT_EQ(TM::normal, "Regular");

  // The windows fill these with values: every shipped English text of them carries a placeholder.
  for (const std::string* format : {&TM::uiFormatCurrentWeight,
                                    &TM::uiFormatCurrentSlot,
                                    &TM::uiFormatItemDurability,
                                    &TM::uiFormatSocialMemberAmount,
                                    &TM::uiFormatDamageAmount,
                                    &TM::uiFormatDamageInflictionAsElemental,
                                    &TM::uiFormatEquipmentSocketEmpty,
                                    &TM::uiFormatIncreaseExpGainPercentage,
                                    &TM::uiFormatQuestTaskKillMonster,
                                    &TM::uiFormatQuestTaskCollectItem,
                                    &TM::uiFormatHpRate,
                                    &TM::uiFormatMpRate,
                                    &TM::uiFormatStaminaRate,
                                    &TM::uiFormatFoodRate,
                                    &TM::uiFormatWaterRate,
                                    &TM::uiFormatAccuracyRate,
                                    &TM::uiFormatEvasionRate,
                                    &TM::uiFormatMoveSpeedRate,
                                    &TM::uiFormatAttackSpeedRate,
                                    &TM::uiFormatItemSkill,
                                    &TM::uiFormatSkillSummon})
    EXPECT_NE(format->find("{0}"), std::string::npos) << *format;

  ASSERT_TRUE(w.texts.SetCurrentLanguage("German"));
  w.world.Step(0.02f);
  EXPECT_EQ(TM::unlockedLabel, "UNLOCKED") << "a change of language does not refresh the labels";
  // Static, so it can be called without going through the manager. It composes the labels anew for
  // the language that is current at the time of the call.
  TM::LoadLanguage();
  EXPECT_EQ(TM::uiLabelError, "Fehler");
  // The expected text goes through the same lookup and upper-casing, so the German wording itself
  // is not fixed here.
  EXPECT_EQ(TM::unlockedLabel, TM::ToUpper(TM::GetTranslation("_Unlocked")));
}

TEST(TranslationManager, EveryTermTheLabelsUseIsInEnglish) {
  TextWorld w;
  ASSERT_TRUE(w.texts.SetCurrentLanguage("English"));
  // Has to exist before LoadLanguage runs, since the warnings it counts are written during that
  // call.
  Engine::LogCapture log;
  TM::LoadLanguage();
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u) << "a missing term is logged by the localisation";
}

TEST(TranslationManager, UpperCase) {
  // Beyond ASCII the table holds letters that take two bytes in UTF-8. ß stays as it is, ĳ becomes
  // the single character Ĳ, Arabic letters and digits pass through unchanged, and an empty text
  // stays empty.
  const struct {
    const char* text;
    const char* upper;
  } cases[] = {{"Transaction failed!", "TRANSACTION FAILED!"},
               {"Ärger über Straße", "ÄRGER ÜBER STRAßE"},
               {"łódź ĳ", "ŁÓDŹ Ĳ"},
               {"привет ёж", "ПРИВЕТ ЁЖ"},
               {"مرحبا 12", "مرحبا 12"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(TM::ToUpper(c.text), c.upper) << c.text;
}

TEST(TranslationManager, FontsByExactLanguageNameLoadedOncePerChange) {
  // The language name is compared with its case: "Persian" gets the Arabic font, while "persian"
  // falls back to NotoSansIn, just as the unknown "Klingon" does.
  const struct {
    const char* language;
    const char* font;
  } cases[] = {{"Arabic", "NotoSansAr"},   {"Persian", "NotoSansAr"}, {"persian", "NotoSansIn"},
               {"Hebrew", "NotoSansHe"},   {"Thai", "NotoSansTh"},    {"Chinese", "NotoSansCn"},
               {"Japanese", "NotoSansJp"}, {"Hindi", "NotoSansHi"},   {"Korean", "NotoSansKo"},
               {"English", "NotoSansIn"},  {"Klingon", "NotoSansIn"}};
  for (const auto& c : cases) EXPECT_STREQ(TM::FontNameFor(c.language), c.font) << c.language;

  TextWorld w;
  // The fonts come from the game content, so it is loaded before a font is asked for. An unclean
  // report ends the test at once, with the report as its message.
  const Engine::ContentReport report = Data::HeadlessGameStart::LoadContent(w.world, Engine::BuildContentDir());
  ASSERT_TRUE(report.Clean()) << report.ToString();
  const CurrentFontCache& cache = w.world.Service<CurrentFontCache>();
  ASSERT_TRUE(w.texts.SetCurrentLanguage("Arabic"));
  const TextFont* arabic = TM::CurrentFont();
  ASSERT_NE(arabic, nullptr);
  EXPECT_EQ(arabic->Name(), "NotoSansAr");
  EXPECT_EQ(TM::CurrentFont(), arabic);
  // Two requests for the same language returned the same font and cost one load. The switch to
  // German below adds exactly one more.
  EXPECT_EQ(cache.loads, 1);
  ASSERT_TRUE(w.texts.SetCurrentLanguage("German"));
  const TextFont* latin = TM::CurrentFont();
  ASSERT_NE(latin, nullptr);
  EXPECT_EQ(latin->Name(), "NotoSansIn");
  EXPECT_EQ(TM::CurrentFont(), latin);
  EXPECT_EQ(cache.loads, 2);
  // Tries the fonts of the whole table, including those of languages that were never made current
  // above.
  for (const auto& c : cases)
    EXPECT_NE(Engine::Resources::Load<TextFont>(w.world, c.font), nullptr) << c.font << " is shipped";
}

TEST(TranslationManager, ASecondManagerDestroysItsOwnObject) {
  TextWorld w;
  auto* first = Engine::GameObject::Create(w.world, "First")->AddComponent<TM>();
  // Both managers exist before the step. The first one keeps the instance, and the second takes
  // its whole object out of the world.
  Engine::GameObject::Create(w.world, "Second")->AddComponent<TM>();
  w.world.Step(0.02f);
  EXPECT_EQ(TM::Instance(), first);
  EXPECT_EQ(w.world.Find("Second"), nullptr);
}

// The labels are shared by the worlds of the process: while a world with a manager lives they
// keep its language; once the last such world is gone, a world made later reads them empty, as a
// fresh process does, not the earlier world's texts.
TEST(TranslationManager, AWorldMadeAfterTheLastManagerWentReadsNoEarlierLanguage) {
  {
    // Held by pointer so that the test can end this world while the second one is still alive.
    auto first = std::make_unique<TextWorld>();
    ASSERT_TRUE(first->texts.SetCurrentLanguage("English"));
    Engine::GameObject::Create(first->world, "TranslationManager")->AddComponent<TM>();
    first->world.Step(0.02f);
    auto second = std::make_unique<TextWorld>();
    ASSERT_TRUE(second->texts.SetCurrentLanguage("English"));
    Engine::GameObject::Create(second->world, "TranslationManager")->AddComponent<TM>();
    // A surplus manager in a world that already has one. Its going must not count as the last
    // manager leaving, or the labels would be emptied while the second world still uses them.
    Engine::GameObject::Create(second->world, "Later")->AddComponent<TM>();  // destroyed by its own Awake
    second->world.Step(0.02f);
    ASSERT_EQ(TM::unknownTitle, "Error");
    first.reset();
    EXPECT_EQ(TM::unknownTitle, "Error") << "the second world's manager still holds the labels";
    EXPECT_EQ(TM::unlockedLabel, "UNLOCKED");
  }
  // Both earlier worlds have ended with the block above. This one has no manager and never calls
  // LoadLanguage, so any text found here would be a leftover.
  TextWorld later;
  for (const std::string* label :
       {&TM::unknownTitle, &TM::unlockedLabel, &TM::uiFormatCurrentWeight, &TM::uiFormatChatSystem})
    EXPECT_EQ(*label, "");
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
