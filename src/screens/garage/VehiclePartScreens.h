#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "screens/garage/CustomizationScreenBase.h"

namespace GameAssets::Scripts::Data {
class CustomizationData;
class VehicleData;
}  // namespace GameAssets::Scripts::Data

namespace GameAssets::Scripts::Interface {

// A part screen of the garage's car: its entries, one per record of the player manager's list of
// its kind, are made from `customizationButtonPrefab` under "Window/List/Content" when it starts.
class VehiclePartScreen : public CustomizationScreenBase {
 public:
  Engine::GameObject* customizationButtonPrefab = nullptr;
  Engine::Ref<Engine::Transform> customizationButtonsContainer;

  template <class V>
  void Fields(V& v) {
    CustomizationScreenBase::Fields(v);
    v("customizationButtonPrefab", customizationButtonPrefab);
  }

 protected:
  void Awake() override;
  void Start() override;
  // The part records of this screen's kind, in list order.
  virtual std::vector<const Data::CustomizationData*> Parts() const = 0;
};

// One part screen per process, kept across scene loads; a later instance destroys its object.
template <class Self>
class VehiclePartScreenOf : public VehiclePartScreen {
 public:
  static Self* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<Self>() : nullptr;
  }

 protected:
  void Awake() override {
    Engine::World& world = GetWorld();
    if (!world.RegisterSingle(static_cast<Self*>(this))) {
      world.Destroy(&GetGameObject());
      return;
    }
    first_ = true;
    if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
    VehiclePartScreen::Awake();
  }
  void Start() override {
    if (first_) VehiclePartScreen::Start();
  }
  void OnDestroy() override {
    if (!first_) return;
    VehiclePartScreen::OnDestroy();
    GetWorld().UnregisterSingle(static_cast<Self*>(this));
  }

 private:
  bool first_ = false;
};

class VehicleEngineScreen : public VehiclePartScreenOf<VehicleEngineScreen> {
 protected:
  std::vector<const Data::CustomizationData*> Parts() const override;
};

class VehicleTurboScreen : public VehiclePartScreenOf<VehicleTurboScreen> {
 protected:
  std::vector<const Data::CustomizationData*> Parts() const override;
};

class VehiclePaintScreen : public VehiclePartScreenOf<VehiclePaintScreen> {
 protected:
  std::vector<const Data::CustomizationData*> Parts() const override;
};

class VehicleVinylScreen : public VehiclePartScreenOf<VehicleVinylScreen> {
 protected:
  std::vector<const Data::CustomizationData*> Parts() const override;
};

class VehicleWheelsScreen : public VehiclePartScreenOf<VehicleWheelsScreen> {
 protected:
  std::vector<const Data::CustomizationData*> Parts() const override;
};

// The five part screens together, as the garage's preview drives them.
class VehiclePartScreens {
 public:
  // They show the parts of this car from now on.
  static void SetOwner(const Data::VehicleData* car);
  // The engine, turbo, paint and vinyl lists are refilled for the car (the wheels list refills
  // when its screen opens).
  static void RefreshAfterPreview(const Data::VehicleData* car);
};

}  // namespace GameAssets::Scripts::Interface
