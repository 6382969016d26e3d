// The skill window, the hotkey bar, the assigner and the workbench's recipe list as a client's
// player meets them in a LAN session, through the shipped HUD and the game's own player
// controller, every gesture through the UI driver and the keyboard and mouse on a hand-driven
// clock. The host's records are what each step is checked against.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definitions/character/CharacterHotkey.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/items/ItemCraft.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextHash.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/ui/UiDriver.h"
#include "entities/building/BuildingEntityKinds.h"
#include "entities/building/WorkbenchEntity.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "screens/character/UICraftItem.h"
#include "screens/hotkeys/UICharacterHotkeyAssigner.h"
#include "screens/hotkeys/UICharacterHotkeys.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/items/UICharacterItem.h"
#include "screens/skills/UICharacterSkill.h"
#include "support/EntityTemplates.h"
#include "support/HudSessionWorlds.h"
#include "support/NamedRecord.h"

namespace SkillsSessionTesting {
namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;
using TestSupport::HudSessionWorlds;
using TestSupport::SessionPeer;
using Varkendel::UICharacterHotkeys;

const std::string kSkills = "GamePlayUi/Skills";
const std::string kBar = "GamePlayUi/Hud/AvatarControls/Hotkeys";
const std::string kAssigner = "GamePlayUi/HotkeyAssigner";
const std::string kCraft = "GamePlayUi/BuildingCraftItems";
const std::string kInventory = "GamePlayUi/Inventory";

// A skill aimed before it is cast: the aim lands a fixed step ahead each frame.
class AimedSkill : public Skill {
 public:
  bool HasCustomAimControls() const override { return true; }
  std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2, const AimControlData&) override {
    return Engine::Vector3(2, 0, 3);
  }
  void FinishAimControls(bool) override {}
};

// The skills, the class teaching them, the sword and the workbench every world of the session
// knows under the same ids.
struct SessionData {
  std::unique_ptr<Skill> cut = TestSupport::Named<Skill>("SessionCut");
  std::unique_ptr<Skill> capped = TestSupport::Named<Skill>("SessionCapped");
  std::unique_ptr<AimedSkill> meteor = TestSupport::Named<AimedSkill>("SessionMeteor");
  std::unique_ptr<Skill> ward = TestSupport::Named<Skill>("SessionWard");  // a buff on its user
  std::unique_ptr<PlayerCharacter> adept = TestSupport::Named<PlayerCharacter>("SessionAdept");
  std::unique_ptr<WeaponType> swordType = TestSupport::Named<WeaponType>("SessionSwordType");
  std::unique_ptr<WeaponItem> sword = TestSupport::Named<WeaponItem>("SessionSword");
  TestSupport::EntityTemplate workbench{"SessionWorkbench", [](Engine::GameObject& go) {
                                          go.AddComponent<Varkendel::WorkbenchEntity>();
                                          go.AddComponent<Engine::BoxCollider>();  // what the reach test finds
                                        }};

  explicit SessionData(SessionPeer& peer) {
    Engine::World::Scope scope(peer.world);
    for (Skill* skill : {cut.get(), capped.get(), static_cast<Skill*>(meteor.get())}) {
      skill->entityName = skill->Id();
      skill->skillType = SkillType::Active;
      skill->maxLevel = 3;
    }
    capped->maxLevel = 1;
    ward->entityName = ward->Id();
    ward->skillType = SkillType::Active;
    ward->skillBuffType = Skill::SkillBuffType::BuffToUser;
    ward->buff.duration.baseAmount = 12;
    meteor->coolDownDuration.baseAmount = 30;
    adept->skillLevels = {SkillLevel{cut.get(), 0}, SkillLevel{capped.get(), 0}, SkillLevel{meteor.get(), 0},
                          SkillLevel{ward.get(), 0}};
    sword->weaponType = swordType.get();
    sword->entityName = "Session sword";
    Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{cut.get(), capped.get(), meteor.get(), ward.get()});
    Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{sword.get()});
    Varkendel::GameInstance::AddCharacters(std::vector<BaseCharacter*>{adept.get()});
    Engine::GameObject* prototype = workbench.BuildPrototype(peer.world);
    auto* bench = prototype->GetComponent<Varkendel::WorkbenchEntity>();
    ItemCraft recipe;
    recipe.craftingItem = sword.get();
    recipe.amount = 1;
    recipe.craftRequirements = {ItemAmount{peer.ore.get(), 2}};
    recipe.requireGold = 10;
    bench->itemCrafts = {recipe};
    Varkendel::GameInstance::AddBuildingEntities(std::vector<Varkendel::BuildingEntity*>{bench});
    peer.manager->spawnablePrefabs.push_back(prototype);
  }
};

class SkillsSessionTest : public ::testing::Test {
 protected:
  HudSessionWorlds worlds;
  std::vector<std::unique_ptr<SessionData>> data;
  HudSessionWorlds::Client* ann = nullptr;
  Varkendel::PlayerCharacterEntity* annOnHost = nullptr;
  Engine::KeyboardDevice* keys = nullptr;
  Engine::MouseDevice* mouse = nullptr;

  void SetUp() override {
    Varkendel::RegisterBuildingEntityKinds();
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(Engine::BoxCollider))))
      Engine::ComponentTypes::Register<Engine::BoxCollider>("BoxCollider");
    worlds.GiveBodies(4);
    data.push_back(std::make_unique<SessionData>(worlds.host));
    worlds.preparePeer = [this](SessionPeer& peer) { data.push_back(std::make_unique<SessionData>(peer)); };
    worlds.StartHost(GameStartType::Host, worlds.host.Record("hero-1", "Hero"));
    const SessionData& known = *data.front();
    auto record = worlds.host.Record("ann-1", "Ann");
    record->SetDataId(known.adept->DataId());
    record->SetSkillPoint(1);
    record->SetGold(25);
    record->skills.Add(CharacterSkill::Create(*known.cut, 1));
    record->skills.Add(CharacterSkill::Create(*known.capped, 1));
    record->skills.Add(CharacterSkill::Create(*known.meteor, 1));
    record->skills.Add(CharacterSkill::Create(*known.ward, 1));
    record->nonEquipItems.Add(CharacterItem::Create(*known.sword, 1, 1));
    record->nonEquipItems.Add(CharacterItem::Create(*worlds.host.ore, 1, 4));
    ann = &worlds.JoinWithHud(record);
    ASSERT_TRUE(ann->report.Clean()) << ann->report.ToString();
    {
      Engine::World::Scope scope(ann->World());
      keys = &Engine::Input::Of(ann->World()).AddSource<Engine::KeyboardDevice>();
      mouse = &Engine::Input::Of(ann->World()).AddSource<Engine::MouseDevice>();
    }
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return Root() != nullptr && Owning() != nullptr; }));
    annOnHost = worlds.OnHost("ann-1");
    ASSERT_NE(annOnHost, nullptr);
    worlds.clock.StepFrames(2);
  }
  void TearDown() override {
    // The aim state is the process's: no test leaves a slot aiming.
    Engine::World::Scope scope(ann->World());
    UICharacterHotkeys::SetUsingHotkey(nullptr);
  }

  // The host's records (each world has its own under the same ids).
  const SessionData& Known() const { return *data.front(); }
  GamePlayUi* Root() const { return ann->World().Single<GamePlayUi>(); }
  Varkendel::BasePlayerCharacterEntity* Owning() const { return HudSessionWorlds::Owning(*ann->peer); }
  Engine::UiDriver& Ui() const { return *ann->ui; }

  bool Click(const std::string& path) {
    Engine::World::Scope scope(ann->World());
    const bool hit = Ui().Click(path);
    worlds.clock.StepFrames(1);
    return hit;
  }
  void Drag(const std::string& from, const std::string& onto) {
    Engine::World::Scope scope(ann->World());
    Ui().DragOnto(from, onto);
    worlds.clock.StepFrames(1);
  }
  void Tap(Engine::KeyCode key) {
    keys->SetKey(key, true);
    worlds.clock.StepFrames(1);
    keys->SetKey(key, false);
    worlds.clock.StepFrames(1);
  }
  void PressPrimary() {
    mouse->SetButton(0, true);
    worlds.clock.StepFrames(1);
    mouse->SetButton(0, false);
    worlds.clock.StepFrames(1);
  }
  // The shown row of a list container whose card shows `title`, named so the driver reaches it;
  // empty when none does.
  std::string Row(const std::string& container, const std::function<bool(Engine::GameObject&)>& shows) {
    Engine::World::Scope scope(ann->World());
    // Rows made from one template share its name: each gets its own.
    int index = 0;
    std::string found;
    for (Engine::Transform* child : Ui().Find(container).GetTransform().Children()) {
      Engine::GameObject& row = child->GetGameObject();
      row.SetName("Entry" + std::to_string(index++));
      if (found.empty() && row.ActiveSelf() && shows(row)) found = container + "/" + row.Name();
    }
    return found;
  }
  std::string SkillRow(const std::string& container, const BaseSkill& skill) {
    return Row(container, [&](Engine::GameObject& row) {
      auto* card = row.GetComponent<Varkendel::UICharacterSkill>();
      return card && card->Skill() && card->Skill()->DataId() == skill.DataId();
    });
  }
  std::string ItemRow(const std::string& container, const BaseItem& item) {
    return Row(container, [&](Engine::GameObject& row) {
      auto* card = row.GetComponent<Varkendel::UICharacterItem>();
      return card && card->Item() && card->Item()->DataId() == item.DataId();
    });
  }
  std::string RecipeRow(const std::string& container, const BaseItem& item) {
    return Row(container, [&](Engine::GameObject& row) {
      auto* entry = row.GetComponent<Varkendel::UICraftItem>();
      return entry && entry->GetItemCraft().craftingItem &&
             entry->GetItemCraft().craftingItem->DataId() == item.DataId();
    });
  }
  // Until the host's record holds what `done` reads, at most a second of frames.
  template <class F>
  bool OnHostUntil(F&& done) {
    return worlds.clock.StepUntil([&] {
      Engine::World::Scope scope(worlds.host.world);
      return done(*annOnHost);
    });
  }
  static int16_t LevelOf(const Varkendel::PlayerCharacterEntity& player, const BaseSkill& skill) {
    for (const CharacterSkillPtr& entry : player.Skills().ToVector())
      if (entry && entry->dataId == skill.DataId()) return entry->level;
    return -1;
  }
  static std::optional<CharacterHotkey> HotkeyOf(const Varkendel::PlayerCharacterEntity& player,
                                                 const std::string& hotkeyId) {
    for (const auto& hotkey : player.Hotkeys().ToVector())
      if (hotkey && hotkey->hotkeyId == hotkeyId) return *hotkey;
    return std::nullopt;
  }
  static bool Holds(const std::optional<CharacterHotkey>& hotkey, HotkeyType type, const std::string& relateId) {
    return hotkey && hotkey->type == type && hotkey->relateId == relateId;
  }
  // The game-message notices shown on Ann's screen.
  size_t Notices() const {
    size_t shown = 0;
    for (Engine::Transform* line : Ui().Find("GamePlayUi/Notices/GameMessages/Messages").GetTransform().Children())
      if (line->GetGameObject().ActiveSelf()) ++shown;
    return shown;
  }
  static int16_t Amount(const Varkendel::PlayerCharacterEntity& player, const BaseItem& item) {
    int16_t sum = 0;
    for (const CharacterItemPtr& record : player.NonEquipItems().ToVector())
      if (record && record->GetItem() == &item) sum += record->amount;
    return sum;
  }
};

TEST_F(SkillsSessionTest, LevelUpDragToASlotAimedUseAssignAndSwapAsTheHostRecordsThem) {
  // The bar is shown for the spawned character; K opens the skill window.
  ASSERT_TRUE(Ui().IsActive(kBar));
  Tap(Engine::KeyCode::K);
  ASSERT_TRUE(Ui().IsActive(kSkills)) << "K did not open the skill window";

  // Level up: the row's detail dialog's button sends it, the host counts the point.
  const std::string cut = SkillRow(kSkills + "/Container", *Known().cut);
  ASSERT_FALSE(cut.empty());
  ASSERT_TRUE(Click(cut));
  ASSERT_TRUE(Ui().IsActive(kSkills + "/Dialog"));
  EXPECT_TRUE(Ui().IsInteractable(kSkills + "/Dialog/LevelUp"));
  Click(kSkills + "/Dialog/LevelUp");
  ASSERT_TRUE(OnHostUntil([&](auto& p) { return LevelOf(p, *Known().cut) == 2; }));
  {
    Engine::World::Scope scope(worlds.host.world);
    EXPECT_EQ(annOnHost->SkillPoint(), 0);
  }
  // Refused without points: the button is off and a click sends nothing.
  worlds.clock.StepFrames(3);
  Click(SkillRow(kSkills + "/Container", *Known().cut));
  EXPECT_FALSE(Ui().IsInteractable(kSkills + "/Dialog/LevelUp"));
  Click(kSkills + "/Dialog/LevelUp");
  worlds.clock.StepFrames(10);
  {
    Engine::World::Scope scope(worlds.host.world);
    EXPECT_EQ(LevelOf(*annOnHost, *Known().cut), 2);
  }

  // Drag the aimed skill onto slot 1: the host binds it.
  const std::string meteor = SkillRow(kSkills + "/Container", *Known().meteor);
  ASSERT_FALSE(meteor.empty());
  Drag(meteor, kBar + "/Slot1");
  ASSERT_TRUE(
      OnHostUntil([&](auto& p) { return Holds(HotkeyOf(p, "HK_1"), HotkeyType::Skill, Known().meteor->Id()); }));
  Tap(Engine::KeyCode::K);
  EXPECT_FALSE(Ui().IsActive(kSkills));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Ui().IsActive(kBar + "/Slot1/Use/SkillCard"); }));

  // Use it with aim: the click starts aiming, the frames aim, the primary press casts at the aim
  // and the host starts the skill's cool-down.
  Click(kBar + "/Slot1/Use");
  {
    Engine::World::Scope scope(ann->World());
    ASSERT_NE(UICharacterHotkeys::UsingHotkey(), nullptr) << "the click did not start aiming";
  }
  worlds.clock.StepFrames(3);
  {
    Engine::World::Scope scope(ann->World());
    ASSERT_TRUE(UICharacterHotkeys::HotkeyAimPosition().has_value());
  }
  PressPrimary();
  {
    Engine::World::Scope scope(ann->World());
    EXPECT_EQ(UICharacterHotkeys::UsingHotkey(), nullptr);
  }
  EXPECT_TRUE(OnHostUntil([&](auto& p) {
    for (const auto& usage : p.SkillUsages().ToVector())
      if (usage && usage->dataId == Known().meteor->DataId() && usage->coolDownRemainsDuration > 0) return true;
    return false;
  })) << "the host saw no use of the skill";

  // Assign an item through the assigner from slot 2's assign button. The shipped bar takes items
  // of no category, which none of the assigner's five item lists shows; here the bar takes
  // weapons and the sword is one.
  {
    Engine::World::Scope scope(ann->World());
    Ui().Find(kBar).GetComponent<UICharacterHotkeys>()->filterCategory = FilterCategory::Weapon;
  }
  for (auto& world : data) world->sword->filterCategory = FilterCategory::Weapon;
  Click(kBar + "/Slot2/Assign");
  ASSERT_TRUE(Ui().IsActive(kAssigner));
  const std::string swordRow = ItemRow(kAssigner + "/Weapons", *Known().sword);
  ASSERT_FALSE(swordRow.empty()) << "the assigner lists no sword";
  Click(swordRow);
  EXPECT_FALSE(Ui().IsActive(kAssigner));
  std::string swordId;
  ASSERT_TRUE(OnHostUntil([&](auto& p) {
    for (const CharacterItemPtr& item : p.NonEquipItems().ToVector())
      if (item && item->GetItem() == Known().sword.get()) swordId = item->id;
    return Holds(HotkeyOf(p, "HK_2"), HotkeyType::Item, swordId);
  }));

  // Swap: slot 2's card dragged onto slot 1 swaps the two.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return Ui().IsActive(kBar + "/Slot2/Use/ItemCard"); }));
  Drag(kBar + "/Slot2/Use/ItemCard", kBar + "/Slot1");
  EXPECT_TRUE(OnHostUntil([&](auto& p) {
    return Holds(HotkeyOf(p, "HK_1"), HotkeyType::Item, swordId) &&
           Holds(HotkeyOf(p, "HK_2"), HotkeyType::Skill, Known().meteor->Id());
  }));
}

TEST_F(SkillsSessionTest, TheDetailDialogShowsABuffsEffectsBesideItAndNoEffectsPanelForAPlainSkill) {
  Tap(Engine::KeyCode::K);
  ASSERT_TRUE(Ui().IsActive(kSkills));
  const std::string effects = kSkills + "/Dialog/Effects";
  ASSERT_TRUE(Click(SkillRow(kSkills + "/Container", *Known().ward)));
  worlds.clock.StepFrames(2);
  ASSERT_TRUE(Ui().IsActive(effects)) << "a buff skill's dialog shows no effects";
  EXPECT_TRUE(Ui().IsActive(effects + "/Buff"));
  // The duration line shows only for a buff that lasts (this world formats no texts).
  EXPECT_TRUE(Ui().IsActive(effects + "/Buff/Duration"));
  EXPECT_FALSE(Ui().IsActive(effects + "/Buff/RecoveryHp"));
  for (const char* hidden : {"/Debuff", "/Damage", "/AdditionalDamages", "/Summon", "/Mount"})
    EXPECT_FALSE(Ui().IsActive(effects + hidden)) << hidden;
  ASSERT_TRUE(Click(SkillRow(kSkills + "/Container", *Known().cut)));
  EXPECT_FALSE(Ui().IsActive(effects)) << "a skill with no effect keeps an empty panel";
}

TEST_F(SkillsSessionTest, RefusalsSendNothing) {
  // At the maximum level the button is off.
  Tap(Engine::KeyCode::K);
  Click(SkillRow(kSkills + "/Container", *Known().capped));
  ASSERT_TRUE(Ui().IsActive(kSkills + "/Dialog"));
  EXPECT_FALSE(Ui().IsInteractable(kSkills + "/Dialog/LevelUp"));
  Click(kSkills + "/Dialog/LevelUp");
  Tap(Engine::KeyCode::K);
  // A slot refuses the ore (a junk item): dragged from the inventory onto slot 3, nothing is
  // sent, and the slot stays empty.
  Click("GamePlayUi/Hud/AvatarControls/InventoryButton");
  ASSERT_TRUE(Ui().IsActive(kInventory));
  const std::string ore = ItemRow(kInventory + "/Rows/Container", *worlds.host.ore);
  ASSERT_FALSE(ore.empty());
  Drag(ore, kBar + "/Slot3");
  worlds.clock.StepFrames(10);
  Engine::World::Scope scope(worlds.host.world);
  EXPECT_EQ(LevelOf(*annOnHost, *Known().capped), 1);
  EXPECT_EQ(annOnHost->SkillPoint(), 1);
  EXPECT_FALSE(HotkeyOf(*annOnHost, "HK_3").has_value());
  EXPECT_EQ(Amount(*annOnHost, *worlds.host.ore), 4) << "the refused drop threw nothing out";
}

TEST_F(SkillsSessionTest, AWorkbenchOutOfReachRefusesWithANoticeAndOneInReachCrafts) {
  struct Bench {
    float distance;
    int16_t swords;
    bool notice;
  };
  for (const Bench& row : {Bench{20, 1, true}, Bench{1, 2, false}}) {
    SCOPED_TRACE(row.distance);
    Varkendel::BuildingSaveData record;
    record.id = "bench-" + std::to_string(static_cast<int>(row.distance));
    record.entityId = Engine::TextHash32("SessionWorkbench");
    record.currentHp = 100;
    record.rotation = Engine::Quaternion::identity;
    record.creatorId = "hero-1";
    uint32_t objectId = 0;
    {
      Engine::World::Scope scope(worlds.host.world);
      record.position = annOnHost->GetTransform().Position() + Engine::Vector3{row.distance, 0, 0};
      auto* made = dynamic_cast<Varkendel::BuildingEntity*>(worlds.host.manager->CreateBuildingEntity(record, false));
      ASSERT_NE(made, nullptr);
      objectId = made->ObjectId();
    }
    Varkendel::BuildingEntity* bench = nullptr;
    ASSERT_TRUE(worlds.clock.StepUntil([&] {
      bench = ann->peer->manager->FindSpawned<Varkendel::BuildingEntity>(objectId);
      return bench != nullptr;
    }));
    // The controller opens the workbench's recipes as it does on activating it.
    {
      Engine::World::Scope scope(ann->World());
      Root()->ShowWorkbenchDialog(bench);
    }
    worlds.clock.StepFrames(1);
    ASSERT_TRUE(Ui().IsActive(kCraft));
    const size_t noticesBefore = Notices();
    const std::string recipe = RecipeRow(kCraft + "/Container", *Known().sword);
    ASSERT_FALSE(recipe.empty());
    Click(recipe);
    ASSERT_TRUE(Ui().IsActive(kCraft + "/Dialog/Craft"));
    Click(kCraft + "/Dialog/Craft");
    worlds.clock.StepFrames(10);
    {
      Engine::World::Scope scope(worlds.host.world);
      EXPECT_EQ(Amount(*annOnHost, *Known().sword), row.swords);
      EXPECT_EQ(Amount(*annOnHost, *worlds.host.ore), row.swords == 1 ? 4 : 2);
    }
    EXPECT_EQ(Notices() > noticesBefore, row.notice);
    Click(kCraft + "/Close");
    EXPECT_FALSE(Ui().IsActive(kCraft));
  }
}

}  // namespace
}  // namespace SkillsSessionTesting
