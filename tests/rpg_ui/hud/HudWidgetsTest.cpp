/*
 * Drives the HUD's widgets through their own calls and events and compares what ends up on the
 * screen objects: texts, fills, active flags, positions and parents. Many tests are tables whose
 * rows run in turn on one widget, so each row also has to overwrite what the row before it left.
 * Time passes only when a test steps its world; results written at once are read without a step,
 * the others after enough frames. Tests on the shared fixture steer widgets through the fake
 * controller and the player, NoticeTest and BuildingPanelTest add their own objects to it, and the
 * plain tests make a world of their own or need none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/records/GameMessage.h"
#include "base/text/TranslationManager.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/AmmoType.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "net/messages/GameMessages.h"
#include "rpg_ui/hud/HudRootFixture.h"
#include "screens/hud/BuildingPanels.h"
#include "screens/hud/HudActivators.h"
#include "screens/hud/HudPanels.h"
#include "screens/hud/SceneLoadingViews.h"
#include "screens/hud/UIDragHandler.h"
#include "screens/hud/UIFollowWorldPosition.h"
#include "screens/hud/UINoticeHandlers.h"
#include "support/FakeAudioManager.h"
#include "support/NamedRecord.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIGageValue.h"

namespace HudTesting {
namespace {

using Varkendel::TextWrapper;

TEST_F(HudRootTest, CombatTextAmountsAreGroupedByBlanks) {
  struct Row {
    int32_t amount;
    bool plus;
    const char* format;
    const char* shown;
  };
  // The plus sign is for amounts above zero only: 0 stays "0" and -1500 keeps its minus. The sign
  // joins the number before the format is applied, so 2500 in "{0} HP" gives "+2 500 HP", while a
  // minus written in the format, as for 40, is plain text.
  const std::vector<Row> rows = {
      {1234567, false, "{0}", "1 234 567"}, {1000, false, "{0}", "1 000"},
      {250, true, "{0}", "+250"},           {0, true, "{0}", "0"},
      {-1500, true, "{0}", "-1 500"},       {40, false, "-{0} HP", "-40 HP"},
      {2500, true, "{0} HP", "+2 500 HP"},
  };
  // Works on the template itself, not on a spawned copy; SetAmount writes the text at once, so no
  // frame is stepped.
  auto* text = ui->uiCombatTextNormalDamage.Get();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.amount);
    // Sign and format are set before SetAmount, which reads both when it builds the text.
    text->showPositiveSign = row.plus;
    text->format = row.format;
    text->SetAmount(row.amount);
    EXPECT_EQ(text->CacheText()->text, row.shown);
  }
}

// The target's position and the scale of 1 are checked before any frame runs, so spawning itself
// has to set them.
TEST_F(HudRootTest, ACombatTextFollowsItsEntityAndGoesAfterItsLifetime) {
  auto* monster = Entity<Varkendel::BaseCharacterEntity>("Monster", {1, 2, 3});
  Varkendel::UICombatText* copy =
      ui->SpawnCombatText(&monster->GetTransform(), Varkendel::CombatAmountType::NormalDamage, 7);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Varkendel::UIFollowWorldPosition>()->targetPosition, Engine::Vector3(1, 2, 3));
  EXPECT_EQ(copy->GetTransform().LocalScale(), Engine::Vector3(1, 1, 1));
  // The copy is still there after 1.9 s and gone after 2.1 s, which brackets its lifetime without
  // relying on the exact frame.
  world.StepSeconds(1.9f, kFrame);
  EXPECT_EQ(CombatTextsShown(), 1u);
  world.StepSeconds(0.2f, kFrame);
  EXPECT_EQ(CombatTextsShown(), 0u);
}

TEST(UIGageValueTest, RatesAndTexts) {
  Engine::World world;
  Engine::World::Scope scope{world};
  // These formats are static and shared by the whole process, so the test sets them itself and
  // does not depend on what ran earlier.
  GameAssets::Scripts::Interface::TranslationManager::uiFormatSimplePercentage = "{0}%";
  GameAssets::Scripts::Interface::TranslationManager::uiFormatSimpleMinByMax = "{0}/{1}";
  Engine::GameObject* go = Engine::GameObject::Create(world, "Gage");
  go->AddComponent<Engine::Text>();
  Varkendel::UIGageValue gage;
  gage.textValue = go->AddComponent<TextWrapper>();
  gage.imageGage = go->AddComponent<Engine::Image>();
  struct Row {
    Varkendel::UIGageDisplayType type;
    float current, max;
    float rate;
    const char* text;
  };
  using Type = Varkendel::UIGageDisplayType;
  // A maximum of 0 counts as full: the rate is 1, shown as "50/0" or "100%". Otherwise the rate is
  // current / max, 1234 / 5000 = 0.2468, and is not clamped: 150 of 100 gives 1.5 and "150%".
  const std::vector<Row> rows = {
      {Type::CurrentByMax, 1234, 5000, 0.2468f, "1,234/5,000"},
      {Type::CurrentByMax, 50, 0, 1, "50/0"},
      {Type::Percentage, 150, 100, 1.5f, "150%"},
      {Type::Percentage, 0, 0, 1, "100%"},
      {Type::Percentage, -10, 100, -0.1f, "-10%"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    gage.displayType = row.type;
    gage.Update(row.current, row.max);
    EXPECT_FLOAT_EQ(gage.rate, row.rate);
    EXPECT_EQ(gage.textValue->Text(), row.text);
    // Only the picture is held to 0..1: a rate of 1.5 fills it to 1 and -0.1 to 0, while rate and
    // text keep the real value.
    EXPECT_FLOAT_EQ(gage.imageGage->FillAmount(), std::clamp(row.rate, 0.0f, 1.0f));
  }
  gage.formatCurrentAmount = "not a format";  // authored data: the default form stands in
  gage.displayType = Type::CurrentByMax;
  gage.Update(1500, 2000);
  EXPECT_EQ(gage.textValue->Text(), "1,500/2,000");
}

// Adds a notice object with both handlers over one "Messages" container, so Lines sees game
// messages and rewards together, in the order they were added. The fake audio manager is never
// passed to the handlers; they reach it themselves, and its calls list records the sounds they
// play.
class NoticeTest : public HudRootTest {
 protected:
  FakeAudioManager* audio = nullptr;
  Varkendel::UIGameMessageHandler* messages = nullptr;
  Varkendel::UIRewardMessageHandler* rewards = nullptr;
  TextWrapper* normal = nullptr;
  TextWrapper* success = nullptr;
  Engine::GameObject* container = nullptr;

  // The template is inactive and has its Text before the wrapper that writes to it; handlers show
  // copies, so the template never counts as a line.
  TextWrapper* LineTemplate(const std::string& name) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->SetActive(false);
    go->AddComponent<Engine::Text>();
    return go->AddComponent<TextWrapper>();
  }
  void SetUp() override {
    // The base SetUp goes first: it registers the component kinds and builds the player and the
    // root.
    HudRootTest::SetUp();
    audio = Engine::GameObject::Create(world, "Audio")->AddComponent<FakeAudioManager>();
    normal = LineTemplate("Line");
    success = LineTemplate("SuccessLine");
    Engine::GameObject* handlers = Engine::GameObject::Create(world, "Notices");
    // Made before the handlers are added: they are never given the container, so it must be there
    // for them to find.
    container = Child(*handlers, "Messages");
    messages = handlers->AddComponent<Varkendel::UIGameMessageHandler>();
    messages->messagePrefab = normal;
    messages->successMessagePrefab = success;
    rewards = handlers->AddComponent<Varkendel::UIRewardMessageHandler>();
    rewards->rewardPrefab = normal;
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (Engine::Transform* line : container->GetTransform().Children())
      lines.push_back(line->GetGameObject().GetComponent<TextWrapper>()->Text());
    return lines;
  }
  // Hands the record straight to the handler, so no network session is needed and the line is up
  // when the call returns.
  void Receive(GameMessage::Type type) {
    Varkendel::GameMessageRecord record;
    record.type = type;
    messages->OnReceiveGameMessage(record);
  }
};

TEST_F(NoticeTest, GameMessagesShowTheCodesName) {
  struct Row {
    GameMessage::Type type;
    const char* text;
    const char* sound;
    bool successTemplate;
  };
  // Just the two success codes take the success template and sound; a failure, None and an unknown
  // code all use the normal line and "Failed". A code without a name is shown as its number, 250
  // as "250".
  const std::vector<Row> rows = {
      {GameMessage::Type::CharacterIsTooFar, "CharacterIsTooFar", "Failed", false},
      {GameMessage::Type::RepairSuccess, "RepairSuccess", "Success", true},
      {GameMessage::Type::RefineSuccess, "RefineSuccess", "Success", true},
      {GameMessage::Type::RefineFail, "RefineFail", "Failed", false},
      {GameMessage::Type::None, "None", "Failed", false},
      {static_cast<GameMessage::Type>(250), "250", "Failed", false},  // a code this client has no name for
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // Cleared for each row, so the comparison below proves exactly one sound per message.
    audio->calls.clear();
    Receive(row.type);
    // No time passes between rows, so the lines of earlier rows are still up and the newest one is
    // the last.
    EXPECT_EQ(Lines().back(), row.text);
    EXPECT_EQ(audio->calls, (std::vector<std::string>{row.sound}));
    // rfind with position 0 is a starts-with test, which allows a copy's name to carry a suffix.
    // "SuccessLine" does not start with "Line", so the two templates can't be confused.
    EXPECT_EQ(messages->newMessage->GetGameObject().Name().rfind(row.successTemplate ? "SuccessLine" : "Line", 0), 0u);
  }
  const size_t shown = Lines().size();
  world.StepSeconds(3.1f, kFrame);
  // Being fewer than before also proves that there were lines to lose, so the empty list below
  // means they expired.
  EXPECT_LT(Lines().size(), shown);
  EXPECT_TRUE(Lines().empty());
}

// The success template is still set, and the message is a success one; even so the missing normal
// template stops both line and sound.
TEST_F(NoticeTest, WithoutTheNormalTemplateNothingShows) {
  messages->messagePrefab = nullptr;
  Receive(GameMessage::Type::RepairSuccess);
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(audio->calls.empty());
}

TEST_F(NoticeTest, RewardLinesUseTheirTranslatedFormats) {
  // An amount of 0 still makes a line. A format without a placeholder is shown as it stands, so
  // the 2500 does not appear in "Money!".
  GameAssets::Scripts::Interface::TranslationManager::uiFormatNotifyRewardExp = "Exp {0}";
  GameAssets::Scripts::Interface::TranslationManager::uiFormatNotifyRewardGold = "Money!";
  rewards->OnNotifyRewardExp(0);
  rewards->OnNotifyRewardGold(2500);
  rewards->OnNotifyRewardItem(123456, 2);  // no such item: no line, no sound
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Exp 0", "Money!"}));
  EXPECT_EQ(audio->calls, (std::vector<std::string>{"Success", "Success"}));
}

// Adds the two building panels, each built inactive under its own object. Their buttons, groups
// and title are found by name, so the names in SetUp are part of what is tested. What the panels
// show comes from the shared fake controller, whose calls list records the operations they ask
// for.
class BuildingPanelTest : public HudRootTest {
 protected:
  Varkendel::UICurrentBuilding* panel = nullptr;
  Varkendel::UIConstructBuilding* construct = nullptr;

  void SetUp() override {
    HudRootTest::SetUp();
    Engine::GameObject* root = Engine::GameObject::Create(world, "CurrentBuildingPanel");
    root->SetActive(false);
    Engine::GameObject* title = Child(*root, "Title");
    title->AddComponent<Engine::Text>();
    title->AddComponent<TextWrapper>();
    // Each group holds a "Marker" child because the panel's effect is read on the group's content,
    // through Marker, and not on the group object itself.
    for (const char* group : {"Lockable", "Locked", "Unlocked"}) Child(*Child(*root, group), "Marker");
    for (const char* button : {"Deselect", "Destroy", "SetPassword", "Lock", "Unlock", "Activate"})
      Child(*root, button)->AddComponent<Engine::Button>();
    panel = root->AddComponent<Varkendel::UICurrentBuilding>();

    Engine::GameObject* build = Engine::GameObject::Create(world, "ConstructPanel");
    build->SetActive(false);
    // Both buttons start hidden, so finding "Rotate" active later proves that showing the panel
    // switched it on.
    Child(*build, "Rotate", false);
    Child(*build, "Remove", false);
    construct = build->AddComponent<Varkendel::UIConstructBuilding>();
  }
  bool Interactable(const char* button) {
    return Varkendel::FindNamedChild(panel->GetGameObject(), button)->GetComponent<Engine::Button>()->interactable;
  }
  // Looks for the group first and for the marker inside it, since all three markers share one
  // name.
  bool Marker(const char* group) {
    return Varkendel::FindNamedChild(*Varkendel::FindNamedChild(panel->GetGameObject(), group), "Marker")->ActiveSelf();
  }
};

TEST_F(BuildingPanelTest, ButtonsFollowCreatorAndLock) {
  struct Row {
    const char* name;
    Varkendel::BuildingPanelView view;
    bool destroy, lockButtons, activate;
  };
  // The view's flags are lockable, locked, can be activated, and made by this player. Destroy
  // follows the last flag, the lock buttons need it together with lockable, and Activate ignores
  // the maker: another player's door gives false, false, true, and an own wall true, false, false.
  const std::vector<Row> rows = {
      {"another's locked door", {"Door", true, true, true, false}, false, false, true},
      {"own plain building", {"Wall", false, false, false, true}, true, false, false},
      {"own lockable storage", {"Chest", true, false, true, true}, true, true, true},
      {"own workbench", {"Bench", false, false, true, true}, true, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    controller.hasTarget = true;
    // The view has to be in the controller before Show, which reads it to set buttons and markers.
    controller.target = row.view;
    panel->Show();
    ASSERT_TRUE(panel->IsVisible());
    EXPECT_EQ(Interactable("Destroy"), row.destroy);
    for (const char* b : {"SetPassword", "Lock", "Unlock"}) EXPECT_EQ(Interactable(b), row.lockButtons) << b;
    EXPECT_EQ(Interactable("Activate"), row.activate);
    EXPECT_EQ(Marker("Lockable"), row.view.lockable);
    EXPECT_EQ(Marker("Locked"), row.view.locked);
    // The unlocked marker depends on the lock flag alone, so it also shows for a wall that can't
    // be locked.
    EXPECT_EQ(Marker("Unlocked"), !row.view.locked);
    panel->Hide();
  }
}

TEST_F(BuildingPanelTest, EveryButtonCallsOneOperationClosesAndClearsTheTarget) {
  const std::vector<std::pair<const char*, const char*>> rows = {
      {"Deselect", "DeselectBuilding"}, {"Destroy", "DestroyBuilding"}, {"SetPassword", "SetBuildingPassword"},
      {"Lock", "LockBuilding"},         {"Unlock", "UnlockBuilding"},   {"Activate", "ActivateBuilding"}};
  for (const auto& [button, operation] : rows) {
    SCOPED_TRACE(button);
    controller.calls.clear();
    // Set again in each row, because the click of the row before cleared the target.
    controller.hasTarget = true;
    controller.target = {"Door", true, false, true, true};
    panel->Show();
    Varkendel::FindNamedChild(panel->GetGameObject(), button)->GetComponent<Engine::Button>()->onClick.Invoke();
    // Compares the whole list, so a second operation from the same click would fail as well as a
    // wrong one.
    EXPECT_EQ(controller.calls, (std::vector<std::string>{operation}));
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(controller.hasTarget);
  }
  panel->Show();  // no target: stays closed
  EXPECT_FALSE(panel->IsVisible());
}

TEST_F(BuildingPanelTest, BuildModeNeedsABuildingAndHidingEndsThePlacement) {
  // The controller is not constructing yet, so Show must refuse and also leave the player's
  // movement state alone.
  construct->Show();
  EXPECT_FALSE(construct->IsVisible());
  EXPECT_EQ(player->LocalExtraMovementState(), Varkendel::ExtraMovementState::None);

  controller.constructing = true;
  construct->Show();
  EXPECT_TRUE(construct->IsVisible());
  EXPECT_EQ(player->LocalExtraMovementState(), Varkendel::ExtraMovementState::IsBuilding);
  EXPECT_TRUE(Varkendel::FindNamedChild(construct->GetGameObject(), "Rotate")->ActiveSelf());

  construct->Hide();
  EXPECT_FALSE(construct->IsVisible());
  // Exactly one call in the list: showing asked the controller for nothing, and hiding cancelled
  // the placement once.
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"CancelBuild"}));
  EXPECT_EQ(player->LocalExtraMovementState(), Varkendel::ExtraMovementState::None);
  EXPECT_FALSE(Varkendel::FindNamedChild(construct->GetGameObject(), "Remove")->ActiveSelf());
}

TEST_F(HudRootTest, EntityPanelVisibilityModes) {
  using Visibility = Varkendel::UIEntityVisibility;
  struct Row {
    Visibility mode;
    float distance;
    bool selected;
    bool shown;
  };
  // The limit of 30 is inclusive: an entity is nearby at 30 and not at 31. Selection does not lift
  // it, since a selected entity at 31 is hidden too; only AlwaysVisible ignores distance, as at
  // 500.
  const std::vector<Row> rows = {
      {Visibility::VisibleWhenSelected, 10, false, false}, {Visibility::VisibleWhenSelected, 10, true, true},
      {Visibility::VisibleWhenSelected, 31, true, false},  {Visibility::VisibleWhenNearby, 30, false, true},
      {Visibility::VisibleWhenNearby, 31, false, false},   {Visibility::AlwaysVisible, 500, false, true},
  };
  auto* npc = Entity<Varkendel::NpcEntity>("Npc");
  auto* other = Entity<Varkendel::NpcEntity>("OtherNpc");
  Engine::GameObject* plate = Engine::GameObject::Create(world, "Plate");
  auto* panel = plate->AddComponent<Varkendel::UIBaseGameEntity>();
  panel->SetEntity(npc);
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(row.mode) << " at " << row.distance);
    panel->visibility = row.mode;
    npc->GetTransform().SetPosition({row.distance, 0, 0});
    // An unselected row selects the other NPC instead of nothing, so the panel must compare the
    // selection with its own entity.
    controller.selected = row.selected ? static_cast<Varkendel::BaseGameEntity*>(npc) : other;
    // Visibility is decided at intervals and not on each frame, so every row runs 0.6 s to get
    // past the next decision.
    world.StepSeconds(0.6f, kFrame);
    EXPECT_EQ(panel->IsCanvasEnabled(), row.shown);
  }
  panel->SetEntity(player);  // the player's own plate shows whatever the mode and distance
  // The strictest mode with nothing selected: for any other entity this would hide the plate.
  panel->visibility = Visibility::VisibleWhenSelected;
  controller.selected = nullptr;
  world.StepSeconds(0.6f, kFrame);
  EXPECT_TRUE(panel->IsCanvasEnabled());
}

// A panel's canvas may go while the panel stays: the panel makes itself another and switches
// that one from then on.
TEST_F(HudRootTest, AnEntityPanelWhoseCanvasGoesSwitchesANewOne) {
  auto* npc = Entity<Varkendel::NpcEntity>("Npc");
  Engine::GameObject* plate = Engine::GameObject::Create(world, "Plate");
  auto* panel = plate->AddComponent<Varkendel::UIBaseGameEntity>();
  panel->SetEntity(npc);
  panel->visibility = Varkendel::UIEntityVisibility::AlwaysVisible;
  world.StepSeconds(0.6f, kFrame);
  ASSERT_TRUE(panel->IsCanvasEnabled());
  // Both outcomes are tried because a new canvas starts in some state of its own; matching just
  // one of them could be chance.
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    world.DestroyImmediate(plate->GetComponent<Engine::Canvas>());
    ASSERT_EQ(plate->GetComponent<Engine::Canvas>(), nullptr);
    panel->visibility =
        shown ? Varkendel::UIEntityVisibility::AlwaysVisible : Varkendel::UIEntityVisibility::VisibleWhenSelected;
    controller.selected = nullptr;
    world.StepSeconds(0.6f, kFrame);
    // Fetched again because the earlier canvas was destroyed; the panel's own answer must agree
    // with the new one.
    Engine::Canvas* canvas = plate->GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->Enabled(), shown);
    EXPECT_EQ(panel->IsCanvasEnabled(), shown);
  }
}

// A panel follows its canvas switched by others too: hidden, it writes no text; shown again, it
// writes the entity's title on the next frame.
TEST_F(HudRootTest, AnEntityPanelFollowsItsCanvasSwitchedByOthers) {
  auto* npc = Entity<Varkendel::NpcEntity>("Npc");
  npc->SetTitle("Ann");
  Engine::GameObject* plate = Engine::GameObject::Create(world, "Plate");
  Engine::GameObject* title = Child(*plate, "Title");
  title->AddComponent<Engine::Text>();
  title->AddComponent<Engine::LocalizedText>();
  auto* text = title->AddComponent<TextWrapper>();
  auto* panel = plate->AddComponent<Varkendel::UIBaseGameEntity>();
  panel->SetEntity(npc);
  panel->visibility = Varkendel::UIEntityVisibility::AlwaysVisible;
  world.StepSeconds(0.6f, kFrame);
  ASSERT_EQ(text->TextWithTranslation(), "Ann");
  auto* canvas = plate->GetComponent<Engine::Canvas>();
  // Switched on the canvas directly, not through the panel, which has to report the change at
  // once, before any frame.
  canvas->SetEnabled(false);
  EXPECT_FALSE(panel->IsCanvasEnabled());
  npc->SetTitle("Bob");
  world.StepFrames(1, kFrame);  // well before the next visibility decision
  EXPECT_EQ(text->TextWithTranslation(), "Ann");
  // The canvas is switched back while the plate is inactive, so the panel has to pick up the
  // change when it becomes active again.
  plate->SetActive(false);
  canvas->SetEnabled(true);
  plate->SetActive(true);
  EXPECT_TRUE(panel->IsCanvasEnabled());
  world.StepFrames(1, kFrame);
  EXPECT_EQ(text->TextWithTranslation(), "Bob");
}

// A panel writes the text and the entity its handles name now: set to another text, to another
// entity, or to one destroyed meanwhile.
TEST_F(HudRootTest, AnEntityPanelFollowsItsHandles) {
  auto* ann = Entity<Varkendel::NpcEntity>("Ann");
  ann->SetTitle("Ann");
  auto* bob = Entity<Varkendel::NpcEntity>("Bob");
  bob->SetTitle("Bob");
  Engine::GameObject* plate = Engine::GameObject::Create(world, "Plate");
  auto label = [&](const char* name) {
    Engine::GameObject* child = Child(*plate, name);
    child->AddComponent<Engine::Text>();
    child->AddComponent<Engine::LocalizedText>();  // titles are written as terms
    return child->AddComponent<TextWrapper>();
  };
  TextWrapper* title = label("Title");
  auto* panel = plate->AddComponent<Varkendel::UIBaseGameEntity>();
  panel->SetEntity(ann);
  panel->visibility = Varkendel::UIEntityVisibility::AlwaysVisible;
  world.StepSeconds(0.6f, kFrame);
  ASSERT_EQ(title->TextWithTranslation(), "Ann");
  // Created after the panel woke and under a name of its own, so it is used only because the field
  // is set to it below.
  TextWrapper* other = label("Other");
  panel->uiTextTitle = other;
  world.StepFrames(1, kFrame);
  EXPECT_EQ(other->TextWithTranslation(), "Ann");
  panel->SetEntity(bob);
  world.StepFrames(1, kFrame);
  EXPECT_EQ(other->TextWithTranslation(), "Bob");
  // The field now refers to a destroyed text. The frame must pass without writing, and must not
  // fall back to the old title, which keeps "Ann" although the entity is Bob.
  world.DestroyImmediate(&other->GetGameObject());
  world.StepFrames(1, kFrame);  // no title text: nothing is written
  EXPECT_EQ(title->TextWithTranslation(), "Ann");
  panel->uiTextTitle = title;
  // The title is back in the field first, so what the next frame does about the missing entity can
  // be seen on it.
  world.DestroyImmediate(&bob->GetGameObject());
  world.StepFrames(1, kFrame);  // no entity: the title is emptied and hidden
  EXPECT_EQ(title->TextWithTranslation(), "");
  EXPECT_FALSE(title->GetGameObject().ActiveSelf());
}

// A combat text whose follower goes feeds the target's position to the one added after it.
TEST_F(HudRootTest, ACombatTextWhoseFollowerGoesFeedsTheNextOne) {
  auto* monster = Entity<Varkendel::BaseCharacterEntity>("Monster", {1, 2, 3});
  Varkendel::UICombatText* copy =
      ui->SpawnCombatText(&monster->GetTransform(), Varkendel::CombatAmountType::NormalDamage, 7);
  ASSERT_NE(copy, nullptr);
  Engine::GameObject& text = copy->GetGameObject();
  world.DestroyImmediate(text.GetComponent<Varkendel::UIFollowWorldPosition>());
  // Two frames run with no follower on the object: the combat text must get through them without
  // one.
  world.StepSeconds(2 * kFrame, kFrame);
  auto* next = text.AddComponent<Varkendel::UIFollowWorldPosition>();
  // Moved after the new follower is added, so the expected (4, 5, 6) can only come from a position
  // read afresh.
  monster->GetTransform().SetPosition({4, 5, 6});
  world.StepSeconds(2 * kFrame, kFrame);
  EXPECT_EQ(next->targetPosition, Engine::Vector3(4, 5, 6));
}

// A combat text whose text goes writes nothing, and writes the one added after it.
TEST_F(HudRootTest, ACombatTextWhoseTextGoesWritesTheNextOne) {
  auto* monster = Entity<Varkendel::BaseCharacterEntity>("Monster");
  Varkendel::UICombatText* copy =
      ui->SpawnCombatText(&monster->GetTransform(), Varkendel::CombatAmountType::NormalDamage, 7);
  ASSERT_NE(copy, nullptr);
  Engine::GameObject& object = copy->GetGameObject();
  world.DestroyImmediate(object.GetComponent<Engine::Text>());
  EXPECT_EQ(copy->CacheText(), nullptr);
  // With no text on the object this amount goes nowhere; it is not kept for later, and the text
  // added next shows 9 from the call after it.
  copy->SetAmount(8);
  auto* next = object.AddComponent<Engine::Text>();
  copy->SetAmount(9);
  EXPECT_EQ(copy->CacheText(), next);
  EXPECT_EQ(next->text, "9");
}

TEST(UIFollowWorldPositionJobTest, SnapsWhenFarAndEasesWhenNear) {
  struct Row {
    Engine::Vector3 from;
    float damping;
    Engine::Vector3 to;
  };
  // Damping times the time step is the fraction of the way covered: 5 x 0.1 = 0.5 takes x from 150
  // to 175 and z from 4 to 2, the target's z being 0. With 50 x 0.1 = 5 the fraction is held at 1,
  // so it never overshoots 200. At exactly 100 away it jumps; easing would have ended at 150.
  const std::vector<Row> rows = {
      {{0, 0, 0}, 5, {200, 0, 0}},     // 200 px away: jumps
      {{100, 0, 0}, 5, {200, 0, 0}},   // exactly the snap distance: jumps
      {{150, 0, 4}, 5, {175, 0, 2}},   // 50 px: half way with damping 5 over 0.1 s
      {{150, 0, 0}, 0, {200, 0, 0}},   // no damping: jumps
      {{150, 0, 0}, 50, {200, 0, 0}},  // a fraction above 1 is held at 1
  };
  for (const Row& row : rows) {
    // The arguments are the target on screen, the damping, the snap distance of 100 and a time
    // step of 0.1 s.
    Varkendel::UIFollowWorldPositionJob job{{200, 0}, row.damping, 100, 0.1f};
    const Engine::Vector3 at = job.Step(row.from);
    EXPECT_NEAR(at.x, row.to.x, 1e-4);
    EXPECT_NEAR(at.z, row.to.z, 1e-4);
  }
}

// An element over a world object is kept over it whichever moves: the object, its parent, or
// the element itself (moved by other code); it stays put once the object goes.
TEST(UIFollowWorldObjectTest, KeepsItsElementOverTheTargetAsEitherMoves) {
  Engine::World world;
  Engine::World::Scope scope{world};
  constexpr float kStep = 1.0f / 60;
  Engine::GameObject* eye = Engine::GameObject::Create(world, "Camera");
  // The follower is never given a camera; this tag is what marks the one it should use.
  eye->SetTag("MainCamera");
  auto* camera = eye->AddComponent<Engine::Camera>();
  Engine::GameObject* parent = Engine::GameObject::Create(world, "Parent");
  parent->GetTransform().SetPosition({0, 0, 10});
  Engine::GameObject* target = Engine::GameObject::Create(world, "Target");
  // Without keeping the world position, the local offset set next simply adds to the parent: (0,
  // 0, 10) + (1, 0, 0) = (1, 0, 10).
  target->GetTransform().SetParent(&parent->GetTransform(), false);
  target->GetTransform().SetLocalPosition({1, 0, 0});
  Engine::GameObject* element = Engine::GameObject::Create(world, "Element");
  element->AddComponent<Varkendel::UIFollowWorldPosition>()->damping = 0;  // jumps to its point
  auto* follower = element->AddComponent<Varkendel::UIFollowWorldObject>();
  follower->SetTargetObject(&target->GetTransform());
  // The expected point comes from the same camera, with the depth dropped because the element lies
  // flat on the screen.
  const auto over = [&](const Engine::Vector3& at) {
    const Engine::Vector3 screen = camera->WorldToScreenPoint(at);
    return Engine::Vector3(screen.x, screen.y, 0);
  };
  world.StepFrames(2, kStep);  // the element follows a frame behind its point
  EXPECT_EQ(element->GetTransform().Position(), over({1, 0, 10}));

  parent->GetTransform().SetPosition({0, 2, 10});
  world.StepFrames(2, kStep);
  EXPECT_EQ(element->GetTransform().Position(), over({1, 2, 10}));

  // World position: parent (0, 2, 10) + local (-1, 2, 0) = (-1, 4, 10).
  target->GetTransform().SetLocalPosition({-1, 2, 0});
  world.StepFrames(2, kStep);
  EXPECT_EQ(element->GetTransform().Position(), over({-1, 4, 10}));

  // The target does not move here, so an element updated only on the target's movement would stay
  // at (5, 5, 5).
  element->GetTransform().SetPosition({5, 5, 5});
  world.StepFrames(2, kStep);
  EXPECT_EQ(element->GetTransform().Position(), over({-1, 4, 10}));

  world.DestroyImmediate(target);
  EXPECT_EQ(follower->TargetObject(), nullptr);
  world.StepFrames(2, kStep);
  EXPECT_EQ(element->GetTransform().Position(), over({-1, 4, 10}));

  // The parent outlived its child, and the follower takes a new target after having lost one.
  follower->SetTargetObject(&parent->GetTransform());
  world.StepFrames(2, kStep);
  EXPECT_EQ(element->GetTransform().Position(), over({0, 2, 10}));
}

// Text and image are found below "Root" by name, as the test never assigns them. The root object
// is active when made and must be hidden as soon as the view wakes, since no load is running.
TEST_F(HudRootTest, NetworkLoadingViewShowsProgressAndHidesAfterTheFinish) {
  Engine::GameObject* view = Engine::GameObject::Create(world, "NetworkLoading");
  view->SetActive(false);
  Engine::GameObject* root = Child(*view, "Root");
  Engine::GameObject* progress = Child(*root, "Progress");
  progress->AddComponent<Engine::Text>();
  progress->AddComponent<TextWrapper>();
  Child(*root, "Gage")->AddComponent<Engine::Image>();
  auto* loading = view->AddComponent<Varkendel::UINetworkSceneLoading>();
  view->SetActive(true);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_EQ(Varkendel::UINetworkSceneLoading::Singleton(), loading);

  loading->OnLoadSceneStart("Map", true, 0);
  EXPECT_TRUE(root->ActiveSelf());
  loading->OnLoadSceneProgress("Map", true, 0.5f);
  EXPECT_EQ(loading->uiTextProgress->Text(), "50.00%");
  EXPECT_FLOAT_EQ(loading->imageGage->FillAmount(), 0.5f);
  loading->OnLoadSceneFinish("Map", true, 1);
  EXPECT_EQ(loading->uiTextProgress->Text(), "100.00%");
  // The finished bar stays readable for a moment: still up 0.2 s after the finish, gone after 0.3
  // s.
  world.StepSeconds(0.2f, kFrame);
  EXPECT_TRUE(root->ActiveSelf());
  world.StepSeconds(0.1f, kFrame);
  EXPECT_FALSE(root->ActiveSelf());

  // A second view must give way: after one frame its object is gone from the world and the first
  // is still the singleton.
  Engine::GameObject* second = Engine::GameObject::Create(world, "SecondLoading");
  second->AddComponent<Varkendel::UINetworkSceneLoading>();
  world.Step(kFrame);
  EXPECT_EQ(world.Find("SecondLoading"), nullptr);
  EXPECT_EQ(Varkendel::UINetworkSceneLoading::Singleton(), loading);
}

TEST(SceneLoadingViewTest, ProgressTexts) {
  // Always two decimals, rounded: 0.12345 is 12.345 percent and shows as "12.35%".
  for (const auto& [progress, text] :
       std::vector<std::pair<float, std::string>>{{0, "0.00%"}, {0.5f, "50.00%"}, {1, "100.00%"}, {0.12345f, "12.35%"}})
    EXPECT_EQ(Varkendel::SceneLoadingView::ProgressText(progress), text);
}

TEST_F(HudRootTest, ADragEndingOverNothingPutsTheElementBack) {
  Engine::GameObject* canvas = Engine::GameObject::Create(world, "Canvas");
  canvas->AddComponent<Engine::Canvas>();
  // The card sits between two siblings, so its old index is 1; putting it back at the end of the
  // list would give 2 and fail.
  Engine::GameObject* list = Child(*canvas, "List");
  Child(*list, "Before");
  Engine::GameObject* card = Child(*list, "Card");
  Child(*list, "After");
  // A position and scale other than the defaults, so that resetting them instead of restoring them
  // would be noticed.
  card->GetTransform().SetLocalPosition({5, 6, 0});
  card->GetTransform().SetLocalScale({2, 2, 1});
  auto* button = card->AddComponent<Engine::Button>();
  auto* image = Child(*card, "Icon")->AddComponent<Engine::Image>();
  auto* drag = card->AddComponent<Varkendel::UIDragHandler>();
  world.Step(kFrame);  // the handler starts: its canvas and graphics are found

  Engine::PointerEventData pointer;
  drag->OnBeginDrag(pointer);
  EXPECT_EQ(card->GetTransform().Parent(), &canvas->GetTransform());
  EXPECT_EQ(card->GetTransform().GetSiblingIndex(), 1);  // drawn above the list
  EXPECT_FALSE(button->Enabled());
  // With raycasts off, the dragged card does not block the pointer from what lies under it.
  EXPECT_FALSE(image->raycastTarget);
  pointer.position = {300, 200};
  drag->OnDrag(pointer);
  EXPECT_EQ(card->GetTransform().Position(), Engine::Vector3(300, 200, 0));

  // No drop target took the card, so ending the drag must undo all that beginning it changed:
  // parent, index, position, scale, button and raycasts.
  drag->OnEndDrag(pointer);
  EXPECT_FALSE(drag->isDropped);
  EXPECT_EQ(card->GetTransform().Parent(), &list->GetTransform());
  EXPECT_EQ(card->GetTransform().GetSiblingIndex(), 1);
  EXPECT_EQ(card->GetTransform().LocalPosition(), Engine::Vector3(5, 6, 0));
  EXPECT_EQ(card->GetTransform().LocalScale(), Engine::Vector3(2, 2, 1));
  EXPECT_TRUE(button->Enabled());
  EXPECT_TRUE(image->raycastTarget);
}

TEST_F(HudRootTest, ClosingAPanelShowsEveryObjectItHid) {
  Engine::GameObject* go = Engine::GameObject::Create(world, "Controller");
  go->SetActive(false);
  Engine::GameObject* panelObject = Child(*go, "Panel");
  Engine::GameObject* group = Child(*go, "ObjectsToDisable");
  Engine::GameObject* shown = Child(*group, "Shown");
  // Hidden before the panel opens and yet shown after it closes: closing switches on every child
  // of the group and does not remember earlier states.
  Engine::GameObject* hiddenBefore = Child(*group, "HiddenBefore", false);
  auto* controls = go->AddComponent<Varkendel::UIPanelController>();
  go->SetActive(true);
  controls->OpenPanel();
  EXPECT_TRUE(panelObject->ActiveSelf());
  EXPECT_FALSE(shown->ActiveSelf());
  controls->ClosePanel();
  EXPECT_FALSE(panelObject->ActiveSelf());
  EXPECT_TRUE(shown->ActiveSelf());
  EXPECT_TRUE(hiddenBefore->ActiveSelf());
}

TEST_F(HudRootTest, TheReloadButtonShowsForAWeaponThatNeedsAmmoInEitherHand) {
  auto arrows = TestSupport::Named<AmmoType>("Arrows");
  auto bowType = TestSupport::Named<WeaponType>("BowType");
  // Only the bow's type names an ammo type; the sword's leaves it unset, which is what keeps the
  // button hidden.
  bowType->requireAmmoType = arrows.get();
  auto swordType = TestSupport::Named<WeaponType>("SwordType");
  auto bow = TestSupport::Named<WeaponItem>("Bow");
  bow->weaponType = bowType.get();
  auto sword = TestSupport::Named<WeaponItem>("Sword");
  sword->weaponType = swordType.get();
  Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{bow.get(), sword.get()});

  Engine::GameObject* go = Engine::GameObject::Create(world, "Reload");
  Engine::GameObject* button = Child(*go, "Button");
  go->AddComponent<Varkendel::ReloadButtonActivator>()->activateObjects = {button};
  struct Row {
    const char* name;
    const WeaponItem* right;
    const WeaponItem* left;
    bool shown;
  };
  // One hand that needs ammo is enough, even when the other is empty or holds a sword. The hidden
  // rows come after the shown ones, so the button has to be switched off again.
  const std::vector<Row> rows = {{"bow in the left hand only", nullptr, bow.get(), true},
                                 {"bow in the right hand", bow.get(), sword.get(), true},
                                 {"sword only", sword.get(), nullptr, false},
                                 {"empty hands", nullptr, nullptr, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HoldWeapons(row.right, row.left);
    EXPECT_EQ(button->ActiveSelf(), row.shown);
  }
  controller.owning = nullptr;
  world.Step(kFrame);
  EXPECT_FALSE(button->ActiveSelf());
}

}  // namespace
}  // namespace HudTesting
