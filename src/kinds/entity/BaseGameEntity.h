#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/movement/IEntityMovement.h"
#include "base/records/GameMessage.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/SyncField.h"
#include "kinds/entity/EntityEvent.h"
#include "kinds/entity/EntityRelayLimiter.h"
#include "kinds/entity/EntitySyncTypes.h"
#include "kinds/entity/IGameEntity.h"
#include "kinds/entity/IVehicleEntity.h"
#include "kinds/models/GameEntityModel.h"

namespace Engine {
class Collider;
class Collider2D;
class Text;
class Transform;
}  // namespace Engine

class BaseGameplayRule;
class BaseMapInfo;

namespace Varkendel {

class GameInstance;
class IEntityGameInstance;
class IGameEntityComponent;
class IGameNetworkManager;

// The base of every networked world object. It runs the entity components on its object through
// creation, every frame, after every frame, every physics step and destruction, in a fixed order
// (components, then the entity's own hook, then its subscribers); it owns the synced display
// texts, the boarding step, the movement vocabulary and the passenger record; and it forwards
// movement commands to its movement component, or to the vehicle it rides.
//
// The remote calls and the movement writers are in BaseGameEntityCalls.cpp, riding in
// BaseGameEntityRide.cpp.
class BaseGameEntity : public Engine::NetworkBehaviour, public IGameEntity, public IEntityMovement {
 public:
  static constexpr float GetInCarTimer0 = 0.1f;
  static constexpr float GetInCarTimer1 = 0.1f;
  static constexpr float GetInCarTimer2 = 0.1f;
  static constexpr float GetInCarTimer3 = 0.1f;
  static constexpr float GetOutCarTimer1 = 0.1f;
  static constexpr float GetOutCarTimer2 = 0.1f;
  static constexpr float GetOutCarTimer3 = 0.1f;
  // The stopping distance of an entity without an active movement.
  static constexpr float kDefaultStoppingDistance = 0.1f;
  // The longest chain of rides the getters follow (an entity on a mount on a car...).
  static constexpr int kMaxRideChain = 8;

  BaseGameEntity();
  ~BaseGameEntity() override;

  // ---- template settings ----------------------------------------------------------------------
  Engine::Text* textTitle = nullptr;
  Engine::Text* textTitleB = nullptr;
  Engine::Text* textDescription = nullptr;
  std::vector<Engine::GameObject*> ownerObjects;     // shown only on the owning client
  std::vector<Engine::GameObject*> nonOwnerObjects;  // shown everywhere else
  GameEntityModel* model = nullptr;                  // found on the object when not set
  Engine::Transform* tpsCameraTargetTransform = nullptr;
  Engine::Transform* fpsCameraTargetTransform = nullptr;
  Engine::Transform* resetCameraTransform = nullptr;
  MovementSecure movementSecure = MovementSecure::NotSecure;
  bool canSideSprint = true;
  bool canBackwardSprint = true;

  template <class V>
  void Fields(V& v) {
    v("ownerObjects", ownerObjects);
    v("nonOwnerObjects", nonOwnerObjects);
    v("movementSecure", movementSecure);
    v("canSideSprint", canSideSprint);
    v("canBackwardSprint", canBackwardSprint);
  }

  // ---- events ---------------------------------------------------------------------------------
  EntityEvent<> onStart, onEnable, onDisable, onUpdate, onLateUpdate, onFixedUpdate, onSetup, onSetupNetElements,
      onSetOwnerClient;
  EntityEvent<uint8_t> onNetworkDestroy;

  // ---- IGameEntity ----------------------------------------------------------------------------
  BaseGameEntity* Entity() override { return this; }
  Engine::NetworkIdentity* Identity() const override { return NetworkBehaviour::Identity(); }
  // Registers every pool-descriptor collection on the object and its children (inactive ones
  // included) with the game instance's pools.
  void PrepareRelatesData() override;
  bool IsSceneObject() const override;
  // The same as EntityId: the registries key entity templates by it.
  int32_t AssetId() const override { return EntityId(); }

  // ---- identity and texts ---------------------------------------------------------------------
  // The hash of the template's network asset id, equal for every instance of one template
  // (the root object's name, which is the template's name, when the object has no asset id).
  virtual int32_t EntityId() const;
  virtual void SetEntityId(int32_t /*entityId*/) {}
  virtual std::string Title() const { return syncTitle.Value(); }
  virtual void SetTitle(const std::string& value) { syncTitle.Set(value); }
  virtual std::string TitleB() const { return syncTitleB.Value(); }
  virtual void SetTitleB(const std::string& value) { syncTitleB.Set(value); }
  virtual std::string Description() const { return syncDescription.Value(); }
  virtual void SetDescription(const std::string& value) { syncDescription.Set(value); }
  virtual int32_t PlayerMountingStatus() const { return playerMountingStatus.Value(); }
  virtual void SetPlayerMountingStatus(int32_t value) { playerMountingStatus.Set(value); }

  Engine::Transform* CacheTransform() const { return cacheTransform_; }
  void SetCacheTransform(Engine::Transform* t) { cacheTransform_ = t; }
  Engine::Transform* TpsCameraTargetTransform() const { return tpsCameraTargetTransform; }
  Engine::Transform* FpsCameraTargetTransform() const { return fpsCameraTargetTransform; }
  Engine::Transform* ResetCameraTransform() const { return resetCameraTransform; }
  GameEntityModel* Model() const { return model; }
  MovementSecure GetMovementSecure() const { return movementSecure; }
  void SetMovementSecure(MovementSecure value) { movementSecure = value; }
  // The movement component on the object (found at creation), or none.
  IEntityMovement* Movement() const { return movement_; }
  IGameEntityComponent* MovementComponent() const { return movementComponent_; }
  // Replaces the movement: a component of the entity that moves it, or none.
  void SetMovementComponent(IGameEntityComponent* component);
  const std::vector<IGameEntityComponent*>& EntityComponents() const { return entityComponents_; }
  bool IsInSafeArea() const { return isInSafeArea_; }
  void SetIsInSafeArea(bool value) { isInSafeArea_ = value; }
  bool LastGrounded() const { return lastGrounded_; }
  const Engine::Vector3& LastGroundedPosition() const { return lastGroundedPosition_; }
  // The teleport that waits for a movement, if any.
  const std::optional<Engine::Vector3>& PendingTeleport() const { return teleportingPosition_; }

  // ---- shortcuts ------------------------------------------------------------------------------
  IEntityGameInstance* EntityGameInstance() const;
  GameInstance* CurrentGameInstance() const;
  BaseGameplayRule* CurrentGameplayRule() const;
  IGameNetworkManager* CurrentGameManager() const;
  BaseMapInfo* CurrentMapInfo() const;

  // ---- riding ---------------------------------------------------------------------------------
  const PassengingVehicle& GetPassengingVehicle() const { return passengingVehicle.Value(); }
  // The ridden vehicle, resolved from the passenger record once per ride and cached.
  IVehicleEntity* PassengingVehicleEntity() const;
  GameAssets::Scripts::Data::VehicleData* PassengingVehicleType() const;
  const VehicleSeat& PassengingVehicleSeat() const;
  // The ridden vehicle entity while riding, else the movement component (may be none).
  IEntityMovement* ActiveMovement() const;
  Engine::Transform* MovementTransform() const;

  // Server: seats the entity (false for no vehicle, a taken or missing seat, a second ride, or
  // off the server).
  virtual bool EnterVehicle(IVehicleEntity* vehicle, uint8_t seatIndex);
  // Server: leaves the ridden vehicle (nothing elsewhere or when riding nothing).
  virtual void ExitVehicle();
  // Server, called back by the vehicle when it lets the passenger out.
  virtual void ExitedVehicle(const Engine::Vector3& exitPosition);

  // ---- movement vocabulary --------------------------------------------------------------------
  // Follows the vehicle chain: the local value on the owning client in NotSecure mode, else the
  // synced value.
  MovementState GetMovementState() const;
  // The entity's own value (no vehicle chain).
  ExtraMovementState GetExtraMovementState() const;
  // Follows the vehicle chain as GetMovementState does.
  Engine::Vector2 GetDirection2D() const;
  MovementState LocalMovementState() const { return localMovementState_; }
  ExtraMovementState LocalExtraMovementState() const { return localExtraMovementState_; }
  const Engine::Vector2& LocalDirection2D() const { return localDirection2D_; }
  MovementState SyncedMovementState() const { return movementState.Value(); }
  ExtraMovementState SyncedExtraMovementState() const { return extraMovementState.Value(); }
  Engine::Vector2 SyncedDirection2D() const { return direction2D.Value().Decode(); }

  // Writers, callable on any peer (only the local copy until the entity is set up).
  void SetMovement(MovementState state);
  void SetExtraMovement(ExtraMovementState state);
  void SetDirection2D(const Engine::Vector2& direction);
  // The posture a request turns into on this peer, in the order: under water, crawl, crouch,
  // sprint, anything else unchanged.
  ExtraMovementState FilterExtraMovement(ExtraMovementState requested) const;

  // ---- remote-call wrappers -------------------------------------------------------------------
  void CallServerChangePlayerCarStatus(int32_t index);
  // Not sent while boarding or leaving, or while riding; false then.
  bool CallServerEnterVehicle(uint32_t objectId);
  void CallServerEnterVehicleToSeat(uint32_t objectId, uint8_t seatIndex);
  void CallServerFinalizeExitVehicle();
  void CallAllPlayCharacterSound(int32_t soundId);
  void CallAllPlayEquipAnimation();
  void CallAllPlayBuildAnimation();
  void CallAllPlayJumpAnimation();
  void CallAllPlayJumpRunAnimation();
  void CallAllPlayPickupAnimation();

  // ---- IEntityMovement (forwarded to the active movement) -------------------------------------
  float StoppingDistance() const override;
  void StopMove() override;
  void KeyMovement(const Engine::Vector3& moveDirection, MovementState movementState) override;
  void PointClickMovement(const Engine::Vector3& position, const Engine::Vector3& target) override;
  void SetLookRotation(const Engine::Quaternion& rotation) override;
  Engine::Quaternion GetLookRotation() const override;
  // Through the active movement; without one the position waits for the next network set-up.
  void Teleport(const Engine::Vector3& position) override;
  bool FindGroundedPosition(const Engine::Vector3& fromPosition, float findDistance, Engine::Vector3& result) override;

  // ---- what characters override ---------------------------------------------------------------
  virtual float MoveAnimationSpeedMultiplier() const { return 1.0f; }
  virtual bool MuteFootstepSound() const { return false; }
  virtual float GetMoveSpeed() const { return 0.0f; }
  virtual bool CanMove() const { return false; }
  virtual bool CanSprint() const { return false; }
  virtual bool CanCrouch() const { return false; }
  virtual bool CanCrawl() const { return false; }
  virtual bool IsHide() const { return false; }

  // ---- colliders ------------------------------------------------------------------------------
  // Every collider of the object and its children (inactive ones included), then those of the
  // ridden vehicle's chain.
  std::vector<Engine::Collider*> GetAllColliders() const;
  std::vector<Engine::Collider*>& AppendAllColliders(std::vector<Engine::Collider*>& list) const;
  std::vector<Engine::Collider2D*> GetAllColliders2D() const;
  std::vector<Engine::Collider2D*>& AppendAllColliders2D(std::vector<Engine::Collider2D*>& list) const;

  // ---- the engine's and the network's hooks ---------------------------------------------------
  void Awake() final;
  void Start() final;
  void Update() final;
  void LateUpdate() final;
  void FixedUpdate() final;
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;
  void RegisterRemoteCalls(Engine::RemoteCalls& calls) override;
  void OnSetup() override;
  void OnSetOwnerClient(bool isOwnerClient) override;
  void OnNetworkDestroy(Engine::DestroyReason reason) override;
  bool ServerAcceptsRelay(const Engine::RemoteCalls::Entry& entry, Engine::NetReader& args) override;

  // A component is going away on its own (not with the object): it leaves the lists.
  void ForgetComponent(IGameEntityComponent* component);

 protected:
  // ---- hooks for subclasses -------------------------------------------------------------------
  virtual void InitialRequiredComponents();
  virtual void EntityAwake() {}
  virtual void EntityStart() {}
  virtual void EntityUpdate();
  virtual void EntityLateUpdate();
  virtual void EntityFixedUpdate() {}
  virtual void EntityOnEnable() {}
  virtual void EntityOnDisable() {}
  virtual void EntityOnDestroy();
  virtual void EntityOnSetOwnerClient();
  virtual void SetupNetElements();
  virtual void OnTeleport(const Engine::Vector3& /*position*/) {}
  // The car boarding routine, last in every frame (after the subscribers of onUpdate).
  virtual void UpdateCarMounting();
  // Server: whether a request of the owning client to board that seat is taken (riding nothing,
  // not boarding). Characters add their own conditions.
  virtual bool CanEnterVehicleSeat(IVehicleEntity* vehicle, uint8_t seatIndex) const;
  // Whether a driving event runs, during which a seated character does not leave.
  bool IsDrivingEventRunning() const;

  // ---- remote-call targets --------------------------------------------------------------------
  virtual void ServerChangePlayerCarStatus(int32_t index);
  virtual void ServerEnterVehicle(uint32_t objectId);
  virtual void ServerEnterVehicleToSeat(uint32_t objectId, uint8_t seatIndex);
  virtual void ServerExitVehicle();
  virtual void ServerSetMovement(MovementState state);
  virtual void ServerSetExtraMovement(ExtraMovementState state);
  virtual void ServerUpdateDirection2D(Direction2DBytes direction);
  virtual void AllPlayCharacterSound(int32_t soundId);
  virtual void AllPlayEquipAnimation();
  virtual void AllPlayBuildAnimation();
  virtual void AllPlayJumpAnimation();
  virtual void AllPlayJumpRunAnimation();
  virtual void AllPlayPickupAnimation();
  virtual void AllOnExitVehicle();

  // The passenger record changed on this peer.
  virtual void OnPassengingVehicleChange(bool isInitial, const PassengingVehicle& value);
  void SetPassengingVehicleRecord(const PassengingVehicle& value) { passengingVehicle.Set(value); }

  // ---- synced fields (declaration order is their order on the wire) ---------------------------
  Engine::SyncField<std::string> syncTitle{this};
  Engine::SyncField<std::string> syncTitleB{this};
  Engine::SyncField<std::string> syncDescription{this};
  Engine::SyncField<int32_t> playerMountingStatus{this};
  Engine::SyncField<MovementState> movementState{this};
  Engine::SyncField<ExtraMovementState> extraMovementState{this};
  Engine::SyncField<Direction2DBytes> direction2D{this};
  Engine::SyncField<PassengingVehicle> passengingVehicle{this};

  float mountAnimTimer_ = 0;
  // Where the server puts the entity once it has left the car (set when the door closes behind it).
  std::optional<Engine::Vector3> exitPosition_;
  std::optional<Engine::Quaternion> exitRotation_;
  // The resolution cache of the passenger record (filled by const getters).
  mutable bool foundPassengingVehicleEntity_ = false;

 private:
  // Whether this peer simulates under the entity's mode: the owning client in NotSecure mode.
  bool UsesLocalMovementValues() const;
  bool IsDimension2D() const;
  // The local copy at once; the synced field on the server when the server simulates, else a
  // sequenced call of `serverCall` from the owning client.
  template <class T>
  void WriteMovementValue(T& local, Engine::SyncField<T>& synced, std::string_view serverCall, T value);
  // The entity behind the active movement: the ridden vehicle's entity, else this one.
  const BaseGameEntity* MovingEntity() const;

  Engine::Transform* cacheTransform_ = nullptr;
  IEntityMovement* movement_ = nullptr;
  IGameEntityComponent* movementComponent_ = nullptr;
  std::vector<IGameEntityComponent*> entityComponents_;
  // The ridden vehicle: the handle says whether it is still alive, the pointer saves a cast.
  mutable Engine::Ref<BaseGameEntity> passengingVehicleRef_;
  mutable IVehicleEntity* passengingVehicleEntity_ = nullptr;
  MovementState localMovementState_ = MovementState::None;
  ExtraMovementState localExtraMovementState_ = ExtraMovementState::None;
  Engine::Vector2 localDirection2D_{};
  std::optional<Engine::Vector3> teleportingPosition_;
  bool lastGrounded_ = false;
  Engine::Vector3 lastGroundedPosition_{};
  bool isInSafeArea_ = false;
  uint64_t passengerChangeHandle_ = 0;
  EntityRelayLimiter relayLimiter_;
};

}  // namespace Varkendel
