/*
 * Mirrors the engine's colliders and rigid bodies into a Bullet world and carries poses both ways.
 * Registered components are queued and SyncDirty builds them: a solid collider under a body
 * becomes a child of that body's compound shape, while a trigger, a character controller or a
 * collider without a body gets a collision object of its own. Simulate syncs, steps, writes poses
 * back, gathers contacts and only then dispatches them. The seenVersion_ marks tell a transform
 * moved by other code from one the step itself wrote. Bullet holds bare pointers to shapes, so
 * compounds and objects are taken out before a shape is replaced.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using detail::FromBt;
using detail::ObjectKind;
using detail::ToBt;

namespace detail {

// For a body, childIndex picks from its attached colliders. An index outside the list is accepted
// only when there is a single collider: -1 with one collider gives that one, -1 with three gives
// null.
Collider* ColliderOf(const btCollisionObject* object, int32_t childIndex) {
  if (!object) return nullptr;
  switch (static_cast<ObjectKind>(object->getUserIndex())) {
    case ObjectKind::Collider: return static_cast<Collider*>(object->getUserPointer());
    case ObjectKind::Body: {
      const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
      const auto& list = body->AttachedColliders();
      if (childIndex >= 0 && static_cast<size_t>(childIndex) < list.size())
        return list[static_cast<size_t>(childIndex)];
      return list.size() == 1 ? list[0] : nullptr;
    }
    case ObjectKind::Foreign: break;
  }
  return nullptr;
}

}  // namespace detail

// Bullet asks this before it pairs two objects: layers, ignores and "does anything move here".
struct PhysicsWorld::PairFilter : btOverlapFilterCallback {
  explicit PairFilter(const PhysicsWorld& w) : world(w) {}
  // While this callback is installed Bullet no longer compares filter groups and masks itself, so
  // the default groups passed when objects are added filter nothing.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return world.ShouldPair(static_cast<const btCollisionObject*>(a->m_clientObject),
                            static_cast<const btCollisionObject*>(b->m_clientObject));
  }
  const PhysicsWorld& world;
};

// Members are initialised in the order the header declares them, so each Bullet part exists before
// the world that takes its bare pointer, and is destroyed after it.
PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      registry_(*this),
      filter_(std::make_unique<PairFilter>(*this)),
      config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          config_.get())),
      queryObject_(std::make_unique<btCollisionObject>()) {
  dynamics_->setGravity(ToBt(gravity_));
  // Static objects move only when their transform does; those are refreshed by hand.
  dynamics_->setForceUpdateAllAabbs(false);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
}

// Bodies go first: RemoveBody drops the compounds that point at the collider shapes, and only then
// does the second loop free those shapes. RemoveBody also walks colliders_, so the lists are
// cleared after it.
PhysicsWorld::~PhysicsWorld() {
  // Objects normally leave first (the world destroys them before its services).
  for (Rigidbody* b : registry_.Bodies()) {
    RemoveBody(*b);
    b->physics_ = nullptr;
    b->colliders_.clear();
    b->triggers_.clear();
  }
  for (Collider* c : registry_.Colliders()) {
    if (c->object_) RemoveObject(*c->object_);
    c->object_.reset();
    c->shape_.reset();
    c->physics_ = nullptr;
    c->body_ = nullptr;
  }
}

void PhysicsWorld::FixedStep(float dt) { Simulate(dt); }

void PhysicsWorld::Simulate(float dt) {
  // stepping_ stays true until contacts are gathered; a nested call in that span does nothing, and
  // its dt is not made up later.
  if (stepping_) {
    Log::Warning("PhysicsWorld: a physics step was asked for during one; ignored");
    return;
  }
  stepping_ = true;
  SyncAll();
  for (Rigidbody* b : registry_.Bodies()) {
    if (!b->body_) continue;
    // Taken after SyncAll, which may rebuild the body, and before the solver changes the velocity.
    b->stepStartVelocity_ = FromBt(b->body_->getLinearVelocity());
    // Only the world transform jumps to the target. The interpolation transform stays at the old
    // pose, and Bullet derives a kinematic body's velocity from the gap: 0.1 units with a dt of
    // 0.02 gives 5 units per second.
    if (b->isKinematic_ && b->hasMoveTarget_)
      b->body_->setWorldTransform(ToBt(b->moveTargetPosition_, b->moveTargetRotation_));
  }
  if (dt > 0) {
    // Zero substeps makes Bullet run exactly one step of dt, with no time carried over. When dt is
    // 0 the step is skipped, yet pending kinematic moves still land in WriteBack.
    dynamics_->stepSimulation(dt, 0, dt);
    RebuildTreeAfterBulk();
  }
  WriteBack();
  GatherContacts();
  // Lowered before the callbacks run, so a handler that calls Simulate is not turned away by the
  // guard.
  stepping_ = false;
  DispatchContacts();
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  gravity_ = gravity;
  dynamics_->setGravity(ToBt(gravity));
  // BuildBody sets BT_DISABLE_WORLD_GRAVITY, so the world's setGravity does not reach these bodies
  // and their properties have to be applied again.
  for (Rigidbody* b : registry_.Bodies()) b->ApplyProperties();
}

// --- registration -----------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
  if (!registry_.Add(c)) return;
  c.shapeDirty_ = true;
  // BuildCollider writes through localPose_ without a null check, so it must exist before the
  // collider is built.
  if (!c.localPose_) c.localPose_ = std::make_unique<btTransform>(btTransform::getIdentity());
  Queue(c);
}

// Detaching comes first because it takes apart the body's compound, which points at c.shape_.
// Freeing the shape earlier would leave that pointer dangling, and the same holds for the
// collision object.
void PhysicsWorld::Unregister(Collider& c) {
  if (!registry_.Holds(c)) return;
  DetachFromBody(c);
  if (c.object_) RemoveObject(*c.object_);
  c.object_.reset();
  c.shape_.reset();
  registry_.Remove(c);
  c.shapeDirty_ = true;
}

void PhysicsWorld::Register(Rigidbody& b) {
  if (!registry_.Add(b)) return;
  Queue(b);
  registry_.QueueCollidersBelow(b);
}

// RemoveBody runs while colliders_ is still filled, as it resets their child indexes. Each body_
// link must be null before the collider is rebuilt, or DetachFromBody would follow it to a body
// that has left the registry.
void PhysicsWorld::Unregister(Rigidbody& b) {
  if (!registry_.Holds(b)) return;
  RemoveBody(b);
  std::vector<Collider*> moved = b.colliders_;
  moved.insert(moved.end(), b.triggers_.begin(), b.triggers_.end());
  b.colliders_.clear();
  b.triggers_.clear();
  for (Collider* c : moved) {
    c->body_ = nullptr;
    c->childIndex_ = -1;
    Queue(*c);  // static from now on, or with a body further up
  }
  registry_.Remove(b);
}

void PhysicsWorld::Queue(Collider& c) { registry_.Queue(c); }

void PhysicsWorld::Queue(Rigidbody& b) {
  b.dirty_ = true;
  registry_.Queue(b);
}

Rigidbody* PhysicsWorld::FindBodyFor(const Collider& c) const { return registry_.FindBodyFor(c); }

// --- building ---------------------------------------------------------------------------------

namespace {

// Static objects added one by one build the broadphase tree by insertion, which makes rays walk
// several times more nodes than a tree built top-down once; past this many in one go, rebuild it.
constexpr size_t kBulkStatic = 256;

btDbvtBroadphase& TreeOf(btBroadphaseInterface& b) { return static_cast<btDbvtBroadphase&>(b); }

}  // namespace

// staticBuilt_ only grows, so the difference counts the static objects added in this pass, rebuilt
// ones included: going from 100 to 356 makes 256 and triggers the tree rebuild, while 355 does
// not.
void PhysicsWorld::SyncDirty() {
  const size_t before = staticBuilt_;
  registry_.BuildQueued([this](Collider& c) { BuildCollider(c); }, [this](Rigidbody& b) { BuildBody(b); });
  if (staticBuilt_ - before >= kBulkStatic) {
    TreeOf(*broadphase_).optimize();
    // Steps move resting objects into the broadphase's fixed tree one insert at a time; that
    // tree is rebuilt again once they have all moved over.
    treeRebuildSteps_ = btDbvtBroadphase::STAGECOUNT;
    fixedLeavesAtRebuild_ = TreeOf(*broadphase_).m_sets[1].m_leaves;
  }
}

// The number of steps left falls whether or not a rebuild follows, so the checks end by
// themselves. With a mark of 40 leaves the fixed tree is rebuilt once it holds 296, and the leaf
// count then becomes the new mark.
void PhysicsWorld::RebuildTreeAfterBulk() {
  if (treeRebuildSteps_ <= 0) return;
  --treeRebuildSteps_;
  btDbvt& fixed = TreeOf(*broadphase_).m_sets[1];
  if (fixed.m_leaves < fixedLeavesAtRebuild_ + static_cast<int32_t>(kBulkStatic)) return;
  fixed.optimizeTopDown();
  fixedLeavesAtRebuild_ = fixed.m_leaves;
}

namespace {

btTransform PoseOf(const Transform& t) { return ToBt(t.Position(), t.Rotation()); }

}  // namespace

// Takes the collider out of its old place, remakes its shape if needed and puts it where it now
// belongs. A character controller is never given a body, so it keeps its own object even below a
// Rigidbody.
void PhysicsWorld::BuildCollider(Collider& c) {
  Rigidbody* body = c.IsCharacterController() ? nullptr : FindBodyFor(c);
  const bool solidChild = body && !c.isTrigger_;
  const bool dynamicShape = solidChild && !body->isKinematic_;
  const Transform& t = c.GetTransform();
  const Vector3 scale = t.LossyScale();
  DetachFromBody(c);  // a body's compound refers to the old shape
  if (c.object_) RemoveObject(*c.object_);
  // The shape is reused when only the pose or the body link changed. builtDynamic_ catches a
  // collider whose body appeared, vanished or switched between kinematic and dynamic.
  if (c.shapeDirty_ || !c.shape_ || !(scale == c.shapeScale_) || dynamicShape != c.builtDynamic_) {
    c.shape_.reset();
    btTransform local = btTransform::getIdentity();
    c.shape_ = c.CreateShape(scale, dynamicShape, local);
    *c.localPose_ = local;
    c.shapeScale_ = scale;
    c.builtDynamic_ = dynamicShape;
    c.shapeDirty_ = false;
  }
  c.seenVersion_ = t.Version();
  c.seenLayer_ = c.GetGameObject().Layer();
  c.body_ = body;
  // The shape's pose as seen from the body: a body at x 10, a collider at x 12 and a shape offset
  // of 1 along x, all unrotated, give 3.
  if (body)
    c.bodyLocal_ = std::make_unique<btTransform>(PoseOf(body->GetTransform()).inverse() * PoseOf(t) * *c.localPose_);
  if (solidChild) {
    // The object left the Bullet world above, so it can be freed. From here on a compound child
    // stands for this collider, and queueing the body makes BuildBody gather its children again.
    c.object_.reset();
    body->colliders_.push_back(&c);
    Queue(*body);
    return;
  }
  // Triggers stay out of the compound because Bullet's no-response flag belongs to a whole
  // collision object, not to one child shape.
  if (body) body->triggers_.push_back(&c);
  if (!c.object_) c.object_ = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.object_;
  o.setCollisionShape(c.shape_.get());
  o.setUserPointer(&c);
  o.setUserIndex(static_cast<int>(ObjectKind::Collider));
  const bool moving = body || c.IsCharacterController();
  int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // The forced call is needed because setActivationState leaves DISABLE_DEACTIVATION in place, and
  // a reused object may have gone from moving to static.
  o.forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  PlaceOwnObject(c);
  AddObject(o);
  if (!moving) ++staticBuilt_;
}

// A trigger on a body follows the body's Bullet pose, so after a step it sits where the solver put
// the body. While the body is not built, the collider's own Transform is used instead, and
// BuildBody places the triggers again.
void PhysicsWorld::PlaceOwnObject(Collider& c) {
  if (!c.object_) return;
  btTransform pose = c.body_ && c.body_->body_ && c.bodyLocal_ ? c.body_->body_->getWorldTransform() * *c.bodyLocal_
                                                               : PoseOf(c.GetTransform()) * *c.localPose_;
  // A controller's capsule stays upright whatever its object's rotation.
  if (c.IsCharacterController())
    pose = btTransform(btQuaternion::getIdentity(), ToBt(static_cast<CharacterController&>(c).CapsuleCentre()));
  c.object_->setWorldTransform(pose);
  c.object_->setInterpolationWorldTransform(pose);
  // Steps do not refresh the bounds of sleeping objects, so without this a moved static collider
  // would still be found at its old place.
  if (c.object_->getBroadphaseHandle()) dynamics_->updateSingleAabb(c.object_.get());
}

// A solid collider is not pulled out of a live compound: the whole body is removed and queued to
// be built from the remaining children. A trigger only leaves the list, as it has an object of its
// own.
void PhysicsWorld::DetachFromBody(Collider& c) {
  Rigidbody* b = c.body_;
  if (!b) return;
  auto solid = std::find(b->colliders_.begin(), b->colliders_.end(), &c);
  if (solid != b->colliders_.end()) {
    RemoveBody(*b);
    b->colliders_.erase(solid);
    Queue(*b);
  }
  std::erase(b->triggers_, &c);
  c.body_ = nullptr;
  c.childIndex_ = -1;
}

// Velocities are saved so that BuildBody can hand them to the next Bullet body, and a rebuild in
// mid-flight does not stop it. Child indexes turn -1 so that SyncAll does not use them on a
// compound that is gone.
void PhysicsWorld::RemoveBody(Rigidbody& b) {
  if (!b.body_) return;
  b.velocity_ = FromBt(b.body_->getLinearVelocity());
  b.angularVelocity_ = FromBt(b.body_->getAngularVelocity());
  if (b.inBulletWorld_) dynamics_->removeRigidBody(b.body_.get());
  b.inBulletWorld_ = false;
  b.body_.reset();
  b.compound_.reset();
  for (Collider* c : b.colliders_) c->childIndex_ = -1;
}

void PhysicsWorld::BuildBody(Rigidbody& b) {
  RemoveBody(b);
  const Transform& bt = b.GetTransform();
  const btTransform bodyPose = PoseOf(bt);
  b.compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders_.size()));
  // Compound child i is colliders_[i]; childIndex_ records this for later updates of the child's
  // pose, so the order must not change while the compound lives.
  for (size_t i = 0; i < b.colliders_.size(); ++i) {
    Collider& c = *b.colliders_[i];
    const bool dynamicShape = !b.isKinematic_;
    // isKinematic_ may have changed since the collider was built. The old compound is already
    // gone, so it no longer points at the shape replaced here.
    if (dynamicShape != c.builtDynamic_ || !c.shape_) {
      c.shape_.reset();
      btTransform local = btTransform::getIdentity();
      c.shape_ = c.CreateShape(c.GetTransform().LossyScale(), dynamicShape, local);
      *c.localPose_ = local;
      c.builtDynamic_ = dynamicShape;
    }
    c.bodyLocal_ = std::make_unique<btTransform>(bodyPose.inverse() * PoseOf(c.GetTransform()) * *c.localPose_);
    b.compound_->addChildShape(*c.bodyLocal_, c.shape_.get());
    c.childIndex_ = static_cast<int32_t>(i);
    c.seenVersion_ = c.GetTransform().Version();
  }
  // No motion state is passed: poses are set on the body directly and read back by WriteBack. A
  // mass of 0 makes Bullet flag the body static until it is given another mass.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, b.compound_.get());
  info.m_startWorldTransform = bodyPose;
  info.m_friction = 0.6f;
  info.m_linearSleepingThreshold = 0.1f;
  info.m_angularSleepingThreshold = 0.1f;
  b.body_ = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *b.body_;
  body.setUserPointer(&b);
  body.setUserIndex(static_cast<int>(ObjectKind::Body));
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (b.isKinematic_) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet skips sleeping bodies when it works out kinematic velocities, so this one is kept
    // awake.
    body.setActivationState(DISABLE_DEACTIVATION);
  }
  // addRigidBody looks at the static flag to decide whether the body joins the list of those it
  // integrates, so flags and properties have to be in place before that call.
  b.ApplyProperties();
  if (!b.isKinematic_) {
    body.setLinearVelocity(ToBt(b.velocity_));
    body.setAngularVelocity(ToBt(b.angularVelocity_));
  }
  dynamics_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  b.inBulletWorld_ = true;
  b.dirty_ = false;
  b.seenVersion_ = bt.Version();
  b.seenLayer_ = b.GetGameObject().Layer();
  for (Collider* t : b.triggers_) PlaceOwnObject(*t);
}

void PhysicsWorld::AddObject(btCollisionObject& o) {
  dynamics_->addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

// An object outside the world has no broadphase handle, so a repeated call does nothing.
void PhysicsWorld::RemoveObject(btCollisionObject& o) {
  if (o.getBroadphaseHandle()) dynamics_->removeCollisionObject(&o);
}

// --- transforms -------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() { SyncAll(); }

// The first SyncDirty gives new components their Bullet objects before poses are compared. The
// last one builds what the collider loop queued for a changed scale, so the coming step already
// has it.
void PhysicsWorld::SyncAll() {
  SyncDirty();
  // Bodies first: triggers riding on them are placed from their pose.
  for (Rigidbody* b : registry_.Bodies()) {
    if (!b->body_) continue;
    const Transform& t = b->GetTransform();
    const int32_t layer = b->GetGameObject().Layer();
    if (t.Version() != b->seenVersion_) {
      const btTransform pose = PoseOf(t);
      b->body_->setWorldTransform(pose);
      // A dynamic body is teleported and woken so that it reacts to its new surroundings. A
      // kinematic one keeps its old interpolation transform, from which the next step derives a
      // velocity.
      if (!b->isKinematic_) {
        b->body_->setInterpolationWorldTransform(pose);
        b->body_->activate(true);
      }
      dynamics_->updateSingleAabb(b->body_.get());
      b->seenVersion_ = t.Version();
    }
    if (layer != b->seenLayer_) {
      b->seenLayer_ = layer;
      // This makes the broadphase proxy anew, which drops the old pairs and has ShouldPair asked
      // again with the new layer.
      dynamics_->refreshBroadphaseProxy(b->body_.get());
    }
  }
  for (Collider* c : registry_.Colliders()) {
    const Transform& t = c->GetTransform();
    const int32_t layer = c->GetGameObject().Layer();
    if (t.Version() == c->seenVersion_ && layer == c->seenLayer_) continue;
    // Scale goes into the shape through CreateShape, so a new pose is not enough. BuildCollider
    // records the version and layer for this case.
    if (!(t.LossyScale() == c->shapeScale_)) {
      c->shapeDirty_ = true;
      Queue(*c);
      continue;
    }
    const bool layerChanged = layer != c->seenLayer_;
    c->seenVersion_ = t.Version();
    c->seenLayer_ = layer;
    Rigidbody* b = c->body_;
    if (b && c->childIndex_ >= 0 && b->compound_) {
      // A collider on the body's own object moves with it, so its local pose stays the same.
      if (&c->GetGameObject() == &b->GetGameObject()) continue;
      const btTransform local = PoseOf(b->GetTransform()).inverse() * PoseOf(t) * *c->localPose_;
      // When body and child move together the local pose comes out equal up to rounding, so tiny
      // differences are ignored. The limit is squared: 1e-10 stands for a shift of 0.00001 units.
      if ((local.getOrigin() - c->bodyLocal_->getOrigin()).length2() > 1e-10f ||
          (local.getRotation() - c->bodyLocal_->getRotation()).length2() > 1e-10f) {
        *c->bodyLocal_ = local;
        b->compound_->updateChildTransform(c->childIndex_, local, true);
        if (b->body_) dynamics_->updateSingleAabb(b->body_.get());
      }
    } else if (c->object_ && c->object_->getBroadphaseHandle()) {
      if (b)
        c->bodyLocal_ = std::make_unique<btTransform>(PoseOf(b->GetTransform()).inverse() * PoseOf(t) * *c->localPose_);
      PlaceOwnObject(*c);
      if (layerChanged) dynamics_->refreshBroadphaseProxy(c->object_.get());
    }
  }
  SyncDirty();
}

// A kinematic body gets exactly the target it was given, and the target is used up, so it lasts
// for one step. Sleeping dynamic bodies are left alone.
void PhysicsWorld::WriteBack() {
  for (Rigidbody* b : registry_.Bodies()) {
    if (!b->body_) continue;
    Transform& t = b->GetTransform();
    if (b->isKinematic_) {
      if (!b->hasMoveTarget_) continue;
      b->hasMoveTarget_ = false;
      t.SetPositionAndRotation(b->moveTargetPosition_, b->moveTargetRotation_);
    } else {
      if (!b->body_->isActive()) continue;
      const btTransform& w = b->body_->getWorldTransform();
      t.SetPositionAndRotation(FromBt(w.getOrigin()), FromBt(w.getRotation()).normalized());
    }
    // Marking this write as seen keeps the next SyncAll from taking it for a move by other code,
    // which would teleport and wake the body after every step.
    b->seenVersion_ = t.Version();
    for (Collider* c : b->colliders_) c->seenVersion_ = c->GetTransform().Version();
    for (Collider* c : b->triggers_) {
      c->seenVersion_ = c->GetTransform().Version();
      PlaceOwnObject(*c);
    }
  }
}

// --- filtering --------------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
  if (!rules_.SetLayersCollide(layer1, layer2, !ignore)) return;
  // Pairs are decided when objects meet in the broadphase: decide them again.
  SyncDirty();
  btCollisionObjectArray& all = dynamics_->getCollisionObjectArray();
  for (int i = 0; i < all.size(); ++i) dynamics_->refreshBroadphaseProxy(all[i]);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const {
  return !LayersCollide(layer1, layer2);
}

bool PhysicsWorld::LayersCollide(int32_t layer1, int32_t layer2) const { return rules_.LayersCollide(layer1, layer2); }

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
  if (!rules_.SetIgnored(a, b, ignore)) return;
  SyncDirty();
  for (const Collider* c : {&a, &b}) {
    if (c->physics_ != this) continue;
    // A solid child has no object of its own, so the body that carries it is refreshed instead.
    if (c->object_ && c->object_->getBroadphaseHandle()) dynamics_->refreshBroadphaseProxy(c->object_.get());
    else if (c->body_ && c->body_->body_) dynamics_->refreshBroadphaseProxy(c->body_->body_.get());
  }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const { return rules_.Ignored(a, b); }

bool PhysicsWorld::ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const {
  struct Side {
    Collider* collider = nullptr;
    const Rigidbody* body = nullptr;
    std::span<Collider* const> colliders;
    bool moving = false;
    bool dynamic = false;
    bool trigger = false;
    int32_t layer = 0;
  };
  // Runs inside Bullet's broadphase: read state only, never build.
  auto describe = [](const btCollisionObject* o, Side& s) {
    switch (static_cast<ObjectKind>(o->getUserIndex())) {
      case ObjectKind::Collider: {
        auto* c = static_cast<Collider*>(o->getUserPointer());
        s.collider = c;
        // This span points into the Side itself, so a Side must not be copied once it is filled.
        s.colliders = {&s.collider, 1};
        s.body = c->body_;
        s.moving = s.body || c->IsCharacterController();
        s.trigger = c->isTrigger_;
        s.layer = c->GetGameObject().Layer();
        return true;
      }
      case ObjectKind::Body: {
        const auto* body = static_cast<const Rigidbody*>(o->getUserPointer());
        s.body = body;
        s.colliders = body->colliders_;
        s.moving = true;
        s.dynamic = !body->isKinematic_;
        // For a compound only the body's layer counts; the layers of its child colliders are not
        // looked at.
        s.layer = body->GetGameObject().Layer();
        return true;
      }
      case ObjectKind::Foreign: break;
    }
    return false;
  };
  Side sa, sb;
  if (!describe(a, sa) || !describe(b, sb)) return true;
  // Keeps a body from pairing with the triggers that ride on it. The null test stops two objects
  // without a body from matching each other.
  if (sa.body && sa.body == sb.body) return false;
  if (!sa.moving && !sb.moving) return false;
  if (sa.collider && sb.collider && &sa.collider->GetGameObject() == &sb.collider->GetGameObject()) return false;
  // Solid pairs without a dynamic body get no response and no callbacks.
  if (!sa.trigger && !sb.trigger && !sa.dynamic && !sb.dynamic) return false;
  if (!LayersCollide(sa.layer, sb.layer)) return false;
  // A side without colliders skips the loops, which would otherwise find nothing to compare and
  // refuse the pair. A body with colliders A and B against a wall W, where only A and W are
  // ignored, still pairs through B.
  if (rules_.AnyIgnored() && !sa.colliders.empty() && !sb.colliders.empty()) {
    // A body's compound is ignored only when every pair of its colliders is.
    for (const Collider* x : sa.colliders)
      for (const Collider* y : sb.colliders)
        if (!rules_.Ignored(*x, *y)) return true;
    return false;
  }
  return true;
}

// Bullet keeps only the bare pointer and calls it in its steps, so the action has to live until
// RemoveAction.
void PhysicsWorld::AddAction(btActionInterface* action) {
  if (action) dynamics_->addAction(action);
}

void PhysicsWorld::RemoveAction(btActionInterface* action) {
  if (action) dynamics_->removeAction(action);
}

void PhysicsWorld::AddBulletBody(btRigidBody* body) {
  if (!body) return;
  // Marked before it is added, because from then on the broadphase may pass it to ShouldPair,
  // which reads this index. A user index set by the caller is overwritten.
  body->setUserIndex(static_cast<int>(ObjectKind::Foreign));
  dynamics_->addRigidBody(body);
}

void PhysicsWorld::RemoveBulletBody(btRigidBody* body) {
  if (body) dynamics_->removeRigidBody(body);
}

}  // namespace Engine
