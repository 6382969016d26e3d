/*
 * Runs a small in-memory login and character service behind a network manager, so client tests
 * exchange real messages with it. Each request passes through On, which reads it, logs its id,
 * runs the matching handler and sends the answer. The handlers share the account and character
 * tables and a map from connection to user id: a connection must log in or validate a token before
 * its character requests succeed. Public switches let a test suppress, force or cut short the
 * answers.
 */
#pragma once

// A stand-in for the central server, for the multi-server client's tests only: a server-side
// network manager that answers the client's requests (4 to 17, 20) from small tables of accounts
// and characters, checking the connection's login as the real one will. The executables never use
// it; the central server role itself is not built yet.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "engine/net/NetGameManager.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "mmo/messages/MmoCharacterMessages.h"
#include "mmo/messages/MmoUserMessages.h"

namespace TestSupport {

class StandInCentralServer : public Engine::NetGameManager {
 public:
  struct Account {
    std::string password;
    // Given out at registration and used as the key into characters; the user name only finds the
    // account.
    std::string userId;
  };
  using CharacterPtr = std::shared_ptr<PlayerCharacterData>;

  std::map<std::string, Account> accounts;                      // by user name
  std::map<std::string, std::vector<CharacterPtr>> characters;  // by user id
  // Where a selected character plays; not ready answers MapNotReady.
  bool mapReady = true;
  std::string mapScene = "Meadow";
  std::string mapAddress = "127.0.0.1";
  // Zero until set; StandInCentralWorld stores its map server's port here once that server has
  // started.
  int32_t mapPort = 0;
  // Requests of these ids get no answer (the client times out).
  std::vector<uint16_t> unanswered;
  // When set, every answer carries this response code instead of Success or Error.
  std::optional<uint8_t> forcedCode;
  // When on, every answer is cut after its error byte (a malformed answer).
  bool truncateAnswers = false;
  // The ids of every request received, in order.
  std::vector<uint16_t> received;
  int nextUser = 1;
  int nextCharacter = 1;

 protected:
  // A handler only fills in its response; On derives the response code from the error field and
  // sends it.
  void RegisterServerMessages() override {
    using T = Varkendel::MMO::MMOMessageTypes;
    using namespace Varkendel::MMO;
    On<RequestUserRegisterMessage>(T::RequestUserRegister, [this](auto&, const RequestUserRegisterMessage& m) {
      ResponseUserRegisterMessage a;
      // The first failing check decides the error. Names of 2 to 24 bytes pass, so 1 is too short
      // and 25 too long. Registering does not log the connection in.
      if (m.username.size() < 2) a.error = ResponseUserRegisterMessage::Error::TooShortUsername;
      else if (m.username.size() > 24) a.error = ResponseUserRegisterMessage::Error::TooLongUsername;
      else if (m.password.size() < 2) a.error = ResponseUserRegisterMessage::Error::TooShortPassword;
      else if (accounts.count(m.username)) a.error = ResponseUserRegisterMessage::Error::UsernameAlreadyExisted;
      else accounts[m.username] = {m.password, "user-" + std::to_string(nextUser++)};
      return a;
    });
    On<RequestUserLoginMessage>(T::RequestUserLogin, [this](Engine::ConnectionId c, const RequestUserLoginMessage& m) {
      ResponseUserLoginMessage a;
      const auto found = accounts.find(m.username);
      // An unknown name and a wrong password give the same error. A failed attempt leaves an
      // earlier login of this connection in place.
      if (found == accounts.end() || found->second.password != m.password) {
        a.error = ResponseUserLoginMessage::Error::InvalidUsernameOrPassword;
        return a;
      }
      a.userId = found->second.userId;
      a.accessToken = "token-" + a.userId;
      loggedIn_[c] = a.userId;
      return a;
    });
    On<RequestValidateAccessTokenMessage>(T::RequestValidateAccessToken,
                                          [this](Engine::ConnectionId c, const RequestValidateAccessTokenMessage& m) {
                                            ResponseValidateAccessTokenMessage a;
                                            // The token is computed from the user id, so none is
                                            // stored: user-1 goes with token-user-1, the form the
                                            // login answer uses.
                                            if (m.accessToken != "token-" + m.userId) {
                                              a.error = ResponseValidateAccessTokenMessage::Error::InvalidAccessToken;
                                              return a;
                                            }
                                            a.userId = m.userId;
                                            a.accessToken = m.accessToken;
                                            loggedIn_[c] = m.userId;
                                            return a;
                                          });
    On<RequestUserLogoutMessage>(T::RequestUserLogout, [this](Engine::ConnectionId c, const RequestUserLogoutMessage&) {
      // Erasing an absent connection does nothing, so a second logout gets the same answer.
      loggedIn_.erase(c);
      return ResponseUserLogoutMessage{};
    });
    On<RequestCharactersMessage>(T::RequestCharacters, [this](Engine::ConnectionId c, const RequestCharactersMessage&) {
      ResponseCharactersMessage a;
      // The login test must come before the lookup: operator[] on loggedIn_ would insert an empty
      // user id, and the connection would then count as logged in.
      if (!loggedIn_.count(c)) a.error = ResponseCharactersMessage::Error::NotLoggedin;
      else a.characters = characters[loggedIn_[c]];
      return a;
    });
    On<RequestCreateCharacterMessage>(T::RequestCreateCharacter,
                                      [this](Engine::ConnectionId c, const RequestCreateCharacterMessage& m) {
                                        ResponseCreateCharacterMessage a;
                                        using E = ResponseCreateCharacterMessage::Error;
                                        // Names need 2 to 16 bytes and must be unused by every
                                        // user, not just this one. The entity, data and faction
                                        // ids are stored as sent.
                                        if (!loggedIn_.count(c)) a.error = E::NotLoggedin;
                                        else if (m.characterName.size() < 2) a.error = E::TooShortCharacterName;
                                        else if (m.characterName.size() > 16) a.error = E::TooLongCharacterName;
                                        else if (NameTaken(m.characterName)) a.error = E::CharacterNameAlreadyExisted;
                                        else {
                                          auto record = std::make_shared<PlayerCharacterData>();
                                          record->SetId("char" + std::to_string(nextCharacter++));
                                          record->SetCharacterName(m.characterName);
                                          record->SetEntityId(m.entityId);
                                          record->SetDataId(m.dataId);
                                          record->SetFactionId(m.factionId);
                                          record->SetLevel(1);
                                          // nextCharacter has already been raised here, so the
                                          // first record is char1 with last update 2, and later
                                          // records get larger values.
                                          record->SetLastUpdate(nextCharacter);
                                          characters[loggedIn_[c]].push_back(record);
                                        }
                                        return a;
                                      });
    On<RequestDeleteCharacterMessage>(
        T::RequestDeleteCharacter, [this](Engine::ConnectionId c, const RequestDeleteCharacterMessage& m) {
          ResponseDeleteCharacterMessage a;
          if (!loggedIn_.count(c)) {
            a.error = ResponseDeleteCharacterMessage::Error::NotLoggedin;
            return a;
          }
          auto& list = characters[loggedIn_[c]];
          // Only this user's list is searched. An id not found there removes nothing, and the
          // answer carries no error.
          std::erase_if(list, [&](const CharacterPtr& r) { return r->Id() == m.characterId; });
          return a;
        });
    On<RequestSelectCharacterMessage>(T::RequestSelectCharacter,
                                      [this](Engine::ConnectionId c, const RequestSelectCharacterMessage& m) {
                                        ResponseSelectCharacterMessage a;
                                        using E = ResponseSelectCharacterMessage::Error;
                                        // Ownership is tested before the map, so a wrong id gives
                                        // InvalidCharacterData even while mapReady is false.
                                        if (!loggedIn_.count(c)) a.error = E::NotLoggedin;
                                        else if (!Owns(loggedIn_[c], m.characterId)) a.error = E::InvalidCharacterData;
                                        else if (!mapReady) a.error = E::MapNotReady;
                                        else {
                                          a.sceneName = mapScene;
                                          a.networkAddress = mapAddress;
                                          a.networkPort = mapPort;
                                        }
                                        return a;
                                      });
  }

 private:
  template <class TRequest, class Answer>
  void On(uint16_t id, Answer answer) {
    RegisterServerMessage(id, [this, id, answer](Engine::NetMessage& message) {
      TRequest request;
      request.Deserialize(message.reader);
      // Logged before the unanswered check, so a test can see that a request arrived. A skipped
      // request never reaches its handler and changes no table.
      received.push_back(id);
      for (uint16_t skipped : unanswered)
        if (skipped == id) return;
      const auto response = answer(message.connection, request);
      const bool failed = Failed(response);
      auto code = failed ? Engine::AckResponseCode::Error : Engine::AckResponseCode::Success;
      // Replaces only the code: the handler has already run, so a forced error can follow a
      // registration that did create the account.
      if (forcedCode) code = static_cast<Engine::AckResponseCode>(*forcedCode);
      // A response id is the request's id plus one, so 4 is answered as 5. The writer holds
      // response by reference and must run before this handler returns.
      ServerSendResponse(message.connection, static_cast<uint16_t>(id + 1), request.ackId, code,
                         [&response, this](Engine::NetWriter& w) {
                           if (truncateAnswers) w.WriteByte(1);
                           else response.SerializeData(w);
                         });
    });
  }

  // A nonzero error means failure. A response type without an error member, detected at compile
  // time, counts as success.
  template <class R>
  static bool Failed(const R& response) {
    if constexpr (requires { response.error; }) return static_cast<uint8_t>(response.error) != 0;
    else return false;
  }
  bool NameTaken(const std::string& name) const {
    for (const auto& [user, list] : characters)
      for (const CharacterPtr& r : list)
        if (r->CharacterName() == name) return true;
    return false;
  }
  // Not const, because operator[] adds an empty list for a user who has none yet.
  bool Owns(const std::string& userId, const std::string& characterId) {
    for (const CharacterPtr& r : characters[userId])
      if (r->Id() == characterId) return true;
    return false;
  }

  // Being a key here is what logged in means: login and token validation write the entry, logout
  // erases it.
  std::map<Engine::ConnectionId, std::string> loggedIn_;
};

}  // namespace TestSupport
