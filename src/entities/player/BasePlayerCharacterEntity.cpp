/*
 * Implements the player's side of a character: record accessors, experience loss on death,
 * respawn, network set-up and the objects made for the local or a remote player. SetupNetElements
 * decides who receives each synced field, and OnSetup then ties the fields' change events to
 * virtual callbacks that pass the new value on to public events. Aim travels from its owner
 * through synced fields, and EntityUpdate copies it into the plain members on each peer.
 * EntityOnDestroy undoes what outlives a single call: handlers, a trade, an NPC conversation, open
 * storage and the controller.
 */
#include "entities/player/BasePlayerCharacterEntity.h"

#include <cmath>
#include <initializer_list>

#include "base/records/IGuildTable.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/BaseGameplayRule.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "entities/player/IPlayerCharacterController.h"
#include "entities/player/IPlayerCharacterManager.h"
#include "kinds/damageable/DamageableEntityExtension.h"
#include "kinds/entity/IEntityGameInstance.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "kinds/net_api/IGameNetworkManager.h"

namespace Varkendel {

namespace {
// Without a game instance the entity counts as 3D, so rotation is then read from and written to
// the transform.
bool InDimension2D(const BaseGameEntity& entity) {
  const IEntityGameInstance* instance = entity.EntityGameInstance();
  return instance && instance->IsDimension2D();
}
}  // namespace

BasePlayerCharacterEntity::BasePlayerCharacterEntity() = default;
BasePlayerCharacterEntity::~BasePlayerCharacterEntity() = default;

// ---- record accessors -----------------------------------------------------------------------------

std::string BasePlayerCharacterEntity::CurrentMapName() const {
  // The manager's calls take a non-const entity, so the const accessor casts itself for them.
  // Without a manager in this world the map name is empty.
  auto* self = const_cast<BasePlayerCharacterEntity*>(this);
  if (IPlayerCharacterManager* manager = PlayerCharacterManager::Of(GetWorld())) return manager->GetCurrentMapId(*self);
  return {};
}

// The manager has the first say on what the character's position is; the transform answers only
// when the world has no manager.
Engine::Vector3 BasePlayerCharacterEntity::CurrentPosition() const {
  auto* self = const_cast<BasePlayerCharacterEntity*>(this);
  if (IPlayerCharacterManager* manager = PlayerCharacterManager::Of(GetWorld()))
    return manager->GetCurrentPosition(*self);
  return GetTransform().Position();
}

// Mirrors CurrentPosition: the manager places the character if there is one, otherwise the entity
// teleports itself.
void BasePlayerCharacterEntity::SetCurrentPosition(const Engine::Vector3& value) {
  if (IPlayerCharacterManager* manager = PlayerCharacterManager::Of(GetWorld()))
    manager->SetCurrentPosition(*this, value);
  else Teleport(value);
}

// In 2D the character's facing is a direction, not a transform rotation, so it is turned into
// Euler angles that SetCurrentRotation can turn back into the same direction.
Engine::Vector3 BasePlayerCharacterEntity::CurrentRotation() const {
  if (!InDimension2D(*this)) return GetTransform().EulerAngles();
  const Engine::Vector2 direction = GetDirection2D();
  // The facing about the vertical axis that looks along (x, y, 0) from the world forward (0, 0, 1).
  const Engine::Quaternion look = Engine::Quaternion::LookRotation(Engine::Vector3{direction.x, direction.y, 0.0f});
  Engine::Vector3 euler = look.eulerAngles();
  // Brings each angle into the range from 0 up to 360. fmod keeps the sign of its input, so -90
  // stays -90 and needs the added 360 to become 270, while 450 becomes 90 directly.
  for (float* angle : {&euler.x, &euler.y, &euler.z}) {
    *angle = std::fmod(*angle, 360.0f);
    if (*angle < 0) *angle += 360.0f;
  }
  return euler;
}

void BasePlayerCharacterEntity::SetCurrentRotation(const Engine::Vector3& value) {
  if (!InDimension2D(*this)) {
    GetTransform().SetEulerAngles(value);
    return;
  }
  // The inverse of CurrentRotation: rotates the world forward and keeps x and y. A rotation that
  // looks along (1, 0, 0) gives the direction (1, 0); the z part is dropped.
  const Engine::Quaternion rotation = Engine::Quaternion::Euler(value);
  const Engine::Vector3 facing = rotation * Engine::Vector3::forward;
  SetDirection2D(Engine::Vector2{facing.x, facing.y});
}

// Gives the asset id of the ridden vehicle, or 0 for no mount. Only seat 0 counts, so a passenger
// in another seat reports none, and neither does a rider on a vehicle that belongs to the scene.
int32_t BasePlayerCharacterEntity::MountDataId() const {
  IVehicleEntity* vehicle = PassengingVehicleEntity();
  if (!vehicle || GetPassengingVehicle().seatIndex != 0) return 0;
  BaseGameEntity* entity = vehicle->Entity();
  if (!entity || entity->IsSceneObject()) return 0;
  return entity->AssetId();
}

// Refills the existing list instead of swapping it, so the handlers attached in
// SubscribePlayerHandlers stay on it. SetQuests does the same.
void BasePlayerCharacterEntity::SetHotkeys(const std::vector<CharacterHotkeyPtr>& value) {
  hotkeys.Clear();
  for (const CharacterHotkeyPtr& hotkey : value) hotkeys.Add(hotkey);
}

void BasePlayerCharacterEntity::SetQuests(const std::vector<CharacterQuestPtr>& value) {
  quests.Clear();
  for (const CharacterQuestPtr& quest : value) quests.Add(quest);
}

// Writes the synced fields and the plain members together. The synced pair is what EntityUpdate
// copies back, so setting only the plain members would last until the next update; setting only
// the synced pair would leave this peer on the old aim until then.
void BasePlayerCharacterEntity::SetAimPosition(bool has, const Engine::Vector3& position) {
  syncHasAimPosition.Set(has);
  syncAimPosition.Set(position);
  hasAimPosition = has;
  aimPosition = position;
}

// Guild id 0 stands for no guild, and Killed skips the guild lookup on it. The other values are
// reset along with it so that no name, role or shared experience of the former guild remains.
void BasePlayerCharacterEntity::ClearGuild() {
  SetGuildId(0);
  SetGuildName("");
  SetGuildRole(0);
  SetSharedGuildExp(0);
}

// ---- item user ------------------------------------------------------------------------------------

// Buffs from items belong to the combat rules' buff list, which characters do not carry yet.
// An item's buff (a potion's) with the player itself as the applier.
void BasePlayerCharacterEntity::ApplyBuff(int32_t dataId, BuffType type, int16_t level) {
  CharacterEntity::ApplyBuff(dataId, type, level, this);
}

void BasePlayerCharacterEntity::Summon(CharacterSummon& summon, int16_t level, float duration, int32_t exp) {
  summon.Summon(this, level, duration, exp);
}

void BasePlayerCharacterEntity::UnSummon(CharacterSummon& summon) { summon.UnSummon(this); }

void BasePlayerCharacterEntity::SendServerGameMessage(GameMessage::Type code) {
  CharacterEntity::SendServerGameMessage(code);
}

// ---- rules ----------------------------------------------------------------------------------------

void BasePlayerCharacterEntity::Killed(IGameEntity* lastAttacker) {
  // Takes the experience loss before the base class handles the death, and ends any NPC
  // conversation last. Without a gameplay rule nothing is lost.
  const BaseGameplayRule* rule = CurrentGameplayRule();
  float percentage = rule ? rule->GetExpLostPercentageWhenDeath(*this) : 0.0f;
  IGuildRecord* guild = nullptr;
  if (IGuildTable* table = IGuildTable::Current();
      table && GuildId() != 0 && table->TryGetGuild(GuildId(), guild) && guild)
    percentage -= percentage * guild->DecreaseExpLostPercentage();
  // Written as a negated comparison so that NaN becomes 0 as well as a negative percentage.
  if (!(percentage > 0)) percentage = 0;
  // The percentage applies to the experience needed for the next level, not to what the player
  // holds. A rule's 10 percent with a guild decrease of 0.25 becomes 7.5; of 1000 that is 75.
  const float lostAmount = percentage * static_cast<float>(CharacterDataExtension::GetNextLevelExp(*this)) / 100.0f;
  // The cast drops the fraction, so a loss of 3.75 takes 3 points.
  const auto lost = static_cast<int64_t>(lostAmount);
  const int64_t remaining = static_cast<int64_t>(Exp()) - lost;
  // Experience stops at 0: a player with 30 points who loses 75 ends with 0, not -45. The level is
  // not touched here.
  SetExp(static_cast<int32_t>(remaining < 0 ? 0 : remaining));
  CharacterEntity::Killed(lastAttacker);
  EndNpcConversation();
}

void BasePlayerCharacterEntity::Respawn() {
  // Only the server respawns, and only a dead character, so a repeated call on a living one does
  // nothing.
  if (!IsServer() || !DamageableEntityExtension::IsDead(*this)) return;
  CharacterEntity::Respawn();
  // Comes after the base class has done its own part of the respawn; a world without a manager
  // leaves it at that.
  if (IPlayerCharacterManager* manager = PlayerCharacterManager::Of(GetWorld())) manager->RespawnCharacter(*this);
}

// Any dealing state other than None blocks actions, on top of the base character's own conditions.
bool BasePlayerCharacterEntity::CanDoActions() const {
  return CharacterEntity::CanDoActions() && dealingState_ == DealingState::None;
}

// ---- network set-up -------------------------------------------------------------------------------

void BasePlayerCharacterEntity::RegisterRemoteCalls(Engine::RemoteCalls& calls) {
  // The base class registers its calls first, then this class adds its own. Each name identifies
  // the call between client and server, so it has to be the same on both ends.
  CharacterEntity::RegisterRemoteCalls(calls);
  using Self = BasePlayerCharacterEntity;
  // Equipment and item requests of every character; only a player has an owning client to send them.
  calls.ToServer("ServerPickupItem", &Self::ServerPickupItem);
  calls.ToServer("ServerPickupNearbyItems", &Self::ServerPickupNearbyItems);
  calls.ToServer("ServerDropItem", &Self::ServerDropItem);
  calls.ToServer("ServerEquipWeapon", &Self::ServerEquipWeapon);
  calls.ToServer("ServerEquipArmor", &Self::ServerEquipArmor);
  calls.ToServer("ServerUnEquipWeapon", &Self::ServerUnEquipWeapon);
  calls.ToServer("ServerUnEquipArmor", &Self::ServerUnEquipArmor);
  calls.ToServer("ServerSwitchEquipWeaponSet", &Self::ServerSwitchEquipWeaponSet);
  calls.ToServer("ServerUnSummon", &Self::ServerUnSummon);
  // The player's own item requests.
  calls.ToServer("ServerUseItem", &Self::ServerUseItem);
  calls.ToServer("ServerUseSkillItem", &Self::ServerUseSkillItem);
  calls.ToServer("ServerUseSkillItemWithAimPosition", &Self::ServerUseSkillItemWithAimPosition);
  calls.ToServer("ServerSwapOrMergeItem", &Self::ServerSwapOrMergeItem);
  calls.ToServer("ServerRefineItem", &Self::ServerRefineItem);
  calls.ToServer("ServerEnhanceSocketItem", &Self::ServerEnhanceSocketItem);
  calls.ToServer("ServerRepairItem", &Self::ServerRepairItem);
  calls.ToServer("ServerRepairEquipItems", &Self::ServerRepairEquipItems);
  calls.ToServer("ServerDismantleItem", &Self::ServerDismantleItem);
  calls.ToServer("ServerDismantleItems", &Self::ServerDismantleItems);
  // The remaining groups register themselves in their own methods; a new request belongs in the
  // group that handles it.
  RegisterTradeCalls(calls);
  RegisterSocialCalls(calls);
  RegisterProgressionCalls(calls);
  RegisterNpcCalls(calls);
  // The building, storage, door, campfire, workbench and warp requests.
  RegisterBuildingRemoteCalls(calls);
}

void BasePlayerCharacterEntity::SetupNetElements() {
  CharacterEntity::SetupNetElements();
  // State that other players may see goes from the server to all clients. The element type of the
  // list is spelled out because the fields have different types, from which a plain braced list
  // could not deduce a common one.
  for (Engine::SyncElement* field : std::initializer_list<Engine::SyncElement*>{&dataId, &factionId, &partyId, &guildId,
                                                                                &respawnMapName, &respawnPosition}) {
    field->delivery = Engine::Delivery::ReliableOrdered;
    field->mode = Engine::SyncMode::ServerToClients;
  }
  // Points, currencies and the warping flag go to the owning client alone, so other players'
  // clients do not receive them.
  for (Engine::SyncElement* field :
       std::initializer_list<Engine::SyncElement*>{&statPoint, &skillPoint, &gold, &userGold, &userCash, &isWarping}) {
    field->delivery = Engine::Delivery::ReliableOrdered;
    field->mode = Engine::SyncMode::ServerToOwner;
  }
  // Aim, pitch and target are set by the owner and relayed through the server. The flag and the
  // target change now and then, so each change must arrive; aim position and pitch change
  // continuously, so a newer value makes a lost one unimportant and Sequenced is enough.
  syncHasAimPosition.delivery = Engine::Delivery::ReliableOrdered;
  syncHasAimPosition.mode = Engine::SyncMode::OwnerToServerRelay;
  syncAimPosition.delivery = Engine::Delivery::Sequenced;
  syncAimPosition.mode = Engine::SyncMode::OwnerToServerRelay;
  pitch.delivery = Engine::Delivery::Sequenced;
  pitch.mode = Engine::SyncMode::OwnerToServerRelay;
  targetEntityId.delivery = Engine::Delivery::ReliableOrdered;
  targetEntityId.mode = Engine::SyncMode::OwnerToServerRelay;
  // Hotkeys, quests and storage contents are likewise for the owner only.
  hotkeys.SetOwnerOnly(true);
  quests.SetOwnerOnly(true);
  storageItems.mode = Engine::SyncMode::ServerToOwner;
}

void BasePlayerCharacterEntity::OnSetup() {
  CharacterEntity::OnSetup();
  // Set-up can run more than once on an entity. Dropping the earlier handlers first keeps each
  // change from being reported twice.
  UnsubscribePlayerHandlers();
  SubscribePlayerHandlers();
}

void BasePlayerCharacterEntity::SubscribePlayerHandlers() {
  // Adds a handler and stores the matching removal beside it, so UnsubscribePlayerHandlers needs
  // no list of fields of its own. The stored closure refers to the member field itself, so it may
  // only run while this entity exists.
  auto field = [this](auto& syncField, auto handler) {
    const auto handle = syncField.onChange.Add(handler);
    playerUnsubscribers_.push_back([&syncField, handle] { syncField.onChange.Remove(handle); });
  };
  auto list = [this](auto& syncList, auto handler) {
    const auto handle = syncList.onOperation.Add(handler);
    playerUnsubscribers_.push_back([&syncList, handle] { syncList.onOperation.Remove(handle); });
  };
  // Through the virtual callbacks, so a subclass's override runs.
  field(dataId, [this](bool i, const int32_t& v) { OnDataIdChange(i, v); });
  field(factionId, [this](bool i, const int32_t& v) { OnFactionIdChange(i, v); });
  field(statPoint, [this](bool i, const int16_t& v) { OnStatPointChange(i, v); });
  field(skillPoint, [this](bool i, const int16_t& v) { OnSkillPointChange(i, v); });
  field(gold, [this](bool i, const int32_t& v) { OnGoldChange(i, v); });
  field(userGold, [this](bool i, const int32_t& v) { OnUserGoldChange(i, v); });
  field(userCash, [this](bool i, const int32_t& v) { OnUserCashChange(i, v); });
  field(partyId, [this](bool i, const int32_t& v) { OnPartyIdChange(i, v); });
  field(guildId, [this](bool i, const int32_t& v) { OnGuildIdChange(i, v); });
  field(isWarping, [this](bool i, const bool& v) { OnIsWarpingChange(i, v); });
  list(hotkeys, [this](Engine::SyncListOp op, int32_t index) { OnHotkeysOperation(op, index); });
  list(quests, [this](Engine::SyncListOp op, int32_t index) { OnQuestsOperation(op, index); });
  field(storageItems, [this](bool i, const std::vector<CharacterItemPtr>& v) { OnStorageItemsChange(i, v); });
}

void BasePlayerCharacterEntity::UnsubscribePlayerHandlers() {
  for (auto& unsubscribe : playerUnsubscribers_) unsubscribe();
  playerUnsubscribers_.clear();
}

// This and the callbacks below drop the initial flag: listeners of the public events hear a first
// value just like a later change. An override that must tell them apart has to do so here.
void BasePlayerCharacterEntity::OnDataIdChange(bool /*isInitial*/, int32_t value) { onDataIdChange.Invoke(value); }
void BasePlayerCharacterEntity::OnFactionIdChange(bool /*isInitial*/, int32_t value) {
  onFactionIdChange.Invoke(value);
}
void BasePlayerCharacterEntity::OnStatPointChange(bool /*isInitial*/, int16_t value) {
  onStatPointChange.Invoke(value);
}
void BasePlayerCharacterEntity::OnSkillPointChange(bool /*isInitial*/, int16_t value) {
  onSkillPointChange.Invoke(value);
}
void BasePlayerCharacterEntity::OnGoldChange(bool /*isInitial*/, int32_t value) { onGoldChange.Invoke(value); }
void BasePlayerCharacterEntity::OnUserGoldChange(bool /*isInitial*/, int32_t value) { onUserGoldChange.Invoke(value); }
void BasePlayerCharacterEntity::OnUserCashChange(bool /*isInitial*/, int32_t value) { onUserCashChange.Invoke(value); }
void BasePlayerCharacterEntity::OnPartyIdChange(bool /*isInitial*/, int32_t value) { onPartyIdChange.Invoke(value); }
void BasePlayerCharacterEntity::OnGuildIdChange(bool /*isInitial*/, int32_t value) { onGuildIdChange.Invoke(value); }
void BasePlayerCharacterEntity::OnIsWarpingChange(bool /*isInitial*/, bool value) { onIsWarpingChange.Invoke(value); }
void BasePlayerCharacterEntity::OnHotkeysOperation(Engine::SyncListOp operation, int32_t index) {
  onHotkeysOperation.Invoke(operation, index);
}
void BasePlayerCharacterEntity::OnQuestsOperation(Engine::SyncListOp operation, int32_t index) {
  onQuestsOperation.Invoke(operation, index);
}
void BasePlayerCharacterEntity::OnStorageItemsChange(bool /*isInitial*/, const std::vector<CharacterItemPtr>& value) {
  onStorageItemsChange.Invoke(value);
}

void BasePlayerCharacterEntity::PrepareRelatesData() {
  CharacterEntity::PrepareRelatesData();
  std::vector<BaseCharacter*> classes;
  // The leading colons pick the PlayerCharacter declared at global scope. Empty entries are
  // skipped before the classes are registered with the game instance.
  for (::PlayerCharacter* record : characterDatabases)
    if (record) classes.push_back(record);
  GameInstance::AddCharacters(classes);
}

void BasePlayerCharacterEntity::EntityAwake() {
  CharacterEntity::EntityAwake();
  // An empty tag in the game instance leaves the object's own tag alone.
  if (const GameInstance* instance = CurrentGameInstance(); instance && !instance->playerTag.Tag().empty())
    GetGameObject().SetTag(instance->playerTag.Tag());
}

void BasePlayerCharacterEntity::EntityOnSetOwnerClient() {
  CharacterEntity::EntityOnSetOwnerClient();
  const bool owner = IsOwnerClient();
  // A controller is made only for the owning client, and only if none is active and this entity
  // has not made one already, so a repeated ownership call does not create a second.
  if (owner && !IOwningCharacterController::Instance() && !controller_) {
    const GameInstance* instance = CurrentGameInstance();
    Engine::GameObject* prefab =
        controllerPrefab ? controllerPrefab : (instance ? instance->defaultControllerPrefab : nullptr);
    if (!prefab) {
      Engine::Log::Write(Engine::LogLevel::Warning, GetGameObject().Name(),
                         GetGameObject().Name() + " Controller prefab is empty, so it cannot be instantiated");
    } else if ((controller_ = Engine::Instantiate(*prefab))) {
      // The prefab may carry several controller components, and each is told which character it
      // drives.
      for (IPlayerCharacterController* made : controller_->GetComponents<IPlayerCharacterController>())
        made->SetPlayerCharacterEntity(this);
    }
  }
  // Runs for owners and non-owners alike; the flag selects which set of objects is made.
  InstantiateOwnerObjects(owner);
}

void BasePlayerCharacterEntity::InstantiateOwnerObjects(bool owner) {
  const GameInstance* instance = CurrentGameInstance();
  if (!instance) return;
  // Minimap objects hang under their own transform when one is set, otherwise under the character.
  Engine::Transform* anchor = miniMapUITransform ? miniMapUITransform : &GetTransform();
  auto makeUnder = [](const std::vector<Engine::GameObject*>& templates, Engine::Transform& parent) {
    // Empty template slots are skipped, and each copy is aligned with its parent's position and
    // rotation.
    for (Engine::GameObject* t : templates) {
      if (!t) continue;
      if (Engine::GameObject* made = Engine::Instantiate(*t, &parent)) {
        made->GetTransform().SetLocalPosition(Engine::Vector3::zero);
        made->GetTransform().SetLocalRotation(Engine::Quaternion::identity);
      }
    }
  };
  if (owner) {
    makeUnder(instance->owningCharacterObjects, GetTransform());
    makeUnder(instance->owningCharacterMiniMapObjects, *anchor);
    if (instance->owningCharacterUI) InstantiateUI(instance->owningCharacterUI);
  } else {
    makeUnder(instance->nonOwningCharacterMiniMapObjects, *anchor);
    if (instance->nonOwningCharacterUI) InstantiateUI(instance->nonOwningCharacterUI);
  }
}

void BasePlayerCharacterEntity::EntityOnDestroy() {
  CharacterEntity::EntityOnDestroy();
  UnsubscribePlayerHandlers();
  // A player who leaves ends a trade or pending request and closes the storage it had open (both
  // are server-side states, empty on clients). The partner hears that the trade is off; the
  // leaver's own owner is gone, so only the partner's side is told of the cleared trade.
  if (BasePlayerCharacterEntity* partner = dealingCharacter_.Get();
      partner && partner->dealingCharacter_.Get() == this) {
    partner->SendServerGameMessage(GameMessage::Type::DealingCanceled);
    partner->ResetDealing(true);
  }
  ResetDealing(false);
  EndNpcConversation();
  // The id is cleared after the manager call, so the entity still names the open storage when the
  // manager is asked to close it.
  if (!(currentStorageId_ == StorageId::Empty)) {
    if (IPlayerCharacterManager* manager = PlayerCharacterManager::Of(GetWorld())) manager->CloseStorage(*this);
    currentStorageId_ = StorageId::Empty;
  }
  // The controller is a separate object made by EntityOnSetOwnerClient, not a child of this one,
  // so it has to be destroyed explicitly.
  if (controller_) {
    GetWorld().Destroy(controller_);
    controller_ = nullptr;
  }
}

void BasePlayerCharacterEntity::EntityUpdate() {
  CharacterEntity::EntityUpdate();
  // Every peer's character rules see the owner's aim.
  hasAimPosition = syncHasAimPosition.Value();
  aimPosition = syncAimPosition.Value();
  // Checked on every update, so a dead character cannot keep moving or hold a target that was set
  // after its death.
  if (DamageableEntityExtension::IsDead(*this)) {
    StopMove();
    SetTargetEntity(nullptr);
  }
}

}  // namespace Varkendel
