/*
 * Turns requests from clients and app servers into calls on the account service, the store and the
 * registry, and answers them under the request's ackId. Message ids are tied to handlers once; a
 * handler then learns who is asking from the connection, through sessions_ for users and registry_
 * for app servers. Login and account registration can finish in a later frame, through callbacks,
 * so their connection may be gone by then. Configure must run before Listen, because it creates
 * the services the handlers use. A login or a valid token fills the session, a character selection
 * needs that session, and a disconnect drops what is kept by connection.
 */
#include "mmo/central/CentralServer.h"

#include <cmath>
#include <exception>
#include <utility>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "engine/core/Log.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "mmo/accounts/AccessTokens.h"
#include "mmo/accounts/AccountService.h"
#include "mmo/central/AppServerRegistry.h"
#include "mmo/central/ChatTicketBook.h"
#include "mmo/central/MapSpawnerChoice.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "mmo/messages/MmoAppServerMessages.h"
#include "mmo/messages/MmoCharacterMessages.h"
#include "mmo/messages/MmoChatTicketMessages.h"
#include "mmo/messages/MmoMapPlayerMessages.h"
#include "mmo/messages/MmoUserMessages.h"
#include "mmo/store/AccountStore.h"

namespace Varkendel::MMO {

namespace {

using Types = MMOMessageTypes;
using Code = Engine::AckResponseCode;

// The logger is built on the first call, so it does not depend on the order in which globals are
// initialized.
const Engine::Logger& CentralLog() {
  static const Engine::Logger log{"CentralServer"};
  return log;
}

// Length passed to AccessTokens::NewId for a new character's id: 16 bytes are 128 bits.
constexpr size_t kCharacterIdBytes = 16;

// Builds the character from the record's own fields and the given start map; record.data is not
// read here. HandleCharacters uses the result for the list, HandleCreateCharacter as the first
// stored form.
std::shared_ptr<PlayerCharacterData> ToCharacter(const CharacterRecord& record, const std::string& startMap) {
  auto character = std::make_shared<PlayerCharacterData>();
  character->SetId(record.characterId);
  character->SetCharacterName(record.characterName);
  character->SetEntityId(record.entityId);
  character->SetDataId(record.dataId);
  character->SetFactionId(record.factionId);
  character->SetLevel(1);
  character->SetCurrentMapName(startMap);
  // The creation time goes in as the last update, narrowed from 64 to 32 bits; this is the time
  // the list is ordered by.
  character->SetLastUpdate(static_cast<int32_t>(record.createdAt));
  return character;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the types
// its unique_ptr members hold, and deleting those needs the complete types included above.
CentralServer::CentralServer() = default;
CentralServer::~CentralServer() = default;

// Keeps a pointer to the store, so the store must outlive the server. The settings are moved into
// settings_ first, and the services below are built from that member, since the parameter is
// spent.
void CentralServer::Configure(AccountStore& store, CentralServerSettings settings, AccountService::Clock clock,
                              RegisterTimeNow registerTimeNow) {
  store_ = &store;
  settings_ = std::move(settings);
  // Must come before the account service is made: this call takes the clock by const reference,
  // and the next line moves the clock away.
  ConfigureChatTickets(clock);
  accounts_ = std::make_unique<AccountService>(store, settings_.accounts, std::move(clock));
  spawnerChoice_ = std::make_unique<MapSpawnerChoice>();
  registry_ = std::make_unique<AppServerRegistry>(settings_.registerSecret, settings_.registerWindowMilliseconds,
                                                  std::move(registerTimeNow));
}

// Checks the configuration and the TLS settings before the port is opened, so a refused start
// leaves nothing listening. Every refusal logs its reason and returns false.
bool CentralServer::Listen() {
  if (!accounts_) {
    CentralLog().Error("the central server has no store configured; not started");
    return false;
  }
  if (!tls.enabled || tls.certificateFile.empty() || tls.privateKeyFile.empty()) {
    CentralLog().Error("the central server listens only over TLS: set its certificate and key files; not started");
    return false;
  }
  // Only a warning: clients can still log in and manage characters, but with no map server
  // registered a selection ends in MapNotReady.
  if (settings_.registerSecret.empty())
    CentralLog().Warning("no registration secret is set: every app server's registration will be refused");
  if (!StartServer()) {
    CentralLog().Error("the central server could not listen: " + LastError());
    return false;
  }
  CentralLog().Info("the central server listens over TLS on port " + std::to_string(ServerPort()));
  return true;
}

// Gives an empty string both for a connection without a session and for one whose session was
// emptied by a second login. The id is returned by value, so a caller can keep it after erasing
// the session, as HandleLogout does.
std::string CentralServer::UserOf(Engine::ConnectionId connection) const {
  const auto found = sessions_.find(connection);
  return found == sessions_.end() ? std::string() : found->second.userId;
}

// Polls the account service once a frame, which is how password work done on its workers comes
// back to this thread. The check on accounts_ covers frames that run before Configure.
void CentralServer::OnAfterFrame() {
  if (accounts_) accounts_->Poll();
  ExpireInstanceWarps();
  NetGameManager::OnAfterFrame();
}

// Drops what is held for the connection: its session, its registrations, and its entries in the
// spawner choice and the ticket book. A user's entry in selections_ is kept by user id and is left
// alone here. The pointers are tested because a peer may leave before Configure has run.
void CentralServer::OnPeerDisconnected(Engine::ConnectionId connection, const Engine::DisconnectInfo& info) {
  sessions_.erase(connection);
  if (registry_) registry_->Remove(connection);
  if (spawnerChoice_) spawnerChoice_->Forget(connection);
  if (chatTickets_) chatTickets_->ForgetConnection(connection);
  NetGameManager::OnPeerDisconnected(connection, info);
}

template <class Request, class Method>
void CentralServer::On(uint16_t id, Method method) {
  // The lambda outlives this call, so it copies the method pointer. accounts_ is tested when a
  // message arrives, not here, so messages may be registered before Configure; until then requests
  // are read and left unanswered.
  RegisterServerMessage(id, [this, method](Engine::NetMessage& message) {
    Request request;
    request.Deserialize(message.reader);  // a short or malformed request throws; the pump drops it
    if (!accounts_) return;
    (this->*method)(message.connection, request.ackId, request);
  });
}

// Sends the response with a Success or Error code taken from `ok`, not from the response's own
// error field: some failures leave that field at None, so a client has to look at the code too.
// The template is defined in this source, so the chat ticket handlers call ServerSendResponse
// themselves.
template <class Response>
void CentralServer::Answer(Engine::ConnectionId connection, uint16_t id, uint32_t ackId, const Response& response,
                           bool ok) {
  // The writer callback holds `response` by reference, so it has to run before the handler's local
  // answer goes out of scope.
  ServerSendResponse(connection, id, ackId, ok ? Code::Success : Code::Error,
                     [&response](Engine::NetWriter& writer) { response.SerializeData(writer); });
}

void CentralServer::RegisterServerMessages() {
  On<RequestAppServerRegisterMessage>(Types::RequestAppServerRegister, &CentralServer::HandleRegisterAppServer);
  On<RequestAppServerAddressMessage>(Types::RequestAppServerAddress, &CentralServer::HandleAppServerAddress);
  On<RequestUserLoginMessage>(Types::RequestUserLogin, &CentralServer::HandleLogin);
  On<RequestUserRegisterMessage>(Types::RequestUserRegister, &CentralServer::HandleRegister);
  // Written out instead of going through On, because HandleLogout takes only the connection and
  // the ackId. It has no test of accounts_, and needs none: sessions are made only once the
  // accounts exist, and HandleLogout calls them only for a logged-in user.
  RegisterServerMessage(Types::RequestUserLogout, [this](Engine::NetMessage& message) {
    RequestUserLogoutMessage request;
    request.Deserialize(message.reader);
    HandleLogout(message.connection, request.ackId);
  });
  RegisterServerMessage(Types::RequestCharacters, [this](Engine::NetMessage& message) {
    RequestCharactersMessage request;
    request.Deserialize(message.reader);
    HandleCharacters(message.connection, request.ackId);
  });
  On<RequestCreateCharacterMessage>(Types::RequestCreateCharacter, &CentralServer::HandleCreateCharacter);
  On<RequestDeleteCharacterMessage>(Types::RequestDeleteCharacter, &CentralServer::HandleDeleteCharacter);
  On<RequestSelectCharacterMessage>(Types::RequestSelectCharacter, &CentralServer::HandleSelectCharacter);
  On<RequestValidateAccessTokenMessage>(Types::RequestValidateAccessToken, &CentralServer::HandleValidateToken);
  On<RequestChatTicketMessage>(Types::RequestChatTicket, &CentralServer::HandleChatTicket);
  On<RequestCheckChatTicketMessage>(Types::RequestCheckChatTicket, &CentralServer::HandleCheckChatTicket);
  // The map-spawn servers' answers to the central server's own requests.
  RegisterServerResponse(Types::ResponseSpawnMap);
  On<RequestValidateMapPlayerMessage>(Types::RequestValidateMapPlayer, &CentralServer::HandleValidateMapPlayer);
  On<RequestSaveMapCharacterMessage>(Types::RequestSaveMapCharacter, &CentralServer::HandleSaveMapCharacter);
  On<RequestWarpMapCharacterMessage>(Types::RequestWarpMapCharacter, &CentralServer::HandleWarpMapCharacter);
  // Both warps use the same request type, so the message id alone decides which handler runs.
  On<RequestWarpMapCharacterMessage>(Types::RequestWarpMapCharacterToInstance,
                                     &CentralServer::HandleWarpMapCharacterToInstance);
}

void CentralServer::HandleRegisterAppServer(Engine::ConnectionId c, uint32_t ackId,
                                            const RequestAppServerRegisterMessage& m) {
  ResponseAppServerRegisterMessage answer;
  // The registry gets the real connection id, which it stores in place of the one in the message,
  // so a later disconnect finds the entry.
  answer.error = registry_->Register(c, m);
  if (answer.error == ResponseAppServerRegisterMessage::Error::None) {
    CentralLog().Info("an app server registered: " + PeerTypeName(m.peerInfo.peerType) + " \"" + m.peerInfo.extra +
                      "\" at " + m.peerInfo.networkAddress + ":" + std::to_string(m.peerInfo.networkPort));
    // An instance's `extra` is its instance id. This runs after Register has succeeded, so the
    // instance can already be found in the registry when the warp waiting for it is answered.
    if (m.peerInfo.peerType == CentralServerPeerType::InstanceMapServer) InstanceRegistered(m.peerInfo.extra);
  } else CentralLog().Warning("an app server's registration from " + ConnectionAddress(c) + " was refused");
  Answer(c, Types::ResponseAppServerRegister, ackId, answer,
         answer.error == ResponseAppServerRegisterMessage::Error::None);
}

// A caller that is not allowed to ask gets the same ServerNotFound as one that asks for a server
// nobody registered, so the answer does not tell the two apart.
void CentralServer::HandleAppServerAddress(Engine::ConnectionId c, uint32_t ackId,
                                           const RequestAppServerAddressMessage& m) {
  ResponseAppServerAddressMessage answer;
  // Only registered app servers and logged-in users learn where the app servers are.
  const auto found =
      (registry_->IsRegistered(c) || !UserOf(c).empty()) ? registry_->Find(m.peerType, m.extra) : std::nullopt;
  if (found) {
    answer.peerInfo = *found;
    // Clears the id in the answer's copy only; connection ids mean something just inside this
    // server, and the registry's entry keeps its own.
    answer.peerInfo.connectionId = 0;
  } else {
    answer.error = ResponseAppServerAddressMessage::Error::ServerNotFound;
  }
  Answer(c, Types::ResponseAppServerAddress, ackId, answer, found.has_value());
}

// Scans all sessions, since they are keyed by connection and not by user. `here` is left out, so
// logging in again on the same connection is not taken for a second login.
bool CentralServer::LoggedInElsewhere(const std::string& userId, Engine::ConnectionId here) const {
  for (const auto& [connection, session] : sessions_)
    if (connection != here && session.userId == userId) return true;
  return false;
}

void CentralServer::HandleLogin(Engine::ConnectionId c, uint32_t ackId, const RequestUserLoginMessage& m) {
  // The callback takes the connection and ackId by value, because the request is gone once this
  // handler returns.
  accounts_->Login(
      m.username, m.password, ConnectionAddress(c), [this, c, ackId](const AccountService::LoginOutcome& o) {
        ResponseUserLoginMessage answer;
        using Result = AccountService::LoginResult;
        // The peer may have left while the password was being hashed. Its session was erased then,
        // and writing one now would leave an entry that no later disconnect removes.
        if (!IsConnected(c)) return;
        // For example, user u1 is on connection 5 and logs in on 9: the token is revoked, session
        // 5 is emptied and 9 gets AlreadyLogin without a session. The next login on 9 finds no
        // other session and succeeds.
        if (o.result == Result::Success && LoggedInElsewhere(o.userId, c)) {
          // One user, one session: a second login ends both (the token is revoked and the earlier
          // connection's login forgotten), so whoever holds the password must log in again.
          answer.error = ResponseUserLoginMessage::Error::AlreadyLogin;
          accounts_->Logout(o.userId);
          ForgetSelection(o.userId);
          // Sessions are emptied, not erased, because erasing from the map inside this loop would
          // invalidate its iterator. UserOf reads an emptied session as not logged in.
          for (auto& [connection, session] : sessions_)
            if (session.userId == o.userId) session = {};
          Answer(c, Types::ResponseUserLogin, ackId, answer, false);
          return;
        }
        // Result::Failed keeps the error at None; only the Error code tells the client that the
        // login did not work.
        if (o.result != Result::Success) {
          // Too many attempts and a password over the cap answer as a wrong name or password: the
          // answer has no other error a client could show, and tells an attacker nothing more.
          answer.error = o.result == Result::Failed ? ResponseUserLoginMessage::Error::None
                                                    : ResponseUserLoginMessage::Error::InvalidUsernameOrPassword;
          Answer(c, Types::ResponseUserLogin, ackId, answer, false);
          return;
        }
        // Replaces the whole session, so a character selected earlier on this connection no longer
        // blocks a new selection.
        sessions_[c] = Session{o.userId, {}};
        answer.userId = o.userId;
        answer.accessToken = o.accessToken;
        Answer(c, Types::ResponseUserLogin, ackId, answer, true);
      });
}

void CentralServer::HandleRegister(Engine::ConnectionId c, uint32_t ackId, const RequestUserRegisterMessage& m) {
  // Success makes the account but no session: the client still has to log in.
  accounts_->Register(m.username, m.password, [this, c, ackId](AccountService::RegisterResult result) {
    using Result = AccountService::RegisterResult;
    using E = ResponseUserRegisterMessage::Error;
    ResponseUserRegisterMessage answer;
    switch (result) {
      case Result::Success: answer.error = E::None; break;
      case Result::TooShortUsername: answer.error = E::TooShortUsername; break;
      case Result::TooLongUsername: answer.error = E::TooLongUsername; break;
      // The answer has no error for a password over the cap; its nearest is the password's length.
      case Result::TooShortPassword:
      case Result::TooLongPassword: answer.error = E::TooShortPassword; break;
      case Result::UsernameAlreadyExisted: answer.error = E::UsernameAlreadyExisted; break;
      case Result::Failed: answer.error = E::None; break;
    }
    Answer(c, Types::ResponseUserRegister, ackId, answer, result == Result::Success);
  });
}

// The user id has to be read before the session is erased. Logging out without a login is answered
// with success too.
void CentralServer::HandleLogout(Engine::ConnectionId c, uint32_t ackId) {
  const std::string userId = UserOf(c);
  if (!userId.empty()) accounts_->Logout(userId);
  ForgetSelection(userId);
  sessions_.erase(c);
  Answer(c, Types::ResponseUserLogout, ackId, ResponseUserLogoutMessage{}, true);
}

// Gives a connection a session from a user id and token, without the password. A refused token
// leaves the session the connection already had as it was.
void CentralServer::HandleValidateToken(Engine::ConnectionId c, uint32_t ackId,
                                        const RequestValidateAccessTokenMessage& m) {
  ResponseValidateAccessTokenMessage answer;
  // An empty user id is refused before the token is looked at, since a session with an empty id
  // counts as not logged in.
  const bool valid = !m.userId.empty() && accounts_->ValidateToken(m.userId, m.accessToken);
  if (valid) {
    sessions_[c] = Session{m.userId, {}};
    answer.userId = m.userId;
    answer.accessToken = m.accessToken;
  } else {
    answer.error = ResponseValidateAccessTokenMessage::Error::InvalidAccessToken;
  }
  Answer(c, Types::ResponseValidateAccessToken, ackId, answer, valid);
}

void CentralServer::HandleCharacters(Engine::ConnectionId c, uint32_t ackId) {
  ResponseCharactersMessage answer;
  const std::string userId = UserOf(c);
  if (userId.empty()) {
    answer.error = ResponseCharactersMessage::Error::NotLoggedin;
  } else {
    // The store is asked only for the session's own user, so no request field can name another
    // user's list.
    for (const CharacterRecord& record : store_->ListCharacters(userId))
      answer.characters.push_back(ToCharacter(record, settings_.startMapName));
  }
  Answer(c, Types::ResponseCharacters, ackId, answer, !userId.empty());
}

void CentralServer::HandleCreateCharacter(Engine::ConnectionId c, uint32_t ackId,
                                          const RequestCreateCharacterMessage& m) {
  using E = ResponseCreateCharacterMessage::Error;
  ResponseCreateCharacterMessage answer;
  const std::string userId = UserOf(c);
  const auto check = settings_.accounts.rules.CheckCharacterName(m.characterName);
  // The login is tested first, so a caller without one gets NotLoggedin even when the name is also
  // too short or too long.
  if (userId.empty()) answer.error = E::NotLoggedin;
  else if (check == AccountRules::NameCheck::TooShort) answer.error = E::TooShortCharacterName;
  else if (check == AccountRules::NameCheck::TooLong) answer.error = E::TooLongCharacterName;
  if (answer.error != E::None) {
    Answer(c, Types::ResponseCreateCharacter, ackId, answer, false);
    return;
  }
  CharacterRecord record;
  record.characterId = AccessTokens::NewId(kCharacterIdBytes);
  record.userId = userId;
  record.characterName = m.characterName;
  record.entityId = m.entityId;
  record.dataId = m.dataId;
  record.factionId = m.factionId;
  // The character list shows the newest first by this time.
  record.createdAt = static_cast<int64_t>(std::floor(accounts_->Now()));
  // The stored form is made from the same record, so it begins on the start map; StoredMapOf reads
  // that map back at selection.
  const auto character = ToCharacter(record, settings_.startMapName);
  Engine::NetWriter form;
  PlayerCharacterDataNetForm::SerializeCharacterData(*character, form);
  record.data.assign(form.Data(), form.Data() + form.Length());
  // An empty id counts as a failed store, so no record is written without an id. The per-user
  // limit goes to the store, which reports LimitReached itself.
  const StoreResult stored = record.characterId.empty()
                                 ? StoreResult::Failed
                                 : store_->CreateCharacter(record, settings_.accounts.rules.maxCharactersPerUser);
  switch (stored) {
    case StoreResult::Ok: break;
    case StoreResult::Duplicate: answer.error = E::CharacterNameAlreadyExisted; break;
    // The answer has no error for a full character list; the nearest is data it cannot take.
    case StoreResult::LimitReached: answer.error = E::InvalidData; break;
    // Other store failures have no error value of their own and reach the client as None with the
    // Error code.
    default: answer.error = E::None; break;
  }
  Answer(c, Types::ResponseCreateCharacter, ackId, answer, stored == StoreResult::Ok);
}

void CentralServer::HandleDeleteCharacter(Engine::ConnectionId c, uint32_t ackId,
                                          const RequestDeleteCharacterMessage& m) {
  ResponseDeleteCharacterMessage answer;
  const std::string userId = UserOf(c);
  bool ok = false;
  if (userId.empty()) answer.error = ResponseDeleteCharacterMessage::Error::NotLoggedin;
  else ok = store_->DeleteCharacter(userId, m.characterId) == StoreResult::Ok;  // only the owner's
  Answer(c, Types::ResponseDeleteCharacter, ackId, answer, ok);
}

// Reads the map name out of the stored form. An exception while reading, or a null character,
// gives an empty name instead of failing the selection.
std::string CentralServer::StoredMapOf(const CharacterRecord& record) {
  try {
    Engine::NetReader reader(record.data);
    const auto character = PlayerCharacterDataNetForm::DeserializeCharacterData(reader);
    return character ? character->CurrentMapName() : std::string();
  } catch (const std::exception&) {
    return {};  // a stored form that does not read starts on the start map
  }
}

// Runs its checks in order and stops at the first that fails: login, no earlier selection, a
// character owned by this user, a map server to send it to. Nothing is recorded before all have
// passed, so a client told MapNotReady can simply try again.
void CentralServer::HandleSelectCharacter(Engine::ConnectionId c, uint32_t ackId,
                                          const RequestSelectCharacterMessage& m) {
  using E = ResponseSelectCharacterMessage::Error;
  ResponseSelectCharacterMessage answer;
  const auto session = sessions_.find(c);
  std::optional<CharacterRecord> record;
  std::optional<CentralServerPeerInfo> map;
  if (session == sessions_.end() || session->second.userId.empty()) answer.error = E::NotLoggedin;
  else if (!session->second.selectedCharacterId.empty()) answer.error = E::AlreadySelectCharacter;
  else if (!(record = store_->FindCharacter(session->second.userId, m.characterId)))
    answer.error = E::InvalidCharacterData;
  else if (!(map = registry_->Find(CentralServerPeerType::MapServer, StoredMapOf(*record))) &&
           !(map = registry_->Find(CentralServerPeerType::MapServer, settings_.startMapName)))
    answer.error = E::MapNotReady;
  if (answer.error != E::None) {
    Answer(c, Types::ResponseSelectCharacter, ackId, answer, false);
    return;
  }
  // From here a further selection in this session is refused with AlreadySelectCharacter.
  session->second.selectedCharacterId = record->characterId;
  // Records the map of the server that was found, which may not be the stored one. If the form
  // says Cave, no server has Cave and the start map is Town, the second Find succeeds, and both
  // the selection and sceneName say Town.
  RememberSelection(session->second.userId, record->characterId, map->extra);
  answer.sceneName = map->extra;
  answer.networkAddress = map->networkAddress;
  answer.networkPort = map->networkPort;
  Answer(c, Types::ResponseSelectCharacter, ackId, answer, true);
}

}  // namespace Varkendel::MMO
