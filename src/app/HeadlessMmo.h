#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/net/NetTypes.h"

namespace Engine {
class World;
struct Vector3;
}  // namespace Engine
namespace Varkendel {
class BasePlayerCharacterEntity;
}
namespace Varkendel::MMO {
class MMOClientInstance;
class MapNetworkManager;
}  // namespace Varkendel::MMO

namespace Roadhaven {

// What the headless multi-server road is given: the central server, the authorities its TLS
// certificate (and the map servers', on a warp) is checked against, and the account.
struct HeadlessMmoSettings {
  std::string centralAddress = "127.0.0.1";
  uint16_t centralPort = 6000;
  std::string authorityFile;
  std::string user;
  std::string password;
  bool registerFirst = false;
  std::string characterName;  // made when the account has no character; empty: the user name
  bool warp = false;          // talk to the Warden and take its warp to Highlands
};

// The multi-server road played headless, in a world the game was started in with the map
// servers' client as its session's manager (MmoMapClientFactory): connect to the central server,
// register when asked, log in, list the characters (creating one when there is none), select
// the first, play it on the map server the central server names (which checks the login's token
// with the central server before it spawns it), walk a few steps, and when asked walk up to the
// Warden and take its warp to Highlands; then leave the map server, log out and stop. Each step
// prints one line; a step that fails prints why and ends the road. Every wait is bounded in frames;
// each frame is followed by `pace` (the frame pacer, so the peers' clocks keep up). Neither the
// password nor the token is ever printed.
class HeadlessMmo {
 public:
  using Print = std::function<void(const std::string&)>;
  static constexpr float kStep = 1.0f / 60.0f;

  HeadlessMmo(Engine::World& world, HeadlessMmoSettings settings, std::function<void()> pace, Print print);
  ~HeadlessMmo();
  HeadlessMmo(const HeadlessMmo&) = delete;
  HeadlessMmo& operator=(const HeadlessMmo&) = delete;

  // Whether the whole road went through.
  bool Run();

 private:
  // The central server's part (HeadlessMmo.cpp).
  bool ConnectToCentral();
  bool LogIn();
  bool ChooseCharacter(std::string& characterId, std::string& name);
  bool SelectAndGo(const std::string& characterId, const std::string& name);
  bool LogOut();
  // The map servers' part (HeadlessMmoMap.cpp).
  bool Arrive(const std::string& name);
  bool Walk();
  bool TakeTheWardensWarp();
  bool ArriveAfterWarp(uint16_t fromPort, const std::string& fromScene);
  Varkendel::BasePlayerCharacterEntity* Own() const;
  Varkendel::MMO::MapNetworkManager* MapClient() const;
  bool WalkTo(const std::function<Engine::Vector3()>& target, float reach, int seconds);

  // Steps frames until `done` holds, the connection in use was lost or `seconds` of frames ran.
  bool Until(const std::function<bool()>& done, int seconds);
  void StepFrame();
  bool Fail(const std::string& why);
  std::string Where() const;

  Engine::World& world_;
  HeadlessMmoSettings settings_;
  std::function<void()> pace_;
  Print print_;
  Engine::Ref<Varkendel::MMO::MMOClientInstance> client_;
  // A connection the road did not close itself, lost: why (empty while none is).
  std::string lost_;
  bool onMap_ = false;  // which connection a loss ends the road for
  Engine::Event<Engine::DisconnectInfo>::Handle centralLostHandle_ = 0;
  Engine::Event<Engine::DisconnectInfo>::Handle mapLostHandle_ = 0;
};

}  // namespace Roadhaven
