// The shipped inventory as a client's player meets it in a LAN session, every gesture through the
// UI driver: the HUD's button opens it, the detail card's buttons and a drag onto an equipment
// slot equip, a wrong slot refuses locally, a stack is thrown out through the amount dialog and
// picked up again from the pickup list, the warden's shop open beside it adds the sell button.
// After each step the host's records are read and the list, rebuilt from what came back, has the
// same item selected again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterItem.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/ArmorItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/world/NpcDialog.h"
#include "definitions/world/NpcSellItem.h"
#include "engine/assets/ContentIssue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDriver.h"
#include "entities/drops/ItemDropEntity.h"
#include "entities/npc/GameNpcEntity.h"
#include "entities/npc/NpcEntityKinds.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/hud/UINoticeHandlers.h"
#include "screens/items/ItemDropHandlers.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "screens/items/UINonEquipItems.h"
#include "support/EntityTemplates.h"
#include "support/HudSessionWorlds.h"
#include "support/NamedRecord.h"
#include "support/SharedDialogs.h"
#include "support/ShippedHud.h"
#include "ui/kit/TextWrapper.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;
using TestSupport::HudSessionWorlds;
using TestSupport::SessionPeer;

const std::string kInventory = "GamePlayUi/Inventory";
const std::string kButtons = kInventory + "/Dialog/Buttons/";

// The sword and the helmet every world of the session knows, under the same ids.
struct SessionItems {
  std::unique_ptr<WeaponType> swordType = TestSupport::Named<WeaponType>("SessionSwordType");
  std::unique_ptr<WeaponItem> sword = TestSupport::Named<WeaponItem>("SessionSword");
  std::unique_ptr<ArmorItem> helmet = TestSupport::Named<ArmorItem>("SessionHelmet");

  explicit SessionItems(SessionPeer& peer) {
    Engine::World::Scope scope(peer.world);
    sword->weaponType = swordType.get();
    helmet->equipPosition = "Head";
    Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{sword.get(), helmet.get()});
  }
};

class ItemWindowsSessionTest : public ::testing::Test {
 protected:
  HudSessionWorlds worlds;
  std::vector<std::unique_ptr<SessionItems>> items;
  HudSessionWorlds::Client* ann = nullptr;
  Varkendel::PlayerCharacterEntity* annOnHost = nullptr;
  std::unique_ptr<TestSupport::SharedDialogs> dialogs;
  Varkendel::GameNpcEntity* warden = nullptr;
  // What a thrown-out stack becomes on the ground.
  TestSupport::EntityTemplate drop{"SessionItemDrop", [](Engine::GameObject& go) {
                                     go.AddComponent<Varkendel::ItemDropEntity>();
                                     go.AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
                                   }};

  void SetUp() override {
    Varkendel::RegisterNpcEntityKinds();
    items.push_back(std::make_unique<SessionItems>(worlds.host));
    drop.RegisterWith(*worlds.host.manager);
    {
      Engine::World::Scope scope(worlds.host.world);
      worlds.host.gameInstance->itemDropEntityPrefab =
          drop.BuildPrototype(worlds.host.world)->GetComponent<Varkendel::ItemDropEntity>();
    }
    worlds.preparePeer = [this](SessionPeer& peer) {
      items.push_back(std::make_unique<SessionItems>(peer));
      drop.RegisterWith(*peer.manager);
      Engine::World::Scope scope(peer.world);
      peer.gameInstance->pickUpItemDistance = 4;
      peer.ore->entityName = "Iron ore";
    };
    worlds.StartHost(GameStartType::Host, worlds.host.Record("hero-1", "Hero"));
    auto record = worlds.host.Record("ann-1", "Ann");
    const SessionItems& known = *items.front();
    record->nonEquipItems.Add(CharacterItem::Create(*known.sword, 1, 1));
    record->nonEquipItems.Add(CharacterItem::Create(*worlds.host.ore, 1, 5));
    record->nonEquipItems.Add(CharacterItem::Create(*known.helmet, 1, 1));
    ann = &worlds.JoinWithHud(record);
    ASSERT_TRUE(ann->report.Clean()) << ann->report.ToString();
    dialogs = std::make_unique<TestSupport::SharedDialogs>(ann->World());
    ASSERT_NE(dialogs->service, nullptr) << dialogs->report.ToString();
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return Root() != nullptr && Owning() != nullptr; }));
    annOnHost = worlds.OnHost("ann-1");
    ASSERT_NE(annOnHost, nullptr);
    // The shipped warden's shop, known to both worlds under the same id, and a warden beside Ann
    // on the host whose talk starts with it.
    Engine::ContentReport hostContent;
    TestSupport::LoadShippedHud(worlds.host.world, hostContent);
    for (Engine::World* world : {&worlds.host.world, &ann->World()}) {
      Engine::World::Scope scope(*world);
      auto* shop = Engine::Resources::Load<NpcDialog>(*world, "WardenShop");
      ASSERT_NE(shop, nullptr);
      Varkendel::GameInstance::AddNpcDialogs(std::vector<BaseNpcDialog*>{shop});
      for (const NpcSellItem& goods : shop->sellItems)
        Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{goods.item});
    }
    {
      Engine::World::Scope scope(worlds.host.world);
      Engine::GameObject* go = Engine::GameObject::Create(worlds.host.world, "Warden");
      go->SetActive(false);
      go->AddComponent<Engine::NetworkIdentity>()->SetSceneId(77);
      warden = go->AddComponent<Varkendel::GameNpcEntity>();
      warden->SetStartDialog(Engine::Resources::Load<NpcDialog>(worlds.host.world, "WardenShop"));
      go->AddComponent<Engine::BoxCollider>();
      go->GetTransform().SetPosition(annOnHost->GetTransform().Position() + Engine::Vector3(1, 0, 0));
      go->SetActive(true);
      ASSERT_TRUE(worlds.host.manager->Spawn(*go));
    }
    worlds.clock.StepFrames(2);
  }

  GamePlayUi* Root() const { return ann->World().Single<GamePlayUi>(); }
  Varkendel::BasePlayerCharacterEntity* Owning() const { return HudSessionWorlds::Owning(*ann->peer); }
  Engine::UiDriver& Ui() const { return *ann->ui; }
  Varkendel::UINonEquipItems& Inventory() const {
    return *Ui().Find(kInventory).GetComponent<Varkendel::UINonEquipItems>();
  }

  // The list's row that shows `item`, named after it so the driver can reach it; empty when no
  // shown row does.
  std::string Row(const BaseItem& item) const {
    Engine::World::Scope scope(ann->World());
    Engine::GameObject& container = Ui().Find(kInventory + "/Rows/Container");
    for (Engine::Transform* child : container.GetTransform().Children()) {
      auto* card = child->GetGameObject().GetComponent<Varkendel::UICharacterItem>();
      if (!card || !child->GetGameObject().ActiveSelf() || card->Item() != &item) continue;
      child->GetGameObject().SetName("Row" + item.Id());
      return kInventory + "/Rows/Container/Row" + item.Id();
    }
    return {};
  }
  const BaseItem* Selected() const {
    Varkendel::UICharacterItem* card = Inventory().CacheItemSelectionManager()->SelectedUI();
    return card ? card->Item() : nullptr;
  }
  bool Click(const std::string& path) {
    Engine::World::Scope scope(ann->World());
    const bool hit = Ui().Click(path);
    worlds.clock.StepFrames(1);
    return hit;
  }
  // Until the host's record holds what `done` reads, at most a second of frames.
  template <class F>
  bool OnHostUntil(F&& done) {
    return worlds.clock.StepUntil([&] {
      Engine::World::Scope scope(worlds.host.world);
      return done(*annOnHost);
    });
  }
  static int16_t Amount(const Varkendel::PlayerCharacterEntity& player, const BaseItem& item) {
    int16_t sum = 0;
    for (const CharacterItemPtr& record : player.NonEquipItems().ToVector())
      if (record && record->GetItem() == &item) sum += record->amount;
    return sum;
  }
};

TEST_F(ItemWindowsSessionTest, TheInventoryEquipsThrowsOutAndRefusesAWrongSlotAsTheHostRecordsIt) {
  const SessionItems& known = *items.back();  // the client's own definitions
  SessionPeer& client = *ann->peer;

  // The HUD's button opens the inventory with Ann's three items.
  ASSERT_TRUE(Click("GamePlayUi/Hud/AvatarControls/InventoryButton"));
  ASSERT_TRUE(Ui().IsActive(kInventory));
  ASSERT_FALSE(Row(*known.sword).empty());
  ASSERT_FALSE(Row(*client.ore).empty());

  // Equip by the detail card's button: the host puts the sword in the right hand; the action
  // cleared the selection and the list rebuilt from the host's answer has no sword.
  ASSERT_TRUE(Click(Row(*known.sword)));
  EXPECT_EQ(Selected(), known.sword.get());
  EXPECT_TRUE(Ui().IsActive(kButtons + "Equip"));
  EXPECT_FALSE(Ui().IsActive(kButtons + "UnEquip"));
  ASSERT_TRUE(Click(kButtons + "Equip"));
  ASSERT_TRUE(OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) {
    const CharacterItemPtr& right = p.EquipWeapons()->rightHand;
    return right && right->GetItem() && right->GetItem()->Id() == known.sword->Id();
  }));
  worlds.clock.StepFrames(4);
  EXPECT_TRUE(Row(*known.sword).empty());
  EXPECT_EQ(Selected(), nullptr);

  // Throw two of the five ore out through the amount dialog: the host keeps three.
  ASSERT_TRUE(Click(Row(*client.ore)));
  ASSERT_EQ(Selected(), client.ore.get());
  ASSERT_TRUE(Click(kButtons + "Drop"));
  {
    Engine::World::Scope scope(ann->World());
    ASSERT_TRUE(Ui().IsActive("GlobalDialog/InputDialog/Window"));
    // The field offers the whole stack; the player clears it and types two.
    const std::string input = "GlobalDialog/InputDialog/Window/Input";
    EXPECT_EQ(Ui().InputText(input), "5");
    Ui().Click(input);
    Ui().PressKey(Engine::KeyCode::Backspace);
    EXPECT_EQ(Ui().Type(input, "2"), 1);
  }
  ASSERT_TRUE(Click("GlobalDialog/InputDialog/Window/Confirm"));
  ASSERT_TRUE(OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return Amount(p, *worlds.host.ore) == 3; }));
  worlds.clock.StepFrames(4);
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_FALSE(Ui().IsActive(kInventory + "/Dialog"));

  // The two lie on the ground beside Ann: the pickup list shows them, and its button brings them
  // back on the host.
  const std::string pickup = "GamePlayUi/PickupItemManager/PickupItems";
  ASSERT_TRUE(worlds.clock.StepUntil([&] {
    Engine::World::Scope scope(ann->World());
    return Ui().IsActive(pickup);
  }));
  {
    // Filled before it was first shown, the list still lays its rows in its container: one row
    // for the one stack, with the ore's name and the two thrown.
    Engine::World::Scope scope(ann->World());
    std::vector<std::string> rows;
    for (Engine::Transform* child : Ui().Find(pickup + "/Container").GetTransform().Children()) {
      if (!child->GetGameObject().ActiveSelf()) continue;
      const std::string path = pickup + "/Container/" + child->GetGameObject().Name();
      rows.push_back(Ui().ReadText(path + "/Title") + " " + Ui().ReadText(path + "/Stack"));
    }
    EXPECT_EQ(rows, std::vector<std::string>{"Iron ore 2/20"});
  }
  ASSERT_TRUE(Click(pickup + "/PickUpAll"));
  ASSERT_TRUE(OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return Amount(p, *worlds.host.ore) == 5; }));
  ASSERT_TRUE(worlds.clock.StepUntil([&] {
    Engine::World::Scope scope(ann->World());
    return !Ui().IsActive(pickup);
  }));

  // The ore chosen again, the host hands Ann one more: the list rebuilt for the change has the
  // ore selected again and its detail card shows the new stack.
  ASSERT_TRUE(Click(Row(*client.ore)));
  {
    Engine::World::Scope scope(worlds.host.world);
    ASSERT_TRUE(CharacterInventoryExtension::IncreaseItems(*annOnHost, *CharacterItem::Create(*worlds.host.ore, 1, 1)));
  }
  ASSERT_TRUE(worlds.clock.StepUntil([&] {
    Engine::World::Scope scope(ann->World());
    return Ui().ReadText(kInventory + "/Dialog/Stack") == "6/20";
  }));
  EXPECT_EQ(Selected(), client.ore.get());

  // With the warden's shop open beside it the detail card offers to sell the ore, and stops once
  // the shop closes: Ann talks to the shipped warden, whose dialog shows the shop.
  const std::string npcDialog = "GamePlayUi/NpcDialog";
  const auto sellShownAfterARedraw = [&] {
    worlds.clock.StepSeconds(0.6f);  // the card's periodic redraw reads the open windows
    Engine::World::Scope scope(ann->World());
    return Ui().IsActive(kButtons + "Sell");
  };
  EXPECT_FALSE(sellShownAfterARedraw());
  {
    Engine::World::Scope scope(ann->World());
    ASSERT_TRUE(Owning()->CallServerNpcActivate(warden->ObjectId()));
  }
  ASSERT_TRUE(worlds.clock.StepUntil([&] {
    Engine::World::Scope scope(ann->World());
    return Ui().IsActive(npcDialog + "/Shop");
  }));
  EXPECT_TRUE(sellShownAfterARedraw());
  EXPECT_TRUE(Ui().IsActive(kButtons + "Drop"));
  EXPECT_FALSE(Ui().IsActive(kButtons + "MoveToStorage"));
  {
    Engine::World::Scope scope(ann->World());
    EXPECT_EQ(Ui().ReadText(npcDialog + "/Description"), "Supplies for the road.");
  }
  // The inventory lies over the dialog's close button: it is closed first, and opened again
  // with the ore chosen once the dialog is gone.
  ASSERT_TRUE(Click(kInventory + "/Close"));
  ASSERT_TRUE(Click(npcDialog + "/Close"));
  ASSERT_TRUE(Click("GamePlayUi/Hud/AvatarControls/InventoryButton"));
  ASSERT_TRUE(Click(Row(*client.ore)));
  ASSERT_TRUE(Ui().IsActive(kInventory + "/Dialog"));
  EXPECT_FALSE(sellShownAfterARedraw());

  // An equipment slot for the head beside the list: the helmet dragged onto it is equipped, the
  // sword's hand slot refuses it locally with nothing sent.
  Engine::World::Scope scope(ann->World());
  const auto slot = [&](const std::string& name, InventoryType type, const std::string& position) {
    Engine::GameObject* go = Engine::GameObject::Create(ann->World(), name);
    go->GetTransform().SetParent(&Ui().Find(kInventory).GetTransform());
    auto* rect = go->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({80, 80});
    rect->SetAnchoredPosition({position == "Head" ? -420.0f : -330.0f, 280});
    go->AddComponent<Engine::Image>();
    auto* card = go->AddComponent<Varkendel::UICharacterItem>();
    card->Setup(Varkendel::UICharacterItemData(CharacterItem::Create(*known.sword, 1, 1), type), nullptr, 0);
    card->SetupAsEquipSlot(position, 0);
    go->AddComponent<Varkendel::UIEquipItemSlotDropHandler>();
    return kInventory + "/" + name;
  };
  const std::string head = slot("HeadSlot", InventoryType::EquipItems, "Head");
  const std::string hand = slot("HandSlot", InventoryType::EquipWeaponRight, "");
  worlds.clock.StepFrames(1);
  ASSERT_TRUE(Click(Row(*known.helmet)));
  Ui().DragOnto(Row(*known.helmet), hand);
  worlds.clock.StepFrames(4);
  auto* notices = Root()->GetGameObject().GetComponentInChildren<Varkendel::UIGameMessageHandler>(true);
  ASSERT_NE(notices, nullptr);
  ASSERT_TRUE(notices->newMessage);
  EXPECT_EQ(notices->newMessage->Text(), "CannotEquip");
  EXPECT_EQ(Selected(), known.helmet.get());
  {
    Engine::World::Scope hostScope(worlds.host.world);
    EXPECT_EQ(Amount(*annOnHost, *items.front()->helmet), 1);
  }
  Ui().DragOnto(Row(*known.helmet), head);
  ASSERT_TRUE(OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) {
    for (const CharacterItemPtr& record : p.EquipItems().ToVector())
      if (record && record->GetItem() && record->GetItem()->Id() == known.helmet->Id()) return true;
    return false;
  }));
}

// More cards than the window shows: the last lies below the list's view until the view is
// scrolled to its end, where it can be clicked and selected; the first is then out of view.
TEST_F(ItemWindowsSessionTest, TheInventoryScrollsToCardsBelowItsView) {
  SessionPeer& client = *ann->peer;
  {
    Engine::World::Scope scope(worlds.host.world);
    for (int i = 0; i < 12; ++i) annOnHost->NonEquipItems().Add(CharacterItem::Create(*worlds.host.ore, 1, 1));
  }
  ASSERT_TRUE(Click("GamePlayUi/Hud/AvatarControls/InventoryButton"));
  Engine::World::Scope scope(ann->World());
  const auto cards = [&] {
    std::vector<Engine::GameObject*> shown;
    for (Engine::Transform* child : Ui().Find(kInventory + "/Rows/Container").GetTransform().Children())
      if (child->GetGameObject().ActiveSelf() && child->GetGameObject().GetComponent<Varkendel::UICharacterItem>())
        shown.push_back(&child->GetGameObject());
    return shown;
  };
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return cards().size() == 15; }));
  worlds.clock.StepFrames(1);
  const auto rect = [](Engine::GameObject& go) { return Engine::RectTransform::Ensure(go).ScreenRect(); };
  const auto inView = [&](Engine::GameObject& card) {
    const Engine::Rect view = rect(Ui().Find(kInventory + "/Rows"));
    const Engine::Rect r = rect(card);
    return r.yMin() >= view.yMin() - 0.5f && r.yMax() <= view.yMax() + 0.5f;
  };
  Engine::GameObject* first = cards().front();
  Engine::GameObject* last = cards().back();
  EXPECT_TRUE(inView(*first));
  EXPECT_FALSE(inView(*last));

  auto* view = Ui().Find(kInventory + "/Rows").GetComponent<Engine::ScrollRect>();
  ASSERT_NE(view, nullptr);
  view->SetVerticalNormalizedPosition(0);
  worlds.clock.StepFrames(1);
  EXPECT_TRUE(inView(*last));
  EXPECT_FALSE(inView(*first));
  last->SetName("LastCard");
  ASSERT_TRUE(Ui().Click(kInventory + "/Rows/Container/LastCard"));
  worlds.clock.StepFrames(1);
  EXPECT_EQ(Selected(), client.ore.get());
  EXPECT_EQ(Inventory().CacheItemSelectionManager()->SelectedUI(), last->GetComponent<Varkendel::UICharacterItem>());
}

}  // namespace
