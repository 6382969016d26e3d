// One message through the game manager's pump, from the client of an offline host to its server
// over the in-process transport (first byte even), or from the server to that client (odd).
// The rest is the message: its packed id, then its payload. Before it arrives the client has
// been welcomed (not yet ready, so a ready message is read in full) and owns one object with
// every kind of synced value and call.

#include <cstdlib>
#include <optional>

#include "FuzzSupport.h"
#include "NetMessageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Fuzz::QuietLog(), true);
  (void)quiet;
  const std::optional<Fuzz::MessageInput> message = Fuzz::ReadMessageInput(std::span<const uint8_t>(data, size));
  if (!message) return 0;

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

  Fuzz::SendMessageInput(*manager, *message);
  world.Step(1.0f / 60.0f);
  world.Step(1.0f / 60.0f);
  return 0;
}
