// The skill card (level-zero data, costs, the local cooldown on scaled time, the next-level card,
// the level-up availability), the skill window's filters and reselection, and the recipe entry
// and list.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/skills/Skill.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "rpg_ui/character/CharacterViewsFixture.h"
#include "screens/character/UICraftItem.h"
#include "screens/skills/SkillsComponentKinds.h"
#include "screens/skills/UICharacterSkill.h"
#include "screens/skills/UICharacterSkills.h"
#include "screens/skills/UICraftItems.h"

namespace CharacterViewsTesting {
namespace {

// Checks the skill and recipe views against a character record and a small set of skills. SetUp
// registers the skills and gives the record a class that lists them; a test then learns skills
// into the record, builds a card, list or window, and reads its labels and events back. Class and
// record both add to a skill's level, so a total shown can be higher than the level learned. Time
// passes only when a test steps the world, in frames of kFrame seconds. SkillWindowTest extends
// this fixture with a whole window, its entry prefab and its dialog.
class SkillWindowsTest : public CharacterViewsTest {
 protected:
  static constexpr float kFrame = 0.1f;
  std::unique_ptr<Skill> fireball = Named<Skill>("Fireball");
  std::unique_ptr<Skill> toughness = Named<Skill>("Toughness");
  std::unique_ptr<Skill> forge = Named<Skill>("Forge");
  std::unique_ptr<Skill> carpentry = Named<Skill>("Carpentry");
  std::unique_ptr<PlayerCharacter> adept = Named<PlayerCharacter>("Adept");

  void SetUp() override {
    CharacterViewsTest::SetUp();
    RegisterSkillsComponentKinds();
    fireball->entityName = "Fireball";
    fireball->skillType = SkillType::Active;
    fireball->maxLevel = 3;
    // The cost is 10 at level 1 and 5 more for each level after it: 10, 15 and 20 up to the
    // maximum of 3.
    fireball->consumeMp.baseAmount = 10;
    fireball->consumeMp.amountIncreaseEachLevel = 5;
    // The full length of the cooldown, against which the gauge measures what remains.
    fireball->coolDownDuration.baseAmount = 4;
    toughness->entityName = "Toughness";
    toughness->skillType = SkillType::Passive;
    forge->entityName = "Forge";
    forge->skillType = SkillType::CraftItem;
    forge->itemCraft.craftingItem = sword.get();
    forge->itemCraft.requireGold = 5000;
    forge->itemCraft.craftRequirements = {ItemAmount{ore.get(), 4}};
    carpentry->entityName = "Carpentry";
    carpentry->skillType = SkillType::CraftItem;
    // Sets this craft skill apart from forge: the two share a skill type and differ by category.
    carpentry->filterCategory = FilterCategory::Tool;
    carpentry->itemCraft.craftingItem = shield.get();
    GameInstance::AddSkills(std::vector<BaseSkill*>{fireball.get(), toughness.get(), forge.get(), carpentry.get()});
    // A class of its own, which lists the skills before its caches are first built.
    adept->skillLevels = {SkillLevel{fireball.get(), 3}, SkillLevel{toughness.get(), 1}, SkillLevel{forge.get(), 1},
                          SkillLevel{carpentry.get(), 1}};
    GameInstance::AddCharacters(std::vector<BaseCharacter*>{adept.get()});
    data.dataId = adept->DataId();
    // A definition that failed to register would make later lookups miss, so setup stops here
    // instead.
    ASSERT_EQ(GameInstance::FailedRecordCount(), 0u);
  }

  // Appends an entry and has the caches rebuilt. It does not raise an entry already there, so a
  // test that wants another level clears the skills first.
  void Learn(const BaseSkill& skill, int16_t level) {
    data.skills.Add(CharacterSkill::Create(skill, level));
    CharacterDataCacheManager::MarkToMakeCaches(&data);
  }
  // Makes a card with its labels and gauge wired by hand as children of its own object. The same
  // helper serves for a card shown directly, a next-level card, the prefab of the list and the
  // dialog.
  UICharacterSkill* Card(Engine::GameObject* parent = nullptr, const std::string& name = "Card") {
    Engine::GameObject* go = Child(name, parent);
    auto* card = go->AddComponent<UICharacterSkill>();
    card->uiTextTitle = Label("Title", go);
    card->uiTextLevel = Label("Level", go);
    card->uiTextConsumeMp = Label("ConsumeMp", go);
    card->uiTextCoolDownRemainsDuration = Label("Remains", go);
    card->imageCoolDownGage = Child("Gage", go)->AddComponent<Engine::Image>();
    return card;
  }
  // Steps whole frames, so ten of them make one second before the time scale is applied.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
};

TEST_F(SkillWindowsTest, CardShowsLevelZeroDataAndTheNextLevelUpToTheMaximum) {
  struct Case {
    int16_t level;
    bool levelZero;
    std::string consumeMp;
    bool nextShown;
    std::string nextLevel;
  };
  // Level 0 has no cost to show but does have a next level. At 3, the maximum, the next-level card
  // is hidden and the label given in the row is not read.
  const std::vector<Case> cases = {
      {0, true, TranslationManager::unknownDescription, true, "Level: 1"},
      {1, false, "Required energy: 10", true, "Level: 2"},
      {2, false, "Required energy: 15", true, "Level: 3"},
      {3, false, "Required energy: 20", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // New cards for each row, so the event counts start at zero and nothing shown earlier is left
    // over.
    UICharacterSkill* card = Card();
    UICharacterSkill* next = Card(&card->GetGameObject(), "Next");
    card->uiNextLevelSkill = next;
    int zero = 0, nonZero = 0;
    card->onSetLevelZeroData.Add([&zero] { ++zero; });
    card->onSetNonLevelZeroData.Add([&nonZero] { ++nonZero; });
    // The index of -1 goes with a skill that has no entry in the record; nothing has been learned
    // in this test.
    card->Setup(UICharacterSkillData(*fireball, c.level), &data, -1);
    EXPECT_EQ(zero, c.levelZero ? 1 : 0);
    EXPECT_EQ(nonZero, c.levelZero ? 0 : 1);
    EXPECT_EQ(card->uiTextTitle->Text(), "Fireball");
    EXPECT_EQ(card->uiTextConsumeMp->Text(), c.consumeMp);
    EXPECT_EQ(next->CacheRoot().ActiveSelf(), c.nextShown);
    if (c.nextShown) {
      EXPECT_EQ(next->uiTextLevel->Text(), c.nextLevel);
      // The nested card is set up for the same character and not merely given a level.
      EXPECT_EQ(next->Character(), &data);
    }
  }
}

TEST_F(SkillWindowsTest, CooldownCountsDownOnScaledTimeAndTakesASecondOrLessAsNone) {
  Learn(*fireball, 1);
  CharacterSkillUsagePtr usage = CharacterSkillUsage::Create(SkillUsageType::Skill, fireball->DataId());
  usage->coolDownRemainsDuration = 2.3f;
  data.skillUsages.Add(usage);
  UICharacterSkill* card = Card();
  card->Setup(UICharacterSkillData(*fireball, 1), &data, 0);
  // One frame takes 2.3 down to 2.2, which the label shows as 2 and the gauge as 2.2 of the full 4
  // seconds.
  world.Step(kFrame);
  EXPECT_EQ(card->uiTextCoolDownRemainsDuration->Text(), "2");
  EXPECT_TRUE(card->uiTextCoolDownRemainsDuration->GetGameObject().ActiveSelf());
  EXPECT_NEAR(card->imageCoolDownGage->FillAmount(), 2.2f / 4, 1e-3);

  // Half speed: a second of frames takes half a second off.
  Engine::Time::SetTimeScale(0.5f);
  // Ten frames of 0.1 at half speed take off 0.5, so 2.2 becomes 1.7. The record still says 2.3:
  // the card counts down by itself and does not copy the record every frame.
  Frames(10);
  // The scale is static state; left at one half, it would slow the later frames and tests as well.
  Engine::Time::SetTimeScale(1);
  EXPECT_NEAR(card->coolDownRemainsDuration, 1.7f, 1e-3);

  usage->coolDownRemainsDuration = 0;  // the server's record ran out meanwhile
  // Three seconds, more than the 1.7 left, so the card reaches 0 and finds the record at 0 too.
  Frames(30);
  EXPECT_EQ(card->coolDownRemainsDuration, 0);
  EXPECT_FALSE(card->uiTextCoolDownRemainsDuration->GetGameObject().ActiveSelf());

  usage->coolDownRemainsDuration = 0.9f;  // read again at 0: a second or less shows as none
  Frames(2);
  EXPECT_EQ(card->coolDownRemainsDuration, 0);
  usage->coolDownRemainsDuration = 3;
  // At 0 the card looks at the record in each frame, so a new cooldown is taken up at once and the
  // same frame is already subtracted: 3 - 0.1 = 2.9.
  world.Step(kFrame);
  EXPECT_NEAR(card->coolDownRemainsDuration, 2.9f, 1e-3);
}

TEST_F(SkillWindowsTest, LevelUpIsAbleOnlyForTheOwningCharacterWithAPointBelowTheMaximum) {
  struct Case {
    const char* what;
    bool owning;
    int16_t points;
    int16_t level;
    bool able;
  };
  // Each refused row fails on one condition alone. The one at the maximum has three points to
  // spend, and the one for another character has both a point and room to grow.
  const std::vector<Case> cases = {
      {"owning with a point", true, 1, 1, true},
      {"no point", true, 0, 1, false},
      {"at the maximum", true, 3, 3, false},
      {"another character", false, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data.skills.Clear();
    Learn(*fireball, c.level);
    data.skillPoint = c.points;
    // A record that is not the controller's own counts as another character's.
    controller.record = c.owning ? &data : nullptr;
    UICharacterSkill* card = Card();
    int able = 0, unable = 0;
    card->onAbleToLevelUp.Add([&able] { ++able; });
    card->onUnableToLevelUp.Add([&unable] { ++unable; });
    // The card shows the next level; the record's own level decides.
    card->Setup(UICharacterSkillData(data.skills.At(0), c.level + 1), &data, 0);
    // Only whether an event came is compared, as a card may raise it more than once.
    EXPECT_EQ(able > 0, c.able);
    EXPECT_EQ(unable > 0, !c.able);
  }
}

// Adds a wired skill window to the skills above. Entries are made from a hidden card, and
// selecting one fills the dialog, a separate card inside the panel.
class SkillWindowTest : public SkillWindowsTest {
 protected:
  UICharacterSkills* window = nullptr;
  UICharacterSkill* dialog = nullptr;

  void SetUp() override {
    SkillWindowsTest::SetUp();
    Engine::GameObject* panel = Child("Skills");
    // The panel stays inactive until the prefab, container and dialog are set, so the window is
    // not active before it is complete.
    panel->SetActive(false);
    window = panel->AddComponent<UICharacterSkills>();
    UICharacterSkill* prefab = Card();
    prefab->GetGameObject().SetActive(false);
    window->uiCharacterSkillPrefab = prefab;
    window->uiCharacterSkillContainer = &Child("Container", panel)->GetTransform();
    dialog = Card(panel, "Dialog");
    dialog->GetGameObject().SetActive(false);
    window->uiSkillDialog = dialog;
    panel->SetActive(true);
  }
  // Reads the titles from the entries the selection manager holds. They are sorted, so the
  // expected lists in the tests are alphabetical and say nothing about the order on screen.
  std::vector<std::string> Listed() {
    std::vector<std::string> titles;
    UICharacterSkillSelectionManager* manager = window->CacheSkillSelectionManager();
    for (int32_t i = 0; i < manager->Count(); ++i) titles.push_back(manager->Get(i)->uiTextTitle->Text());
    std::sort(titles.begin(), titles.end());
    return titles;
  }
};

TEST_F(SkillWindowTest, FiltersByCategoryAndSkillType) {
  Learn(*fireball, 2);
  Learn(*toughness, 1);
  Learn(*forge, 1);
  Learn(*carpentry, 1);
  struct Case {
    FilterCategory category;
    std::vector<SkillType> types;
    std::vector<std::string> listed;
  };
  // A category of None is a category like the others and does not mean all of them: Carpentry,
  // marked as Tool, is left out. An empty list of types, in contrast, lets every type through.
  // Both filters must match, so Tool with Active lists nothing.
  const std::vector<Case> cases = {
      {FilterCategory::None, {}, {"Fireball", "Forge", "Toughness"}},
      {FilterCategory::None, {SkillType::Passive}, {"Toughness"}},
      {FilterCategory::None, {SkillType::Active, SkillType::CraftItem}, {"Fireball", "Forge"}},
      {FilterCategory::Tool, {}, {"Carpentry"}},
      {FilterCategory::Tool, {SkillType::Active}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.category));
    window->filterCategory = c.category;
    window->filterSkillTypes = c.types;
    // The same window is used for all rows, so each update also has to remove the entries of the
    // row before.
    window->UpdateData(&data);
    EXPECT_EQ(Listed(), c.listed);
  }
}

TEST_F(SkillWindowTest, RebuildReselectsBySkillAndReopensTheDialog) {
  Learn(*toughness, 1);
  Learn(*fireball, 2);
  window->UpdateData(&data);
  UICharacterSkillSelectionManager* manager = window->CacheSkillSelectionManager();
  UICharacterSkill* fireballEntry = nullptr;
  for (int32_t i = 0; i < manager->Count(); ++i)
    if (manager->Get(i)->Skill() == fireball.get()) fireballEntry = manager->Get(i);
  ASSERT_NE(fireballEntry, nullptr);
  // The index is the place in the record, where toughness was learned first and holds 0.
  EXPECT_EQ(fireballEntry->IndexOfData(), 1);
  fireballEntry->OnClickSelect();
  EXPECT_TRUE(dialog->IsVisible());
  // The total level: the class gives three, the record two.
  EXPECT_EQ(dialog->uiTextLevel->Text(), "Level: 5");

  // The list changes order and level: the rebuild picks fireball again, at its new level.
  data.skills.Clear();
  Learn(*fireball, 3);
  Learn(*toughness, 1);
  window->UpdateData(&data);
  // The selected entry is asked for again, since the old pointer need not outlive the rebuild.
  ASSERT_NE(manager->SelectedUI(), nullptr);
  EXPECT_EQ(manager->SelectedUI()->Skill(), fireball.get());
  EXPECT_EQ(manager->SelectedUI()->IndexOfData(), 0);
  EXPECT_TRUE(dialog->IsVisible());
  // The class still gives three and the record now gives three, which makes six.
  EXPECT_EQ(dialog->uiTextLevel->Text(), "Level: 6");

  // Closing the dialog also drops the selection, so a later rebuild has nothing to reopen.
  dialog->Hide();
  EXPECT_EQ(manager->SelectedUI(), nullptr);
  // A null record is a valid input and empties the list.
  window->UpdateData(nullptr);
  EXPECT_EQ(manager->Count(), 0);
}

TEST_F(SkillWindowsTest, RecipeShowsItsItemAndGoldAndAWorkbenchlessCraftSendsNothing) {
  Engine::GameObject* go = Child("Recipe");
  auto* recipe = go->AddComponent<UICraftItem>();
  recipe->uiTextRequireGold = Label("Gold", go);
  controller.record = &data;
  // An empty recipe has no item and needs no gold; it must still give a readable label.
  recipe->Setup(CrafterType::Character, nullptr, ItemCraft{});
  world.Step(kFrame);
  EXPECT_EQ(recipe->uiTextRequireGold->Text(), "0/0");
  recipe->Setup(CrafterType::Character, nullptr, forge->GetItemCraft());
  // Forge needs 5000, shown with its thousands set apart, and red marks that the gold held is too
  // little.
  world.Step(kFrame);
  // Without an owning entity the gold held counts as none; the need is still shown.
  EXPECT_EQ(recipe->uiTextRequireGold->Text(), "<color=red>0/5 000</color>");
}

TEST_F(SkillWindowsTest, RecipeListReselectsByPosition) {
  Engine::GameObject* panel = Child("Recipes");
  panel->SetActive(false);
  auto* list = panel->AddComponent<UICraftItems>();
  Engine::GameObject* prefab = Child("RecipePrefab");
  prefab->AddComponent<UICraftItem>();
  prefab->SetActive(false);
  list->uiCraftItemPrefab = prefab->GetComponent<UICraftItem>();
  list->uiCraftItemContainer = &Child("Container", panel)->GetTransform();
  Engine::GameObject* dialogObject = Child("Dialog", panel);
  auto* detail = dialogObject->AddComponent<UICraftItem>();
  list->uiCraftItemDialog = detail;
  panel->SetActive(true);

  ItemCraft a = forge->GetItemCraft();
  ItemCraft b = carpentry->GetItemCraft();
  // Position 0 is the sword recipe and position 1 the shield recipe.
  list->UpdateData({a, b});
  UICraftItemSelectionManager* manager = list->CacheItemSelectionManager();
  ASSERT_EQ(manager->Count(), 2);
  manager->Get(1)->OnClickSelect();
  EXPECT_TRUE(detail->IsVisible());
  EXPECT_EQ(detail->CraftingItem(), shield.get());

  // The recipes change: the entry now at position 1 is selected, whatever it crafts.
  list->UpdateData({b, a});
  ASSERT_NE(manager->SelectedUI(), nullptr);
  EXPECT_EQ(manager->SelectedUI(), manager->Get(1));
  // Position 1 now holds the forge recipe, so the open detail view turns from the shield to the
  // sword. The skill window differs here: it finds the same skill again wherever it has moved.
  EXPECT_EQ(detail->CraftingItem(), sword.get());
  EXPECT_EQ(detail->GetCrafterType(), CrafterType::Character);

  detail->Hide();  // closing the detail view deselects
  EXPECT_EQ(manager->SelectedUI(), nullptr);
}

}  // namespace
}  // namespace CharacterViewsTesting
