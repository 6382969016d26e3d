// The remote calls of every entity, the writers of its movement vocabulary and the forwarding of
// movement commands to the active movement.
#include "engine/core/World.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/models/ModelCapabilities.h"

namespace Varkendel {

namespace {
// Character sound ids the models know: build, destroy, rotate.
constexpr int32_t kFirstCharacterSound = 0;
// Inclusive upper end of the ids ServerAcceptsRelay lets through: 0 to 2 pass, 3 is refused. A
// model that gains another sound needs this raised too, or the server drops the call.
constexpr int32_t kLastCharacterSound = 2;

// Runs fn only if the model also implements Capability. dynamic_cast yields null for a null model
// as well as for a model without that interface, so the animation and sound targets below need no
// checks of their own.
template <class Capability, class Fn>
void WithModel(GameEntityModel* model, Fn&& fn) {
  if (auto* capability = dynamic_cast<Capability*>(model)) fn(*capability);
}
}  // namespace

// The names here are the link between sender and target: the wrappers, WriteMovementValue's
// callers and ServerAcceptsRelay use the same strings. Renaming one means changing it in each of
// those places, since the compiler can't catch a mismatch.
void BaseGameEntity::RegisterRemoteCalls(Engine::RemoteCalls& calls) {
  using D = Engine::Delivery;
  calls.ToServer("ServerChangePlayerCarStatus", &BaseGameEntity::ServerChangePlayerCarStatus);
  calls.ToServer("ServerEnterVehicle", &BaseGameEntity::ServerEnterVehicle);
  calls.ToServer("ServerEnterVehicleToSeat", &BaseGameEntity::ServerEnterVehicleToSeat);
  calls.ToServer("ServerExitVehicle", &BaseGameEntity::ServerExitVehicle);
  // These three each carry a whole current value rather than a change, so a newer call fully
  // replaces an older one. The seat and step calls above keep the default delivery.
  calls.ToServer("ServerSetMovement", &BaseGameEntity::ServerSetMovement, D::Sequenced);
  calls.ToServer("ServerSetExtraMovement", &BaseGameEntity::ServerSetExtraMovement, D::Sequenced);
  calls.ToServer("ServerUpdateDirection2D", &BaseGameEntity::ServerUpdateDirection2D, D::Sequenced);
  calls.ToAllClients("AllPlayCharacterSound", &BaseGameEntity::AllPlayCharacterSound);
  calls.ToAllClients("AllPlayEquipAnimation", &BaseGameEntity::AllPlayEquipAnimation);
  calls.ToAllClients("AllPlayBuildAnimation", &BaseGameEntity::AllPlayBuildAnimation);
  calls.ToAllClients("AllPlayJumpAnimation", &BaseGameEntity::AllPlayJumpAnimation);
  calls.ToAllClients("AllPlayJumpRunAnimation", &BaseGameEntity::AllPlayJumpRunAnimation);
  calls.ToAllClients("AllPlayPickupAnimation", &BaseGameEntity::AllPlayPickupAnimation);
  calls.ToAllClients("AllOnExitVehicle", &BaseGameEntity::AllOnExitVehicle);
}

// The sound id is tested before the limiter, so a refused id doesn't count against the allowance
// kept under that call's name.
bool BaseGameEntity::ServerAcceptsRelay(const Engine::RemoteCalls::Entry& entry, Engine::NetReader& args) {
  if (entry.name == "AllPlayCharacterSound") {
    const int32_t soundId = Engine::NetSerializer<int32_t>::Read(args);
    if (soundId < kFirstCharacterSound || soundId > kLastCharacterSound) return false;
  }
  return relayLimiter_.TryPass(entry.name, GetWorld().GetTime().realtimeSinceStartup);
}

// ---- wrappers ---------------------------------------------------------------------------------

void BaseGameEntity::CallServerChangePlayerCarStatus(int32_t index) { Call("ServerChangePlayerCarStatus", index); }

bool BaseGameEntity::CallServerEnterVehicle(uint32_t objectId) {
  // The vehicle test alone isn't enough: at status 10 the entity has no vehicle but is still
  // getting out, and may enter again only once the status is back at 0.
  if (PlayerMountingStatus() != 0 || PassengingVehicleEntity()) return false;
  return Call("ServerEnterVehicle", objectId);
}

void BaseGameEntity::CallServerEnterVehicleToSeat(uint32_t objectId, uint8_t seatIndex) {
  Call("ServerEnterVehicleToSeat", objectId, seatIndex);
}

// The registered name differs from the wrapper's. UpdateCarMounting calls this on each update
// while the status is 9, so one exit can send it several times.
void BaseGameEntity::CallServerFinalizeExitVehicle() { Call("ServerExitVehicle"); }
void BaseGameEntity::CallAllPlayCharacterSound(int32_t soundId) { Call("AllPlayCharacterSound", soundId); }
void BaseGameEntity::CallAllPlayEquipAnimation() { Call("AllPlayEquipAnimation"); }
void BaseGameEntity::CallAllPlayBuildAnimation() { Call("AllPlayBuildAnimation"); }
void BaseGameEntity::CallAllPlayJumpAnimation() { Call("AllPlayJumpAnimation"); }
void BaseGameEntity::CallAllPlayJumpRunAnimation() { Call("AllPlayJumpRunAnimation"); }
void BaseGameEntity::CallAllPlayPickupAnimation() { Call("AllPlayPickupAnimation"); }

// ---- targets ----------------------------------------------------------------------------------

void BaseGameEntity::ServerChangePlayerCarStatus(int32_t index) {
  // Only the next step is taken: a late request for an earlier one, a skip or a step of another
  // ride changes nothing.
  const int32_t current = PlayerMountingStatus();
  bool legal = false;
  // The server and the owning client both ask for a step, so the second request is normal: once 3
  // has become 4, another request for 4 fails because only 5 is now legal. Going from 5 to 6
  // starts the exit, which is refused during a driving event. Leaving 0 or 9 is not granted here.
  if (current >= 1 && current <= 8 && index == current + 1) legal = current != 5 || !IsDrivingEventRunning();
  else if (current == 10 && index == 0)
    legal = PassengingVehicleEntity() == nullptr && GetPassengingVehicle().objectId == 0;
  if (legal) SetPlayerMountingStatus(index);
}

void BaseGameEntity::AllPlayCharacterSound(int32_t soundId) {
  WithModel<ISoundModel>(model, [&](ISoundModel& m) { m.PlayCharacterSoundEffect(soundId); });
}
void BaseGameEntity::AllPlayEquipAnimation() {
  WithModel<IEquipModel>(model, [](IEquipModel& m) { m.PlayEquipAnimation(); });
}
void BaseGameEntity::AllPlayBuildAnimation() {
  WithModel<IBuildModel>(model, [](IBuildModel& m) { m.PlayBuildAnimation(); });
}
void BaseGameEntity::AllPlayJumpAnimation() {
  WithModel<IJumpModel>(model, [](IJumpModel& m) { m.PlayJumpAnimation(); });
}
void BaseGameEntity::AllPlayJumpRunAnimation() {
  WithModel<IJumpModel>(model, [](IJumpModel& m) { m.PlayJumpRunAnimation(); });
}
void BaseGameEntity::AllPlayPickupAnimation() {
  WithModel<IPickUpModel>(model, [](IPickUpModel& m) { m.PlayPickupAnimation(); });
}

// ---- the movement vocabulary ------------------------------------------------------------------

bool BaseGameEntity::UsesLocalMovementValues() const {
  // The owning client's own value is ahead of the synced one, which changes only after the server
  // has handled its call. Everyone else, and the owner in other modes, reads the synced field.
  return movementSecure == MovementSecure::NotSecure && IsOwnerClient();
}

// A rider reports the state of whatever carries it: if A rides B and B rides C, A gets C's state.
// kMaxRideChain ends the walk even if the records form a loop, such as A on B on A.
MovementState BaseGameEntity::GetMovementState() const {
  const BaseGameEntity* entity = this;
  for (int i = 0; i < kMaxRideChain; ++i) {
    IVehicleEntity* vehicle = entity->PassengingVehicleEntity();
    BaseGameEntity* next = vehicle ? vehicle->Entity() : nullptr;
    if (!next || next == entity) break;
    entity = next;
  }
  // The choice between local and synced is made for the carrier, not the rider, so a passenger who
  // doesn't own the car reads the car's synced state.
  return entity->UsesLocalMovementValues() ? entity->localMovementState_ : entity->movementState.Value();
}

// Unlike GetMovementState, this doesn't follow the ride: a passenger's extra state stays its own.
ExtraMovementState BaseGameEntity::GetExtraMovementState() const {
  return UsesLocalMovementValues() ? localExtraMovementState_ : extraMovementState.Value();
}

Engine::Vector2 BaseGameEntity::GetDirection2D() const {
  const BaseGameEntity* entity = this;
  for (int i = 0; i < kMaxRideChain; ++i) {
    IVehicleEntity* vehicle = entity->PassengingVehicleEntity();
    BaseGameEntity* next = vehicle ? vehicle->Entity() : nullptr;
    if (!next || next == entity) break;
    entity = next;
  }
  // The owner gets the vector exactly as set; other peers get it after a pass through Encode and
  // Decode.
  return entity->UsesLocalMovementValues() ? entity->localDirection2D_ : entity->direction2D.Value().Decode();
}

template <class T>
void BaseGameEntity::WriteMovementValue(T& local, Engine::SyncField<T>& synced, std::string_view serverCall, T value) {
  // Stored before the setup check, so the local value is kept even when nothing can be sent yet.
  // Nothing here sends it later; the next write does.
  local = value;
  if (!IsSetUp()) return;
  // The server writes what it simulates itself: in ServerAuthoritative mode, and in NotSecure
  // mode for an object no client owns.
  const bool serverSimulates =
      movementSecure == MovementSecure::ServerAuthoritative || OwnerConnectionId() == Engine::kNoConnection;
  // In ServerAuthoritative mode an owning client that isn't the server also lands in the second
  // branch: its value travels as a request, and the server's target writes the synced field.
  if (serverSimulates && IsServer()) synced.Set(value);
  else if (IsOwnerClient()) Call(serverCall, value);
}

void BaseGameEntity::SetMovement(MovementState state) {
  WriteMovementValue(localMovementState_, movementState, "ServerSetMovement", state);
}

void BaseGameEntity::ServerSetMovement(MovementState state) {
  // In NotSecure mode the field is set directly. SetMovement on a server that isn't the owner
  // would take neither branch for a client-owned object, and the value would never reach the other
  // peers.
  if (movementSecure == MovementSecure::ServerAuthoritative) SetMovement(state);
  else movementState.Set(state);
}

// Looks one ride up only, while GetMovementState follows the whole chain.
const BaseGameEntity* BaseGameEntity::MovingEntity() const {
  IVehicleEntity* vehicle = PassengingVehicleEntity();
  BaseGameEntity* entity = vehicle ? vehicle->Entity() : nullptr;
  // An entity without a movement that rides nothing answers for itself.
  return entity ? entity : this;
}

// Whether a stance is possible is asked of the mover, so a rider is bound by its vehicle, but the
// side and backward sprint settings are this entity's own. Under water every request becomes None.
ExtraMovementState BaseGameEntity::FilterExtraMovement(ExtraMovementState requested) const {
  using E = ExtraMovementState;
  const MovementState moving = GetMovementState();
  if (Has(moving, MovementState::IsUnderWater)) return E::None;
  const BaseGameEntity* mover = MovingEntity();
  switch (requested) {
    case E::IsCrawling: return mover->CanCrawl() ? requested : E::None;
    case E::IsCrouching: return mover->CanCrouch() ? requested : E::None;
    case E::IsSprinting:
      if (!mover->CanSprint()) return E::None;
      // Left or Right counts even when combined with another direction, so without canSideSprint a
      // forward-left sprint is refused as well.
      if (!canSideSprint && (Has(moving, MovementState::Left) || Has(moving, MovementState::Right))) return E::None;
      return canBackwardSprint || !Has(moving, MovementState::Backward) ? requested : E::None;
    default: return requested;
  }
}

void BaseGameEntity::SetExtraMovement(ExtraMovementState requested) {
  // The value is filtered before it is stored, so the local copy and the one sent to the server
  // agree.
  WriteMovementValue(localExtraMovementState_, extraMovementState, "ServerSetExtraMovement",
                     FilterExtraMovement(requested));
}

void BaseGameEntity::ServerSetExtraMovement(ExtraMovementState state) {
  // Server-authoritative: the server filters the request again against its own state.
  if (movementSecure == MovementSecure::ServerAuthoritative) SetExtraMovement(state);
  else extraMovementState.Set(state);
}

// Can't share WriteMovementValue, because the local value is a Vector2 and the synced one is
// Direction2DBytes.
void BaseGameEntity::SetDirection2D(const Engine::Vector2& direction) {
  localDirection2D_ = direction;
  if (!IsSetUp()) return;
  // As the movement flags: the server writes what it simulates (ServerAuthoritative, or an object
  // no client owns); an owning client in NotSecure mode sends its own. Other peers send nothing.
  const bool serverSimulates =
      movementSecure == MovementSecure::ServerAuthoritative || OwnerConnectionId() == Engine::kNoConnection;
  // The server test is nested so that an owning client in ServerAuthoritative mode stops here and
  // sends nothing; ServerUpdateDirection2D would drop its call anyway.
  if (serverSimulates) {
    if (IsServer()) direction2D.Set(Direction2DBytes::Encode(direction));
  } else if (IsOwnerClient()) {
    Call("ServerUpdateDirection2D", Direction2DBytes::Encode(direction));
  }
}

void BaseGameEntity::ServerUpdateDirection2D(Direction2DBytes direction) {
  // Server-authoritative: the server's own simulation faces the entity; a client's word is dropped.
  if (movementSecure == MovementSecure::ServerAuthoritative) return;
  direction2D.Set(direction);
}

// ---- movement commands ------------------------------------------------------------------------

float BaseGameEntity::StoppingDistance() const {
  IEntityMovement* active = ActiveMovement();
  return active ? active->StoppingDistance() : kDefaultStoppingDistance;
}

void BaseGameEntity::StopMove() {
  // With no active movement the command is simply dropped, as in the three commands below.
  if (IEntityMovement* active = ActiveMovement()) active->StopMove();
}

void BaseGameEntity::KeyMovement(const Engine::Vector3& moveDirection, MovementState state) {
  if (IEntityMovement* active = ActiveMovement()) active->KeyMovement(moveDirection, state);
}

void BaseGameEntity::PointClickMovement(const Engine::Vector3& position, const Engine::Vector3& target) {
  if (IEntityMovement* active = ActiveMovement()) active->PointClickMovement(position, target);
}

void BaseGameEntity::SetLookRotation(const Engine::Quaternion& rotation) {
  if (IEntityMovement* active = ActiveMovement()) active->SetLookRotation(rotation);
}

Engine::Quaternion BaseGameEntity::GetLookRotation() const {
  IEntityMovement* active = ActiveMovement();
  return active ? active->GetLookRotation() : Engine::Quaternion::identity;
}

bool BaseGameEntity::FindGroundedPosition(const Engine::Vector3& fromPosition, float findDistance,
                                          Engine::Vector3& result) {
  // Filled in first so result holds a usable position even without an active movement. In that
  // case the entity's current position, not fromPosition, is returned as a success.
  result = GetTransform().Position();
  IEntityMovement* active = ActiveMovement();
  return active ? active->FindGroundedPosition(fromPosition, findDistance, result) : true;
}

}  // namespace Varkendel
