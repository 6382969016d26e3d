#pragma once

// The game as `roadhaven --mmo` starts it (HeadlessGameWorld with the map servers' client as its
// session's manager), with a client instance and its central-server manager trusting the real
// central server (RealCentralWorld): it registers, logs in and creates a character through the
// instance, selects it and starts the map client where the central server sends it, as the
// character list does. `step` advances every world of the test by one frame, this one among them.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/MmoMapClient.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mmo/client/CentralNetworkManager.h"
#include "mmo/client/MMOClientInstance.h"
#include "mmo/messages/MmoCharacterMessages.h"
#include "mmo/messages/MmoUserMessages.h"
#include "mmo/servers/MapNetworkManager.h"
#include "support/HeadlessGameWorld.h"
#include "support/RealCentralWorld.h"

namespace TestSupport {

class MmoGameClient {
 public:
  using Code = Engine::AckResponseCode;

  std::unique_ptr<HeadlessGameWorld> game;
  Varkendel::MMO::MMOClientInstance* client = nullptr;

  MmoGameClient(const RealCentralWorld& central, std::function<void()> step)
      : game(std::make_unique<HeadlessGameWorld>(Roadhaven::MmoMapClientFactory())),
        centralPort_(central.Port()),
        step_(std::move(step)) {
    Varkendel::MMO::MMOClientInstance::ClearClientData();
    Engine::World::Scope scope(game->world);
    Engine::GameObject* root = Engine::GameObject::Create(game->world, "MmoClient");
    root->SetActive(false);
    auto* centralClient = root->AddComponent<Varkendel::MMO::CentralNetworkManager>();
    centralClient->tls = central.ClientTls();
    client = root->AddComponent<Varkendel::MMO::MMOClientInstance>();
    client->centralNetworkManager = centralClient;
    root->SetActive(true);
  }
  ~MmoGameClient() {
    {
      Engine::World::Scope scope(game->world);
      client->StopMapClient();
    }
    game.reset();
    Varkendel::MMO::MMOClientInstance::ClearClientData();
  }
  MmoGameClient(const MmoGameClient&) = delete;
  MmoGameClient& operator=(const MmoGameClient&) = delete;

  Engine::World& World() { return game->world; }
  // The game's session manager, the map servers' client.
  Varkendel::MMO::MapNetworkManager* MapClient() const {
    return dynamic_cast<Varkendel::MMO::MapNetworkManager*>(client->MapNetworkManagerRef());
  }

  // Steps until `done` holds, at most `frames` frames.
  bool Until(const std::function<bool()>& done, int frames = 1800) {
    for (int frame = 0; frame < frames && !done(); ++frame) step_();
    return done();
  }

  // Sends one request of the client instance (given the answer callback) and waits for its answer.
  template <class TAnswer, class Send>
  Code Ask(Send send, TAnswer* answer = nullptr) {
    bool heard = false;
    Code code = Code::Default;
    {
      Engine::World::Scope scope(game->world);
      send([&](Code c, const TAnswer& a) {
        heard = true;
        code = c;
        if (answer) *answer = a;
      });
    }
    return Until([&] { return heard; }) ? code : Code::Timeout;
  }

  // Connects to the central server and, with `registerFirst`, registers `user`; then logs in.
  // Whether every step went through.
  bool LogIn(const std::string& user, bool registerFirst = false) {
    using namespace Varkendel::MMO;
    {
      Engine::World::Scope scope(game->world);
      client->StartCentralClient("127.0.0.1", centralPort_);
    }
    if (!Until([&] { return client->IsConnectedToCentralServer(); })) return false;
    if (registerFirst && Ask<ResponseUserRegisterMessage>([&](auto done) {
                           client->RequestUserRegister(user, "correct horse", done);
                         }) != Code::Success)
      return false;
    return Ask<ResponseUserLoginMessage>([&](auto done) { client->RequestUserLogin(user, "correct horse", done); }) ==
           Code::Success;
  }

  // Registers `user`, logs in and creates the character `name`; its id (empty when a step failed).
  std::string SignUp(const std::string& user, const std::string& name) {
    using namespace Varkendel::MMO;
    if (!LogIn(user, true)) return {};
    PlayerCharacterData record;
    record.SetCharacterName(name);
    ChooseClass(record);
    if (Ask<ResponseCreateCharacterMessage>([&](auto done) { client->RequestCreateCharacter(record, done); }) !=
        Code::Success)
      return {};
    ResponseCharactersMessage list;
    if (Ask<ResponseCharactersMessage>([&](auto done) { client->RequestCharacters(done); }, &list) != Code::Success ||
        list.characters.empty())
      return {};
    return list.characters.back()->Id();
  }

  // Selects the character and starts the map client where the answer sends it; whether the
  // selection went through.
  bool SelectAndGo(const std::string& characterId) {
    using Varkendel::MMO::ResponseSelectCharacterMessage;
    return Ask<ResponseSelectCharacterMessage>([&](auto done) {
             client->RequestSelectCharacter(
                 characterId, [this, done](Code code, const ResponseSelectCharacterMessage& answer) {
                   done(code, answer);
                   if (code == Code::Success)
                     client->StartMapClient(answer.sceneName, answer.networkAddress, answer.networkPort);
                 });
           }) == Code::Success;
  }

  // Whether the game plays a character of its own on the map server (its client owns it).
  bool Plays() const {
    const Varkendel::MMO::MapNetworkManager* map = MapClient();
    return map && map->IsClientConnected() && map->HostCharacter() != nullptr;
  }

 private:
  // The game's first class and figure, as the creation window offers them first (a class the
  // game does not have leaves the character without stats, standing still).
  void ChooseClass(PlayerCharacterData& record) {
    Engine::World::Scope scope(game->world);
    const auto& classes = Varkendel::GameInstance::PlayerCharacters();
    const auto& figures = Varkendel::GameInstance::PlayerCharacterEntities();
    record.SetDataId(classes.Empty() ? 2 : classes.begin()->first);
    record.SetEntityId(figures.Empty() ? 1 : figures.begin()->first);
  }

  uint16_t centralPort_ = 0;
  std::function<void()> step_;
};

}  // namespace TestSupport
