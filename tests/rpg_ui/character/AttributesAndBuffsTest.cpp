// Attribute entries (able or unable on every redraw, the add request) and buffs: the effects
// view, the card's local countdown and the list that keeps its selection by the buff's key.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/skills/Skill.h"
#include "engine/ui/Image.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "rpg_ui/character/CharacterViewsFixture.h"
#include "screens/character/IAttributeIncreaseRequests.h"
#include "screens/character/UIBuff.h"
#include "screens/character/UICharacterAttribute.h"
#include "screens/character/UICharacterBuff.h"
#include "screens/character/UICharacterBuffs.h"

namespace CharacterViewsTesting {
namespace {

// Adds two registered skills with buffs and helpers for building buff records and cards. Haste
// lasts 60 s and restores health, while the shield's duration is left unset to cover a buff that
// lasts 0 s.
class AttributesAndBuffsTest : public CharacterViewsTest {
 protected:
  static constexpr float kFrame = 0.1f;
  std::unique_ptr<Skill> haste = Named<Skill>("Haste");
  std::unique_ptr<Skill> shield = Named<Skill>("ShieldWall");

  // The base setup runs first, because the skills are added to what it prepares. Registering them
  // matters: a buff record carries only a type and a data id, and a card finds its title and
  // duration through that id.
  void SetUp() override {
    CharacterViewsTest::SetUp();
    haste->entityName = "Haste";
    haste->skillBuffType = Skill::SkillBuffType::BuffToUser;
    haste->buff.duration.baseAmount = 60;
    haste->buff.recoveryHp.baseAmount = 1500;
    shield->entityName = "Shield wall";
    shield->skillBuffType = Skill::SkillBuffType::BuffToUser;
    GameInstance::AddSkills(std::vector<BaseSkill*>{haste.get(), shield.get()});
  }

  // The remaining time is set by hand, so it need not match the skill's full duration. The record
  // is shared with the card it is given to, which lets a test change it later and see when the
  // card reads it again.
  CharacterBuffPtr Buff(const Skill& skill, float remaining) {
    CharacterBuffPtr buff = CharacterBuff::Create(BuffType::SkillBuff, skill.DataId(), 1);
    buff->buffRemainsDuration = remaining;
    return buff;
  }
  // Each text gets an object of its own below the card, since the card hides the remaining time
  // without hiding the rest.
  UICharacterBuff* Card(Engine::GameObject* parent = nullptr) {
    Engine::GameObject* go = Child("Card", parent);
    auto* card = go->AddComponent<UICharacterBuff>();
    card->uiTextTitle = Label("Title", go);
    card->uiTextRemainsDuration = Label("Remains", go);
    card->uiTextDuration = Label("Duration", go);
    card->imageDurationGage = Child("Gage", go)->AddComponent<Engine::Image>();
    return card;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
};

// Takes the place of the server call and notes each id it is asked to send, in order, so a test
// can check both that a request went out and that none did. It reports success each time.
class RecordingRequests : public IAttributeIncreaseRequests {
 public:
  std::vector<int32_t> sent;
  bool CallServerAddAttribute(int32_t dataId) override {
    sent.push_back(dataId);
    return true;
  }
};

TEST_F(AttributesAndBuffsTest, AttributeEntryIsAbleOnlyForTheOwningPlayerWithAPointBelowTheMaximum) {
  PlayerCharacterData other;
  other.statPoint = 5;
  struct Case {
    const char* name;
    bool owning;
    int16_t statPoint, amount, maxAmount;
    bool able;
  };
  // A maximum of 0 means no limit: 3 points of 0 are still able. Otherwise the amount must be
  // below the maximum, so 4 of 5 is able and 5 of 5 is not. The other player has 5 points to spend
  // and is refused only for not being the owning character.
  const Case cases[] = {
      {"owning with points", true, 1, 3, 0, true},           {"owning below the maximum", true, 1, 4, 5, true},
      {"owning at the maximum", true, 1, 5, 5, false},       {"owning without points", true, 0, 3, 0, false},
      {"another player's character", false, 5, 3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controller.record = &data;
    data.statPoint = c.statPoint;
    strength->maxAmount = c.maxAmount;
    auto* entry = Child("Entry")->AddComponent<UICharacterAttribute>();
    int able = 0;
    int unable = 0;
    entry->onAbleToIncrease.Add([&] { ++able; });
    entry->onUnableToIncrease.Add([&] { ++unable; });
    entry->uiTextTitle = Label("Title", &entry->GetGameObject());
    entry->uiTextAmount = Label("Amount", &entry->GetGameObject());
    entry->Setup(UICharacterAttributeData(CharacterAttribute::Create(*strength, c.amount), 1234),
                 c.owning ? &data : &other, 0);
    EXPECT_EQ(able + unable, 1);  // one of the two on every redraw
    EXPECT_EQ(able, c.able ? 1 : 0);
    EXPECT_EQ(entry->uiTextTitle->Text(), "Strength");
    EXPECT_EQ(entry->uiTextAmount->Text(), "1 234");  // the sheet's total, not the record's points
    world.Step(1.0f);                                 // the periodic redraw raises one of the two again
    EXPECT_EQ(able + unable, 2);
    EXPECT_EQ(able, c.able ? 2 : 0);
    // The listeners hold references to counters that end with this pass of the loop. An entry left
    // active would redraw during the next case's step and write to them after they are gone.
    entry->GetGameObject().SetActive(false);
  }
}

TEST_F(AttributesAndBuffsTest, AddButtonSendsForALivingOwningCharacterOnly) {
  RecordingRequests requests;
  world.RegisterSingle<IAttributeIncreaseRequests>(&requests);
  auto* entry = Child("Entry")->AddComponent<UICharacterAttribute>();
  entry->Setup(UICharacterAttributeData(CharacterAttribute::Create(*strength, 1), 1), &data, 0);
  // Each click is refused for one reason at a time: first no entity, then no health. After that
  // the same entry sends once the health is 10, so nothing but those conditions held it back.
  entry->OnClickAdd();  // no owning entity
  EXPECT_TRUE(requests.sent.empty());
  auto* me = Child("Me")->AddComponent<PlayerCharacterEntity>();
  controller.entity = me;
  controller.record = me;
  me->SetCurrentHp(0);
  entry->OnClickAdd();  // dead
  EXPECT_TRUE(requests.sent.empty());
  me->SetCurrentHp(10);
  entry->OnClickAdd();
  EXPECT_EQ(requests.sent, std::vector<int32_t>{strength->DataId()});
  UICharacterAttribute* empty = Child("Empty")->AddComponent<UICharacterAttribute>();
  empty->OnClickAdd();  // no attribute
  EXPECT_EQ(requests.sent.size(), 1u);
  // The world holds only a pointer to the local requests object, so it must be taken out before
  // that object goes out of scope.
  world.UnregisterSingle<IAttributeIncreaseRequests>(&requests);
}

TEST_F(AttributesAndBuffsTest, BuffViewShowsWhatTheBuffHasAndDamageOverTimeAsPlainNumbers) {
  Engine::GameObject* root = Child("Buff");
  auto* view = root->AddComponent<UIBuff>();
  view->uiTextDuration = Label("Duration", root);
  view->uiTextRecoveryHp = Label("RecoveryHp", root);
  view->uiTextRecoveryMp = Label("RecoveryMp", root);
  view->uiBuffDamages = Child("Damages", root)->AddComponent<UIDamageElementAmounts>();
  view->uiDamageOverTimes = Child("Dots", root)->AddComponent<UIDamageElementAmounts>();
  view->uiDamageOverTimes->uiTextAllDamages = Label("DotsAll", &view->uiDamageOverTimes->GetGameObject());
  view->uiBuffStats = Child("Stats", root)->AddComponent<UICharacterStats>();
  view->disallowMoveObject = Child("NoMove", root);
  view->disallowAttackObject = Child("NoAttack", root);

  ::Buff poison;
  // The type needs its leading :: because inside this fixture the plain name Buff means the helper
  // method.
  poison.duration.baseAmount = 12;
  DamageIncremental dot;
  dot.damageElement = fire.get();
  dot.amount.baseAmount = {3, 4};
  poison.damageOverTimes = {dot};
  poison.disallowMove = true;
  view->SetData(UIBuffData(poison, 1));
  EXPECT_EQ(view->uiTextDuration->Text(), "Duration: 12");
  EXPECT_TRUE(view->uiTextDuration->GetGameObject().ActiveSelf());
  EXPECT_FALSE(view->uiTextRecoveryHp->GetGameObject().ActiveSelf());
  EXPECT_FALSE(view->uiBuffDamages->IsVisible());
  EXPECT_TRUE(view->uiDamageOverTimes->IsVisible());
  EXPECT_EQ(view->uiDamageOverTimes->uiTextAllDamages->Text(), "Fire : 3~4");  // no "+": not a bonus
  EXPECT_FALSE(view->uiBuffStats->IsVisible());
  EXPECT_TRUE(view->disallowMoveObject->ActiveSelf());
  EXPECT_FALSE(view->disallowAttackObject->ActiveSelf());

  // The same view is reused on purpose: the damage over time and the no-move mark left by the
  // poison must disappear when the new buff has neither.
  view->SetData(UIBuffData(haste->buff, 1));
  EXPECT_EQ(view->uiTextRecoveryHp->Text(), "Health recovery: 1 500");
  EXPECT_TRUE(view->uiTextRecoveryHp->GetGameObject().ActiveSelf());
  EXPECT_FALSE(view->uiDamageOverTimes->IsVisible());
  EXPECT_FALSE(view->disallowMoveObject->ActiveSelf());
}

TEST_F(AttributesAndBuffsTest, BuffCardCountsDownLocallyAndRereadsTheRecordOnlyAtZero) {
  UICharacterBuff* card = Card();
  CharacterBuffPtr buff = Buff(*haste, 30.4f);
  card->Setup(buff, &data, 0);
  EXPECT_EQ(card->uiTextTitle->Text(), "Haste");
  // One frame takes 30.4 to 30.3, shown as the whole number 30. The gage is the remaining time
  // over the definition's duration, 30.3 / 60, or about 0.505.
  world.Step(kFrame);
  EXPECT_EQ(card->uiTextRemainsDuration->Text(), "30");
  EXPECT_EQ(card->uiTextDuration->Text(), "Duration: 60");
  EXPECT_NEAR(card->imageDurationGage->FillAmount(), 30.3f / 60, 1e-3);
  buff->buffRemainsDuration = 500;  // not read while the card still counts
  // 100 frames are 10 s, so the card goes from 30.3 to about 20.3 on its own count. Had it read
  // the record, it would show nearly 500.
  Frames(100);
  EXPECT_EQ(card->uiTextRemainsDuration->Text(), "20");
  buff->buffRemainsDuration = 0.8f;  // what the card finds at 0: taken as none
  // About 203 frames are needed from here; the limit of 400 makes a card that never reaches 0 fail
  // the check below instead of looping forever. The extra step lets the card read the 0.8 in the
  // record, which must leave it at 0.
  for (int i = 0; i < 400 && card->buffRemainsDuration > 0; ++i) world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_EQ(card->buffRemainsDuration, 0);
  EXPECT_FALSE(card->uiTextRemainsDuration->GetGameObject().ActiveSelf());
  buff->buffRemainsDuration = 5;
  // A card at 0 looks at the record on every frame. It takes the new 5 s and counts the same frame
  // off at once, which gives 4.9 and brings the text back.
  world.Step(kFrame);
  EXPECT_NEAR(card->buffRemainsDuration, 4.9f, 1e-4);
  EXPECT_TRUE(card->uiTextRemainsDuration->GetGameObject().ActiveSelf());

  UICharacterBuff* fading = Card();
  fading->Setup(Buff(*haste, 0.8f), &data, 0);  // a second or less shows as none from the start
  world.Step(kFrame);
  EXPECT_FALSE(fading->uiTextRemainsDuration->GetGameObject().ActiveSelf());

  UICharacterBuff* timeless = Card();
  // The gage would divide 3 by a duration of 0, so it has to be left empty in this case.
  timeless->Setup(Buff(*shield, 3), &data, 0);  // its definition lasts 0 s
  world.Step(kFrame);
  EXPECT_EQ(timeless->imageDurationGage->FillAmount(), 0);
  UICharacterBuff* unknown = Card();
  // When no definition is found for the record's type and id, the card must still draw, with the
  // unknown title.
  unknown->Setup(CharacterBuff::Create(BuffType::SpawnBuff, 1, 1), &data, 0);
  EXPECT_EQ(unknown->uiTextTitle->Text(), TranslationManager::unknownTitle);
}

TEST_F(AttributesAndBuffsTest, BuffListHidesSpentBuffsAndReselectsTheSameKeyOnRebuild) {
  Engine::GameObject* panel = Child("Buffs");
  panel->SetActive(false);
  auto* list = panel->AddComponent<UICharacterBuffs>();
  UICharacterBuff* prefab = Card();
  prefab->GetGameObject().SetActive(false);
  list->uiCharacterBuffPrefab = prefab;
  Engine::GameObject* container = Child("Container", panel);
  list->uiCharacterBuffContainer = &container->GetTransform();
  UICharacterBuff* dialog = Card(panel);
  dialog->GetGameObject().SetActive(false);
  list->uiBuffDialog = dialog;
  // The panel wakes only now, after the prefab, container and dialog are assigned, so the list
  // never starts with half of its fields set.
  panel->SetActive(true);

  data.buffs.Add(Buff(*shield, 0));  // spent: no visible card
  data.buffs.Add(Buff(*haste, 20));
  list->UpdateData(&data);
  UICharacterBuffSelectionManager* manager = list->CacheBuffSelectionManager();
  ASSERT_EQ(manager->Count(), 1);
  EXPECT_FALSE(list->CacheBuffList()->uis[0]->ActiveSelf());
  // The manager counts only visible cards while the list also keeps the hidden one. Index 0 here
  // is therefore Haste, although its card is at index 1 in the list.
  manager->Get(0)->OnClickSelect();
  EXPECT_TRUE(dialog->IsVisible());
  EXPECT_EQ(dialog->uiTextTitle->Text(), "Haste");

  // The same buff moves to another place: the rebuild selects it again by "SkillBuff_<id>".
  data.buffs.Clear();
  // With 9 s left the shield now gets a visible card and pushes Haste from place 0 to 1 in the
  // manager. Selecting by the old place would pick the shield.
  data.buffs.Add(Buff(*shield, 9));
  data.buffs.Add(Buff(*haste, 19));
  list->UpdateData(&data);
  ASSERT_EQ(manager->Count(), 2);
  ASSERT_NE(manager->SelectedUI(), nullptr);
  EXPECT_EQ(manager->SelectedUI()->Data()->GetKey(), "SkillBuff_" + std::to_string(haste->DataId()));
  EXPECT_EQ(manager->SelectedUI(), manager->Get(1));
  EXPECT_TRUE(dialog->IsVisible());

  dialog->Hide();  // closing the dialog clears the selection
  EXPECT_EQ(manager->SelectedUI(), nullptr);
  // Null data is valid and means no buffs. Both cards stay in the list for reuse but are switched
  // off, and the manager no longer counts them.
  list->UpdateData(nullptr);
  EXPECT_EQ(manager->Count(), 0);
  EXPECT_FALSE(list->CacheBuffList()->uis[0]->ActiveSelf());
  EXPECT_FALSE(list->CacheBuffList()->uis[1]->ActiveSelf());
}

}  // namespace
}  // namespace CharacterViewsTesting
