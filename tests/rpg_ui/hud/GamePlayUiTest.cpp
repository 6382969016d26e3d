/*
 * Exercises the HUD root: which panels, control layouts, storage and item windows and combat texts
 * it shows, and how it starts and ends its life. Character state, sprint and screen hiding are set
 * on fake sources and take effect on the next world step, while targets, dialogs and combat texts
 * are handed over by direct calls or by events of the player. Windows opened on behalf of an NPC
 * are gathered in a list that HideNpcDialog closes and empties. The last test leaves the fixture's
 * root aside and builds the shipped template, to check that its references are bound and that it
 * behaves the same way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ContentIssue.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiDriver.h"
#include "entities/drops/ItemDropEntity.h"
#include "entities/harvestable/HarvestableEntity.h"
#include "kinds/hud_api/IGamePlayUi.h"
#include "kinds/types/VehicleEntity.h"
#include "net/SessionEntities.h"
#include "rpg_ui/hud/HudRootFixture.h"
#include "screens/hud/IStorageWindow.h"
#include "support/ShippedHud.h"

namespace HudTesting {
namespace {

using Varkendel::StorageType;

// The layout changes within SelectControlsMode itself, so no world step is needed before the
// checks.
TEST_F(HudRootTest, ControlLayoutsShowTheirPanels) {
  struct Row {
    int32_t index;
    bool character, buttons, tilt, wheel;
  };
  // Layouts 0 and 3 show the same panels. The indices 7 and -1 belong to no layout: they switch
  // the four panels off instead of leaving the previous ones on, and controlsMode still keeps the
  // index it was given.
  const std::vector<Row> rows = {
      {0, true, true, false, false}, {1, true, false, true, false},   {2, true, false, false, true},
      {3, true, true, false, false}, {7, false, false, false, false}, {-1, false, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    ui->SelectControlsMode(row.index);
    EXPECT_EQ(Object("CharacterControls").ActiveSelf(), row.character);
    EXPECT_EQ(Object("ButtonsControls").ActiveSelf(), row.buttons);
    EXPECT_EQ(Object("TiltControls").ActiveSelf(), row.tilt);
    EXPECT_EQ(Object("WheelControls").ActiveSelf(), row.wheel);
    EXPECT_EQ(ui->controlsMode, row.index);
  }
}

TEST_F(HudRootTest, CharacterStatesSwapTheAvatarAndCarControlsEveryFrame) {
  struct Row {
    int32_t state;
    bool hidingScreen;
    bool avatar, vehicle, hud;
  };
  // State 2 alone swaps the avatar controls for the vehicle ones. A hiding screen outranks the
  // state and takes the HUD away too. State 2 is followed by state 3, so the way back to the
  // avatar controls is covered as well.
  const std::vector<Row> rows = {
      {0, false, true, false, true},  {1, false, true, false, true},  {2, false, false, true, true},
      {3, false, true, false, true},  {4, false, true, false, true},  {5, false, true, false, true},
      {2, true, false, false, false}, {3, true, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "state " << row.state << " hiding " << row.hidingScreen);
    sources.characterState = row.state;
    sources.hidingScreen = row.hidingScreen;
    // The root reads the sources while the world steps; before this the panels still show the
    // previous row.
    world.Step(kFrame);
    EXPECT_EQ(Object("AvatarControls").ActiveSelf(), row.avatar);
    EXPECT_EQ(Object("VehicleControls").ActiveSelf(), row.vehicle);
    EXPECT_EQ(Object("Hud").ActiveSelf(), row.hud);
  }
}

TEST_F(HudRootTest, NothingChangesWhileAManagerIsMissingAndRunModeFollowsSprint) {
  // State 2 would normally switch the avatar controls off. While the sources are not ready both
  // sets of controls keep their starting state, which is on.
  sources.ready = false;
  sources.characterState = 2;
  world.Step(kFrame);
  EXPECT_TRUE(Object("AvatarControls").ActiveSelf());
  EXPECT_TRUE(Object("VehicleControls").ActiveSelf());

  sources.ready = true;
  // The sequence turns sprint off and on again, so a switch that worked in one direction alone
  // would fail.
  for (bool sprint : {true, false, true}) {
    sources.sprint = sprint;
    world.Step(kFrame);
    EXPECT_EQ(Object("RunModeOn").ActiveSelf(), sprint);
    EXPECT_EQ(Object("RunModeOff").ActiveSelf(), !sprint);
  }
}

TEST_F(HudRootTest, TargetKindsFillTheirOwnPanelAndLeaveTheOthers) {
  auto* monster = Entity<Varkendel::BaseCharacterEntity>("Monster");
  auto* npc = Entity<Varkendel::NpcEntity>("Npc");
  auto* drop = Entity<Varkendel::ItemDropEntity>("Drop");
  auto* building = Entity<Varkendel::BuildingEntity>("Building");
  auto* harvestable = Entity<Varkendel::HarvestableEntity>("Tree");
  auto* car = Entity<Varkendel::VehicleEntity>("Car");
  // The names run parallel to the entities below: entity i has to open panel i. Keep both lists in
  // the same order when adding a kind.
  const std::vector<std::string> panels = {"TargetCharacter", "TargetNpc",         "TargetItemDrop",
                                           "TargetBuilding",  "TargetHarvestable", "TargetVehicle"};
  const std::vector<Varkendel::BaseGameEntity*> entities = {monster, npc, drop, building, harvestable, car};
  for (size_t i = 0; i < entities.size(); ++i) {
    SCOPED_TRACE(panels[i]);
    // Clears the previous target first. A change of target does not close the panel of another
    // kind, as the second part of this test shows, so without this line two panels would be
    // visible.
    ui->SetTargetEntity(nullptr);
    ui->SetTargetEntity(entities[i]);
    for (size_t p = 0; p < panels.size(); ++p) EXPECT_EQ(Panel(panels[p]).IsVisible(), p == i) << panels[p];
  }

  // From a monster straight to an NPC: the character panel keeps the monster.
  ui->SetTargetEntity(nullptr);
  ui->SetTargetEntity(monster);
  ui->SetTargetEntity(npc);
  EXPECT_TRUE(Panel("TargetCharacter").IsVisible());
  // The monster's panel is not just visible but still bound to the monster, while the NPC's panel
  // holds the NPC.
  EXPECT_EQ(ui->uiTargetCharacter->Entity(), monster);
  EXPECT_EQ(ui->uiTargetNpc->Entity(), npc);
  ui->SetTargetEntity(nullptr);
  for (const std::string& panel : panels) EXPECT_FALSE(Panel(panel).IsVisible()) << panel;
}

TEST_F(HudRootTest, TheTargetCharacterPanelStaysOverADeadTarget) {
  // Setting a target overrides the flag even when it was switched on before, so the panel does not
  // vanish when the target dies.
  ui->uiTargetCharacter->hideWhileDead = true;
  ui->SetTargetEntity(Entity<Varkendel::BaseCharacterEntity>("Monster"));
  EXPECT_FALSE(ui->uiTargetCharacter->hideWhileDead);
}

// Storage windows that open and what a building id finds.
class FakeCampFire : public Varkendel::BuildingEntity,
                     public Varkendel::ICampFireBuilding,
                     public Varkendel::IStorageEntity {
 public:
  ::Storage StorageLimits() const override { return {}; }
  bool CanUseByEveryone() const override { return true; }
};
// A building that counts as storage through the IStorageEntity interface it implements; the
// building panel test uses it as its chest.
class FakeStorageBuilding : public Varkendel::BuildingEntity, public Varkendel::IStorageEntity {
 public:
  ::Storage StorageLimits() const override { return {}; }
  bool CanUseByEveryone() const override { return true; }
};

TEST_F(HudRootTest, StorageTypesOpenTheirWindowAndListIt) {
  struct Row {
    StorageType type;
    const char* shown;  // none: every storage window stays hidden
  };
  // The rows without a window cover no type, a value without a storage kind and a building that
  // cannot be resolved. They must open nothing and list nothing.
  const std::vector<Row> rows = {
      {StorageType::Player, "PlayerStorageItems"},
      {StorageType::Guild, "GuildStorageItems"},
      {StorageType::None, nullptr},
      {static_cast<StorageType>(99), nullptr},
      {StorageType::Building, nullptr},  // no network manager: the building cannot be found
  };
  // Both building windows are checked too, so a wrong window opening would be noticed in any row.
  const std::vector<std::string> windows = {"PlayerStorageItems", "GuildStorageItems", "BuildingStorageItems",
                                            "BuildingCampfireItems"};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.type));
    Panel("PlayerStorageItems").Show();  // an earlier storage is closed first
    // Empties the list left by the row before, so that the size checked below counts this row
    // alone.
    ui->HideNpcDialog();
    ui->OnShowStorage(row.type, 7, 100, 20);
    for (const std::string& window : windows)
      EXPECT_EQ(Panel(window).IsVisible(), row.shown && window == row.shown) << window;
    EXPECT_EQ(ui->NpcDialogs().size(), row.shown ? 1u : 0u);
    EXPECT_EQ(ui->IsStorageDialogVisible(), row.shown != nullptr);
  }
}

// Who opened the window decides whether HideNpcDialog may close it: a window opened for an NPC
// goes into the list, the same window opened from an item card does not.
TEST_F(HudRootTest, ItemDialogsFromAnNpcAreListedAndThoseFromACardAreNot) {
  ui->OnShowNpcRefineItem();
  EXPECT_TRUE(Panel("RefineItem").IsVisible());
  EXPECT_TRUE(ui->IsRefineItemDialogVisible());
  ASSERT_EQ(ui->NpcDialogs().size(), 1u);
  ui->OnShowNpcRefineItem();  // no duplicates
  EXPECT_EQ(ui->NpcDialogs().size(), 1u);
  ui->HideNpcDialog();
  EXPECT_FALSE(Panel("RefineItem").IsVisible());
  EXPECT_TRUE(ui->NpcDialogs().empty());

  // The same panel as above, this time opened from a card for an equipped item. It is not listed,
  // so HideNpcDialog leaves it open.
  ui->ShowRefineItemDialog(InventoryType::EquipItems, 2);
  ui->HideNpcDialog();
  EXPECT_TRUE(Panel("RefineItem").IsVisible());

  // The bulk window counts as a dismantle dialog too, although the single-item window was not
  // opened here.
  Panel("BulkDismantleItems").Show();
  EXPECT_TRUE(ui->IsDismantleItemDialogVisible());
}

TEST_F(HudRootTest, HideNpcDialogClosesEveryListedWindowLastFirst) {
  std::vector<std::string> closed;
  // The name is captured by value, since the loop variable is gone by the time the callbacks run;
  // the literal it points to lives on.
  for (const char* name : {"RefineItem", "DismantleItem", "RepairItem"})
    Panel(name).OnCloseCallback.Add([&closed, name] { closed.emplace_back(name); });
  ui->OnShowNpcRefineItem();
  ui->OnShowNpcDismantleItem();
  ui->OnShowNpcRepairItem();
  Panel("DismantleItem").Hide();  // closed by the player: stays listed, not hidden twice
  // Drops the entry that hiding the window by hand has just recorded, leaving the list to
  // HideNpcDialog alone.
  closed.clear();
  ui->HideNpcDialog();
  // Opened as refine, dismantle, repair and closed in reverse. The dismantle window is passed over
  // because it was hidden already, so its close callback does not run a second time.
  EXPECT_EQ(closed, (std::vector<std::string>{"RepairItem", "RefineItem"}));
  EXPECT_TRUE(ui->NpcDialogs().empty());
}

TEST_F(HudRootTest, BuildingPanelsFollowTheBuildingKind) {
  // The kind is recognised by the interface a building implements. This local type adds nothing
  // but the door interface to a plain building.
  struct Door : Varkendel::BuildingEntity, Varkendel::IDoorBuilding {};
  auto* plain = Entity<Varkendel::BuildingEntity>("Wall");
  auto* door = Entity<Door>("Door");
  auto* storage = Entity<FakeStorageBuilding>("Chest");
  int shown = 0, hidden = 0;
  ui->onShowCurrentBuildingDialog.Add([&](Varkendel::BaseGameEntity*) { ++shown; });
  ui->onHideCurrentBuildingDialog.Add([&] { ++hidden; });
  const std::vector<std::pair<Varkendel::BaseGameEntity*, std::string>> rows = {
      {plain, "CurrentBuilding"}, {door, "CurrentDoor"}, {storage, "CurrentStorage"}};
  for (const auto& [entity, panel] : rows) {
    SCOPED_TRACE(panel);
    ui->ShowCurrentBuildingDialog(entity);
    for (const char* p : {"CurrentBuilding", "CurrentDoor", "CurrentStorage"})
      EXPECT_EQ(Panel(p).IsVisible(), panel == p) << p;
  }
  // One show event for each of the three buildings; the null below adds none.
  EXPECT_EQ(shown, 3);
  ui->ShowCurrentBuildingDialog(nullptr);
  EXPECT_EQ(shown, 3);
  // Each of the four calls raises the hide event, including the first, when no panel was open: 3
  // buildings + 1 null = 4.
  EXPECT_EQ(hidden, 4);
  for (const char* p : {"CurrentBuilding", "CurrentDoor", "CurrentStorage"}) EXPECT_FALSE(Panel(p).IsVisible());
}

TEST_F(HudRootTest, TwoHitsShowTheirTextsATenthOfASecondApart) {
  // The position (3, 0, 4) is 5 units from the origin, well within the range in which combat texts
  // are accepted.
  auto* monster = Entity<Varkendel::BaseCharacterEntity>("Monster", {3, 0, 4});
  ui->PrepareCombatText(monster, Varkendel::CombatAmountType::NormalDamage, 1500);
  ui->PrepareCombatText(monster, Varkendel::CombatAmountType::NormalDamage, 20);
  std::vector<double> shownAt;
  const double start = world.GetTime().UnscaledTime();
  // The frame limit ends the loop if a text never comes; the size check after it then reports the
  // failure.
  for (int frame = 0; frame < 40 && shownAt.size() < 2; ++frame) {
    // Comparing the count around one step finds the frame in which a text appears. Two texts in
    // the same frame would give a single time and fail the size check.
    const size_t before = CombatTextsShown();
    world.Step(kFrame);
    if (CombatTextsShown() > before) shownAt.push_back(world.GetTime().UnscaledTime() - start);
  }
  ASSERT_EQ(shownAt.size(), 2u);
  // The first text waits its tenth of a second as well; it is not shown in the frame of the hit.
  EXPECT_GE(shownAt[0], 0.1);
  EXPECT_GE(shownAt[1] - shownAt[0], 0.1);
  // Texts can appear only when a frame runs, so the gap may exceed a tenth by part of a frame; two
  // frames are allowed.
  EXPECT_LT(shownAt[1] - shownAt[0], 0.1 + 2 * kFrame);
  // The queue keeps the order of the hits: 1500 comes first and 20 last.
  EXPECT_EQ(LastCombatText(), "20");
}

TEST_F(HudRootTest, CombatTextsBeyondTheDistanceLimitAreDropped) {
  struct Row {
    float distance;
    size_t queued;
  };
  // The limit is inclusive: at 20.0 the text is still queued, at 20.5 it is not.
  for (const Row& row : {Row{20.5f, 0}, Row{20.0f, 1}, Row{3.0f, 1}}) {
    SCOPED_TRACE(row.distance);
    auto* monster = Entity<Varkendel::BaseCharacterEntity>("Monster", {0, 0, row.distance});
    ui->PrepareCombatText(monster, Varkendel::CombatAmountType::NormalDamage, 5);
    EXPECT_EQ(ui->PendingCombatTexts(), row.queued);
    // Removes the entity at once, before its text is due, so the following step finds a queue
    // without an owner.
    Engine::DestroyImmediate(&monster->GetGameObject());
    world.Step(kFrame);  // the queue of a destroyed entity is dropped
    EXPECT_EQ(ui->PendingCombatTexts(), 0u);
  }
  // Without an owning character there is nobody to measure the distance from, so the text is not
  // queued, however near the monster is.
  controller.owning = nullptr;
  ui->PrepareCombatText(Entity<Varkendel::BaseCharacterEntity>("Monster"), Varkendel::CombatAmountType::NormalDamage,
                        5);
  EXPECT_EQ(ui->PendingCombatTexts(), 0u);
}

TEST_F(HudRootTest, QueuedTextsWaitWhileAnInputFieldHasTheFocus) {
  auto* field = Engine::GameObject::Create(world, "Chat")->AddComponent<Engine::InputField>();
  auto* monster = Entity<Varkendel::BaseCharacterEntity>("Monster");
  auto* other = Entity<Varkendel::BaseCharacterEntity>("Other");
  field->ActivateInputField();
  // Two hits on each of two entities make four texts in two separate queues.
  for (int hit = 0; hit < 2; ++hit) {
    ui->PrepareCombatText(monster, Varkendel::CombatAmountType::NormalDamage, 1);
    ui->PrepareCombatText(other, Varkendel::CombatAmountType::NormalDamage, 1);
  }
  // Half a second would be enough to show all four texts, so a count of zero means that the focus
  // held them back.
  world.StepSeconds(0.5f, kFrame);
  EXPECT_EQ(CombatTextsShown(), 0u);
  field->DeactivateInputField();
  // The extra frame makes sure that the tenth of a second has passed when the count is read. The
  // waiting texts do not burst out together; each queue still releases one per interval, giving 2
  // and then 4.
  world.StepSeconds(0.1f + kFrame, kFrame);
  EXPECT_EQ(CombatTextsShown(), 2u);  // one per entity, together
  world.StepSeconds(0.1f + kFrame, kFrame);
  EXPECT_EQ(CombatTextsShown(), 4u);
}

TEST_F(HudRootTest, ATypeWithoutTemplateIsTakenAndShowsNothing) {
  auto* monster = Entity<Varkendel::BaseCharacterEntity>("Monster");
  ui->PrepareCombatText(monster, Varkendel::CombatAmountType::Miss, 0);
  // A value with no template, like the miss above. Both must still leave the queue: an entry that
  // stayed would block the texts behind it.
  ui->PrepareCombatText(monster, static_cast<Varkendel::CombatAmountType>(200), 0);
  world.StepSeconds(0.5f, kFrame);
  EXPECT_EQ(ui->PendingCombatTexts(), 0u);
  EXPECT_EQ(CombatTextsShown(), 0u);
}

TEST_F(HudRootTest, ASecondRootDestroysItselfAndADestroyedRootLetsGo) {
  // The first root keeps its place from the moment the second is built; the second object itself
  // is gone after the next step.
  GamePlayUi* second = BuildRoot("SecondGamePlayUi");
  EXPECT_EQ(GamePlayUi::Instance(), ui);
  EXPECT_EQ(world.Single<Varkendel::IGamePlayUi>(), ui);
  world.Step(kFrame);
  EXPECT_EQ(world.Find("SecondGamePlayUi"), nullptr);
  (void)second;

  // Destroying the root must clear both ways of reaching it, the static instance and the world's
  // lookup, or callers would be left with a dangling pointer.
  Engine::DestroyImmediate(&ui->GetGameObject());
  EXPECT_EQ(GamePlayUi::Instance(), nullptr);
  EXPECT_EQ(world.Single<Varkendel::IGamePlayUi>(), nullptr);
  // A new root can take the free place, as after a reload. The fixture's pointer is moved to it
  // because the old one is dead.
  ui = BuildRoot("ReloadedGamePlayUi");
  EXPECT_EQ(GamePlayUi::Instance(), ui);
}

TEST_F(HudRootTest, ControllerSetupOpensWindowsOnTheCharactersEventsUntilDesetup) {
  // Set before the setup call, which passes the readings on to the dashboard: fuel type 1, fuel
  // 42.0 shown as "Fuel 42" and health 80.
  sources.car = Varkendel::IGameplayHudSources::CarReadings{1, 42.0f, 80};
  ui->OnControllerSetup(player);
  EXPECT_EQ(dashboard->calls, (std::vector<std::string>{"FuelType 1", "Fuel 42", "Health 80"}));
  int dead = 0;
  ui->onCharacterDead.Add([&] { ++dead; });

  // From here the windows open through the player's events instead of direct calls, which shows
  // that the setup connected the handlers.
  player->onShowNpcRefineItem.Invoke();
  player->onIsWarpingChange.Invoke(true);
  player->onShowStorage.Invoke(StorageType::Player, 0, 10, 10);
  player->onDead.Invoke();
  EXPECT_TRUE(Panel("RefineItem").IsVisible());
  EXPECT_TRUE(Panel("IsWarping").IsVisible());
  EXPECT_TRUE(Panel("PlayerStorageItems").IsVisible());
  EXPECT_EQ(dead, 1);

  // Closes the refine window before the handlers are removed, so the event raised again below
  // would visibly reopen it if a handler were left.
  ui->HideNpcDialog();
  ui->OnControllerDesetup(player);
  EXPECT_FALSE(ui->HasControllerHandlers());
  player->onShowNpcRefineItem.Invoke();
  player->onDead.Invoke();
  EXPECT_FALSE(Panel("RefineItem").IsVisible());
  // The count stays at 1: the second death no longer reaches the root.
  EXPECT_EQ(dead, 1);
}

TEST_F(HudRootTest, TheHandlersEndWithTheRoot) {
  ui->OnControllerSetup(player);
  Engine::DestroyImmediate(&ui->GetGameObject());
  // The root is destroyed, so the fixture must not keep pointing at it.
  ui = nullptr;
  // The player outlives the root. A handler left in one of its events would call into a destroyed
  // object the next time the event is raised.
  EXPECT_TRUE(player->onShowNpcRefineItem.Empty());
  EXPECT_TRUE(player->onShowStorage.Empty());
  EXPECT_TRUE(player->onIsWarpingChange.Empty());
}

TEST_F(HudRootTest, NoCarLeavesTheDashboardAlone) {
  ui->OnControllerSetup(player);
  // No readings were set, so the dashboard receives no call at all, not even zeros; the player's
  // events are connected all the same.
  EXPECT_TRUE(dashboard->calls.empty());
  EXPECT_TRUE(ui->HasControllerHandlers());
}

}  // namespace
}  // namespace HudTesting

namespace HudTesting {
namespace {

// The shipped root, made from its template as the controller makes it.
TEST(GamePlayUiTemplateTest, TheShippedRootBindsItsPanelsAndTemplates) {
  // Declared first and therefore destroyed last, so the world outlives the scope and the fakes
  // that are built on it.
  Engine::World world;
  Engine::World::Scope scope{world};
  Varkendel::RegisterHudComponentKinds();
  TestSupport::FakeHudSources sources{world};
  TestSupport::FakeHudController controller{world};
  Engine::ContentReport report;
  const Engine::Template* made = TestSupport::LoadShippedHud(world, report);
  // Checked before the template is used, so that a problem in the content is reported by its own
  // text instead of as a null pointer.
  ASSERT_TRUE(report.Clean()) << report.ToString();
  ASSERT_NE(made, nullptr);
  auto* ui = made->Instantiate()->GetComponent<GamePlayUi>();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(GamePlayUi::Instance(), ui);
  // References are checked in groups: one that was not bound in the template fails its whole
  // group.
  EXPECT_TRUE(ui->uiTargetCharacter && ui->uiTargetNpc && ui->uiTargetItemDrop && ui->uiTargetBuilding &&
              ui->uiTargetHarvestable && ui->uiTargetVehicle);
  EXPECT_TRUE(ui->uiConstructBuilding && ui->uiCurrentBuilding && ui->uiCurrentDoor && ui->uiPlayerStorageItems);
  EXPECT_TRUE(ui->avatarControls && ui->vehicleControls && ui->gamePlayUi && ui->runModeOn && ui->buttonsControlsPanel);
  EXPECT_TRUE(ui->combatTextTransform);
  // Unlike the fixture's root, the shipped one has a template for a miss, so here all three types
  // must produce a text object.
  for (auto type : {Varkendel::CombatAmountType::Miss, Varkendel::CombatAmountType::NormalDamage,
                    Varkendel::CombatAmountType::WaterRecovery}) {
    SCOPED_TRACE(static_cast<int>(type));
    Varkendel::UICombatText* text = ui->SpawnCombatText(&ui->GetTransform(), type, 1500);
    ASSERT_NE(text, nullptr);
  }
  EXPECT_EQ(
      ui->SpawnCombatText(&ui->GetTransform(), Varkendel::CombatAmountType::NormalDamage, 1500)->CacheText()->text,
      "1 500");
  sources.characterState = 2;
  world.Step(1.0f / 60);
  EXPECT_TRUE(ui->vehicleControls->ActiveSelf());
  EXPECT_FALSE(ui->avatarControls->ActiveSelf());
  // The character's target panel wakes on its first showing and takes its buff list then.
  ui->uiTargetCharacter->GetGameObject().SetActive(true);
  EXPECT_TRUE(ui->uiTargetCharacter->uiCharacterBuffs);
  // Switched off again after the buff list was checked, so the panel does not stay open for the
  // rest of the test.
  ui->uiTargetCharacter->GetGameObject().SetActive(false);

  // Each button shows for its own selection.
  sources.characterState = 3;
  // State 3 brings the avatar controls back. The buttons checked below lie under them and would
  // read as inactive in state 2, whatever was selected.
  Engine::UiDriver driver(world);
  const std::string controls = "GamePlayUi/Hud/AvatarControls/";
  auto* drop = Engine::GameObject::Create(world, "Drop")->AddComponent<Varkendel::ItemDropEntity>();
  auto* npc = Engine::GameObject::Create(world, "Npc")->AddComponent<Varkendel::NpcEntity>();
  struct Row {
    Varkendel::BaseGameEntity* selected;
    bool activate, pickUp;
  };
  // A dropped item offers picking up, an NPC offers activation, and with nothing selected both
  // symbols go away again.
  for (const Row& row : {Row{drop, false, true}, Row{npc, true, false}, Row{nullptr, false, false}}) {
    controller.selected = row.selected;
    // The selection is read from the controller during the step, so the buttons change one frame
    // after it.
    world.Step(1.0f / 60);
    EXPECT_EQ(driver.IsActive(controls + "ActivateButton/Objects/Activate"), row.activate);
    EXPECT_EQ(driver.IsActive(controls + "PickUpButton/Objects/PickUp"), row.pickUp);
  }
  EXPECT_FALSE(driver.IsActive(controls + "ZoomButton/Objects/Zoom"));  // no weapon ability controller

  // The dead state's controls show from death to respawn.
  EXPECT_FALSE(driver.IsActive("GamePlayUi/Hud/DeadControls"));
  // Death and respawn switch the controls within the call itself; no step is needed in between.
  ui->OnCharacterDead();
  EXPECT_TRUE(driver.IsActive("GamePlayUi/Hud/DeadControls/Respawn"));
  ui->OnCharacterRespawn();
  EXPECT_FALSE(driver.IsActive("GamePlayUi/Hud/DeadControls"));
}

}  // namespace
}  // namespace HudTesting
