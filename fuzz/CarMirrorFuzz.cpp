// The car state mirror's synced fields as a peer sends them: the input is the state of every
// field in declaration order (what a spawn or refresh carries); each is read in turn until the
// bytes run out or a field fails to decode, then the receiving car takes the values and its
// physics steps. A peer's bytes must never leave the body's pose broken.

#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/DecodeError.h"
#include "engine/net/NetReader.h"
#include "engine/vehicle/VehicleFactory.h"
#include "support/CarNetPeers.h"
#include "support/VehicleTestWorld.h"
#include "systems/vehicles/NetworkVehicle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  Engine::test::VehicleTestWorld track;
  Engine::GameObject* car = TestSupport::MakeMirroredCar(track.world);
  auto* mirror = car->GetComponent<GameAssets::Scripts::Vehicles::NetworkVehicle>();
  track.Step(1);
  Engine::NetReader reader(std::span<const uint8_t>(data, size));
  try {
    for (Engine::SyncElement* e : mirror->SyncElements()) e->ReadState(reader, false);
  } catch (const Engine::DecodeError&) {
  }
  mirror->GetValues();
  track.Step(3);
  const Engine::Vector3 p = car->GetTransform().Position();
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) std::abort();
  return 0;
}
