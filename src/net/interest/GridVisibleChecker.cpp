#include "net/interest/GridVisibleChecker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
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

Vector2 GridVisibleChecker::PlanePosition(EAxisMode mode) const {
  const Engine::Transform& t = *transform_;
  return GridManager::InPlane(mode, t.Parent() ? t.Position() : t.LocalPosition());
}

void GridVisibleChecker::MoveWatch::Changed() {
  if (checker->slot_ < 0) return;
  checker->interest_->SetFlag(checker->slot_, InterestGrid::kMoved, true);
  checker->interest_->SetFlag(checker->slot_, InterestGrid::kStirred, true);
}

void GridVisibleChecker::SubscribersWatch::Changed() { checker->SubscribersChanged(); }

GridVisibleChecker::~GridVisibleChecker() {
  // A checker freed without its OnDestroy (its object never active) still gives its slot back.
  if (interest_) interest_->Leave(*this);
}

void GridVisibleChecker::OnSetup() {
  ownerChecked_ = false;
  transform_ = &GetTransform();
  Engine::NetworkIdentity* identity = Identity();
  server_ = identity && identity->IsServer() ? Engine::Ref<Engine::NetGameManager>(identity->Manager()) : nullptr;
  if (server_) {
    interest_ = &GetWorld().Service<InterestGrid>();
    // A new grid starts empty: owned objects enter it at once, not at their next update.
    if (slot_ < 0) slot_ = interest_->Enter(*this);
    moveWatch_.checker = this;
    subscribersWatch_.checker = this;
    GetTransform().Watch(moveWatch_);
    interest_->SetFlag(slot_, InterestGrid::kMoved, true);
    if (identity) identity->WatchSubscribers(subscribersWatch_);
    interest_->SetFlag(slot_, InterestGrid::kLive, true);
    Unsee();
    Place();
    SetTicking(HasStarted() && IsActiveAndEnabled());
  }
  UpdatePosition();
}

void GridVisibleChecker::SetTicking(bool ticking) {
  if (slot_ >= 0) interest_->SetFlag(slot_, InterestGrid::kTicking, ticking);
}

void GridVisibleChecker::NoteTracking() {
  if (slot_ >= 0) interest_->SetFlag(slot_, InterestGrid::kTracking, !ownerChecked_ || previouslyHasPlayer);
}

void GridVisibleChecker::Place() { interest_->PlaceSlot(slot_); }

void GridVisibleChecker::See(const Engine::NetworkIdentity& identity) {
  if (slot_ >= 0) interest_->See(slot_, identity);
}

void GridVisibleChecker::Unsee() {
  if (slot_ >= 0) interest_->Unsee(slot_);
}

// The object's subscribers or owner changed, or it left the network, or its manager let go of it.
void GridVisibleChecker::SubscribersChanged() {
  ownerChecked_ = false;  // an owner change is told here
  if (slot_ < 0) return;
  NoteTracking();
  interest_->Unsee(slot_);
  interest_->SetFlag(slot_, InterestGrid::kStirred, true);
  const Engine::NetworkIdentity* identity = Identity();
  if (!IsSetUp() || !server_ || !identity || !identity->Manager())
    interest_->SetFlag(slot_, InterestGrid::kLive, false);
}

void GridVisibleChecker::UpdatePosition() {
  if (!IsSetUp() || !server_) return;
  if (ownerChecked_ && !previouslyHasPlayer) return;  // unowned, as it was
  ObjectGrid* grid = interest_->Grid();
  Engine::NetworkIdentity* identity = Identity();
  const bool owned = identity && identity->OwnerConnectionId() >= 0;
  ownerChecked_ = true;
  if (owned != previouslyHasPlayer) {
    previouslyHasPlayer = owned;
    if (!owned && grid) grid->Remove(gridKey_);
  }
  NoteTracking();
  if (!previouslyHasPlayer || !grid) return;
  gridKey_ = identity->ObjectId();
  // The position in the grid's plane, as GetPosition finds it.
  const Point at(PlanePosition(interest_->AxisMode()));
  // A key the grid lacks (a grid built since the last update) is added again.
  if (!grid->UpdateIfPresent(gridKey_, at)) grid->Add(gridKey_, Engine::Ref<Engine::NetworkIdentity>(identity), at);
}

void GridVisibleChecker::Start() {
  updateCountDown = updateInterval;
  SetTicking(true);
}

void GridVisibleChecker::OnEnable() {
  if (HasStarted()) SetTicking(true);
}

void GridVisibleChecker::Update() {
  // Real time: rebuilds go on while the game is paused by its time scale.
  if (IsSetUp() && server_) CountDown(interest_->GetWorld().GetTime().unscaledDeltaTime);
}

void GridVisibleChecker::CountDown(float realDelta) {
  updateCountDown -= realDelta;
  if (updateCountDown > 0) return;
  updateCountDown = updateInterval;
  if (interest_->Grid() && slot_ >= 0) {
    Place();
    interest_->QueueRebuild(*this);
  } else if (Engine::NetworkIdentity* identity = Identity()) {
    identity->RebuildSubscribers();  // no grid: the votes decide, now
  }
}

void GridVisibleChecker::LateUpdate() {
  UpdatePosition();
  if (IsSetUp() && server_ && slot_ >= 0) Place();
}

// A checker switched off keeps its last place; its countdown stops, as its Update does.
void GridVisibleChecker::OnDisable() {
  if (IsSetUp() && server_ && slot_ >= 0) Place();
  SetTicking(false);
}

void GridVisibleChecker::LeaveGrid() {
  moveWatch_.Detach();
  subscribersWatch_.Detach();
  auto* interest = GetWorld().FindService<InterestGrid>();
  if (previouslyHasPlayer && interest && interest->Grid()) interest->Grid()->Remove(gridKey_);
  previouslyHasPlayer = false;
  ownerChecked_ = false;
  if (interest) interest->Leave(*this);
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

bool GridVisibleChecker::RebuildFrom(std::span<const NearOwner> owners, const Engine::NetGameManager* readyOf) {
  Engine::NetworkIdentity* identity = Identity();
  if (!identity || !identity->IsServer()) return false;
  bool asked = false;
  if (!WouldKeepSubscribers(*identity, owners, readyOf)) {
    const Engine::Ref<GridVisibleChecker> self(this);
    const Engine::Ref<Engine::NetworkIdentity> object(identity);
    found_ = owners;
    useFound_ = true;
    identity->RebuildSubscribers();
    if (!self || !object) return true;  // the layer's hooks destroyed it
    useFound_ = false;
    found_ = {};
    asked = true;
  }
  // Most objects keep their subscribers from one rebuild to the next.
  See(*identity);
  return asked;
}

// What the layer makes of the rebuild's answer: the ready connections among the owners found,
// and the object's own owner when ready. The same as the subscribers now: nothing would change.
bool GridVisibleChecker::WouldKeepSubscribers(const Engine::NetworkIdentity& identity,
                                              std::span<const NearOwner> owners,
                                              const Engine::NetGameManager* readyOf) {
  const std::unordered_set<Engine::ConnectionId>& now = identity.Subscribers();
  const Engine::ConnectionId self = identity.OwnerConnectionId();
  if (owners.empty() && self < 0) return now.empty();
  // A crowd is left to the layer rather than compared here pair by pair.
  constexpr size_t kMostOwnersCompared = 16;
  const Engine::NetGameManager* manager = identity.Manager();
  if (!manager || owners.size() > kMostOwnersCompared) return false;
  const bool readyKnown = manager == readyOf;
  const auto ready = [&](const NearOwner& o) { return readyKnown ? o.ready : manager->IsReady(o.connection); };
  // Counted once each: the distinct ready owners, and the object's own owner when ready.
  size_t expected = 0;
  bool selfFound = false;
  for (size_t i = 0; i < owners.size(); ++i) {
    const Engine::ConnectionId c = owners[i].connection;
    const auto before = owners.begin() + static_cast<std::ptrdiff_t>(i);
    if (std::any_of(owners.begin(), before, [c](const NearOwner& o) { return o.connection == c; })) continue;
    if (!ready(owners[i])) continue;
    ++expected;
    selfFound = selfFound || c == self;
  }
  const bool selfAdded = !selfFound && self >= 0 && manager->IsReady(self);
  if (selfAdded) ++expected;
  if (expected != now.size()) return false;
  // As many as expected, and each of them expected: the same set.
  for (const Engine::ConnectionId c : now) {
    if (selfAdded && c == self) continue;
    if (std::none_of(owners.begin(), owners.end(), [&](const NearOwner& o) { return o.connection == c && ready(o); }))
      return false;
  }
  return true;
}

bool GridVisibleChecker::RebuildSubscribers(std::unordered_set<Engine::ConnectionId>& subscribers,
                                            bool /*initialize*/) {
  if (useFound_) {
    for (const NearOwner& o : found_) subscribers.insert(o.connection);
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
