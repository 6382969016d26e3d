/*
 * Drives an entity through creation, frames, network set-up and destruction. Awake collects the
 * components once, and the start, frame and physics passes walk that list before calling the
 * entity's own hook and its subscribers. OnSetup configures the synced fields, listens for
 * passenger changes and carries out a teleport that was waiting for a movement. Riding affects
 * much of this: it switches the entity's own movement off, fixes its pose to the seat and adds the
 * vehicle's colliders to its own.
 */
#include "kinds/entity/BaseGameEntity.h"

#include "base/utils/DevExtUtils.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextHash.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "kinds/entity/IEntityGameInstance.h"
#include "kinds/entity/IGameEntityComponent.h"
#include "kinds/models/ModelCapabilities.h"
#include "kinds/net_api/IGameNetworkManager.h"

namespace Varkendel {

BaseGameEntity::BaseGameEntity() = default;
BaseGameEntity::~BaseGameEntity() = default;

// ---- identity ---------------------------------------------------------------------------------

bool BaseGameEntity::IsSceneObject() const {
  const Engine::GameObject& go = GetGameObject();
  auto* store = go.GetWorld().FindService<Engine::ContentStore>();
  // Only objects in the content store's prototype scene count as templates; without a store
  // everything is a scene object.
  return !store || go.GetScene() != &store->PrototypeScene();
}

int32_t BaseGameEntity::EntityId() const {
  // An asset id of zero counts as none. The fallback then hashes the root's name, so renaming the
  // root changes the id, and entities under one root share it.
  if (const auto* identity = GetGameObject().GetComponent<Engine::NetworkIdentity>();
      identity && identity->AssetId() != 0)
    return identity->AssetId();
  const Engine::Transform* t = &GetTransform();
  while (t->Parent()) t = t->Parent();
  return Engine::TextHash32(t->GetGameObject().Name());
}

void BaseGameEntity::PrepareRelatesData() {
  IEntityGameInstance* instance = EntityGameInstance();
  if (!instance) return;
  instance->AddEntityPoolingObjects(GetGameObject().GetComponentsInChildren<IPoolDescriptorCollection>(true));
}

// ---- shortcuts --------------------------------------------------------------------------------

IEntityGameInstance* BaseGameEntity::EntityGameInstance() const {
  // An unattached entity gets null here, and the shortcuts built on this one pass that null on.
  return IsAttached() ? GetWorld().Single<IEntityGameInstance>() : nullptr;
}
GameInstance* BaseGameEntity::CurrentGameInstance() const {
  IEntityGameInstance* instance = EntityGameInstance();
  return instance ? instance->AsGameInstance() : nullptr;
}
BaseGameplayRule* BaseGameEntity::CurrentGameplayRule() const {
  IEntityGameInstance* instance = EntityGameInstance();
  return instance ? instance->EntityGameplayRule() : nullptr;
}
IGameNetworkManager* BaseGameEntity::CurrentGameManager() const {
  return IsAttached() ? GetWorld().Single<IGameNetworkManager>() : nullptr;
}
BaseMapInfo* BaseGameEntity::CurrentMapInfo() const {
  IGameNetworkManager* manager = CurrentGameManager();
  return manager ? manager->CurrentMapInfo() : nullptr;
}
bool BaseGameEntity::IsDimension2D() const {
  IEntityGameInstance* instance = EntityGameInstance();
  return instance && instance->IsDimension2D();
}

// ---- creation ---------------------------------------------------------------------------------

void BaseGameEntity::InitialRequiredComponents() {
  // Set first, because both camera targets below fall back to it.
  cacheTransform_ = &GetTransform();
  if (!model) model = GetGameObject().GetComponent<GameEntityModel>();
  if (!tpsCameraTargetTransform) tpsCameraTargetTransform = cacheTransform_;
  if (!fpsCameraTargetTransform) fpsCameraTargetTransform = cacheTransform_;
  // The movement component is the first entity component that moves the entity.
  movement_ = nullptr;
  movementComponent_ = nullptr;
  for (IGameEntityComponent* c : GetGameObject().GetComponents<IGameEntityComponent>()) {
    if (auto* m = dynamic_cast<IEntityMovement*>(c)) {
      // Both pointers name the same component, one to command its movement and one to switch it on
      // or off, so they are set and cleared together.
      movement_ = m;
      movementComponent_ = c;
      break;
    }
  }
}

void BaseGameEntity::Awake() {
  InitialRequiredComponents();
  // Read after InitialRequiredComponents, so components that an override adds there are included.
  entityComponents_ = GetGameObject().GetComponents<IGameEntityComponent>();
  for (IGameEntityComponent* c : entityComponents_) {
    c->EntityAwake();
    c->SetComponentEnabled(true);
  }
  // Runs once all components have had their own awake call and are enabled, so the hook can rely
  // on them.
  EntityAwake();
  DevExtUtils::InvokeInstanceDevExtMethods(this, "Awake");
}

void BaseGameEntity::SetMovementComponent(IGameEntityComponent* component) {
  // The cast gives null for a null component and for one that does not move the entity, so either
  // clears the movement.
  auto* movement = dynamic_cast<IEntityMovement*>(component);
  movementComponent_ = movement ? component : nullptr;
  movement_ = movement;
}

void BaseGameEntity::ForgetComponent(IGameEntityComponent* component) {
  std::erase(entityComponents_, component);
  // Without this, EntityUpdate would go on commanding a component that has left the entity.
  if (movementComponent_ == component) {
    movementComponent_ = nullptr;
    movement_ = nullptr;
  }
}

// ---- the frame --------------------------------------------------------------------------------

void BaseGameEntity::Start() {
  // The enabled flag is read just before each call, so a component switched off by an earlier one
  // is skipped in the same pass.
  for (IGameEntityComponent* c : entityComponents_)
    if (c->ComponentEnabled()) c->EntityStart();
  EntityStart();
  onStart.Invoke();
}

void BaseGameEntity::Update() {
  for (IGameEntityComponent* c : entityComponents_)
    if (c->ComponentEnabled()) c->EntityUpdate();
  EntityUpdate();
  onUpdate.Invoke();
  UpdateCarMounting();
}

void BaseGameEntity::EntityUpdate() {
  if (IsServer() && !IsDimension2D()) {
    lastGrounded_ = Has(GetMovementState(), MovementState::IsGrounded);
    // In the air the flag turns false while the position stays at the last ground touched.
    if (lastGrounded_) lastGroundedPosition_ = cacheTransform_->Position();
  }
  if (movementComponent_) {
    const bool riding = PassengingVehicleEntity() != nullptr;
    if (riding && movementComponent_->ComponentEnabled()) {
      // The mover is stopped while still enabled, then switched off for the ride so that it does
      // not compete with the seat pose. Checking the enabled flag makes this happen once per ride
      // rather than every frame.
      movement_->StopMove();
      movementComponent_->SetComponentEnabled(false);
    } else if (!riding && !movementComponent_->ComponentEnabled()) {
      // This also applies outside rides: a mover that other code has disabled is enabled again on
      // the next update.
      movementComponent_->SetComponentEnabled(true);
    }
  }
  if (IsClient() && model) {
    if (auto* moveModel = dynamic_cast<IMoveModel*>(model)) {
      moveModel->SetMoveAnimationSpeedMultiplier(MoveAnimationSpeedMultiplier());
      // For a rider, the movement state and direction come from the vehicle, while the extra state
      // is the rider's own.
      moveModel->SetMovementState(GetMovementState(), GetExtraMovementState(), GetDirection2D());
    }
  }
}

void BaseGameEntity::LateUpdate() {
  for (IGameEntityComponent* c : entityComponents_)
    if (c->ComponentEnabled()) c->EntityLateUpdate();
  EntityLateUpdate();
  onLateUpdate.Invoke();
}

void BaseGameEntity::EntityLateUpdate() {
  // Read through the virtual getters every frame, so overridden or newly synced texts show without
  // any change event.
  if (textTitle) textTitle->SetText(Title());
  if (textTitleB) textTitleB->SetText(TitleB());
  if (textDescription) textDescription->SetText(Description());
  // Seated: the entity keeps the seat's pose wherever the vehicle goes.
  if (PlayerMountingStatus() == 5) {
    const VehicleSeat& seat = PassengingVehicleSeat();
    // Applied after the components' late updates, so it overrides a pose they set. If the seat's
    // transform is missing or gone, the entity stays where it is.
    if (Engine::Transform* pose = seat.passengingTransform.Get())
      cacheTransform_->SetPositionAndRotation(pose->Position(), pose->Rotation());
  }
}

void BaseGameEntity::FixedUpdate() {
  for (IGameEntityComponent* c : entityComponents_)
    if (c->ComponentEnabled()) c->EntityFixedUpdate();
  EntityFixedUpdate();
  onFixedUpdate.Invoke();
}

// Enabling and disabling the entity is not passed on to its components by this hook or by
// OnDisable.
void BaseGameEntity::OnEnable() {
  EntityOnEnable();
  onEnable.Invoke();
}

void BaseGameEntity::OnDisable() {
  EntityOnDisable();
  onDisable.Invoke();
}

// ---- destruction ------------------------------------------------------------------------------

void BaseGameEntity::OnDestroy() {
  // Walks a copy, because a component may call ForgetComponent while it is torn down, which would
  // erase from the list being walked.
  const std::vector<IGameEntityComponent*> components = entityComponents_;
  for (IGameEntityComponent* c : components) Engine::Guarded(this, "EntityOnDestroy", [&] { c->EntityOnDestroy(); });
  // Unsubscribed before EntityOnDestroy, so a record change made while leaving the vehicle does
  // not call the handler on an entity being destroyed. Zero means no subscription.
  if (passengerChangeHandle_) {
    passengingVehicle.onChange.Remove(passengerChangeHandle_);
    passengerChangeHandle_ = 0;
  }
  EntityOnDestroy();
  DevExtUtils::InvokeInstanceDevExtMethods(this, "OnDestroy");
  NetworkBehaviour::OnDestroy();
}

void BaseGameEntity::EntityOnDestroy() {
  // Takes an entity that is destroyed while riding out of its vehicle; an override needs to call
  // this version to keep that.
  if (IsServer()) ExitVehicle();
}

// ---- the network ------------------------------------------------------------------------------

void BaseGameEntity::OnSetup() {
  onSetup.Invoke();
  SetupNetElements();
  // Set-up can run again, and a second handler would process each passenger change twice.
  if (passengerChangeHandle_) passengingVehicle.onChange.Remove(passengerChangeHandle_);
  passengerChangeHandle_ = passengingVehicle.onChange.Add(
      [this](bool isInitial, const PassengingVehicle& value) { OnPassengingVehicleChange(isInitial, value); });
  // Every peer times each boarding step from the moment it sees the step (a repeated set-up adds
  // the same reset again, which is harmless).
  playerMountingStatus.onChange.Add([this](bool, const int32_t&) { mountAnimTimer_ = 0; });
  if (teleportingPosition_) {
    // Copied out first, because Teleport takes a reference and may store into this same optional.
    const Engine::Vector3 position = *teleportingPosition_;
    Teleport(position);
    // Cleared also when that teleport found no movement and stored it again.
    teleportingPosition_.reset();
  }
}

void BaseGameEntity::SetupNetElements() {
  onSetupNetElements.Invoke();
  for (Engine::SyncField<std::string>* text : {&syncTitle, &syncTitleB, &syncDescription})
    text->delivery = Engine::Delivery::ReliableOrdered;
  playerMountingStatus.delivery = Engine::Delivery::ReliableOrdered;
  // A newer movement value replaces the older one, so a lost one need not be sent again, unlike
  // the texts, boarding step and passenger record, which go reliably and in order.
  movementState.delivery = Engine::Delivery::Sequenced;
  movementState.alwaysSync = true;
  movementState.holdInitial = true;
  extraMovementState.delivery = Engine::Delivery::Sequenced;
  extraMovementState.alwaysSync = true;
  extraMovementState.holdInitial = true;
  direction2D.delivery = Engine::Delivery::Sequenced;
  direction2D.holdInitial = true;
  passengingVehicle.delivery = Engine::Delivery::ReliableOrdered;
  passengingVehicle.holdInitial = true;
}

void BaseGameEntity::OnSetOwnerClient(bool /*isOwnerClient*/) {
  EntityOnSetOwnerClient();
  onSetOwnerClient.Invoke();
}

void BaseGameEntity::EntityOnSetOwnerClient() {
  // The current owner state, not the argument: ownership may have changed again meanwhile.
  const bool owner = IsOwnerClient();
  // The two lists get opposite states and null entries are skipped. For an object in both lists,
  // the second loop decides.
  for (Engine::GameObject* go : ownerObjects)
    if (go) go->SetActive(owner);
  for (Engine::GameObject* go : nonOwnerObjects)
    if (go) go->SetActive(!owner);
}

void BaseGameEntity::OnNetworkDestroy(Engine::DestroyReason reason) {
  onNetworkDestroy.Invoke(static_cast<uint8_t>(reason));
}

// ---- teleport ---------------------------------------------------------------------------------

void BaseGameEntity::Teleport(const Engine::Vector3& position) {
  // While riding this is the vehicle, so teleporting a rider moves the vehicle.
  IEntityMovement* active = ActiveMovement();
  if (!active) {
    // A later request replaces a waiting one, and OnTeleport is not called until a movement exists
    // to carry it out.
    teleportingPosition_ = position;
    return;
  }
  OnTeleport(position);
  active->Teleport(position);
  if (IsServer() && !IsDimension2D()) {
    // Recorded at once, so a reader before the next update does not get the place left behind.
    lastGroundedPosition_ = position;
    lastGrounded_ = true;
  }
}

// ---- colliders --------------------------------------------------------------------------------

std::vector<Engine::Collider*> BaseGameEntity::GetAllColliders() const {
  std::vector<Engine::Collider*> list;
  return AppendAllColliders(list);
}

namespace {
// The entity, then each vehicle up the chain of rides (bounded: a chain never loops back).
template <class Fn>
void ForEachInRideChain(const BaseGameEntity* entity, Fn&& fn) {
  // For an entity on a mount on a car, this visits the entity, the mount and the car. The limit of
  // 8 includes the entity itself, so at most seven vehicles follow.
  for (int i = 0; entity && i < BaseGameEntity::kMaxRideChain; ++i) {
    fn(*entity);
    IVehicleEntity* vehicle = entity->PassengingVehicleEntity();
    const BaseGameEntity* next = vehicle ? vehicle->Entity() : nullptr;
    // A vehicle that answers with the entity just visited ends the walk, so that entity is not
    // visited again.
    entity = next == entity ? nullptr : next;
  }
}
}  // namespace

std::vector<Engine::Collider*>& BaseGameEntity::AppendAllColliders(std::vector<Engine::Collider*>& list) const {
  ForEachInRideChain(this, [&](const BaseGameEntity& e) {
    // Appends without clearing, so one vector can gather several entities. A rider parented under
    // its vehicle is listed twice, once for itself and once among the vehicle's children.
    for (Engine::Collider* c : e.GetGameObject().GetComponentsInChildren<Engine::Collider>(true)) list.push_back(c);
  });
  return list;
}

std::vector<Engine::Collider2D*> BaseGameEntity::GetAllColliders2D() const {
  std::vector<Engine::Collider2D*> list;
  return AppendAllColliders2D(list);
}

std::vector<Engine::Collider2D*>& BaseGameEntity::AppendAllColliders2D(std::vector<Engine::Collider2D*>& list) const {
  // Follows the same chain and order as the 3D version, so a change to one usually belongs in
  // both.
  ForEachInRideChain(this, [&](const BaseGameEntity& e) {
    for (Engine::Collider2D* c : e.GetGameObject().GetComponentsInChildren<Engine::Collider2D>(true)) list.push_back(c);
  });
  return list;
}

}  // namespace Varkendel
