// The gameplay UI of a client in a LAN session over the building pieces the server placed: a
// storage opened on the server shows the window of its kind (a campfire's own window, a storage
// box's plain one) and a selected piece shows the panel of its kind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "definitions/save/BuildingSaveData.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextHash.h"
#include "engine/core/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/building/BuildingEntityKinds.h"
#include "entities/building/CampFireEntity.h"
#include "entities/building/DoorEntity.h"
#include "entities/building/StorageEntity.h"
#include "entities/building/WorkbenchEntity.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/hud/UIGameEntityPanels.h"
#include "support/FakeHudSources.h"
#include "support/PlayerEntitySessionWorlds.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;
using TestSupport::EntityTemplate;
using TestSupport::PlayerEntitySessionWorlds;
using TestSupport::SessionPeer;
using Varkendel::UiPanelBase;

// The pieces as the shipped ones are: each a storage, door, campfire or workbench anyone may use.
const std::vector<EntityTemplate>& Pieces() {
  // Built once and shared by both peers. Place hashes these names into the record's entityId, so
  // renaming an entry means renaming it in the tests too.
  static const std::vector<EntityTemplate> pieces = {
      {"StorageBox",
       [](Engine::GameObject& go) {
         auto* box = go.AddComponent<Varkendel::StorageEntity>();
         box->storage = Storage{100, 4};
         // The pieces are created by "hero-1" but opened by Ann, so without this she would depend
         // on the creator's rights.
         box->canUseByEveryone = true;
       }},
      {"CampFire",
       [](Engine::GameObject& go) {
         auto* fire = go.AddComponent<Varkendel::CampFireEntity>();
         fire->storage = Storage{100, 2};
         fire->canUseByEveryone = true;
       }},
      {"Door", [](Engine::GameObject& go) { go.AddComponent<Varkendel::DoorEntity>(); }},
      {"Workbench", [](Engine::GameObject& go) { go.AddComponent<Varkendel::WorkbenchEntity>(); }},
  };
  return pieces;
}

// The windows the gameplay UI finds among its children by name.
const std::vector<std::string> kWindows = {"PlayerStorageItems", "BuildingStorageItems", "BuildingCampfireItems",
                                           "BuildingCraftItems", "CurrentBuilding",      "CurrentDoor",
                                           "CurrentStorage",     "CurrentWorkbench"};

// Runs a host and one joined player, Ann, with the gameplay UI living in Ann's world alone. Place
// creates a piece on the host and waits for Ann's copy; the tests then act as Ann and compare the
// visible windows with the expected ones.
class BuildingWindowsSessionTest : public ::testing::Test {
 protected:
  PlayerEntitySessionWorlds worlds;
  // A reference into worlds, so it must stay declared after it; ann likewise points at a peer that
  // worlds owns.
  SessionPeer& host = worlds.host;
  SessionPeer* ann = nullptr;
  std::unique_ptr<TestSupport::FakeHudSources> hudSources;
  GamePlayUi* ui = nullptr;

  void SetUp() override {
    Varkendel::RegisterBuildingEntityKinds();
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(Engine::BoxCollider))))
      Engine::ComponentTypes::Register<Engine::BoxCollider>("BoxCollider");
    // The host's peer exists already and gets its templates directly, before the session starts.
    // Ann's is prepared through the callback below, which therefore has to be set before
    // JoinPlayer.
    AddPieces(host);
    worlds.preparePeer = [this](SessionPeer& peer) { AddPieces(peer); };
    {
      Engine::World::Scope scope(host.world);
      // Set on the host because the server checks the reach; Place puts pieces 1 unit from Ann,
      // well within 5.
      host.gameInstance->conversationDistance = 5;
    }
    worlds.StartHost(GameStartType::Host, host.Record("hero-1", "Hero"));
    ann = &worlds.JoinPlayer(host.Record("ann-1", "Ann"));
    // The UI is later bound to Ann's own entity, so setup can't go on until it has arrived. A
    // failed assertion here keeps the test body from running.
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return PlayerEntitySessionWorlds::Owning(*ann) != nullptr; }));
    Engine::World::Scope scope(ann->world);
    hudSources = std::make_unique<TestSupport::FakeHudSources>(ann->world);
    Engine::GameObject* root = Engine::GameObject::Create(ann->world, "GamePlayUi");
    // The root stays inactive until its windows and the UI component are in place. Activated
    // earlier, the UI could look for its children by name before they exist.
    root->SetActive(false);
    for (const std::string& name : kWindows) {
      Engine::GameObject* window = Engine::GameObject::Create(ann->world, name);
      window->GetTransform().SetParent(&root->GetTransform());
      window->SetActive(false);
      window->AddComponent<UiPanelBase>();
    }
    ui = root->AddComponent<GamePlayUi>();
    root->SetActive(true);
    // Comes last, as it needs the active UI and the player entity awaited above.
    ui->OnControllerSetup(PlayerEntitySessionWorlds::Owning(*ann));
  }

  // Every piece's template, on the peer's registry and among the templates its network spawns.
  static void AddPieces(SessionPeer& peer) {
    Engine::World::Scope scope(peer.world);
    std::vector<Varkendel::BuildingEntity*> templates;
    for (const EntityTemplate& piece : Pieces()) {
      Engine::GameObject* prototype = piece.BuildPrototype(peer.world);
      prototype->AddComponent<Engine::BoxCollider>();  // what the server's reach test finds
      auto* building = prototype->GetComponent<Varkendel::BuildingEntity>();
      templates.push_back(building);
      // The same prototype goes into the spawn list and the building registry, so a record's
      // entity and the object the network spawns come from one template.
      peer.manager->spawnablePrefabs.push_back(prototype);
    }
    Varkendel::GameInstance::AddBuildingEntities(templates);
  }

  // A piece the server places beside Ann; its object id, once Ann's world has it too.
  uint32_t Place(const std::string& piece, const std::string& id) {
    Varkendel::BuildingSaveData record;
    record.id = id;
    record.entityId = Engine::TextHash32(piece);
    record.currentHp = 100;
    // Taken from the host's copy of Ann, as the server measures from there.
    record.position = worlds.OnHost("ann-1")->GetTransform().Position() + Engine::Vector3{1, 0, 0};
    record.rotation = Engine::Quaternion::identity;
    record.creatorId = "hero-1";
    // Stays 0 when nothing was made or the result is not a BuildingEntity. The expectations below
    // then report the piece by name, but the test carries on with the 0.
    uint32_t objectId = 0;
    {
      Engine::World::Scope scope(host.world);
      auto* made = dynamic_cast<Varkendel::BuildingEntity*>(host.manager->CreateBuildingEntity(record, false));
      if (made) objectId = made->ObjectId();
    }
    EXPECT_NE(objectId, 0u) << piece;
    EXPECT_TRUE(worlds.clock.StepUntil([&] { return OnAnn(objectId) != nullptr; })) << piece;
    return objectId;
  }
  // Gives null while the piece has not reached Ann's world, which is what Place polls for.
  Varkendel::BuildingEntity* OnAnn(uint32_t objectId) const {
    return ann->manager->FindSpawned<Varkendel::BuildingEntity>(objectId);
  }
  // The name must be one of kWindows: the child and its panel are dereferenced without a null
  // test.
  UiPanelBase& Window(const std::string& name) const {
    return *Varkendel::FindNamedChild(ui->GetGameObject(), name)->GetComponent<UiPanelBase>();
  }
  // The result follows the order of kWindows. Comparing it with a list of one name therefore also
  // proves that the other windows are hidden.
  std::vector<std::string> Visible() const {
    std::vector<std::string> shown;
    for (const std::string& name : kWindows)
      if (Window(name).IsVisible()) shown.push_back(name);
    return shown;
  }
};

TEST_F(BuildingWindowsSessionTest, AStorageTheServerOpensShowsTheWindowOfItsKind) {
  const uint32_t box = Place("StorageBox", "box-1");
  const uint32_t fire = Place("CampFire", "fire-1");
  struct Row {
    uint32_t objectId;
    const char* shown;
  };
  // Campfire, box, campfire: each step has to replace the other kind's window, and the last shows
  // that a storage closed by a switch can be opened again.
  for (const Row& row :
       {Row{fire, "BuildingCampfireItems"}, Row{box, "BuildingStorageItems"}, Row{fire, "BuildingCampfireItems"}}) {
    SCOPED_TRACE(row.shown);
    {
      Engine::World::Scope scope(ann->world);
      ASSERT_TRUE(PlayerEntitySessionWorlds::Owning(*ann)->CallServerOpenStorage(row.objectId, ""));
    }
    // The request goes to the server and its answer comes back over later frames, so the window
    // has to be awaited.
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return Window(row.shown).IsVisible(); }));
    EXPECT_EQ(Visible(), std::vector<std::string>{row.shown}) << "the storage open before closes";
    EXPECT_TRUE(ui->IsStorageDialogVisible());
  }
}

TEST_F(BuildingWindowsSessionTest, ASelectedPieceShowsThePanelOfItsKindAndAWorkbenchOpensItsCrafting) {
  struct Row {
    const char* piece;
    const char* panel;
  };
  // The box and the campfire share one selection panel, although their storage windows differ. The
  // workbench must stay last, since placed.back() is used for the crafting window below.
  const std::vector<Row> rows = {{"Door", "CurrentDoor"},
                                 {"StorageBox", "CurrentStorage"},
                                 {"CampFire", "CurrentStorage"},
                                 {"Workbench", "CurrentWorkbench"}};
  std::vector<uint32_t> placed;
  // The pieces are placed before Ann's world is made current, because Place enters the host's
  // world and steps the clock by itself.
  for (const Row& row : rows) placed.push_back(Place(row.piece, std::string(row.piece) + "-1"));
  Engine::World::Scope scope(ann->world);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].piece);
    // No frames are stepped before the check: selecting is local to the UI and takes effect at
    // once. Going from door to storage box also shows that the earlier panel is closed.
    ui->ShowCurrentBuildingDialog(OnAnn(placed[i]));
    EXPECT_EQ(Visible(), std::vector<std::string>{rows[i].panel});
  }
  // Clears the workbench's selection panel first, so the next check can expect the crafting window
  // alone.
  ui->HideCurrentBuildingDialog();
  ui->ShowWorkbenchDialog(OnAnn(placed.back()));
  EXPECT_EQ(Visible(), std::vector<std::string>{"BuildingCraftItems"});
  // The size is asserted before the first entry is read, as indexing an empty list would be
  // undefined behaviour.
  ASSERT_EQ(ui->NpcDialogs().size(), 1u);
  EXPECT_EQ(ui->NpcDialogs()[0].Get(), &Window("BuildingCraftItems"));
}

}  // namespace
