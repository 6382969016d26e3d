// One message to or from an entity through the game manager's pump: from the client of an
// offline host to its server over the in-process transport (first byte even), or from the server
// to that client (odd). The rest is the message: its packed id, then its payload. The client owns
// the entity (EntityMessageFuzz.h), so its remote calls and the server's synced values are read
// in full.

#include <cstdlib>

#include "EntityMessageFuzz.h"
#include "FuzzSupport.h"
#include "engine/net/DecodeError.h"
#include "engine/net/NetGameManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Fuzz::QuietLog(), true);
  (void)quiet;
  if (size < 2) return 0;
  Engine::NetReader input(std::span<const uint8_t>(data + 1, size - 1));
  uint64_t id = 0;
  try {
    id = input.ReadPackedULong();
  } catch (const Engine::DecodeError&) {
    return 0;
  }
  if (id > 0xFFFF) return 0;
  const std::span<const uint8_t> payload = input.RemainingBytes();

  Engine::World world;
  Engine::World::Scope scope(world);
  auto* manager = Engine::GameObject::Create(world, "Manager")->AddComponent<Engine::NetGameManager>();
  manager->RegisterTemplate("FuzzEntity", Fuzz::MakeFuzzEntity);
  if (!manager->StartOfflineHost()) return 0;
  for (int i = 0; i < 8 && !manager->IsReady(manager->ClientConnectionId()); ++i) world.Step(1.0f / 60.0f);
  if (!manager->IsClientConnected()) std::abort();
  manager->Spawn(*Fuzz::MakeFuzzEntity(world), manager->ClientConnectionId());
  world.Step(1.0f / 60.0f);

  const auto write = [&](Engine::NetWriter& w) { w.WriteBytes(payload); };
  if (data[0] % 2 == 0) manager->ClientSendMessage(static_cast<uint16_t>(id), Engine::Delivery::ReliableOrdered, write);
  else
    manager->ServerSendMessage(manager->ClientConnectionId(), static_cast<uint16_t>(id),
                               Engine::Delivery::ReliableOrdered, write);
  for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
  return 0;
}
