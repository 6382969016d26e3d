// The character views in a session whose players are real player entities, on one hand-driven
// clock: an offline game (the host's world is its own client) and a client joined to a LAN host
// over an in-process pair. The shipped sheet and summon templates follow the viewing world's own
// character, are read through the UI driver, and their buttons reach the server as the owning
// character's requests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/records/GameMessage.h"
#include "base/text/TranslationManager.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/PetItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/DefaultGameplayRule.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/Attribute.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "kinds/damageable/DamageAmounts.h"
#include "screens/character/CharacterUiComponentKinds.h"
#include "screens/character/UICharacter.h"
#include "screens/character/UICharacterAttribute.h"
#include "screens/character/UICharacterSummons.h"
#include "screens/hud/UINoticeHandlers.h"
#include "support/NamedRecord.h"
#include "support/PlayerEntitySessionWorlds.h"
#include "ui/kit/TextWrapper.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using GameAssets::Scripts::Interface::TranslationManager;
using TestSupport::Named;
using TestSupport::PlayerEntitySessionWorlds;
using TestSupport::SessionPeer;
using Varkendel::BasePlayerCharacterEntity;

constexpr const char* kSheet = "Windows/Sheet";
constexpr const char* kSummons = "Windows/Summons/Container";

// The records both peers hold in their own registries.
struct SessionRecords {
  std::unique_ptr<Attribute> strength = Named<Attribute>("Strength");
  std::unique_ptr<Skill> haste = Named<Skill>("Haste");
  std::unique_ptr<Skill> wolves = Named<Skill>("Wolves");
  std::unique_ptr<PetItem> petEgg = Named<PetItem>("PetEgg");
  std::unique_ptr<WeaponType> swordType = Named<WeaponType>("SwordType");
  std::unique_ptr<WeaponItem> sword = Named<WeaponItem>("Sword");

  SessionRecords() {
    strength->entityName = "Strength";
    haste->entityName = "Haste";
    haste->skillBuffType = Skill::SkillBuffType::BuffToUser;
    haste->buff.duration.baseAmount = 60;
    wolves->entityName = "Wolves";
    petEgg->entityName = "Pet egg";
    sword->entityName = "Sword";
    sword->weaponType = swordType.get();
    sword->damageAmount.amount.baseAmount = MinMaxFloat{10, 20};
  }
  void RegisterIn(SessionPeer& peer) const {
    Engine::World::Scope scope(peer.world);
    Varkendel::GameInstance::AddAttributes(std::vector<Attribute*>{strength.get()});
    Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{haste.get(), wolves.get()});
    Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{petEgg.get(), sword.get()});
    peer.characterClass->stats.baseStats.hp = 100;
  }
};

// Where the windows are: the offline host's own world, or a client that joined a LAN host.
enum class Viewer { OfflineHost, JoinedClient };

class CharacterViewsSessionTest : public ::testing::TestWithParam<Viewer> {
 protected:
  SessionRecords records;  // outlives the worlds whose registries hold them
  PlayerEntitySessionWorlds worlds;
  SessionPeer& host = worlds.host;
  SessionPeer* ann = nullptr;
  BasePlayerCharacterEntity* annOnHost = nullptr;
  std::unique_ptr<Engine::UiDriver> ui;
  Varkendel::UICharacter* sheet = nullptr;
  Varkendel::UIGameMessageHandler* notices = nullptr;

  // Ann's record: a sword in her right hand and one stat point to spend.
  std::shared_ptr<PlayerCharacterData> AnnRecord() const {
    std::shared_ptr<PlayerCharacterData> record = host.Record("ann-1", "Ann");
    record->SetStatPoint(1);
    auto set = std::make_shared<EquipWeapons>();
    set->rightHand = CharacterItem::Create(*records.sword, 1, 1);
    record->selectableEquipWeapons.Add(set);
    return record;
  }

  void SetUp() override {
    records.RegisterIn(host);
    // The server's vitals hold still unless the test changes them: no recovery, no hunger.
    if (auto* rule = dynamic_cast<DefaultGameplayRule*>(host.gameInstance->GameplayRule())) {
      rule->hpRecoveryRatePerSeconds = rule->mpRecoveryRatePerSeconds = 0;
      rule->hpDecreaseRatePerSecondsWhenHungry = rule->hpDecreaseRatePerSecondsWhenThirsty = 0;
      rule->mpDecreaseRatePerSecondsWhenHungry = rule->mpDecreaseRatePerSecondsWhenThirsty = 0;
    }
    if (GetParam() == Viewer::OfflineHost) {
      worlds.StartHost(GameStartType::SinglePlayer, AnnRecord());
      ann = &host;
    } else {
      worlds.StartHost(GameStartType::Host, host.Record("hero-1", "Hero"));
      ann = &worlds.JoinPlayer(AnnRecord());
      records.RegisterIn(*ann);
    }
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return PlayerEntitySessionWorlds::Owning(*ann) != nullptr; }));
    annOnHost = worlds.OnHost("ann-1");
    ASSERT_NE(annOnHost, nullptr);
    MakeWindows();
    Settle();
  }

  // The shipped sheet and summon panel on one canvas of Ann's world, a strength entry with its add
  // button on the sheet, and the game-message notices beside them.
  void MakeWindows() {
    Engine::World& world = ann->world;
    Engine::World::Scope scope(world);
    Varkendel::RegisterCharacterUiComponentKinds();
    Engine::Localization& texts = world.Service<Engine::Localization>();
    texts.LoadFile(std::string(Engine::BuildContentDir()) + "/translations/English.json");
    texts.SetCurrentLanguage("English");
    TranslationManager::LoadLanguage();
    Engine::ContentStore& store = world.Service<Engine::ContentStore>();
    const Engine::ContentReport report =
        store.LoadFolder(std::string(Engine::BuildContentDir()) + "/templates/character");
    ASSERT_TRUE(report.Clean()) << report.ToString();
    ui = std::make_unique<Engine::UiDriver>(world);

    // Built inactive, so the sheet knows its attribute entry before it first draws.
    Engine::GameObject* windows = Engine::GameObject::Create(world, "Windows");
    windows->SetActive(false);
    Engine::RectTransform::Ensure(*windows).SetSizeDelta({1920, 1080});
    windows->AddComponent<Engine::Canvas>();
    Engine::GameObject* sheetRoot = store.FindTemplate("CharacterSheet")->Instantiate(&windows->GetTransform());
    sheetRoot->SetName("Sheet");
    sheet = sheetRoot->GetComponent<Varkendel::UICharacter>();
    Engine::GameObject* summonsRoot = store.FindTemplate("CharacterSummons")->Instantiate(&windows->GetTransform());
    summonsRoot->SetName("Summons");
    // Over the sheet's right side, clear of the entry added below.
    Engine::RectTransform::Ensure(*summonsRoot).SetAnchoredPosition({600, 0});

    Engine::GameObject* entryRoot = Child(*sheetRoot, "Strength", {-300, -400}, {200, 40});
    auto* entry = entryRoot->AddComponent<Varkendel::UICharacterAttribute>();
    entry->uiTextAmount = Label(*entryRoot, "Amount");
    Engine::GameObject* add = Child(*entryRoot, "Add", {80, 0}, {40, 40});
    add->AddComponent<Engine::Image>();
    add->AddComponent<Engine::Button>()->onClick.Add([entry] { entry->OnClickAdd(); });
    sheet->uiCharacterAttributes.push_back({records.strength.get(), entry});

    Engine::GameObject* noticeRoot = Child(*windows, "Notices", {0, 500}, {600, 60});
    Child(*noticeRoot, "Messages", {0, 0}, {600, 60});
    Varkendel::TextWrapper* line = Label(*noticeRoot, "Line");
    line->GetGameObject().SetActive(false);
    notices = noticeRoot->AddComponent<Varkendel::UIGameMessageHandler>();
    notices->messagePrefab = line;
    notices->successMessagePrefab = line;
    windows->SetActive(true);
  }
  Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name, Engine::Vector2 at,
                            Engine::Vector2 size) {
    Engine::GameObject* go = Engine::GameObject::Create(ann->world, name);
    go->GetTransform().SetParent(&parent.GetTransform(), false);
    Engine::RectTransform& rect = Engine::RectTransform::Ensure(*go);
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return go;
  }
  Varkendel::TextWrapper* Label(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject* go = Child(parent, name, {0, 0}, {120, 30});
    go->AddComponent<Engine::Text>()->raycastTarget = false;
    return go->AddComponent<Varkendel::TextWrapper>();
  }

  void Settle(int frames = 6) { worlds.clock.StepFrames(frames); }
  template <class F>
  void OnHost(F&& change) {
    {
      Engine::World::Scope scope(host.world);
      change(*annOnHost);
    }
    Settle();
  }
  bool Click(const std::string& path) {
    bool reached = false;
    {
      Engine::World::Scope scope(ann->world);
      reached = ui->Click(path);
    }
    Settle();
    return reached;
  }
  std::string Read(const std::string& path) {
    Engine::World::Scope scope(ann->world);
    return ui->ReadText(path);
  }
  // The active rows of a list container, named "Row0", "Row1", ... in order (hidden ones
  // "Hidden", so an old name never shadows a row); their paths.
  std::vector<std::string> Rows(const std::string& container) {
    std::vector<std::string> rows;
    for (Engine::Transform* child : ui->Find(container).GetTransform().Children()) {
      if (!child->GetGameObject().ActiveSelf()) {
        child->GetGameObject().SetName("Hidden");
        continue;
      }
      child->GetGameObject().SetName("Row" + std::to_string(rows.size()));
      rows.push_back(container + "/" + child->GetGameObject().Name());
    }
    return rows;
  }
  static CharacterSummonPtr Summon(SummonType type, int32_t dataId, uint32_t objectId) {
    CharacterSummonPtr summon = CharacterSummon::Create(type, dataId);
    summon->objectId = objectId;  // far above the ids the session gives out: no live monster here
    summon->summonRemainsDuration = 30;
    return summon;
  }
};

TEST_P(CharacterViewsSessionTest, TheSheetShowsTheArmedCharacterAndAHitStepsItsHpGaugeDownOneUnitPerFrame) {
  const std::string gauge = std::string(kSheet) + "/Hp/Text";
  EXPECT_EQ(Read(std::string(kSheet) + "/Name"), "Ann");
  EXPECT_EQ(Read(std::string(kSheet) + "/Level"), "Level: 3");
  EXPECT_EQ(Read(std::string(kSheet) + "/WeaponDamages"), "Damage: 10~20");
  ASSERT_EQ(Read(gauge), "10/100");
  {
    Engine::World::Scope scope(host.world);
    Varkendel::DamageAmounts amounts;
    amounts[nullptr] = MinMaxFloat{4, 4};
    annOnHost->ApplyDamage(annOnHost->GetTransform().Position(), nullptr, amounts, nullptr, nullptr, 0);
    ASSERT_EQ(annOnHost->CurrentHp(), 6);
  }
  // Every value the gauge showed on the way, in order.
  std::vector<std::string> shown{Read(gauge)};
  ASSERT_TRUE(worlds.clock.StepUntil(
      [&] {
        if (Read(gauge) != shown.back()) shown.push_back(Read(gauge));
        return shown.back() == "6/100";
      },
      60));
  EXPECT_EQ(shown, (std::vector<std::string>{"10/100", "9/100", "8/100", "7/100", "6/100"}));
}

TEST_P(CharacterViewsSessionTest, ABuffTheServerAppliesCountsDownOnTheClientsBuffList) {
  OnHost(
      [&](BasePlayerCharacterEntity& me) { me.ApplyBuff(records.haste->DataId(), BuffType::SkillBuff, 1, nullptr); });
  const std::vector<std::string> cards = Rows(std::string(kSheet) + "/Buffs/Container");
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(Read(cards[0] + "/Title"), "Haste");
  const int first = std::stoi(Read(cards[0] + "/RemainsDuration"));
  EXPECT_GE(first, 59);
  EXPECT_LE(first, 60);
  worlds.clock.StepSeconds(3);
  const int later = std::stoi(Read(cards[0] + "/RemainsDuration"));
  EXPECT_GE(later, first - 4);
  EXPECT_LE(later, first - 2);
}

TEST_P(CharacterViewsSessionTest, SummonsOfOneSkillStackOnOneCardAndADismissedPetLeavesTheServersList) {
  OnHost([&](BasePlayerCharacterEntity& me) {
    me.Summons().Add(Summon(SummonType::Skill, records.wolves->DataId(), 90001));
    me.Summons().Add(Summon(SummonType::Pet, records.petEgg->DataId(), 90003));
    me.Summons().Add(Summon(SummonType::Skill, records.wolves->DataId(), 90002));
  });
  std::vector<std::string> cards = Rows(kSummons);
  ASSERT_EQ(cards.size(), 2u);
  // The pet first, then the wolves on one card.
  EXPECT_EQ(Read(cards[0] + "/Title"), "Pet egg");
  EXPECT_EQ(Read(cards[0] + "/Stack"), "1");
  EXPECT_EQ(Read(cards[1] + "/Title"), "Wolves");
  EXPECT_EQ(Read(cards[1] + "/Stack"), "2");

  // A skill summon is not dismissed from its card; the pet is, by the server.
  EXPECT_TRUE(Click(cards[1] + "/Dismiss"));
  EXPECT_EQ(annOnHost->Summons().Count(), 3u);
  EXPECT_TRUE(Click(cards[0] + "/Dismiss"));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Rows(kSummons).size() == 1; }, 60));
  EXPECT_EQ(CharacterDataExtension::IndexOfSummon(*annOnHost, 90003u), -1);
  EXPECT_EQ(annOnHost->Summons().Count(), 2u);
  cards = Rows(kSummons);
  EXPECT_EQ(Read(cards[0] + "/Title"), "Wolves");
  EXPECT_EQ(Read(cards[0] + "/Stack"), "2");
}

TEST_P(CharacterViewsSessionTest, TheAddButtonRaisesAnAttributeAndWithNoPointLeftTheRefusalIsANoticeLine) {
  const std::string amount = std::string(kSheet) + "/Strength/Amount";
  EXPECT_EQ(Read(std::string(kSheet) + "/StatPoint"), "Stat points: 1");
  EXPECT_EQ(Read(amount), "0");

  EXPECT_TRUE(Click(std::string(kSheet) + "/Strength/Add"));
  EXPECT_EQ(Read(amount), "1");
  EXPECT_EQ(Read(std::string(kSheet) + "/StatPoint"), "Stat points: 0");
  EXPECT_EQ(notices->newMessage.Get(), nullptr);

  // Again with no point left: the server refuses, the client reads why and nothing changed.
  EXPECT_TRUE(Click(std::string(kSheet) + "/Strength/Add"));
  ASSERT_NE(notices->newMessage.Get(), nullptr);
  const std::string line = "Windows/Notices/Messages/" + notices->newMessage->GetGameObject().Name();
  EXPECT_EQ(Read(line), "NotEnoughStatPoint");
  EXPECT_EQ(Read(amount), "1");
  const int32_t index = CharacterDataExtension::IndexOfAttribute(*annOnHost, records.strength->DataId());
  ASSERT_GE(index, 0);
  EXPECT_EQ(annOnHost->Attributes()[static_cast<size_t>(index)]->amount, 1);
}

INSTANTIATE_TEST_SUITE_P(Viewers, CharacterViewsSessionTest,
                         ::testing::Values(Viewer::OfflineHost, Viewer::JoinedClient),
                         [](const ::testing::TestParamInfo<Viewer>& info) {
                           return info.param == Viewer::OfflineHost ? "OfflineHost" : "JoinedClient";
                         });

}  // namespace
