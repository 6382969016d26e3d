// One game-layer message through the network game manager's pump, from the client of an offline
// host to its server (first byte even) or from the server to that client (odd); then the
// packed id and the payload. The client handlers keep the client's party, guild, friends and
// search result, so a second message of the input's kind is sent after it to see that a read
// that failed left them sound.

#include <cstdlib>
#include <optional>

#include "FuzzSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/GameInstanceBuilder.h"
#include "support/TestGameNetworkManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Fuzz::QuietLog(), true);
  (void)quiet;
  const std::optional<Fuzz::MessageInput> message = Fuzz::ReadMessageInput(std::span<const uint8_t>(data, size));
  if (!message) return 0;

  Engine::World world;
  Engine::World::Scope scope(world);
  TestSupport::GameInstanceBuilder().Build(world);
  auto* manager = Engine::GameObject::Create(world, "Manager")->AddComponent<TestSupport::TestGameNetworkManager>();
  if (!manager->StartOfflineHost()) return 0;
  for (int i = 0; i < 8 && !manager->IsReady(manager->ClientConnectionId()); ++i) world.Step(1.0f / 60.0f);
  if (!manager->IsClientConnected()) std::abort();

  Fuzz::SendMessageInput(*manager, *message);
  Fuzz::SendMessageInput(*manager, *message);
  world.Step(1.0f / 60.0f);
  world.Step(1.0f / 60.0f);

  // Whatever arrived, the client's groups are whole: every listed member can be looked up.
  for (Varkendel::SocialGroupData* group :
       {static_cast<Varkendel::SocialGroupData*>(Varkendel::BaseGameNetworkManager::ClientParty()),
        static_cast<Varkendel::SocialGroupData*>(Varkendel::BaseGameNetworkManager::ClientGuild()),
        &Varkendel::BaseGameNetworkManager::ClientFriends(),
        &Varkendel::BaseGameNetworkManager::ClientFoundCharacters()}) {
    if (!group) continue;
    for (const std::string& id : group->GetMemberIds())
      if (!group->IsMember(id)) std::abort();
  }
  manager->StopHost();
  return 0;
}
