#include "app/ChatRole.h"

#include "app/FramePacer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/ChatNetworkManager.h"

namespace Roadhaven {

namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;

const Engine::Logger& RoleLog() {
  static const Engine::Logger log{"Chat"};
  return log;
}

}  // namespace

Varkendel::MMO::ChatNetworkManager* StartChatRole(Engine::World& world, const ChatRoleSettings& settings) {
  if (settings.centralAuthorityFile.empty()) {
    RoleLog().Error("the chat server reaches the central server over TLS only: set the central authority file");
    return nullptr;
  }
  if (settings.registerSecret.empty()) {
    RoleLog().Error("the chat server has no registration secret: the central server would refuse it");
    return nullptr;
  }
  Engine::World::Scope scope(world);
  auto* chat = Engine::GameObject::Create(world, "ChatServer")->AddComponent<Varkendel::MMO::ChatNetworkManager>();
  chat->networkPort = settings.port;
  chat->serverBindAddress = settings.bindAddress;
  chat->maxConnections = settings.maxConnections;
  chat->tls.enabled = true;
  chat->tls.certificateFile = settings.certificateFile;
  chat->tls.privateKeyFile = settings.privateKeyFile;
  chat->centralNetworkAddress = settings.centralAddress;
  chat->centralNetworkPort = settings.centralPort;
  chat->machineAddress = settings.machineAddress;
  Varkendel::MMO::CentralAppServerRegister& central = chat->CentralRegister();
  central.tls.enabled = true;
  central.tls.authorityFile = settings.centralAuthorityFile;
  central.registerSecret = settings.registerSecret;
  if (!chat->StartChatServer()) return nullptr;
  return chat;
}

int RunChatServer(const ChatRoleSettings& settings, const std::function<bool()>& stopRequested) {
  Engine::World world;
  Varkendel::MMO::ChatNetworkManager* chat = StartChatRole(world, settings);
  if (!chat) return 1;
  Engine::World::Scope scope(world);
  GameAssets::Scripts::Data::FramePacer pacer(kFrameSeconds);
  pacer.RunUntil(stopRequested, [&world] { world.Step(kFrameSeconds); });
  chat->StopServer();
  world.Step(kFrameSeconds);
  RoleLog().Info("the chat server stopped");
  return 0;
}

}  // namespace Roadhaven
