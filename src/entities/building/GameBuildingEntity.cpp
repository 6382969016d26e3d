/*
 * Runs a building piece through its life and also lets the same class act as the preview shown
 * before placing. EntityAwake prepares collider, tag and layer; SetupAsBuildMode may then turn the
 * piece into a preview, after which EntityUpdate only snaps and tints it. On a placed piece the
 * server counts down the lifetime and links the piece to its parent. Damage and the lifetime can
 * both lead to Destroy, which tells the clients, drops items and starts the network destroy;
 * OnNetworkDestroy then passes the end on to the children.
 */
#include "entities/building/GameBuildingEntity.h"

#include <algorithm>

#include "base/physics/GameLayers.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "engine/physics/Collider.h"
#include "entities/building/BuildingArea.h"
#include "entities/building/BuildingManager.h"
#include "entities/building/BuildingMaterial.h"
#include "entities/building/BuildingPlacement.h"
#include "entities/building/IBuildingNetwork.h"
#include "entities/building/PlacementDetector.h"
#include "entities/drops/ItemDropEntity.h"

namespace Varkendel {

GameBuildingEntity::GameBuildingEntity() = default;
GameBuildingEntity::~GameBuildingEntity() = default;

Engine::Vector3 GameBuildingEntity::Position() const { return GetTransform().Position(); }
void GameBuildingEntity::SetPosition(Engine::Vector3 value) { GetTransform().SetPosition(value); }
Engine::Quaternion GameBuildingEntity::Rotation() const { return GetTransform().Rotation(); }
void GameBuildingEntity::SetRotation(Engine::Quaternion value) { GetTransform().SetRotation(value); }

void GameBuildingEntity::RegisterRemoteCalls(Engine::RemoteCalls& calls) {
  BuildingEntity::RegisterRemoteCalls(calls);
  using Self = GameBuildingEntity;
  // The names must match the strings in CallAllOnBuildingDestroy and CallAllOnBuildingConstruct,
  // which reach the methods by them.
  calls.ToAllClients("AllOnBuildingDestroy", &Self::AllOnBuildingDestroy);
  calls.ToAllClients("AllOnBuildingConstruct", &Self::AllOnBuildingConstruct);
}

void GameBuildingEntity::SetupNetElements() {
  BuildingEntity::SetupNetElements();
  // The server writes these fields and the clients receive them; delivery is unordered, so no code
  // may count on parentId arriving after id.
  for (Engine::SyncElement* field : std::initializer_list<Engine::SyncElement*>{&id, &parentId, &remainsLifeTime,
                                                                                &isLocked, &creatorId, &creatorName}) {
    field->delivery = Engine::Delivery::ReliableUnordered;
    field->mode = Engine::SyncMode::ServerToClients;
  }
}

void GameBuildingEntity::EntityAwake() {
  BuildingEntity::EntityAwake();
  Engine::GameObject& object = GetGameObject();
  collider_ = object.GetComponent<Engine::Collider>();
  FindMeshGroup();
  if (const GameInstance* instance = GameInstance::Instance()) {
    if (!instance->buildingTag.Tag().empty()) object.SetTag(instance->buildingTag.Tag());
  }
  // CanBuildAt tests against this layer, so later pieces find this one; SetupAsBuildMode replaces
  // it for a preview.
  object.SetLayer(BuildingPlacement::BuildingLayer());
  isDestroyed_ = false;
  // A piece's own type counts as accepted too; the search keeps it from being added twice.
  if (!buildingType.empty() &&
      std::find(buildingTypes.begin(), buildingTypes.end(), buildingType) == buildingTypes.end())
    buildingTypes.push_back(buildingType);
}

// Keeps a mesh group already set and otherwise takes the first direct child with the fixed name;
// without one meshGroup stays null, which its users check for.
void GameBuildingEntity::FindMeshGroup() {
  for (size_t i = 0; !meshGroup && i < GetTransform().ChildCount(); ++i) {
    Engine::Transform* child = GetTransform().GetChild(i);
    if (child && child->GetGameObject().Name() == kMeshGroupName) meshGroup = child;
  }
}

void GameBuildingEntity::OnSetup() {
  BuildingEntity::OnSetup();
  parentFound_ = false;
  // A changed parent id reopens the search in EntityLateUpdate.
  parentIdHandle_ = parentId.onChange.Add([this](bool, const std::string&) { parentFound_ = false; });
}

void GameBuildingEntity::EntityOnDestroy() {
  BuildingEntity::EntityOnDestroy();
  if (parentIdHandle_) parentId.onChange.Remove(parentIdHandle_);
  parentIdHandle_ = 0;
  // A preview's detached mesh goes with it.
  if (isBuildMode_ && meshGroup && &meshGroup->GetGameObject() != &GetGameObject())
    GetWorld().Destroy(&meshGroup->GetGameObject());
}

bool GameBuildingEntity::AcceptsBuildingType(const std::string& type) const {
  return std::find(buildingTypes.begin(), buildingTypes.end(), type) != buildingTypes.end();
}

// Finds the template object whose boxes stand for a block type, through the BuildingManager the
// game instance names. Null means no game instance, no manager, an unset template or a value
// outside the switch, and CanBuildAt treats each as not buildable.
Engine::GameObject* GameBuildingEntity::DetectorTemplate(BuildingBlockType type) {
  const GameInstance* instance = GameInstance::Instance();
  const BuildingManager* manager =
      instance && instance->buildingManager ? instance->buildingManager->GetComponent<BuildingManager>() : nullptr;
  if (!manager) return nullptr;
  switch (type) {
    case BuildingBlockType::Block1X1: return manager->block1X1;
    case BuildingBlockType::Block2X2: return manager->block2X2;
    case BuildingBlockType::Block3X3: return manager->block3X3;
    case BuildingBlockType::Window1X1: return manager->window1X1;
    case BuildingBlockType::Window2X2: return manager->window2X2;
    case BuildingBlockType::Window3X3: return manager->window3X3;
    case BuildingBlockType::Prism1X1: return manager->prism1X1;
    case BuildingBlockType::Stairs1X1: return manager->stairs1X1;
    // A crafting station has no template of its own: it stands like a 1x1x1 floor furniture.
    case BuildingBlockType::CraftingStation: return manager->furniture1X1X1_floor;
    case BuildingBlockType::Furniture1X1X1Ceiling: return manager->furniture1X1X1_ceiling;
    case BuildingBlockType::Furniture1X1X1Wall: return manager->furniture1X1X1_wall;
    case BuildingBlockType::Furniture1X2X1Wall: return manager->furniture1X2X1_wall;
    case BuildingBlockType::Furniture1X1X1Floor: return manager->furniture1X1X1_floor;
    case BuildingBlockType::Furniture1X2X1Floor: return manager->furniture1X2X1_floor;
    case BuildingBlockType::Furniture1X3X1Floor: return manager->furniture1X3X1_floor;
    case BuildingBlockType::Furniture1X4X1Floor: return manager->furniture1X4X1_floor;
    case BuildingBlockType::Furniture2X2X1Floor: return manager->furniture2X2X1_floor;
    case BuildingBlockType::Furniture1X1X2Floor: return manager->furniture1X1X2_floor;
    case BuildingBlockType::Furniture1X2X2Floor: return manager->furniture1X2X2_floor;
  }
  return nullptr;
}

// Turns this piece into a preview. The order matters: the preview layer is set while the mesh is
// still a child, so that the recursive call reaches it, and before the detectors are added, so
// that this call does not change their layer.
void GameBuildingEntity::SetupAsBuildMode(BaseGameEntity* builder, bool isRemover) {
  FindMeshGroup();
  if (collider_) collider_->SetEnabled(false);
  // Off the building layer, so the preview's own detectors never count it as a placed piece.
  GetGameObject().SetLayerRecursively(GameLayers::BuildingPreview);
  if (Engine::GameObject* source = DetectorTemplate(blockType)) {
    Engine::GameObject* detectors = Engine::Instantiate(*source);
    if (detectors) {
      // The detectors report what they touch as triggers; the template's boxes only give shapes.
      for (Engine::Collider* box : detectors->GetComponentsInChildren<Engine::Collider>(true)) box->SetIsTrigger(true);
      detectors->SetActive(true);
      detectors->GetTransform().SetParent(&GetTransform(), false);
      detectors->GetTransform().SetLocalPosition(Engine::Vector3::zero);
      overlapDetector_ = detectors->GetComponent<PlacementDetector>();
      // By the template's layout the root tests for overlap and its first child for support;
      // either detector may be missing.
      Engine::Transform* child = detectors->GetTransform().GetChild(0);
      stabilityDetector_ = child ? child->GetGameObject().GetComponent<PlacementDetector>() : nullptr;
      for (PlacementDetector* detector : {overlapDetector_, stabilityDetector_})
        if (detector) detector->buildingEntity = this;
    }
  }
  // From here the mesh no longer hangs below the piece and does not follow its transform by
  // itself; EntityOnDestroy has to destroy it separately.
  if (meshGroup && &meshGroup->GetGameObject() != &GetGameObject()) meshGroup->SetParent(nullptr);
  isBuildMode_ = true;
  isRemover_ = isRemover;
  builder_ = builder;
  if (overlapDetector_) overlapDetector_->isPartsRemover = isRemover;
  if (!isRemover) {
    const GameInstance* instance = GameInstance::Instance();
    if (instance && instance->centerNodPreview && meshGroup) {
      if (Engine::GameObject* nod = Engine::Instantiate(*instance->centerNodPreview))
        nod->GetTransform().SetParent(meshGroup, false);
    }
  }
}

void GameBuildingEntity::SetCurrentState(State state) {
  currentState_ = state;
  const auto material = state == State::CanBuild      ? BuildingMaterial::State::CanBuild
                        : state == State::CannotBuild ? BuildingMaterial::State::CannotBuild
                                                      : BuildingMaterial::State::Default;
  // A preview's detached mesh is no longer below this object, so the search starts at the mesh
  // group when there is one.
  Engine::GameObject& root = meshGroup ? meshGroup->GetGameObject() : GetGameObject();
  for (BuildingMaterial* part : root.GetComponentsInChildren<BuildingMaterial>(true)) part->SetCurrentState(material);
}

void GameBuildingEntity::EntityUpdate() {
  BuildingEntity::EntityUpdate();
  if (isBuildMode_) {
    if (buildingArea_ && buildingArea_->snapBuildingObject) {
      GetTransform().SetPosition(buildingArea_->GetTransform().Position());
      GetTransform().SetRotation(buildingArea_->GetTransform().Rotation());
    }
    // Runs each frame, but BuildingMaterial returns early on a repeated state.
    if (!isRemover_) SetCurrentState(canBuildHere ? State::CanBuild : State::CannotBuild);
    return;
  }
  // A lifeTime of 0 or less means the piece does not age.
  if (!IsServer() || lifeTime <= 0 || RemainsLifeTime() <= 0) return;
  const float left = RemainsLifeTime() - GetWorld().GetTime().deltaTime;
  // With 0.01 s left and a step of 0.02 s the result is -0.01, so the time is stored as 0 and the
  // piece is destroyed.
  if (left >= 0) {
    SetRemainsLifeTime(left);
    return;
  }
  SetRemainsLifeTime(0);
  Destroy(false);
}

void GameBuildingEntity::EntityLateUpdate() {
  BuildingEntity::EntityLateUpdate();
  if (isBuildMode_ || !IsServer() || parentFound_) return;
  const std::string parent = ParentId();
  if (parent.empty()) return;
  IBuildingNetwork* network = BuildingNetwork::Of(GetWorld());
  auto* piece = network ? dynamic_cast<GameBuildingEntity*>(network->FindBuilding(parent)) : nullptr;
  // The parent may not be there yet, so the search repeats each frame until it is found. A piece
  // that names itself as parent is never linked, which keeps it out of its own children.
  if (!piece || piece == this) return;
  parentFound_ = true;
  piece->AddChildren(this);
}

void GameBuildingEntity::AddChildren(GameBuildingEntity* piece) {
  if (!piece) return;
  for (const auto& child : children_)
    if (child.Get() == piece) return;
  children_.emplace_back(piece);
}

// Pieces destroyed since they were added are left out: their references test as null.
std::vector<GameBuildingEntity*> GameBuildingEntity::Children() const {
  std::vector<GameBuildingEntity*> live;
  for (const auto& child : children_)
    if (child) live.push_back(child.Get());
  return live;
}

// Ends a placed piece on the server; clients return at once. Health is set to 0 even on a repeat,
// but isDestroyed_ lets the effects, drops and network destroy happen once.
void GameBuildingEntity::Destroy(bool immediate) {
  if (!IsServer()) return;
  SetCurrentHp(0);
  if (isDestroyed_) return;
  isDestroyed_ = true;
  // Sent before the network destroy, while the clients still have the object that plays the
  // effect.
  CallAllOnBuildingDestroy();
  for (const ItemAmount& drop : droppingItems) {
    if (!drop.item || drop.amount == 0) continue;
    ItemDropEntity::DropItem(*this, *CharacterItem::Create(*drop.item, 1, drop.amount), {});
  }
  Engine::NetGameManager* manager = Manager();
  // An immediate destroy has no delay; otherwise destroyDelay leaves time for the destroy event
  // and effect.
  if (manager && Identity()) manager->NetworkDestroy(*Identity(), immediate ? 0.0f : destroyDelay);
}

// Carries a requested destruction down the tree: a child destroyed here reaches its own
// OnNetworkDestroy later and destroys its children in turn. Any other reason leaves the children
// standing. Destroy does nothing on clients, so only the server cascades.
void GameBuildingEntity::OnNetworkDestroy(Engine::DestroyReason reason) {
  BuildingEntity::OnNetworkDestroy(reason);
  if (reason != Engine::DestroyReason::RequestedToDestroy) return;
  const std::vector<GameBuildingEntity*> children = Children();
  // The list is copied and emptied first, so nothing that happens during a child's Destroy can
  // disturb the loop.
  children_.clear();
  for (GameBuildingEntity* child : children)
    if (child->destroyWhenParentDestroyed) child->Destroy(false);
}

void GameBuildingEntity::CallAllOnBuildingDestroy() { Call("AllOnBuildingDestroy"); }
void GameBuildingEntity::CallAllOnBuildingConstruct() { Call("AllOnBuildingConstruct"); }

void GameBuildingEntity::AllOnBuildingDestroy() {
  if (collider_) collider_->SetEnabled(false);
  onBuildingDestroy.Invoke();
  PlayDestroyEffect();
}

void GameBuildingEntity::AllOnBuildingConstruct() { onBuildingConstruct.Invoke(); }

// Sums one random draw per damage element and takes it off the health. Attacker, weapon and skill
// play no part, and the outcome is reported as normal damage even at 0. The check for death is
// left to ReceivedDamage.
void GameBuildingEntity::ApplyReceiveDamage(const Engine::Vector3& /*fromPosition*/, IGameEntity* /*attacker*/,
                                            const DamageAmounts& damageAmounts, const ::CharacterItem* /*weapon*/,
                                            const ::BaseSkill* /*skill*/, int16_t /*skillLevel*/,
                                            CombatAmountType& combatAmountType, int32_t& totalDamage) {
  float total = 0;
  for (const auto& [element, range] : damageAmounts) {
    const float drawn = range.Random();
    // A negative draw is dropped, so it cannot heal the piece.
    if (drawn > 0) total += drawn;
  }
  combatAmountType = CombatAmountType::NormalDamage;
  // Cut to a whole number once, after the sum: 3.5 and 2.75 give 6.25 and so 6, where cutting each
  // first would give 5.
  totalDamage = static_cast<int32_t>(total);
  SetCurrentHp(CurrentHp() - totalDamage);
}

void GameBuildingEntity::ReceivedDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                                        CombatAmountType combatAmountType, int32_t damage,
                                        const ::CharacterItem* weapon, const ::BaseSkill* skill, int16_t skillLevel) {
  BuildingEntity::ReceivedDamage(fromPosition, attacker, combatAmountType, damage, weapon, skill, skillLevel);
  if (combatAmountType == CombatAmountType::Miss) return;
  // Relies on ApplyReceiveDamage having lowered the health already; further hits on a dead piece
  // come here again, and Destroy guards against the repeat.
  if (CurrentHp() <= 0) Destroy(false);
}

}  // namespace Varkendel
