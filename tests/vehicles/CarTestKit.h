/*
 * Gives car tests a ready track on which cars are built from one shared vehicle record, and makes
 * the customization parts fitted to them. The kit owns the record and the parts and hands out
 * plain pointers to them, so it must outlive whatever uses those pointers.
 */
#pragma once

// A flat track with the car services faked and a shared reference manager, for the car tests.

#include <memory>
#include <string>
#include <vector>

#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "support/ConfiguredCar.h"
#include "support/FakeCarServices.h"
#include "support/VehicleTestWorld.h"

namespace GameAssets::Scripts::Vehicles::test {

struct CarTestKit {
  Engine::test::VehicleTestWorld track;
  // An alias for the track's own world. It must stay below track and above services, which is
  // built from it.
  Engine::World& world = track.world;
  TestSupport::FakeCarServices services{world};
  Managers::ReferenceManager* refs = nullptr;
  Data::VehicleData record = TestSupport::HatchbackRecord();
  // Each part has its own allocation, so pointers already handed out stay valid when this vector
  // grows.
  std::vector<std::unique_ptr<Engine::DataAsset>> parts;

  CarTestKit() {
    Engine::GameObject* go = Engine::GameObject::Create(world, "References");
    refs = go->AddComponent<Managers::ReferenceManager>();
    world.RegisterSingle(refs);
    Engine::AssetReference* textures[] = {&refs->damageTexture0, &refs->damageTexture1, &refs->damageTexture2,
                                          &refs->damageTexture3, &refs->damageTexture4};
    // Gives the five damage textures distinct keys, "damage_0" to "damage_4".
    for (int i = 0; i < 5; ++i) textures[i]->key = "damage_" + std::to_string(i);
  }

  template <class T>
  T* Part(int32_t index) {
    auto p = std::make_unique<T>();
    p->entityIndex = index;
    // Taken before the move, which leaves p empty.
    T* raw = p.get();
    parts.push_back(std::move(p));
    return raw;
  }
  Data::PaintCustomizationData* Paint(int32_t index, float smoothness, bool vinyl = false, bool empty = false) {
    auto* p = Part<Data::PaintCustomizationData>(index);
    p->smoothness = smoothness;
    p->isVinyl = vinyl;
    p->isEmpty = empty;
    // The index shows in the red channel, so paints can be told apart: index 3 gives 0.3.
    p->col = Engine::Color(0.1f * static_cast<float>(index), 0, 0, 1);
    return p;
  }

  // Cars made here share the address of record, so a change to it is not private to one car.
  TestSupport::ConfiguredCar Car(bool isPlayer, const Engine::Vector3& at = {0, 0.6f, 0}, bool initialize = true) {
    return TestSupport::MakeConfiguredCar(world, &record, isPlayer, at, Engine::Quaternion::identity, initialize);
  }
};

}  // namespace GameAssets::Scripts::Vehicles::test
