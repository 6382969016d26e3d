// The shipped sheet, buff and summon templates: they load clean, their views find their parts
// by name, and a sheet made from them shows a character with its buffs.

#include <gtest/gtest.h>

#include <string>

#include "definitions/skills/Skill.h"
#include "engine/assets/ContentIssue.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/BuildPaths.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "rpg_ui/character/CharacterViewsFixture.h"
#include "screens/character/UICharacter.h"
#include "screens/character/UICharacterSummons.h"

namespace CharacterViewsTesting {
namespace {

class CharacterTemplatesTest : public CharacterViewsTest {
 protected:
  // Points at the world's own store, fetched again for each test.
  Engine::ContentStore* store = nullptr;
  void SetUp() override {
    CharacterViewsTest::SetUp();
    store = &world.Service<Engine::ContentStore>();
    const Engine::ContentReport report =
        store->LoadFolder(std::string(Engine::BuildContentDir()) + "/templates/character");
    // A fatal failure here keeps the test body from running, so no test looks for templates in a
    // folder that loaded with issues.
    ASSERT_TRUE(report.Clean()) << report.ToString();
  }
};

TEST_F(CharacterTemplatesTest, ASheetFromItsTemplateShowsTheCharacterAndItsBuffs) {
  auto haste = Named<Skill>("Haste");
  haste->entityName = "Haste";
  haste->skillBuffType = Skill::SkillBuffType::BuffToUser;
  haste->buff.duration.baseAmount = 60;
  // The buff below carries only the skill's id, so the skill must be registered before the card
  // can find its title.
  GameInstance::AddSkills(std::vector<BaseSkill*>{haste.get()});
  CharacterBuffPtr buff = CharacterBuff::Create(BuffType::SkillBuff, haste->DataId(), 1);
  // Differs on purpose from the skill's 60: the card must show the 42 seconds left, while the
  // dialog's buff view shows the full duration.
  buff->buffRemainsDuration = 42;
  data.buffs.Add(buff);
  data.characterName = "Ann";
  data.level = 3;
  data.gold = 1234567;
  data.currentHp = 300;
  // This fixture does not derive from the hand-built sheet's one, so the 500 in "300/500" has to
  // be set here, before the sheet is shown.
  warrior->stats.baseStats.hp = 500;

  const Engine::Template* made = store->FindTemplate("CharacterSheet");
  ASSERT_NE(made, nullptr);
  Engine::GameObject* root = made->Instantiate();
  auto* sheet = root->GetComponent<UICharacter>();
  ASSERT_NE(sheet, nullptr);
  sheet->ShowCharacter(&data);
  world.Step(0.1f);
  // The test links no part itself, so a non-null text means the view found it inside the template.
  // The fatal check also guards the dereference on the next line.
  ASSERT_NE(sheet->uiTextName.Get(), nullptr);
  EXPECT_EQ(sheet->uiTextName->Text(), "Ann");
  EXPECT_EQ(sheet->uiTextLevel->Text(), "Level: 3");
  EXPECT_EQ(sheet->uiTextGold->Text(), "1 234 567");
  ASSERT_NE(sheet->uiGageHp.textValue.Get(), nullptr);
  EXPECT_EQ(sheet->uiGageHp.textValue->Text(), "300/500");
  ASSERT_NE(sheet->uiCharacterBuffs.Get(), nullptr);
  UICharacterBuffSelectionManager* buffs = sheet->uiCharacterBuffs->CacheBuffSelectionManager();
  ASSERT_EQ(buffs->Count(), 1);
  EXPECT_EQ(buffs->Get(0)->uiTextTitle->Text(), "Haste");
  EXPECT_EQ(buffs->Get(0)->uiTextRemainsDuration->Text(), "42");
  // Selecting the card is what opens the dialog and fills it with the buff.
  buffs->Get(0)->OnClickSelect();
  UICharacterBuff* dialog = sheet->uiCharacterBuffs->uiBuffDialog.Get();
  EXPECT_TRUE(dialog->IsVisible());
  ASSERT_NE(dialog->uiBuff.Get(), nullptr);
  ASSERT_NE(dialog->uiBuff->uiTextDuration.Get(), nullptr);
  EXPECT_EQ(dialog->uiBuff->uiTextDuration->Text(), "Duration: 60");
  // Haste deals no damage over time, so that list is hidden instead of standing empty.
  EXPECT_FALSE(dialog->uiBuff->uiDamageOverTimes->IsVisible());
}

TEST_F(CharacterTemplatesTest, TheSummonPanelFromItsTemplateListsTheOwningCharactersSummons) {
  auto* me = Child("Me")->AddComponent<PlayerCharacterEntity>();
  // Set before the template is instantiated, because the panel looks up the owning character as it
  // comes to life and the first pet is expected without any event.
  controller.entity = me;
  controller.record = me;
  petEgg->entityName = "Pet egg";
  CharacterSummonPtr pet = CharacterSummon::Create(SummonType::Pet, petEgg->DataId());
  pet->objectId = 7;
  me->Summons().Add(pet);
  const Engine::Template* made = store->FindTemplate("CharacterSummons");
  ASSERT_NE(made, nullptr);
  auto* panel = made->Instantiate()->GetComponent<UICharacterSummons>();
  ASSERT_NE(panel, nullptr);
  UICharacterSummonSelectionManager* manager = panel->CacheSummonSelectionManager();
  ASSERT_EQ(manager->Count(), 1);
  EXPECT_EQ(manager->Get(0)->uiTextTitle->Text(), "Pet egg");
  EXPECT_EQ(manager->Get(0)->uiTextStack->Text(), "1");
  // A new pet arrives: the list follows the owning character's summon list.
  CharacterSummonPtr second = CharacterSummon::Create(SummonType::Pet, petEgg->DataId());
  // Same item as the first pet but another object id. Pets do not stack, so the list must grow to
  // two entries.
  second->objectId = 8;
  me->Summons().Add(second);
  // Raised by hand for the pet just added; 1 is its index in the summon list. The count is read
  // straight after, with no world step.
  me->onSummonsOperation.Invoke(Engine::SyncListOp::Add, 1);
  EXPECT_EQ(manager->Count(), 2);
}

}  // namespace
}  // namespace CharacterViewsTesting
