/*
 * A single object is registered in the world under two interfaces, so HUD code that looks up
 * either one reaches the same state. Queries read the public fields directly, and the building
 * operations append their own name to `calls`. Most of those operations go through Clear, which
 * also drops the target, so a later ReadTargetBuilding answers false until the test sets
 * `hasTarget` again.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/hud/IGameplayHudController.h"

namespace TestSupport {

// Stands in for the player controller as the HUD sees it: the owning character, the selection,
// the building being placed and the target building are what the test sets; each building
// operation is written down and, as the controller does, ends the selection of the target.
class FakeHudController : public Varkendel::IGameplayHudController, public Varkendel::IOwningCharacterController {
 public:
  Engine::Ref<Varkendel::BasePlayerCharacterEntity> owning;
  Engine::Ref<Varkendel::BaseGameEntity> selected;
  bool constructing = false;
  std::string constructingTitle;
  bool hasTarget = false;
  Varkendel::BuildingPanelView target;
  std::vector<std::string> calls;

  explicit FakeHudController(Engine::World& world) : world_(world) {
    world_.RegisterSingle<Varkendel::IGameplayHudController>(this);
    world_.RegisterSingle<Varkendel::IOwningCharacterController>(this);
  }
  // Both registrations are undone here through the stored reference, so the world has to be alive
  // at this point.
  ~FakeHudController() override {
    world_.UnregisterSingle<Varkendel::IGameplayHudController>(this);
    world_.UnregisterSingle<Varkendel::IOwningCharacterController>(this);
  }
  FakeHudController(const FakeHudController&) = delete;
  FakeHudController& operator=(const FakeHudController&) = delete;

  Varkendel::BasePlayerCharacterEntity* OwningCharacter() const override { return owning.Get(); }
  const ICharacterData* OwningCharacterData() const override { return owning.Get(); }
  Varkendel::BaseGameEntity* SelectedEntity() const override { return selected.Get(); }

  bool HasConstructingBuilding() const override { return constructing; }
  std::string ConstructingBuildingTitle() const override { return constructingTitle; }
  bool ReadTargetBuilding(Varkendel::BuildingPanelView& out) const override {
    // Without a target `out` is left as the caller passed it, so its content counts only when the
    // result is true.
    if (hasTarget) out = target;
    return hasTarget;
  }
  // Ends the placing but leaves `constructingTitle` and the target as they were.
  void CancelBuild() override {
    calls.emplace_back("CancelBuild");
    constructing = false;
  }
  // Only logged: `constructing` stays true, so a test that needs the placing to be over resets it
  // itself.
  void ConfirmBuild() override { calls.emplace_back("ConfirmBuild"); }
  void DeselectBuilding() override { Clear("DeselectBuilding"); }
  void DestroyBuilding() override { Clear("DestroyBuilding"); }
  void SetBuildingPassword() override { Clear("SetBuildingPassword"); }
  void LockBuilding() override { Clear("LockBuilding"); }
  void UnlockBuilding() override { Clear("UnlockBuilding"); }
  void ActivateBuilding() override { Clear("ActivateBuilding"); }

 private:
  // Logs the call even when there was no target. `target` keeps its values, so setting `hasTarget`
  // back to true offers the same view again.
  void Clear(const char* call) {
    calls.emplace_back(call);
    hasTarget = false;
  }
  Engine::World& world_;
};

}  // namespace TestSupport
