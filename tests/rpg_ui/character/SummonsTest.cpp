// The summon cards: stacks of one skill's summons, pets first, the local countdown, dismissing
// pets only, reselection by object id, and the monster sheet letting go of a destroyed monster.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/items/PetItem.h"
#include "definitions/skills/Skill.h"
#include "rpg_ui/character/CharacterViewsFixture.h"
#include "screens/character/UICharacter.h"
#include "screens/character/UICharacterSummon.h"
#include "screens/character/UICharacterSummons.h"
#include "support/FakeSummonedMonster.h"

namespace CharacterViewsTesting {
namespace {

// Tests of a single card call Card directly, and tests of the whole list call BuildPanel first;
// until then panel, dialog and container are null.
class SummonsTest : public CharacterViewsTest {
 protected:
  static constexpr float kFrame = 0.1f;
  std::unique_ptr<Skill> wolves = Named<Skill>("Wolves");
  UICharacterSummons* panel = nullptr;
  UICharacterSummon* dialog = nullptr;
  Engine::GameObject* container = nullptr;

  void SetUp() override {
    CharacterViewsTest::SetUp();
    wolves->entityName = "Wolves";
    petEgg->entityName = "Pet egg";
    // Registered so that a card can turn the data id of a summon into the name "Wolves".
    GameInstance::AddSkills(std::vector<BaseSkill*>{wolves.get()});
  }

  // Serves as row template, detail dialog and stand-alone card alike. It is returned active, so
  // the first two uses switch it off.
  UICharacterSummon* Card(Engine::GameObject* parent = nullptr) {
    Engine::GameObject* go = Child("Card", parent);
    auto* card = go->AddComponent<UICharacterSummon>();
    card->uiTextTitle = Label("Title", go);
    card->uiTextStack = Label("Stack", go);
    card->uiTextRemainsDuration = Label("Remains", go);
    return card;
  }
  void BuildPanel() {
    Engine::GameObject* root = Child("Summons");
    root->SetActive(false);
    panel = root->AddComponent<UICharacterSummons>();
    // Built without a parent, outside the container, so Cards does not list the template.
    UICharacterSummon* prefab = Card();
    prefab->GetGameObject().SetActive(false);
    panel->uiCharacterSummonPrefab = prefab;
    container = Child("Container", root);
    panel->uiCharacterSummonContainer = &container->GetTransform();
    dialog = Card(root);
    dialog->GetGameObject().SetActive(false);
    panel->uiSummonDialog = dialog;
    root->SetActive(true);
  }
  // Only creates the summon; the caller adds it to data.summons or hands it to a card. Object ids
  // are chosen by the test and must differ between summons, since stacks and selection go by them.
  CharacterSummonPtr Summon(SummonType type, int32_t dataId, uint32_t objectId, float remaining = 30) {
    CharacterSummonPtr summon = CharacterSummon::Create(type, dataId);
    summon->objectId = objectId;
    summon->summonRemainsDuration = remaining;
    return summon;
  }
  // The visible cards in sibling order: (title, stack text).
  std::vector<std::pair<std::string, std::string>> Cards() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (Engine::Transform* t : container->GetTransform().Children()) {
      if (!t->GetGameObject().ActiveSelf()) continue;
      auto* card = t->GetGameObject().GetComponent<UICharacterSummon>();
      out.emplace_back(card->uiTextTitle->Text(), card->uiTextStack->Text());
    }
    return out;
  }
};

using CardList = std::vector<std::pair<std::string, std::string>>;

TEST_F(SummonsTest, SummonsOfOneSkillStackOnOneCardAndPetsComeFirst) {
  BuildPanel();
  // Five summons become three cards. Wolves 11, 12 and 14 share one card even though a pet stands
  // between them in the list, while the two pets keep a card each despite having the same data id.
  data.summons.Add(Summon(SummonType::Skill, wolves->DataId(), 11));
  data.summons.Add(Summon(SummonType::Skill, wolves->DataId(), 12));
  data.summons.Add(Summon(SummonType::Pet, petEgg->DataId(), 13));
  data.summons.Add(Summon(SummonType::Skill, wolves->DataId(), 14));
  data.summons.Add(Summon(SummonType::Pet, petEgg->DataId(), 15));
  panel->UpdateData(data);
  // The later pet above the earlier one, then the one wolves card holding three.
  EXPECT_EQ(Cards(), (CardList{{"Pet egg", "1"}, {"Pet egg", "1"}, {"Wolves", "3"}}));
  UICharacterSummonSelectionManager* manager = panel->CacheSummonSelectionManager();
  EXPECT_EQ(manager->Count(), 3);  // stacked entries cannot be selected

  data.summons.Clear();
  data.summons.Add(Summon(SummonType::Skill, wolves->DataId(), 11));
  // The stack is counted anew on each update: with one wolf left the card reads "1" and nothing
  // remains of the earlier three.
  panel->UpdateData(data);
  EXPECT_EQ(Cards(), (CardList{{"Wolves", "1"}}));
}

TEST_F(SummonsTest, StackEventsFollowTheStackAndEntriesAreKeptByObjectId) {
  UICharacterSummon* card = Card();
  int empty = 0;
  int notEmpty = 0;
  // The listeners are added before Setup, because the first set-up already raises the empty event.
  card->onStackEntriesEmpty.Add([&] { ++empty; });
  card->onStackEntriesNotEmpty.Add([&] { ++notEmpty; });
  card->Setup(Summon(SummonType::Skill, wolves->DataId(), 1), &data, 0);
  EXPECT_EQ(empty, 1);
  card->AddStackingEntry(Summon(SummonType::Skill, wolves->DataId(), 2));
  card->AddStackingEntry(Summon(SummonType::Skill, wolves->DataId(), 2));  // the same id replaces
  // The text counts the card's own summon plus the stacked entries. Entry 2 was added twice but is
  // kept once, so 1 + 1 gives "2", although the event fired for both calls.
  EXPECT_EQ(card->uiTextStack->Text(), "2");
  EXPECT_EQ(notEmpty, 2);
  card->RemoveStackingEntry(2);
  EXPECT_EQ(card->uiTextStack->Text(), "1");
  // Raised once by Setup and once more when the last stacked entry was removed.
  EXPECT_EQ(empty, 2);
  card->AddStackingEntry(Summon(SummonType::Skill, wolves->DataId(), 3));
  card->Setup(Summon(SummonType::Skill, wolves->DataId(), 1), &data, 0);  // a new set-up empties the stack
  EXPECT_TRUE(card->StackingEntries().empty());
}

TEST_F(SummonsTest, RemainingTimeCountsDownLocallyWithoutGrouping) {
  struct Case {
    float remaining;
    bool shown;
    std::string text;
  };
  // One step of 0.1 leaves 61.1, 0.6 and 1234.8. The first and last are rounded to "61" and
  // "1,235", while 0.6 hides the label although it would round to 1.
  for (const Case& c : {Case{61.2f, true, "61"}, Case{0.7f, false, ""}, Case{1234.9f, true, "1,235"}}) {
    SCOPED_TRACE(c.remaining);
    UICharacterSummon* card = Card();
    card->Setup(Summon(SummonType::Skill, wolves->DataId(), 1, c.remaining), &data, 0);
    // The label is checked only after a step, which is when the countdown moves.
    world.Step(kFrame);
    EXPECT_EQ(card->uiTextRemainsDuration->GetGameObject().ActiveSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(card->uiTextRemainsDuration->Text(), c.text);
    }
  }
  UICharacterSummon* card = Card();
  CharacterSummonPtr summon = Summon(SummonType::Skill, wolves->DataId(), 1, 61.2f);
  card->Setup(summon, &data, 0);
  summon->summonRemainsDuration = 500;  // the card keeps its own count
  for (int i = 0; i < 12; ++i) world.Step(kFrame);
  // Twelve steps of 0.1 take 1.2 from 61.2, leaving 60. The tolerance absorbs float error from the
  // repeated subtraction; a card that read the record again would be near 500.
  EXPECT_NEAR(card->summonRemainsDuration, 60.0f, 1e-3);
}

TEST_F(SummonsTest, ARebuildReselectsTheSameObjectIdAndReopensTheDialog) {
  BuildPanel();
  data.summons.Add(Summon(SummonType::Skill, wolves->DataId(), 31));
  data.summons.Add(Summon(SummonType::Pet, petEgg->DataId(), 32));
  panel->UpdateData(data);
  UICharacterSummonSelectionManager* manager = panel->CacheSummonSelectionManager();
  UICharacterSummon* pet = nullptr;
  // Looks the card up by object id, because pets are moved to the front and list positions do not
  // match the order of adding.
  for (int i = 0; i < manager->Count(); ++i) {
    if (manager->Get(i)->GetCharacterSummon()->objectId == 32) pet = manager->Get(i);
  }
  ASSERT_NE(pet, nullptr);
  pet->OnClickSelect();
  EXPECT_TRUE(dialog->IsVisible());
  EXPECT_EQ(dialog->uiTextTitle->Text(), "Pet egg");

  // Inserting at the front moves the pet from position 1 to 2 in the data, so a selection
  // remembered by position would land on another summon.
  data.summons.Insert(0, Summon(SummonType::Skill, wolves->DataId(), 33));
  panel->UpdateData(data);
  ASSERT_NE(manager->SelectedUI(), nullptr);
  EXPECT_EQ(manager->SelectedUI()->GetCharacterSummon()->objectId, 32u);
  EXPECT_TRUE(dialog->IsVisible());

  // Closing the dialog also clears the selection, so the two stay in step.
  dialog->Hide();
  EXPECT_EQ(manager->SelectedUI(), nullptr);
}

TEST_F(SummonsTest, TheMonsterSheetHidesOnceTheMonsterIsDestroyed) {
  UICharacterSummon* card = Card();
  Engine::GameObject* sheetObject = Child("MonsterSheet", &card->GetGameObject());
  auto* sheet = sheetObject->AddComponent<UICharacter>();
  sheet->uiTextName = Label("Name", sheetObject);
  card->uiCharacter = sheet;
  auto* monster = Child("Wolf")->AddComponent<TestSupport::FakeSummonedMonster>();
  monster->Record().characterName = "Grey wolf";
  monster->Record().currentHp = 40;
  CharacterSummonPtr summon = Summon(SummonType::Skill, wolves->DataId(), 41);
  // Ties the summon to the monster in the scene, whose record supplies the sheet's name and hit
  // points.
  summon->SetCacheEntity(monster);
  card->Setup(summon, &data, 0);
  EXPECT_TRUE(sheet->IsVisible());
  EXPECT_TRUE(sheet->NotForOwningCharacter());
  EXPECT_EQ(sheet->uiTextName->Text(), "Grey wolf");
  world.Step(kFrame);
  EXPECT_EQ(sheet->ShownHp(), 40);

  Engine::Destroy(&monster->GetGameObject());
  // Ten steps of 0.1 let one second pass.
  for (int i = 0; i < 10; ++i) world.Step(kFrame);  // past the next redraw
  EXPECT_FALSE(sheet->IsVisible());
  // Setting up again with the same summon must not bring the sheet back, since the monster it was
  // tied to is gone.
  card->Setup(summon, &data, 0);
  EXPECT_FALSE(sheet->IsVisible());

  // Without a source record the sheet stays hidden too.
  card->Setup(Summon(SummonType::None, 0, 42), &data, 0);
  EXPECT_FALSE(sheet->IsVisible());
  EXPECT_EQ(card->uiTextTitle->Text(), TranslationManager::unknownTitle);
}

}  // namespace
}  // namespace CharacterViewsTesting
