/*
 * Finds the chat server through the central server, connects to it and keeps it told of the
 * players here. `Update` drives this: with no client running it calls `Ask`, whose answer starts
 * the client, and the first frame seen linked runs `OnLinked`. `users_` is maintained while
 * unlinked too, because `OnLinked` sends all of it to a newly linked chat server.
 */
#include "mmo/servers/MapChatLink.h"

#include "definitions/character/PlayerCharacterData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "mmo/messages/MmoAppServerMessages.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/ChatNetworkManager.h"
#include "mmo/servers/MapNetworkManager.h"
#include "net/messages/GameMessages.h"

namespace Varkendel::MMO {

namespace {

const Engine::Logger& LinkLog() {
  static const Engine::Logger log{"MapChatLink"};
  return log;
}

}  // namespace

MapChatLink& MapChatLink::Create(MapNetworkManager& map, const Engine::TlsSettings& tls) {
  auto* link = map.GetGameObject().AddComponent<MapChatLink>();
  link->map_ = &map;
  // On the map manager's own object: it lives as long, across the map's scene loads.
  link->chat_ = map.GetGameObject().AddComponent<ChatNetworkManager>();
  link->chat_->tls = tls;
  // Must follow the copy above, which would otherwise overwrite it with the caller's value.
  link->chat_->tls.enabled = true;
  link->chat_->ticketIssuer = map.CentralRegister();
  map.relayChat = [link](const ChatMessage& message) { return link->IsLinked() && link->chat_->SendChat(message); };
  map.onCharacterSpawnStarted.Add([link](Engine::ConnectionId connection, const PlayerCharacterData& record) {
    link->Announce(connection, record);
  });
  map.onPlayerLeft.Add([link](Engine::ConnectionId, const std::string& name) { link->Forget(name); });
  return *link;
}

bool MapChatLink::IsLinked() const { return chat_ && chat_->IsLinked(); }

void MapChatLink::Update() {
  if (!map_ || !map_->IsServer()) return;
  const bool linked = IsLinked();
  // Acts only on the change from unlinked to linked, so each new link gets the roster once, not
  // every frame.
  if (linked && !wasLinked_) OnLinked();
  wasLinked_ = linked;
  // A client that is still connecting is not linked yet, but must not be started a second time.
  if (chat_->IsClient() || asking_) return;
  const double now = GetWorld().GetTime().realtimeSinceStartup;
  if (now < nextTryAt_ || !map_->CentralRegister()->IsRegisteredToCentralServer()) return;
  Ask();
}

void MapChatLink::Ask() {
  asking_ = true;
  // Counted from the question, not the answer: asked at 100 with 5 seconds, the next try waits
  // until 105 even if a refusal comes at 101.
  nextTryAt_ = GetWorld().GetTime().realtimeSinceStartup + retrySeconds;
  map_->CentralRegister()->RequestAppServerAddress(
      CentralServerPeerType::Chat, "",
      [this](Engine::AckResponseCode code, const ResponseAppServerAddressMessage& answer) {
        // Cleared before either outcome, or a failed answer would stop all later tries.
        asking_ = false;
        if (code != Engine::AckResponseCode::Success) {
          LinkLog().Warning("no chat server is registered at the central server yet; trying again later");
          return;
        }
        const CentralServerPeerInfo& at = answer.peerInfo;
        // The chat servers of one deployment speak what its map servers do: WebSockets or not.
        chat_->useWebSocket = map_->useWebSocket;
        // The range is checked before the cast, which would wrap 65616 to port 80.
        if (at.networkPort < 1 || at.networkPort > 65535 ||
            !chat_->StartClient(*map_, at.networkAddress, static_cast<uint16_t>(at.networkPort)))
          LinkLog().Warning("could not link to the chat server at " + at.networkAddress + ":" +
                            std::to_string(at.networkPort) + "; trying again later");
      });
}

void MapChatLink::OnLinked() {
  LinkLog().Info("linked to the chat server; announcing " + std::to_string(users_.size()) + " players");
  for (const auto& [name, user] : users_) chat_->SendMapUser(UpdateUserCharacterMessage::UpdateType::Add, user);
}

void MapChatLink::Announce(Engine::ConnectionId /*connection*/, const PlayerCharacterData& record) {
  UserCharacterData user;
  user.id = record.Id();
  user.characterName = record.CharacterName();
  user.dataId = record.DataId();
  user.level = record.Level();
  // Stored even while unlinked; a second announcement under the same name replaces the first.
  users_[user.characterName] = user;
  if (IsLinked()) chat_->SendMapUser(UpdateUserCharacterMessage::UpdateType::Add, user);
}

void MapChatLink::Forget(const std::string& characterName) {
  const auto found = users_.find(characterName);
  if (found == users_.end()) return;
  // Sent before the erase, which destroys the record being sent.
  if (IsLinked()) chat_->SendMapUser(UpdateUserCharacterMessage::UpdateType::Remove, found->second);
  users_.erase(found);
}

}  // namespace Varkendel::MMO
