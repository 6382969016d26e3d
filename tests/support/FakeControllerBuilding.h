#pragma once

#include <mutex>
#include <typeindex>

#include "control/controller/IControllerBuilding.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "kinds/damageable/DamageableHitBox.h"
#include "kinds/types/GameEntityTypes.h"

namespace TestSupport {

// Stands in for a building piece's kind and state as the player controller reads them: the test
// sets each value; the build-mode set-up and the overlap release are counted.
class FakeControllerBuilding : public Engine::Behaviour, public Varkendel::IControllerBuilding {
 public:
  Kind kind = Kind::Other;
  bool open = false, lockable = false, locked = false, activatable = true, destroyed = false, canBuild = true;
  int buildModeSetups = 0, overlapReleases = 0;

  // Lets a piece made of the building kind and this stand-in be copied as a preview template.
  static void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
      Engine::ComponentTypes::Register<Varkendel::BuildingEntity>("ControllerTestBuildingEntity");
      // The building kind is damageable: its default hit box is copied with the piece.
      if (!Engine::ComponentTypes::Find(std::type_index(typeid(Varkendel::DamageableHitBox))))
        Engine::ComponentTypes::Register<Varkendel::DamageableHitBox>("DamageableHitBox");
      Engine::ComponentTypes::Register<FakeControllerBuilding>(
          "FakeControllerBuilding", [](const Engine::Component& from, Engine::Component& to) {
            const auto& a = static_cast<const FakeControllerBuilding&>(from);
            auto& b = static_cast<FakeControllerBuilding&>(to);
            b.kind = a.kind;
            b.open = a.open;
            b.lockable = a.lockable;
            b.locked = a.locked;
            b.activatable = a.activatable;
            b.destroyed = a.destroyed;
            b.canBuild = a.canBuild;
          });
    });
  }

  Kind BuildingKind() const override { return kind; }
  bool IsOpen() const override { return open; }
  bool Lockable() const override { return lockable; }
  bool IsLocked() const override { return locked; }
  bool Activatable() const override { return activatable; }
  bool IsDestroyed() const override { return destroyed; }
  bool CanBuild() const override { return canBuild; }
  void SetupAsBuildMode(bool) override { ++buildModeSetups; }
  void ReleaseOverlap() override { ++overlapReleases; }
};

}  // namespace TestSupport
