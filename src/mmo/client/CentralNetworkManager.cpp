/*
 * Sends requests to the central server and brings each answer back to its caller as a typed
 * message. A request method fills a message and passes it to SendToServer, which wraps the
 * caller's callback so that it receives the decoded answer. When the answer arrives, its
 * registered handler reads it whole once as a test, then ResolveWholeAnswer hands it to the
 * request that waits. An answer with an unexpected response code travels the same way, with
 * answerCodeOverride_ telling the wrapped callback to report a failure. Requests that carry a
 * password or an access token first need a secure connection.
 */
#include "mmo/client/CentralNetworkManager.h"

#include <utility>
#include <vector>

#include "base/utils/DevExtUtils.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "mmo/messages/AppServerRegisterHash.h"
#include "mmo/messages/MMOMessageTypes.h"

namespace Varkendel::MMO {

namespace {

constexpr size_t kResponseCodeOffset = 4;  // after the uint32 ack id

// The two codes an answer may bring over the wire. Any other value makes ResolveWholeAnswer treat
// the answer as a failure.
bool IsAnswerCode(uint8_t code) {
  return code == static_cast<uint8_t>(Engine::AckResponseCode::Success) ||
         code == static_cast<uint8_t>(Engine::AckResponseCode::Error);
}

}  // namespace

bool CentralNetworkManager::StartCentralClient() { return StartClient(networkAddress, networkPort); }

// Extension methods run first, then the base class registers its messages, then the answers to
// this class's own requests are added. A new request needs its answer type registered here, or
// nothing passes its answer on to the waiting callback.
void CentralNetworkManager::RegisterClientMessages() {
  DevExtUtils::InvokeInstanceDevExtMethods(this, "RegisterClientMessages");
  NetGameManager::RegisterClientMessages();
  RegisterAnswer<ResponseAppServerRegisterMessage>(MMOMessageTypes::ResponseAppServerRegister);
  RegisterAnswer<ResponseAppServerAddressMessage>(MMOMessageTypes::ResponseAppServerAddress);
  RegisterAnswer<ResponseUserLoginMessage>(MMOMessageTypes::ResponseUserLogin);
  RegisterAnswer<ResponseUserRegisterMessage>(MMOMessageTypes::ResponseUserRegister);
  RegisterAnswer<ResponseUserLogoutMessage>(MMOMessageTypes::ResponseUserLogout);
  RegisterAnswer<ResponseCharactersMessage>(MMOMessageTypes::ResponseCharacters);
  RegisterAnswer<ResponseCreateCharacterMessage>(MMOMessageTypes::ResponseCreateCharacter);
  RegisterAnswer<ResponseDeleteCharacterMessage>(MMOMessageTypes::ResponseDeleteCharacter);
  RegisterAnswer<ResponseSelectCharacterMessage>(MMOMessageTypes::ResponseSelectCharacter);
  RegisterAnswer<ResponseValidateAccessTokenMessage>(MMOMessageTypes::ResponseValidateAccessToken);
}

void CentralNetworkManager::OnStartClient() {
  DevExtUtils::InvokeInstanceDevExtMethods(this, "OnStartClient", {static_cast<Engine::NetGameManager*>(this)});
  NetGameManager::OnStartClient();
}

void CentralNetworkManager::OnStopClient() {
  // Where this manager also runs as a server, stopping its client part must not clean up what the
  // server still uses.
  if (!IsServer()) Clean();
  NetGameManager::OnStopClient();
}

void CentralNetworkManager::Clean() { DevExtUtils::InvokeInstanceDevExtMethods(this, "Clean"); }

// Registers a handler that tests an answer by decoding it before the waiting request hears of it.
// With serverSide set, the handler goes to the messages that arrive at the server side of this
// manager.
template <class TAnswer>
void CentralNetworkManager::RegisterAnswer(uint16_t id, bool serverSide) {
  auto handler = [this](Engine::NetMessage& message) {
    // Read whole first: a malformed answer throws here and is dropped by the pump, logged, and
    // the waiting request keeps waiting (or times out) instead of hearing half an answer.
    Engine::NetReader probe(message.reader.RemainingBytes());
    // The probe is a reader of its own over the remaining bytes, so message.reader stays at the
    // start of the answer for ResolveRequest. The decoded copy is thrown away.
    TAnswer whole;
    whole.Deserialize(probe);
    ResolveWholeAnswer(message);
  };
  if (serverSide) RegisterServerMessage(id, handler);
  else RegisterClientMessage(id, handler);
}

// Gives a spawn answer the same test as RegisterAnswer does, as a plain method that can be named
// as a handler.
void CentralNetworkManager::HandleResponseSpawnMap(Engine::NetMessage& message) {
  Engine::NetReader probe(message.reader.RemainingBytes());
  ResponseSpawnMapMessage whole;
  whole.Deserialize(probe);
  ResolveWholeAnswer(message);
}

// Must be called only after the answer was read whole: the ack id fills bytes 0 to 3 and the code
// is byte 4, and the failure path below reads that byte without another check of the length.
void CentralNetworkManager::ResolveWholeAnswer(Engine::NetMessage& message) {
  const std::span<const uint8_t> bytes = message.reader.RemainingBytes();
  if (bytes.size() > kResponseCodeOffset && IsAnswerCode(bytes[kResponseCodeOffset])) {
    ResolveRequest(message);
    return;
  }
  // Default, a Timeout from the wire or an unknown code: the request hears Default (a failure)
  // with the answer's fields, so its window shows the generic error rather than waiting.
  log.Warning("answer " + std::to_string(message.id) + " with response code " +
              std::to_string(static_cast<int>(bytes[kResponseCodeOffset])) + " taken as a failure");
  // The incoming bytes are read-only, so the code is changed in a copy. That copy has to outlive
  // the reader made over it, which it does until this function returns.
  std::vector<uint8_t> copy(bytes.begin(), bytes.end());
  // Two codes are in play here: the bytes say Error, a code that passes as an answer, while the
  // override makes the callback hear Default.
  copy[kResponseCodeOffset] = static_cast<uint8_t>(Engine::AckResponseCode::Error);
  Engine::NetReader reader(copy);
  reader.SetSender(message.reader.SenderConnection());
  // Not the bytes that came: no frame to relay.
  Engine::NetMessage rewritten{message.connection, message.id, message.delivery, reader, {}};
  // Passed through a member because ResolveRequest has no place for it; the function made by Wrap
  // picks it up while ResolveRequest runs.
  answerCodeOverride_ = Engine::AckResponseCode::Default;
  try {
    ResolveRequest(rewritten);
  } catch (...) {
    // Cleared when a callback throws too. Left set, it would turn later successful answers into
    // failures.
    answerCodeOverride_.reset();
    throw;
  }
  answerCodeOverride_.reset();
}

// Turns a callback for one answer type into the general form that the ack requests take. The
// returned function keeps this, so the manager has to outlive its waiting requests.
template <class TAnswer>
Engine::AckRequests::Callback CentralNetworkManager::Wrap(AnswerCallback<TAnswer> callback) {
  return [this, callback = std::move(callback)](Engine::AckResponseCode code, Engine::NetReader* reader) {
    TAnswer answer;
    if (answerCodeOverride_) code = *answerCodeOverride_;
    // There is no reader when no answer came; the callback then gets an answer with its initial
    // values and the code set below.
    if (reader) answer.DeserializeData(*reader);  // read whole before, so it reads again
    answer.responseCode = code;
    // A caller that does not care about the answer may pass an empty callback.
    if (callback) callback(code, answer);
  };
}

// The common way out for requests to the central server. The request is held by reference while it
// is written, so it has to live until ClientSendRequest returns; the temporaries passed by some
// callers last just that long.
template <class TAnswer>
uint32_t CentralNetworkManager::SendToServer(uint16_t id, const BaseAckMessage& request,
                                             AnswerCallback<TAnswer> callback) {
  return ClientSendRequest(
      id, [&request](Engine::NetWriter& writer) { request.SerializeData(writer); }, Wrap<TAnswer>(std::move(callback)));
}

// Tells whether a request with secrets may go out. On a refusal the callback is called at once,
// before the request method returns, with Default and an empty answer, so a caller must be ready
// to hear it that early.
template <class TAnswer>
bool CentralNetworkManager::MaySendCredentials(const char* what, const AnswerCallback<TAnswer>& callback) {
  if (IsClientConnectionSecure()) return true;
  log.Error(std::string("refused to send a ") + what + " request: the connection to the central server is not secure");
  if (callback) {
    TAnswer answer;
    callback(Engine::AckResponseCode::Default, answer);
  }
  return false;
}

// The secret is taken from registerSecret at the time of the call, so it has to be set before
// registering.
uint32_t CentralNetworkManager::RequestAppServerRegister(const CentralServerPeerInfo& peerInfo,
                                                         AnswerCallback<ResponseAppServerRegisterMessage> callback) {
  RequestAppServerRegisterMessage request;
  request.peerInfo = peerInfo;
  request.signingSecret = registerSecret;
  return SendToServer(MMOMessageTypes::RequestAppServerRegister, request, std::move(callback));
}

uint32_t CentralNetworkManager::RequestAppServerAddress(CentralServerPeerType peerType, const std::string& extra,
                                                        AnswerCallback<ResponseAppServerAddressMessage> callback) {
  RequestAppServerAddressMessage request;
  request.peerType = peerType;
  request.extra = extra;
  return SendToServer(MMOMessageTypes::RequestAppServerAddress, request, std::move(callback));
}

uint32_t CentralNetworkManager::RequestUserLogin(const std::string& username, const std::string& password,
                                                 AnswerCallback<ResponseUserLoginMessage> callback) {
  // Checked before the password is put into a message. A result of 0 means that nothing was sent
  // and the callback has already been called.
  if (!MaySendCredentials("login", callback)) return 0;
  RequestUserLoginMessage request;
  request.username = username;
  request.password = password;
  return SendToServer(MMOMessageTypes::RequestUserLogin, request, std::move(callback));
}

uint32_t CentralNetworkManager::RequestUserRegister(const std::string& username, const std::string& password,
                                                    AnswerCallback<ResponseUserRegisterMessage> callback) {
  if (!MaySendCredentials("register", callback)) return 0;
  RequestUserRegisterMessage request;
  request.username = username;
  request.password = password;
  return SendToServer(MMOMessageTypes::RequestUserRegister, request, std::move(callback));
}

uint32_t CentralNetworkManager::RequestUserLogout(AnswerCallback<ResponseUserLogoutMessage> callback) {
  return SendToServer(MMOMessageTypes::RequestUserLogout, RequestUserLogoutMessage{}, std::move(callback));
}

uint32_t CentralNetworkManager::RequestCharacters(AnswerCallback<ResponseCharactersMessage> callback) {
  return SendToServer(MMOMessageTypes::RequestCharacters, RequestCharactersMessage{}, std::move(callback));
}

uint32_t CentralNetworkManager::RequestCreateCharacter(const IPlayerCharacterData& characterData,
                                                       AnswerCallback<ResponseCreateCharacterMessage> callback) {
  RequestCreateCharacterMessage request;
  request.characterName = characterData.CharacterName();
  request.entityId = characterData.EntityId();
  request.dataId = characterData.DataId();
  request.factionId = characterData.FactionId();
  // The extension data is written to a writer of its own and copied in as plain bytes, so the
  // message needs to know nothing of its layout.
  Engine::NetWriter extra;
  SerializeCreateCharacterExtra(characterData, extra);
  request.extra.assign(extra.Data(), extra.Data() + extra.Length());
  return SendToServer(MMOMessageTypes::RequestCreateCharacter, request, std::move(callback));
}

uint32_t CentralNetworkManager::RequestDeleteCharacter(const std::string& characterId,
                                                       AnswerCallback<ResponseDeleteCharacterMessage> callback) {
  RequestDeleteCharacterMessage request;
  request.characterId = characterId;
  return SendToServer(MMOMessageTypes::RequestDeleteCharacter, request, std::move(callback));
}

uint32_t CentralNetworkManager::RequestSelectCharacter(const std::string& characterId,
                                                       AnswerCallback<ResponseSelectCharacterMessage> callback) {
  RequestSelectCharacterMessage request;
  request.characterId = characterId;
  return SendToServer(MMOMessageTypes::RequestSelectCharacter, request, std::move(callback));
}

uint32_t CentralNetworkManager::RequestValidateAccessToken(
    const std::string& userId, const std::string& accessToken,
    AnswerCallback<ResponseValidateAccessTokenMessage> callback) {
  // An access token is guarded like a password, since whoever holds it can act for the user.
  if (!MaySendCredentials("token validation", callback)) return 0;
  RequestValidateAccessTokenMessage request;
  request.userId = userId;
  request.accessToken = accessToken;
  return SendToServer(MMOMessageTypes::RequestValidateAccessToken, request, std::move(callback));
}

// Gathers the separate values into a message for the overload below; sceneName travels as its
// mapId.
uint32_t CentralNetworkManager::RequestSpawnMap(Engine::ConnectionId connectionId, const std::string& sceneName,
                                                const std::string& instanceId,
                                                const Engine::Vector3& instanceWarpPosition,
                                                bool instanceWarpOverrideRotation,
                                                const Engine::Vector3& instanceWarpRotation,
                                                AnswerCallback<ResponseSpawnMapMessage> callback) {
  RequestSpawnMapMessage request;
  request.mapId = sceneName;
  request.instanceId = instanceId;
  request.instanceWarpPosition = instanceWarpPosition;
  request.instanceWarpOverrideRotation = instanceWarpOverrideRotation;
  request.instanceWarpRotation = instanceWarpRotation;
  return RequestSpawnMap(connectionId, request, std::move(callback));
}

// Unlike the requests above, this one goes from the server side to a given connection, so it uses
// ServerSendRequest. The answer still passes through Wrap and its code override.
uint32_t CentralNetworkManager::RequestSpawnMap(Engine::ConnectionId connectionId,
                                                const RequestSpawnMapMessage& message,
                                                AnswerCallback<ResponseSpawnMapMessage> callback) {
  return ServerSendRequest(
      connectionId, MMOMessageTypes::RequestSpawnMap,
      [&message](Engine::NetWriter& writer) { message.SerializeData(writer); },
      Wrap<ResponseSpawnMapMessage>(std::move(callback)));
}

// Writes nothing itself: the bytes come from extension methods of this name, and without any the
// request's extra stays empty. They get pointers to the caller's objects, meant for use during the
// call.
void CentralNetworkManager::SerializeCreateCharacterExtra(const IPlayerCharacterData& characterData,
                                                          Engine::NetWriter& writer) {
  DevExtUtils::InvokeInstanceDevExtMethods(this, "SerializeCreateCharacterExtra", {&characterData, &writer});
}

std::string CentralNetworkManager::GetAppServerRegisterHash(CentralServerPeerType peerType, int32_t time) {
  return AppServerRegisterHash(peerType, time);
}

}  // namespace Varkendel::MMO
