// One message to or from an entity through the game manager's pump: from the client of an
// offline host to its server over the in-process transport (first byte even), or from the server
// to that client (odd). The rest is the message: its packed id, then its payload. The client owns
// the entity (EntityMessageFuzz.h), so its remote calls and the server's synced values are read
// in full.

#include <cstdlib>
#include <optional>

#include "EntityMessageFuzz.h"
#include "FuzzSupport.h"
#include "engine/net/NetGameManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Fuzz::QuietLog(), true);
  (void)quiet;
  const std::optional<Fuzz::MessageInput> message = Fuzz::ReadMessageInput(std::span<const uint8_t>(data, size));
  if (!message) return 0;

  Engine::World world;
  Engine::World::Scope scope(world);
  auto* manager = Engine::GameObject::Create(world, "Manager")->AddComponent<Engine::NetGameManager>();
  manager->RegisterTemplate("FuzzEntity", Fuzz::MakeFuzzEntity);
  if (!manager->StartOfflineHost()) return 0;
  for (int i = 0; i < 8 && !manager->IsReady(manager->ClientConnectionId()); ++i) world.Step(1.0f / 60.0f);
  if (!manager->IsClientConnected()) std::abort();
  manager->Spawn(*Fuzz::MakeFuzzEntity(world), manager->ClientConnectionId());
  world.Step(1.0f / 60.0f);

  Fuzz::SendMessageInput(*manager, *message);
  for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
  return 0;
}
