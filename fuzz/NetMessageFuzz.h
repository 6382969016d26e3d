#pragma once

// The networked object and the manager the message target (and the seed writer, which writes
// messages for them) share. Element and call indexes follow declaration order, so the seeds
// address them by these numbers.

#include <string>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/net/CharacterNetSerializers.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/SyncField.h"
#include "engine/net/SyncList.h"

namespace Fuzz {

// Synced fields of the wire's value kinds, in each mode, and calls in each direction.
class FuzzActor : public Engine::NetworkBehaviour {
 public:
  enum Element : uint32_t { kScore, kSecret, kAim, kSpeed, kNote, kHeld, kItems };
  enum Call : uint32_t { kServerAdd, kServerSay, kServerList, kServerAim, kAllPing, kTargetHello };

  Engine::SyncField<int32_t> score{this};
  Engine::SyncField<std::string> secret{this};     // owner only
  Engine::SyncField<Engine::Vector3> aim{this};    // written by the owner, relayed
  Engine::SyncField<float> speed{this};            // written by the owner, relayed
  Engine::SyncField<std::string> note{this};       // written by the owner, relayed
  Engine::SyncField<CharacterItemPtr> held{this};  // written by the owner, relayed
  Engine::SyncList<int32_t> items{this};

  void RegisterRemoteCalls(Engine::RemoteCalls& calls) override {
    calls.ToServer("ServerAdd", &FuzzActor::ServerAdd);
    calls.ToServer("ServerSay", &FuzzActor::ServerSay);
    calls.ToServer("ServerList", &FuzzActor::ServerList);
    calls.ToServer("ServerAim", &FuzzActor::ServerAim);
    calls.ToAllClients("AllPing", &FuzzActor::AllPing);
    calls.ToOwner("TargetHello", &FuzzActor::TargetHello);
  }
  void OnSetup() override {
    secret.mode = Engine::SyncMode::ServerToOwner;
    aim.mode = Engine::SyncMode::OwnerToServerRelay;
    speed.mode = Engine::SyncMode::OwnerToServerRelay;
    note.mode = Engine::SyncMode::OwnerToServerRelay;
    held.mode = Engine::SyncMode::OwnerToServerRelay;
  }

  void ServerAdd(int32_t amount) { score = score.Value() + amount; }
  void ServerSay(const std::string& text) { note = text; }
  void ServerList(const std::vector<int32_t>& values) {
    for (int32_t v : values) items.Add(v);
  }
  void ServerAim(Engine::Vector3 to, float at) {
    aim = to;
    speed = at;
  }
  void AllPing(int32_t) {}
  void TargetHello(const std::string&) {}
};

inline Engine::GameObject* MakeFuzzActor(Engine::World& world) {
  Engine::GameObject* go = Engine::GameObject::Create(world, "FuzzActor");
  go->AddComponent<Engine::NetworkIdentity>()->SetAssetId("FuzzActor");
  go->AddComponent<FuzzActor>();
  return go;
}

// As the game's manager does: a client's ready message carries its character.
class FuzzGameManager : public Engine::NetGameManager {
 public:
  static constexpr uint16_t kGameRequest = 99;  // an answered request of the game's
  static constexpr uint16_t kGameText = 100;    // a text message of the game's

 protected:
  void RegisterServerMessages() override {
    RegisterServerResponse(kGameRequest);
    RegisterServerMessage(kGameText, [](Engine::NetMessage& m) {
      m.reader.ReadString(1024);
      m.reader.ExpectEnd();
    });
  }
  void SerializeClientReadyExtra(Engine::NetWriter& writer) override {
    PlayerCharacterDataNetForm::SerializeCharacterData(PlayerCharacterData(), writer);
  }
  void DeserializeClientReadyExtra(Engine::ConnectionId, Engine::NetReader& reader) override {
    PlayerCharacterDataNetForm::DeserializeCharacterData(reader);
  }
};

}  // namespace Fuzz
