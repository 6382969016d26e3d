#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "control/controller/IControllerDialogs.h"
#include "control/controller/PlayerControllerRequests.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "entities/player/IPlayerCharacterController.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "systems/player/IPlayerController.h"

class BaseSkill;

namespace Engine {
class GameObject;
}

namespace Varkendel {

class BaseGameEntity;
class BuildingEntity;
class IControllerBuilding;
class IControllerRequests;
class IGamePlayUi;

// The owning client's player controller: the one object that turns the local player's input into
// requests of the character this client controls. It is its world's controller while it exists
// (the last made wins) and answers the windows (OwningCharacter) and the player manager. This
// base holds the binding to the character, the selection and target, the skill waiting to be
// used and the building flow; PlayerCharacterController adds the input road.
class BasePlayerCharacterController : public Engine::Behaviour,
                                      public IPlayerCharacterController,
                                      public IOwningCharacterController,
                                      public GameAssets::Scripts::Managers::IPlayerController {
 public:
  // The skill waiting to be used; none queued while `skill` is null.
  struct UsingSkillData {
    std::optional<Engine::Vector3> aimPosition;
    BaseSkill* skill = nullptr;
    int16_t level = 0;
    int16_t itemIndex = -1;  // the skill item's carried slot; -1 for the character's own skill
  };

  Engine::Event<BasePlayerCharacterController*> onSetup, onDesetup;
  Engine::Event<BaseGameEntity*> onActivateBuilding;

  static BasePlayerCharacterController* Instance(const Engine::World& world) {
    return world.Single<BasePlayerCharacterController>();
  }

  // ---- binding --------------------------------------------------------------------------------
  // Binds to the entity when this client owns it; anything else changes nothing.
  void SetPlayerCharacterEntity(BasePlayerCharacterEntity* entity) override;
  BasePlayerCharacterEntity* PlayerCharacterEntityPtr() const { return playerCharacterEntity_.Get(); }
  BasePlayerCharacterEntity* OwningCharacter() const override { return playerCharacterEntity_.Get(); }
  const ICharacterData* OwningCharacterData() const override;
  CharacterEntity* PlayerCharacterEntity() const override;

  // ---- selection, target and queued skill ----------------------------------------------------
  BaseGameEntity* SelectedEntity() const { return selectedEntity_.Get(); }
  void SetSelectedEntity(BaseGameEntity* entity) { selectedEntity_ = entity; }
  BaseGameEntity* TargetEntity() const { return targetEntity_.Get(); }
  void SetTargetEntity(BaseGameEntity* entity) { targetEntity_ = entity; }
  BaseGameEntity* TargetBuildingEntity() const;
  const UsingSkillData& QueueUsingSkill() const { return queueUsingSkill_; }
  void SetQueueUsingSkill(std::optional<Engine::Vector3> aimPosition, BaseSkill* skill, int16_t level,
                          int16_t itemIndex = -1);
  void ClearQueueUsingSkill();

  // ---- buildings ----------------------------------------------------------------------------
  BaseGameEntity* ConstructingBuildingEntity() const { return constructingBuilding_.Get(); }
  bool IsDestroyBuildingMode() const { return isDestroyBuildingMode_; }
  int16_t BuildingItemIndex() const { return buildingItemIndex_; }
  void SetBuildingItemIndex(int16_t index) { buildingItemIndex_ = index; }
  // The carried slot of the building item last built from; -1 for none.
  int16_t CurrentBuildingItem() const { return currentBuildingItem_; }
  virtual void DeselectBuilding();
  void DestroyBuilding();
  void SetBuildingPassword();
  void LockBuilding();
  void UnlockBuilding();
  void ActivateBuilding();
  void ActivateBuilding(BaseGameEntity* building);
  // Makes a local preview of the piece's template (`remover` for the remover) and returns it.
  BaseGameEntity* InstantiateConstructingBuilding(const Engine::GameObject& buildingTemplate);
  BaseGameEntity* InstantiateBuildingRemover(const Engine::GameObject& removerTemplate);
  void DestroyConstructingBuilding();
  void CancelBuild();
  void ConfirmBuild();
  void ShowConstructBuildingDialog();
  void HideConstructBuildingDialog();
  void ShowCurrentBuildingDialog();
  void HideCurrentBuildingDialog();
  void HideNpcDialog();

 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual void Setup(BasePlayerCharacterEntity* entity);
  virtual void Desetup(BasePlayerCharacterEntity* entity);
  // Ends build mode once the stack built from is used up; the concrete frame runs it last.
  void UpdateBuildingItem();

  IGamePlayUi* GamePlayUi() const;
  IControllerDialogs& Dialogs();
  IControllerRequests* Requests() const;

  Engine::Ref<BasePlayerCharacterEntity> playerCharacterEntity_;
  Engine::Ref<BaseGameEntity> selectedEntity_;
  Engine::Ref<BaseGameEntity> targetEntity_;
  Engine::Ref<BaseGameEntity> constructingBuilding_;
  UsingSkillData queueUsingSkill_;
  int16_t buildingItemIndex_ = -1;
  int16_t currentBuildingItem_ = -1;
  bool isDestroyBuildingMode_ = false;

 private:
  std::unique_ptr<IControllerDialogs> gameDialogs_;
  // The character's request calls as the world's requests, while this controller registered them.
  std::unique_ptr<PlayerControllerRequests> playerRequests_;
  BaseGameEntity* InstantiatePreview(const Engine::GameObject& source, bool isRemover);
  void OpenWithPin(BaseGameEntity* building, const IControllerBuilding& kind, bool door);
};

}  // namespace Varkendel
