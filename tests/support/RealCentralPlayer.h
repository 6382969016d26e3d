#pragma once

// A game client of the real central server (RealCentralWorld) in a world of its own: it
// connects over TLS trusting the test authority and walks the central-server road one answer at
// a time (register, log in, create, select, log out), stepping the test's one clock until each
// answer arrives. What it was told is kept: the user id, the access token, the last character
// created.

#include <functional>
#include <string>

#include "definitions/character/PlayerCharacterData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mmo/client/CentralNetworkManager.h"
#include "support/RealCentralWorld.h"

namespace TestSupport {

class RealCentralPlayer {
 public:
  using Code = Engine::AckResponseCode;

  Engine::World world;
  Varkendel::MMO::CentralNetworkManager* client = nullptr;
  std::string userId;
  std::string accessToken;
  std::string characterId;

  // `step` advances every world of the test by one frame (the central server's among them).
  RealCentralPlayer(RealCentralWorld& central, std::function<void()> step) : step_(std::move(step)) {
    Engine::World::Scope scope(world);
    client = Engine::GameObject::Create(world, "Player")->AddComponent<Varkendel::MMO::CentralNetworkManager>();
    client->networkAddress = "127.0.0.1";
    client->networkPort = central.Port();
    client->tls = central.ClientTls();
  }

  bool Connect() {
    {
      Engine::World::Scope scope(world);
      if (!client->StartCentralClient()) return false;
    }
    return Until([&] { return client->IsClientConnected(); });
  }
  void Disconnect() {
    Engine::World::Scope scope(world);
    client->StopClient();
  }

  // Registers `name`, logs in, creates a character called `character`; whether all went through.
  bool SignUpWith(const std::string& name, const std::string& character) {
    if (!Connect()) return false;
    if (Ask<Varkendel::MMO::ResponseUserRegisterMessage>(
            [&](auto done) { client->RequestUserRegister(name, "correct horse", done); }) != Code::Success)
      return false;
    Varkendel::MMO::ResponseUserLoginMessage login;
    if (Ask<Varkendel::MMO::ResponseUserLoginMessage>(
            [&](auto done) { client->RequestUserLogin(name, "correct horse", done); }, &login) != Code::Success)
      return false;
    userId = login.userId;
    accessToken = login.accessToken;
    PlayerCharacterData record;
    record.SetCharacterName(character);
    record.SetEntityId(1);
    record.SetDataId(2);
    if (Ask<Varkendel::MMO::ResponseCreateCharacterMessage>(
            [&](auto done) { client->RequestCreateCharacter(record, done); }) != Code::Success)
      return false;
    Varkendel::MMO::ResponseCharactersMessage list;
    if (Ask<Varkendel::MMO::ResponseCharactersMessage>([&](auto done) { client->RequestCharacters(done); }, &list) !=
            Code::Success ||
        list.characters.empty())
      return false;
    characterId = list.characters.back()->Id();
    return true;
  }

  // After a reconnect: the session comes back with the kept token (request 20).
  Code Validate() {
    return Ask<Varkendel::MMO::ResponseValidateAccessTokenMessage>(
        [&](auto done) { client->RequestValidateAccessToken(userId, accessToken, done); });
  }
  Code Select(const std::string& id) {
    return Ask<Varkendel::MMO::ResponseSelectCharacterMessage>(
        [&](auto done) { client->RequestSelectCharacter(id, done); });
  }
  Code Select() { return Select(characterId); }
  Code Logout() {
    return Ask<Varkendel::MMO::ResponseUserLogoutMessage>([&](auto done) { client->RequestUserLogout(done); });
  }

  // Sends one request through `send` (given the answer callback) and waits for its answer.
  template <class TAnswer, class Send>
  Code Ask(Send send, TAnswer* answer = nullptr) {
    bool heard = false;
    Code code = Code::Default;
    {
      Engine::World::Scope scope(world);
      send([&](Code c, const TAnswer& a) {
        heard = true;
        code = c;
        if (answer) *answer = a;
      });
    }
    return Until([&] { return heard; }) ? code : Code::Timeout;
  }

  // Steps until `done` holds, at most `frames` frames.
  bool Until(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames && !done(); ++i) step_();
    return done();
  }

 private:
  std::function<void()> step_;
};

}  // namespace TestSupport
