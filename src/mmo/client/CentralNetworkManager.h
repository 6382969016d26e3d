#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math/Vector3.h"
#include "engine/net/NetGameManager.h"
#include "mmo/messages/MmoAppServerMessages.h"
#include "mmo/messages/MmoCharacterMessages.h"
#include "mmo/messages/MmoUserMessages.h"

class IPlayerCharacterData;

namespace Varkendel::MMO {

// The network manager of a connection to the central server. On a client it registers the
// handlers of the central server's answers (1 to 17 and 21, odd) and builds each request. An
// answer is read whole before its waiting request hears it: one that cannot be read is dropped
// and logged (the request then times out). An answer whose response code is not Success, Error
// or a time-out the client decided reaches its callback as Default, which the windows show as a
// failure.
//
// Credentials and tokens travel only over a secure connection: a login, register or
// token-validation request on a connection that is not (Engine::Transport::IsSecure) is not
// sent; its callback hears Default at once and the refusal is logged.
//
// The central server's own handling of the requests is CentralServer (src/mmo/central).
class CentralNetworkManager : public Engine::NetGameManager {
 public:
  CentralNetworkManager() { tls.enabled = true; }
  template <class T>
  using AnswerCallback = std::function<void(Engine::AckResponseCode code, const T& answer)>;

  // The central server's checks of user names, passwords and character names; the client does
  // not read them.
  int32_t minUsernameLength = 2;
  int32_t maxUsernameLength = 24;
  int32_t minPasswordLength = 2;
  int32_t minCharacterNameLength = 2;
  int32_t maxCharacterNameLength = 16;

  template <class V>
  void Fields(V& v) {
    v("networkAddress", networkAddress);
    v("networkPort", networkPort);
    v("minUsernameLength", minUsernameLength);
    v("maxUsernameLength", maxUsernameLength);
    v("minPasswordLength", minPasswordLength);
    v("minCharacterNameLength", minCharacterNameLength);
    v("maxCharacterNameLength", maxCharacterNameLength);
    v("logInfo", logInfo);
  }

  // Starts the client to the manager's address and port, over TLS (`tls`, on by default: a
  // central server speaks nothing else) with the authorities of `tls.authorityFile`.
  bool StartCentralClient();

  // An app server's: the deployment's registration secret its registrations are signed with.
  std::string registerSecret;
  uint32_t RequestAppServerRegister(const CentralServerPeerInfo& peerInfo,
                                    AnswerCallback<ResponseAppServerRegisterMessage> callback);
  uint32_t RequestAppServerAddress(CentralServerPeerType peerType, const std::string& extra,
                                   AnswerCallback<ResponseAppServerAddressMessage> callback);
  uint32_t RequestUserLogin(const std::string& username, const std::string& password,
                            AnswerCallback<ResponseUserLoginMessage> callback);
  uint32_t RequestUserRegister(const std::string& username, const std::string& password,
                               AnswerCallback<ResponseUserRegisterMessage> callback);
  uint32_t RequestUserLogout(AnswerCallback<ResponseUserLogoutMessage> callback);
  uint32_t RequestCharacters(AnswerCallback<ResponseCharactersMessage> callback);
  // The record's name, template, class and faction, then what the "SerializeCreateCharacterExtra"
  // hooks write.
  uint32_t RequestCreateCharacter(const IPlayerCharacterData& characterData,
                                  AnswerCallback<ResponseCreateCharacterMessage> callback);
  uint32_t RequestDeleteCharacter(const std::string& characterId,
                                  AnswerCallback<ResponseDeleteCharacterMessage> callback);
  uint32_t RequestSelectCharacter(const std::string& characterId,
                                  AnswerCallback<ResponseSelectCharacterMessage> callback);
  uint32_t RequestValidateAccessToken(const std::string& userId, const std::string& accessToken,
                                      AnswerCallback<ResponseValidateAccessTokenMessage> callback);
  // Server side: asks the map-spawn server on `connectionId` to start a map server.
  uint32_t RequestSpawnMap(Engine::ConnectionId connectionId, const std::string& sceneName,
                           const std::string& instanceId, const Engine::Vector3& instanceWarpPosition,
                           bool instanceWarpOverrideRotation, const Engine::Vector3& instanceWarpRotation,
                           AnswerCallback<ResponseSpawnMapMessage> callback);
  uint32_t RequestSpawnMap(Engine::ConnectionId connectionId, const RequestSpawnMapMessage& message,
                           AnswerCallback<ResponseSpawnMapMessage> callback);

  // Runs the "SerializeCreateCharacterExtra" hooks (arguments: const IPlayerCharacterData*,
  // Engine::NetWriter*); without hooks it writes nothing.
  void SerializeCreateCharacterExtra(const IPlayerCharacterData& characterData, Engine::NetWriter& writer);

  // The register hash (AppServerRegisterHash).
  static std::string GetAppServerRegisterHash(CentralServerPeerType peerType, int32_t time);

  // Runs the "Clean" hooks; the client's stop runs it when this manager is no server too.
  virtual void Clean();

 protected:
  void RegisterClientMessages() override;
  void OnStartClient() override;
  void OnStopClient() override;
  // Reads a ResponseSpawnMap answer and hands it to its waiting request (the central server's).
  void HandleResponseSpawnMap(Engine::NetMessage& message);

 private:
  template <class TAnswer>
  void RegisterAnswer(uint16_t id, bool serverSide = false);
  void ResolveWholeAnswer(Engine::NetMessage& message);
  template <class TAnswer>
  Engine::AckRequests::Callback Wrap(AnswerCallback<TAnswer> callback);
  template <class TAnswer>
  uint32_t SendToServer(uint16_t id, const BaseAckMessage& request, AnswerCallback<TAnswer> callback);
  // False (logged, the callback told) when credentials may not go over this connection.
  template <class TAnswer>
  bool MaySendCredentials(const char* what, const AnswerCallback<TAnswer>& callback);

  // The code the answer being resolved carried when it was not one the layer takes.
  std::optional<Engine::AckResponseCode> answerCodeOverride_;
};

}  // namespace Varkendel::MMO
