/*
 * Mirrors 2D colliders and rigid bodies into a Box2D world, steps it and copies the results back
 * to the transforms. A collider below a body becomes fixtures on that body, and any other collider
 * gets a static Box2D body of its own. Changes are queued and built by SyncDirty. Simulate syncs,
 * turns kinematic move targets into velocities, steps, corrects frozen axes, writes back and then
 * dispatches contacts. Box2D owns the bodies and fixtures, so the pointers kept in components must
 * be cleared when it frees them.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

namespace {

b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }

// The 2D pose of a transform: x, y and the turn about z.
b2Transform Pose2D(const Transform& t) {
  const Vector3 p = t.Position();
  // Depth, scale and the turns about x and y are left out. Box2D angles are radians, so 90 degrees
  // becomes about 1.571.
  return b2Transform(b2Vec2(p.x, p.y), b2Rot(t.EulerAngles().z * Mathf::Deg2Rad));
}

// BuildCollider stores the collider in each fixture it makes. User data of 0 gives null, and
// ShouldCollide lets such a fixture collide.
Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace

class PhysicsWorld2D::Filter : public b2ContactFilter {
 public:
  explicit Filter(const PhysicsWorld2D& w) : world_(w) {}
  // Box2D asks this for new pairs, and again for contacts that Refilter has flagged.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world_.ShouldCollide(a, b); }

 private:
  const PhysicsWorld2D& world_;
};

class PhysicsWorld2D::Listener : public b2ContactListener {
 public:
  explicit Listener(PhysicsWorld2D& w) : world_(w) {}
  // Adds to the entry instead of setting it, because Box2D can solve a contact again in a
  // time-of-impact pass of the same step. Points of 1.5 and 0.5, then a second call with 0.25,
  // give 2.25.
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
    float sum = 0;
    for (int32 i = 0; i < impulse->count; ++i) sum += impulse->normalImpulses[i];
    world_.impulses_[contact] += sum;
  }

 private:
  PhysicsWorld2D& world_;
};

// gravity_ is read while members are still being initialised, so it has to be declared before
// world2d_.
PhysicsWorld2D::PhysicsWorld2D(World& world)
    : world_(world),
      registry_(*this),
      filter_(std::make_unique<Filter>(*this)),
      listener_(std::make_unique<Listener>(*this)),
      world2d_(std::make_unique<b2World>(ToB2(gravity_))) {
  world2d_->SetContactFilter(filter_.get());
  world2d_->SetContactListener(listener_.get());
}

// Box2D frees bodies and fixtures together with its world, so here the components only lose their
// pointers. The callbacks are unhooked so that the world no longer refers to objects about to be
// destroyed.
PhysicsWorld2D::~PhysicsWorld2D() {
  for (Collider2D* c : registry_.Colliders()) {
    c->fixtures_.clear();
    c->ownBody_ = nullptr;
    c->body_ = nullptr;
    c->physics_ = nullptr;
  }
  for (Rigidbody2D* b : registry_.Bodies()) {
    b->body_ = nullptr;
    b->colliders_.clear();
    b->physics_ = nullptr;
  }
  world2d_->SetContactListener(nullptr);
  world2d_->SetContactFilter(nullptr);
}

void PhysicsWorld2D::SetGravity(const Vector2& gravity) {
  gravity_ = gravity;
  world2d_->SetGravity(ToB2(gravity));
}

// --- registration -----------------------------------------------------------------------------

void PhysicsWorld2D::Register(Collider2D& c) {
  if (registry_.Add(c)) Queue(c);
}

// DestroyFixtures finds the owner of the fixtures through c.body_, so that link is cut only
// afterwards.
void PhysicsWorld2D::Unregister(Collider2D& c) {
  if (!registry_.Holds(c)) return;
  DestroyFixtures(c);
  if (c.body_) std::erase(c.body_->colliders_, &c);
  c.body_ = nullptr;
  registry_.Remove(c);
}

void PhysicsWorld2D::Register(Rigidbody2D& b) {
  if (!registry_.Add(b)) return;
  Queue(b);
  registry_.QueueCollidersBelow(b);
}

void PhysicsWorld2D::Unregister(Rigidbody2D& b) {
  if (!registry_.Holds(b)) return;
  // The colliders are queued to find another body or get one of their own. A fixture pointer left
  // in a list would be dangling once DestroyBody has run.
  for (Collider2D* c : b.colliders_) {
    c->fixtures_.clear();  // they go with the body
    c->body_ = nullptr;
    Queue(*c);
  }
  b.colliders_.clear();
  DestroyBody(b);
  registry_.Remove(b);
}

void PhysicsWorld2D::Queue(Collider2D& c) { registry_.Queue(c); }

void PhysicsWorld2D::Queue(Rigidbody2D& b) { registry_.Queue(b); }

Rigidbody2D* PhysicsWorld2D::FindBodyFor(const Collider2D& c) const { return registry_.FindBodyFor(c); }

// --- building ---------------------------------------------------------------------------------

void PhysicsWorld2D::SyncDirty() {
  registry_.BuildQueued([this](Collider2D& c) { BuildCollider(c); }, [this](Rigidbody2D& b) { BuildBody(b); });
}

// A collider's own static body takes its fixtures with it. On a shared body only this collider's
// fixtures are destroyed, and those of other colliders stay.
void PhysicsWorld2D::DestroyFixtures(Collider2D& c) {
  if (c.ownBody_) {
    world2d_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
  } else if (c.body_ && c.body_->body_) {
    for (b2Fixture* f : c.fixtures_) c.body_->body_->DestroyFixture(f);
  }
  c.fixtures_.clear();
}

// Saves the velocities so that a body built later goes on with them. The turn rate is kept in
// degrees: pi radians per second is stored as 180, and BuildBody converts it back.
void PhysicsWorld2D::DestroyBody(Rigidbody2D& b) {
  if (!b.body_) return;
  const b2Vec2 v = b.body_->GetLinearVelocity();
  b.velocity_ = {v.x, v.y};
  b.angularVelocity_ = b.body_->GetAngularVelocity() * Mathf::Rad2Deg;
  world2d_->DestroyBody(b.body_);
  b.body_ = nullptr;
}

void PhysicsWorld2D::BuildBody(Rigidbody2D& b) {
  // An existing b2Body is kept, so the fixtures already on it stay valid. BuildCollider may have
  // made it before the body's own turn in the queue.
  if (!b.body_) {
    b2BodyDef def;
    const b2Transform pose = Pose2D(b.GetTransform());
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    def.type = b.bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : b.bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                           : b2_staticBody;
    def.linearVelocity = ToB2(b.velocity_);
    def.angularVelocity = b.angularVelocity_ * Mathf::Deg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
    b.body_ = world2d_->CreateBody(&def);
    b.frozenPosition_ = {def.position.x, def.position.y};
  }
  b.seenVersion_ = b.GetTransform().Version();
  b.ApplyProperties();
}

// The old fixtures and list entry go while c.body_ still names the old body, as FindBodyFor may
// return a different one. Erasing the entry also keeps the collider from being listed twice.
void PhysicsWorld2D::BuildCollider(Collider2D& c) {
  DestroyFixtures(c);
  if (c.body_) std::erase(c.body_->colliders_, &c);
  Rigidbody2D* body = FindBodyFor(c);
  if (body && !body->body_) BuildBody(*body);  // still queued: colliders are built first
  const Transform& t = c.GetTransform();
  b2Body* target = nullptr;
  b2Transform local;
  local.SetIdentity();
  if (body && body->body_) {
    target = body->body_;
    const b2Transform bodyPose = target->GetTransform();
    // b2MulT gives the collider's pose as seen from the body. With the collider 2 right of and 1
    // above a body turned by 90 degrees, the local position is (1, -2).
    local = b2MulT(bodyPose, Pose2D(t));
  } else {
    body = nullptr;
    b2BodyDef def;
    const b2Transform pose = Pose2D(t);
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    def.type = b2_staticBody;
    c.ownBody_ = world2d_->CreateBody(&def);
    target = c.ownBody_;
  }
  c.body_ = body;
  if (body) body->colliders_.push_back(&c);
  const Vector3 scale = t.LossyScale();
  // The shapes are needed only until the loop ends, because CreateFixture makes its own copy.
  std::vector<std::unique_ptr<b2Shape>> shapes;
  c.CreateShapes(shapes, local, {scale.x, scale.y});
  for (const auto& shape : shapes) {
    b2FixtureDef def;
    def.shape = shape.get();
    def.density = 1;
    def.friction = 0.4f;
    // Box2D marks sensors per fixture, so a trigger can share a b2Body with solid colliders.
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixtures_.push_back(target->CreateFixture(&def));
  }
  c.seenVersion_ = t.Version();
  c.seenLayer_ = c.GetGameObject().Layer();
  // Adding a fixture with density makes Box2D recompute the body's mass, so the body's own
  // settings are applied again after the last one.
  if (body) body->ApplyProperties();
}

void PhysicsWorld2D::SyncTransforms() { SyncAll(); }

void PhysicsWorld2D::SyncAll() {
  SyncDirty();
  for (Rigidbody2D* b : registry_.Bodies()) {
    if (!b->body_) continue;
    const Transform& t = b->GetTransform();
    if (t.Version() == b->seenVersion_) continue;
    const b2Transform pose = Pose2D(t);
    b->body_->SetTransform(pose.p, pose.q.GetAngle());
    b->body_->SetAwake(true);
    // Moving the transform also moves the lock: a body frozen at x 3 and then placed at x 8 is
    // held at 8.
    b->frozenPosition_ = {pose.p.x, pose.p.y};
    b->seenVersion_ = t.Version();
  }
  for (Collider2D* c : registry_.Colliders()) {
    const Transform& t = c->GetTransform();
    const int32_t layer = c->GetGameObject().Layer();
    if (t.Version() == c->seenVersion_ && layer == c->seenLayer_) continue;
    if (layer != c->seenLayer_) {
      c->seenLayer_ = layer;
      // Refilter only flags contacts, and ShouldCollide is asked again in a later step. A layer
      // change alone rebuilds no fixture.
      for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
    if (t.Version() == c->seenVersion_) continue;
    if (c->ownBody_) {
      // A static collider that moved, or changed scale: simplest to make it again.
      Queue(*c);
    } else if (c->body_ && &c->GetGameObject() != &c->body_->GetGameObject()) {
      // The child may have moved relative to its body, and its fixtures were shaped with the old
      // offset, so they are made again by the SyncDirty below.
      Queue(*c);
    } else {
      c->seenVersion_ = t.Version();
    }
  }
  SyncDirty();
}

void PhysicsWorld2D::WriteBack() {
  for (Rigidbody2D* b : registry_.Bodies()) {
    if (!b->body_ || b->bodyType_ == RigidbodyType2D::Static) continue;
    // A sleeping body has not moved, so its transform is written only when a move target is
    // pending.
    if (!b->body_->IsAwake() && !b->hasMoveTarget_) continue;
    b->hasMoveTarget_ = false;
    Transform& t = b->GetTransform();
    const b2Vec2 p = b->body_->GetPosition();
    const Vector3 e = t.EulerAngles();
    // Only x, y and the turn about z come from Box2D; the depth and the other two angles are kept.
    t.SetPositionAndRotation({p.x, p.y, t.Position().z},
                             Quaternion::Euler(e.x, e.y, b->body_->GetAngle() * Mathf::Rad2Deg));
    // Counted as seen, so that the next SyncAll neither wakes the body for this pose nor rebuilds
    // its child colliders.
    b->seenVersion_ = t.Version();
    for (Collider2D* c : b->colliders_) c->seenVersion_ = c->GetTransform().Version();
  }
}

void PhysicsWorld2D::Simulate(float dt) {
  if (stepping_) {
    Log::Warning("PhysicsWorld2D: a physics step was asked for during one; ignored");
    return;
  }
  stepping_ = true;
  SyncAll();
  for (Rigidbody2D* b : registry_.Bodies()) {
    if (!b->body_) continue;
    b2Body& body = *b->body_;
    if (b->hasMoveTarget_) {
      if (b->bodyType_ == RigidbodyType2D::Kinematic && dt > 0) {
        // A velocity instead of a jump lets the body push what it meets on the way. A target 0.1
        // units away with a dt of 0.02 gives 5 units per second.
        body.SetLinearVelocity((1.0f / dt) * (ToB2(b->moveTarget_) - body.GetPosition()));
        body.SetAngularVelocity((b->moveTargetAngle_ * Mathf::Deg2Rad - body.GetAngle()) / dt);
      } else {
        body.SetTransform(ToB2(b->moveTarget_), b->moveTargetAngle_ * Mathf::Deg2Rad);
      }
    }
    b2Vec2 v = body.GetLinearVelocity();
    // Stops motion along a frozen axis before the solver runs. Contacts can still push the body,
    // hence the correction after the step.
    if (HasFlag(b->constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
    if (HasFlag(b->constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
    body.SetLinearVelocity(v);
  }
  // Box2D may reuse the address of a freed contact, so sums from an earlier step must not remain
  // under it.
  impulses_.clear();
  if (dt > 0) world2d_->Step(dt, velocityIterations, positionIterations);
  for (Rigidbody2D* b : registry_.Bodies()) {
    if (!b->body_) continue;
    b2Body& body = *b->body_;
    if (b->hasMoveTarget_ && b->bodyType_ == RigidbodyType2D::Kinematic) {
      // Lands exactly on the target whatever the rounding in the step. Without the zero velocities
      // the body would coast on in the next one.
      body.SetTransform(ToB2(b->moveTarget_), b->moveTargetAngle_ * Mathf::Deg2Rad);
      body.SetLinearVelocity(b2Vec2(0, 0));
      body.SetAngularVelocity(0);
    }
    // Box2D has no per-axis lock: put the frozen coordinate back.
    const bool fx = HasFlag(b->constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool fy = HasFlag(b->constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (fx || fy) {
      b2Vec2 p = body.GetPosition();
      if (fx) p.x = b->frozenPosition_.x;
      if (fy) p.y = b->frozenPosition_.y;
      body.SetTransform(p, body.GetAngle());
    }
  }
  // Runs after the corrections above, so that transforms receive the final poses.
  WriteBack();
  GatherContacts();
  stepping_ = false;
  DispatchContacts();
}

// --- filtering --------------------------------------------------------------------------------

bool PhysicsWorld2D::LayersCollide(int32_t layer1, int32_t layer2) const {
  return rules_.LayersCollide(layer1, layer2);
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const {
  return !LayersCollide(layer1, layer2);
}

void PhysicsWorld2D::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
  if (rules_.SetLayersCollide(layer1, layer2, !ignore)) RefilterAll();
}

void PhysicsWorld2D::RefilterAll() {
  // Walks Box2D's own lists, which takes in the static bodies of single colliders as well as the
  // rigid bodies.
  for (b2Body* b = world2d_->GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void PhysicsWorld2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
  // A collider still waiting to be built has no fixtures to flag; the new ones meet the changed
  // rules when they first pair.
  if (!rules_.SetIgnored(a, b, ignore)) return;
  for (const Collider2D* c : {&a, &b})
    for (b2Fixture* f : c->fixtures_) f->Refilter();
}

bool PhysicsWorld2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const { return rules_.Ignored(a, b); }

// There is no test for a shared body or for two static ones, because Box2D refuses pairs on one
// body and pairs without a dynamic body itself.
bool PhysicsWorld2D::ShouldCollide(const b2Fixture* a, const b2Fixture* b) const {
  const Collider2D* ca = ColliderOf(a);
  const Collider2D* cb = ColliderOf(b);
  if (!ca || !cb) return true;
  if (ca == cb || &ca->GetGameObject() == &cb->GetGameObject()) return false;
  // Each collider's own layer counts here, even when it is a child of a rigid body on another
  // layer.
  if (!LayersCollide(ca->GetGameObject().Layer(), cb->GetGameObject().Layer())) return false;
  return !rules_.Ignored(*ca, *cb);
}

}  // namespace Engine
