#pragma once

// Worlds running the game's session manager: each peer has its own world with a game instance
// (one character class, the maps Meadow and Highlands, a building and a storage-building
// template), a temporary save folder, the player manager's spawn points and the stand-in spawn
// routines. A host and its clients are stepped by one hand-driven clock; the clients join the
// host over in-process transport pairs.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "definitions/items/JunkItem.h"
#include "definitions/stats/PlayerCharacter.h"
#include "definitions/world/BaseMapInfo.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextHash.h"
#include "engine/core/World.h"
#include "engine/net/LoopbackTransport.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "net/lan/NetworkManager.h"
#include "net/save/DefaultGameSaveSystem.h"
#include "support/FakePlayerManager.h"
#include "support/FakePlayerSpawner.h"
#include "support/GameInstanceBuilder.h"
#include "support/LoopbackJoin.h"
#include "support/LoopbackSpawnNetwork.h"
#include "support/TestClock.h"
#include "support/TestGameNetworkManager.h"
#include "support/TestSessionEntities.h"

namespace TestSupport {

// A session manager (the LAN one, or one derived from it), counting the map-information messages
// its client received and keeping the party, guild and member updates it received, in arrival
// order.
template <class Base>
class RecordingSessionManager : public Base {
 public:
  int mapInfoMessages = 0;
  // Presence questions its server received.
  int onlineRequests = 0;
  std::vector<Varkendel::UpdatePartyMessage> partyUpdates;
  std::vector<Varkendel::UpdateGuildMessage> guildUpdates;
  // Each with its message id: 106 for party members, 108 for guild members.
  std::vector<std::pair<uint16_t, Varkendel::UpdateSocialMemberMessage>> memberUpdates;
  // All of them in one arrival order, as "<message id> <update type>".
  std::vector<std::string> socialLog;
  // The payloads of the cash-shop answers its client received, each as its message id and bytes.
  std::vector<std::pair<uint16_t, std::vector<uint8_t>>> cashShopAnswers;

  // While set, its server reads cash-shop purchases and leaves them unanswered, so the client's
  // request runs into its time-out.
  bool holdCashShopPurchases = false;

  void ClearSocialUpdates() {
    partyUpdates.clear();
    guildUpdates.clear();
    memberUpdates.clear();
    socialLog.clear();
  }

 protected:
  void HandleUpdateMapInfoAtClient(Engine::NetMessage& message) override {
    ++mapInfoMessages;
    Base::HandleUpdateMapInfoAtClient(message);
  }
  void HandleRequestOnlineCharacter(Engine::NetMessage& message) override {
    ++onlineRequests;
    Base::HandleRequestOnlineCharacter(message);
  }
  void HandleRequestCashShopBuy(Engine::NetMessage& message) override {
    if (!holdCashShopPurchases) {
      Base::HandleRequestCashShopBuy(message);
      return;
    }
    Varkendel::ReadWholeMessage<Varkendel::RequestCashShopBuyMessage>(message.reader);
  }
  void HandleResponseCashShopInfo(Engine::NetMessage& message) override {
    cashShopAnswers.emplace_back(message.id, Bytes(message));
    Base::HandleResponseCashShopInfo(message);
  }
  void HandleResponseCashShopBuy(Engine::NetMessage& message) override {
    cashShopAnswers.emplace_back(message.id, Bytes(message));
    Base::HandleResponseCashShopBuy(message);
  }
  void HandleUpdatePartyAtClient(Engine::NetMessage& message) override {
    partyUpdates.push_back(Peek<Varkendel::UpdatePartyMessage>(message));
    Log(message.id, partyUpdates.back().type);
    Base::HandleUpdatePartyAtClient(message);
  }
  void HandleUpdateGuildAtClient(Engine::NetMessage& message) override {
    guildUpdates.push_back(Peek<Varkendel::UpdateGuildMessage>(message));
    Log(message.id, guildUpdates.back().type);
    Base::HandleUpdateGuildAtClient(message);
  }
  void HandleUpdatePartyMemberAtClient(Engine::NetMessage& message) override {
    memberUpdates.emplace_back(message.id, Peek<Varkendel::UpdateSocialMemberMessage>(message));
    Log(message.id, memberUpdates.back().second.type);
    Base::HandleUpdatePartyMemberAtClient(message);
  }
  void HandleUpdateGuildMemberAtClient(Engine::NetMessage& message) override {
    memberUpdates.emplace_back(message.id, Peek<Varkendel::UpdateSocialMemberMessage>(message));
    Log(message.id, memberUpdates.back().second.type);
    Base::HandleUpdateGuildMemberAtClient(message);
  }

 private:
  template <class Type>
  void Log(uint16_t id, Type type) {
    socialLog.push_back(std::to_string(id) + " " + std::to_string(static_cast<int>(type)));
  }
  static std::vector<uint8_t> Bytes(Engine::NetMessage& message) {
    const auto bytes = message.reader.RemainingBytes();
    return {bytes.begin(), bytes.end()};
  }
  // Reads the payload without taking it from the handler that follows.
  template <class T>
  static T Peek(Engine::NetMessage& message) {
    Engine::NetReader copy(message.reader.RemainingBytes());
    return Varkendel::ReadWholeMessage<T>(copy);
  }
};

using SessionNetworkManager = RecordingSessionManager<GameAssets::Scripts::Avatar::LanGame::Networking::NetworkManager>;

// One peer's world; its manager is a RecordingSessionManager (SessionPeer: of the LAN manager).
template <class Manager>
class BasicSessionPeer {
 public:
  using NetworkManager = Manager;
  static constexpr const char* kBuildingAsset = "TestBuilding";
  static constexpr const char* kStorageAsset = "TestStorage";

  TempFolder saves;
  Engine::World world;
  Varkendel::GameInstance* gameInstance = nullptr;
  NetworkManager* manager = nullptr;
  FakePlayerManager* playerManager = nullptr;
  std::unique_ptr<FakeClientServices> services;
  std::unique_ptr<FakePlayerSpawner> spawner;
  std::unique_ptr<PlayerCharacter> characterClass = std::make_unique<PlayerCharacter>();
  std::unique_ptr<JunkItem> ore = std::make_unique<JunkItem>();
  std::unique_ptr<BaseMapInfo> meadow = std::make_unique<BaseMapInfo>();
  std::unique_ptr<BaseMapInfo> highlands = std::make_unique<BaseMapInfo>();
  TestBuildingEntity* buildingTemplate = nullptr;
  TestStorageEntity* storageTemplate = nullptr;

  explicit BasicSessionPeer(const std::string& name) {
    Engine::World::Scope scope(world);
    world.Service<Engine::StorageService>().SetRoot(saves.Path());
    Varkendel::DefaultGameSaveSystem::RegisterKind();
    LoopbackSpawnNetwork::RegisterIdentityCopy();
    TestBuildingEntity::RegisterType();
    TestStorageEntity::RegisterType();
    gameInstance = GameInstanceBuilder{}.Build(world);
    gameInstance->networkSetting->networkPort = 0;
    gameInstance->networkSetting->discoveryPort = 0;
    characterClass->SetName("Warrior");
    Varkendel::GameInstance::AddCharacters(std::vector<BaseCharacter*>{characterClass.get()});
    ore->SetName("Ore");
    ore->maxStack = 20;
    Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{ore.get()});
    meadow->SetName("Meadow");
    meadow->scene.sceneName = "Meadow";
    highlands->SetName("Highlands");
    highlands->scene.sceneName = "Highlands";
    Varkendel::GameInstance::AddMapInfos(std::vector<BaseMapInfo*>{meadow.get(), highlands.get()});
    buildingTemplate = MakeTemplate<TestBuildingEntity>(kBuildingAsset);
    storageTemplate = MakeTemplate<TestStorageEntity>(kStorageAsset);
    Varkendel::GameInstance::AddBuildingEntities(
        std::vector<Varkendel::BuildingEntity*>{buildingTemplate, storageTemplate});

    playerManager = Engine::GameObject::Create(world, "PlayerManager")->AddComponent<FakePlayerManager>();
    playerManager->characterSpawnPoint = GameAssets::Scripts::Data::WorldPosition{{2, 0, 3}};
    playerManager->vehicleSpawnPoint = GameAssets::Scripts::Data::WorldPosition{{5, 0, 3}};
    manager = Engine::GameObject::Create(world, name)->AddComponent<NetworkManager>();
    manager->serverBindAddress = "127.0.0.1";
    manager->CacheDiscovery->serverBindAddress = "127.0.0.1";
    manager->CacheDiscovery->clientBindAddress = "127.0.0.1";
    manager->CacheDiscovery->probeAddress = "127.0.0.1";
    services = std::make_unique<FakeClientServices>(world);
    spawner = std::make_unique<FakePlayerSpawner>(world, *manager);
    FakePlayerSpawner::RegisterTemplate(*manager);
    manager->spawnablePrefabs.push_back(&buildingTemplate->GetGameObject());
    manager->spawnablePrefabs.push_back(&storageTemplate->GetGameObject());
  }

  // A character record of the class on a map, ready to be selected or sent.
  std::shared_ptr<PlayerCharacterData> Record(const std::string& id, const std::string& name,
                                              const std::string& map = "Meadow") const {
    auto record = std::make_shared<PlayerCharacterData>();
    record->SetId(id);
    record->SetCharacterName(name);
    record->SetSaveName(name);
    record->SetDataId(characterClass->DataId());
    record->SetLevel(3);
    record->SetCurrentHp(10);
    record->SetCurrentMapName(map);
    return record;
  }

  ::BaseGameSaveSystem& SaveSystem() const { return *gameInstance->saveSystem; }
  Engine::PersistentDataFolder& Folder() { return world.Service<Engine::StorageService>().Folder(); }

  // The live character of a connection on this peer's server.
  TestSessionCharacter* CharacterOf(Engine::ConnectionId connection) const {
    Varkendel::INetPlayerCharacter* character = nullptr;
    if (!manager->TryGetPlayerCharacter(connection, character)) return nullptr;
    return dynamic_cast<TestSessionCharacter*>(character);
  }

 private:
  template <class T>
  T* MakeTemplate(const char* asset) {
    // Registry templates live in the content's prototype scene.
    Engine::GameObject* go =
        Engine::GameObject::Create(world, asset, &world.Service<Engine::ContentStore>().PrototypeScene());
    go->SetActive(false);
    go->AddComponent<Engine::NetworkIdentity>()->SetAssetId(asset);
    T* entity = go->AddComponent<T>();
    entity->entityId = static_cast<int32_t>(Engine::TextHash32(asset));
    entity->currentHp = 100;
    return entity;
  }
};

using SessionPeer = BasicSessionPeer<SessionNetworkManager>;

// A session host and its clients on one clock.
class SessionWorlds {
 public:
  SessionPeer host{"HostManager"};
  std::vector<std::unique_ptr<SessionPeer>> clients;
  TestClock clock;

  SessionWorlds() { clock.Add(host.world); }

  // Starts the host's game by its start type with `record` as the selected character.
  void StartHost(GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType type,
                 std::shared_ptr<PlayerCharacterData> record) {
    Engine::World::Scope scope(host.world);
    host.manager->selectedCharacter = std::move(record);
    host.manager->startType = type;
    host.manager->StartGame();
  }

  // A new client world that joins the host with `record` over an in-process pair; it is not
  // stepped yet.
  SessionPeer& Join(std::shared_ptr<PlayerCharacterData> record) {
    auto peer = std::make_unique<SessionPeer>("ClientManager" + std::to_string(clients.size() + 1));
    clock.Add(peer->world);
    auto [serverEnd, clientEnd] = Engine::LoopbackTransport::CreatePair();
    host.manager->AddServerTransport(std::move(serverEnd));
    {
      Engine::World::Scope scope(peer->world);
      peer->manager->selectedCharacter = std::move(record);
      peer->manager->StartClient(std::move(clientEnd));
    }
    clients.push_back(std::move(peer));
    return *clients.back();
  }
};

}  // namespace TestSupport
