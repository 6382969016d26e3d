// The notices and the map information this manager sends, and its answer to presence questions.

#include "definitions/core/GameInstance.h"
#include "net/BaseGameNetworkManager.h"
#include "net/social/OnlineCharacterTimes.h"

namespace Varkendel {

namespace {

// Sends reward and game notices, the current map's id and presence answers to clients, all
// reliable and ordered. Writes turns a filled-in record into the writer function that
// ServerSendMessage takes. A map change runs through three steps: look up the id, store the map in
// the shared state, then tell each connection. The sending step reads only that stored map, so the
// store has to come first.
template <class T>
Engine::NetGameManager::WriteFn Writes(const T& record) {
  // The record is captured by copy, since callers pass a temporary that is gone once their
  // statement ends.
  return [record](Engine::NetWriter& writer) { record.Serialize(writer); };
}

}  // namespace

void BaseGameNetworkManager::SendServerGameMessage(Engine::ConnectionId connectionId, GameMessage::Type type) {
  ServerSendMessage(connectionId, MsgTypes::GameMessage, Engine::Delivery::ReliableOrdered,
                    Writes(GameMessageRecord{type}));
}

void BaseGameNetworkManager::SendNotifyRewardExp(Engine::ConnectionId connectionId, int32_t exp) {
  // Zero or negative amounts send nothing, so a reward of 0 shows no notice.
  if (exp <= 0) return;
  ServerSendMessage(connectionId, MsgTypes::NotifyRewardExp, Engine::Delivery::ReliableOrdered,
                    Writes(NotifyRewardAmountMessage{exp}));
}

void BaseGameNetworkManager::SendNotifyRewardGold(Engine::ConnectionId connectionId, int32_t gold) {
  if (gold <= 0) return;
  ServerSendMessage(connectionId, MsgTypes::NotifyRewardGold, Engine::Delivery::ReliableOrdered,
                    Writes(NotifyRewardAmountMessage{gold}));
}

void BaseGameNetworkManager::SendNotifyRewardItem(Engine::ConnectionId connectionId, int32_t dataId, int16_t amount) {
  if (amount <= 0) return;
  ServerSendMessage(connectionId, MsgTypes::NotifyRewardItem, Engine::Delivery::ReliableOrdered,
                    Writes(NotifyRewardItemMessage{dataId, amount}));
}

void BaseGameNetworkManager::SetMapInfo(const std::string& mapId) {
  ::BaseMapInfo* mapInfo = nullptr;
  // An unknown id keeps the current map and sends nothing.
  if (GameInstance::MapInfos().TryGetValue(mapId, mapInfo)) SetMapInfo(mapInfo);
}

void BaseGameNetworkManager::SetMapInfo(::BaseMapInfo* mapInfo) {
  if (!mapInfo) return;
  State().currentMapInfo = mapInfo;
  SendMapInfo();
}

void BaseGameNetworkManager::SendMapInfo() {
  if (!IsServer()) return;
  for (Engine::ConnectionId connection : ConnectionIds()) SendMapInfo(connection);
}

void BaseGameNetworkManager::SendMapInfo(Engine::ConnectionId connectionId) {
  ::BaseMapInfo* mapInfo = State().currentMapInfo;
  // Checked again here because this overload can also be called directly for one connection.
  if (!IsServer() || !mapInfo) return;
  ServerSendMessage(connectionId, MsgTypes::UpdateMapInfo, Engine::Delivery::ReliableOrdered,
                    Writes(UpdateMapInfoMessage{mapInfo->Id()}));
}

void BaseGameNetworkManager::HandleRequestOnlineCharacter(Engine::NetMessage& message) {
  const auto question = ReadWholeMessage<NotifyOnlineCharacterMessage>(message.reader);
  // An offline character gets no reply at all; for one who is online, the question itself is
  // echoed back as the answer.
  if (!OnlineCharacterTimes::Of(GetWorld()).IsCharacterOnline(question.characterId)) return;
  ServerSendMessage(message.connection, MsgTypes::NotifyOnlineCharacter, Engine::Delivery::ReliableOrdered,
                    Writes(question));
}

}  // namespace Varkendel
