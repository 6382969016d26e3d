#include "net/interest/GridVisibleChecker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/render/Renderer.h"
#include "net/grid/Shapes.h"
#include "net/interest/GridManager.h"
#include "net/interest/IGraphicsDeviceQuery.h"
#include "net/interest/InterestGrid.h"

namespace Porvane {

Vector2 GridVisibleChecker::GetPosition() const {
  return GridManager::InPlane(GridManager::AxisMode(GetWorld()), GetTransform().Position());
}

void GridVisibleChecker::OnSetup() {
  if (IsServer() && !listening_) {
    // A new grid starts empty: owned objects enter it at once, not at their next update.
    GetWorld().Service<InterestGrid>().Listen(*this);
    listening_ = true;
  }
  UpdatePosition();
}

void GridVisibleChecker::UpdatePosition() {
  if (!IsSetUp() || !IsServer()) return;
  ObjectGrid* grid = GridManager::Grid(GetWorld());
  const bool owned = OwnerConnectionId() >= 0;
  if (owned != previouslyHasPlayer) {
    previouslyHasPlayer = owned;
    if (!owned && grid) grid->Remove(gridKey_);
  }
  if (!previouslyHasPlayer || !grid) return;
  gridKey_ = ObjectId();
  const Point at(GetPosition());
  // A key the grid lacks (a grid built since the last update) is added again.
  if (grid->Contains(gridKey_)) grid->Update(gridKey_, at);
  else grid->Add(gridKey_, Engine::Ref<Engine::NetworkIdentity>(Identity()), at);
}

void GridVisibleChecker::Start() { updateCountDown = updateInterval; }

void GridVisibleChecker::Update() {
  if (!IsSetUp() || !IsServer()) return;
  // Real time: rebuilds go on while the game is paused by its time scale.
  updateCountDown -= GetWorld().GetTime().unscaledDeltaTime;
  if (updateCountDown > 0) return;
  updateCountDown = updateInterval;
  if (InterestGrid* interest = GetWorld().FindService<InterestGrid>(); interest && interest->Grid())
    interest->QueueRebuild(*this);
  else Identity()->RebuildSubscribers();  // no grid: the votes decide, now
}

void GridVisibleChecker::LateUpdate() { UpdatePosition(); }

void GridVisibleChecker::LeaveGrid() {
  if (previouslyHasPlayer)
    if (ObjectGrid* grid = GridManager::Grid(GetWorld())) grid->Remove(gridKey_);
  previouslyHasPlayer = false;
  if (listening_)
    if (auto* interest = GetWorld().FindService<InterestGrid>()) interest->StopListening(*this);
  listening_ = false;
}

// An object that leaves the network leaves the grid with it (a scene object stays, inactive).
void GridVisibleChecker::OnNetworkDestroy(Engine::DestroyReason /*reason*/) { LeaveGrid(); }

void GridVisibleChecker::OnDestroy() {
  LeaveGrid();
  NetworkBehaviour::OnDestroy();
}

bool GridVisibleChecker::ShouldAddSubscriber(Engine::ConnectionId connection) {
  Engine::NetGameManager* manager = Manager();
  if (!manager || !manager->IsReady(connection)) return false;
  if (connection == OwnerConnectionId()) return true;
  const Engine::Vector3 here = GetTransform().Position();
  // Squared distances against the squared range: the vote measures in 3D.
  const auto rangeSquared = static_cast<float>(static_cast<int64_t>(range) * range);
  for (Engine::NetworkIdentity* owned : manager->OwnedObjects(connection)) {
    const Engine::Vector3 d = owned->GetTransform().Position() - here;
    if (d.x * d.x + d.y * d.y + d.z * d.z < rangeSquared) return true;
  }
  return false;
}

void GridVisibleChecker::RebuildFrom(std::span<const Engine::ConnectionId> owners) {
  Engine::NetworkIdentity* identity = Identity();
  if (!identity || WouldKeepSubscribers(*identity, owners) || !identity->IsServer()) return;
  found_ = owners;
  useFound_ = true;
  identity->RebuildSubscribers();
  useFound_ = false;
  found_ = {};
}

// What the layer makes of the rebuild's answer: the ready connections among the owners found,
// and the object's own owner when ready. The same as the subscribers now: nothing would change.
bool GridVisibleChecker::WouldKeepSubscribers(const Engine::NetworkIdentity& identity,
                                              std::span<const Engine::ConnectionId> owners) {
  const std::unordered_set<Engine::ConnectionId>& now = identity.Subscribers();
  const Engine::ConnectionId self = identity.OwnerConnectionId();
  // Most objects of a map are unowned and near nobody.
  if (owners.empty() && self < 0) return now.empty();
  // A crowd is left to the layer rather than counted here pair by pair.
  constexpr size_t kMostOwnersCompared = 16;
  const Engine::NetGameManager* manager = identity.Manager();
  if (!manager || owners.size() > kMostOwnersCompared) return false;
  size_t expected = 0;
  bool selfFound = false;
  for (size_t i = 0; i < owners.size(); ++i) {
    const Engine::ConnectionId c = owners[i];
    const auto before = owners.begin() + static_cast<std::ptrdiff_t>(i);
    if (std::find(owners.begin(), before, c) != before) continue;  // counted already
    if (!manager->IsReady(c)) continue;
    if (!now.count(c)) return false;
    ++expected;
    selfFound = selfFound || c == self;
  }
  if (!selfFound && manager->IsReady(self)) {
    if (!now.count(self)) return false;
    ++expected;
  }
  return expected == now.size();
}

bool GridVisibleChecker::RebuildSubscribers(std::unordered_set<Engine::ConnectionId>& subscribers,
                                            bool /*initialize*/) {
  if (useFound_) {
    subscribers.insert(found_.begin(), found_.end());
    return true;
  }
  ObjectGrid* grid = GridManager::Grid(GetWorld());
  if (!grid) return false;  // no grid yet: the votes decide
  for (const Engine::Ref<Engine::NetworkIdentity>& unit :
       grid->Contact(Circle(GetPosition(), static_cast<float>(range))))
    if (Engine::NetworkIdentity* identity = unit.Get(); identity && identity->IsSpawned())
      if (identity->OwnerConnectionId() >= 0) subscribers.insert(identity->OwnerConnectionId());
  return true;
}

void GridVisibleChecker::OnServerSubscribingAdded() {
  NetworkBehaviour::OnServerSubscribingAdded();
  SetRenderingOff(false);
}

void GridVisibleChecker::OnServerSubscribingRemoved() {
  NetworkBehaviour::OnServerSubscribingRemoved();
  SetRenderingOff(true);
}

void GridVisibleChecker::SetRenderingOff(bool off) {
  if (const auto* device = GetWorld().Single<IGraphicsDeviceQuery>(); device && device->IsNullDevice()) return;
  for (Engine::Renderer* renderer : GetGameObject().GetComponentsInChildren<Engine::Renderer>(false))
    renderer->forceRenderingOff = off;
}

}  // namespace Porvane
