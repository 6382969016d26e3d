// One message through the game manager's pump, from the client of an offline host to its server
// over the in-process transport (first byte even), or from the server to that client (odd).
// The rest is the message: its packed id, then its payload. Before it arrives the client has
// been welcomed (not yet ready, so a ready message is read in full) and owns one object with
// every kind of synced value and call.

#include <cstdlib>

#include "FuzzSupport.h"
#include "NetMessageFuzz.h"
#include "engine/net/DecodeError.h"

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

  // Objects, connections and malformed-message counts live in the world: one per input.
  Engine::World world;
  Engine::World::Scope scope(world);
  Fuzz::RegisterFuzzItems();
  auto* manager = Engine::GameObject::Create(world, "Manager")->AddComponent<Fuzz::FuzzGameManager>();
  manager->clientReadyOnConnect = false;
  manager->RegisterTemplate("FuzzActor", Fuzz::MakeFuzzActor);
  if (!manager->StartOfflineHost()) return 0;
  for (int i = 0; i < 8 && !manager->IsClientConnected(); ++i) world.Step(1.0f / 60.0f);
  if (!manager->IsClientConnected()) std::abort();
  const Engine::ConnectionId client = manager->ClientConnectionId();
  manager->Spawn(*Fuzz::MakeFuzzActor(world), client);
  world.Step(1.0f / 60.0f);

  const auto write = [&](Engine::NetWriter& w) { w.WriteBytes(payload); };
  if (data[0] % 2 == 0) manager->ClientSendMessage(static_cast<uint16_t>(id), Engine::Delivery::ReliableOrdered, write);
  else manager->ServerSendMessage(client, static_cast<uint16_t>(id), Engine::Delivery::ReliableOrdered, write);
  world.Step(1.0f / 60.0f);
  world.Step(1.0f / 60.0f);
  return 0;
}
