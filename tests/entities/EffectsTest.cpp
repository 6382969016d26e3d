/*
 * Checks how pooled effects run out, loop, follow a target, play sounds and go back to their
 * pools. A typical test builds a template in the fixture's world, takes an instance with
 * PoolSystem::GetInstance, steps frames, then looks at the instance's active flag, its place in
 * the queue and its elements' loop flags. The pools are reached through static calls, so the
 * fixture empties them when a test ends. Durations are checked by counting frames on either side
 * of the expected end, at sixty to the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "base/pools/PoolSystem.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "kinds/effects/GameEffect.h"
#include "kinds/effects/PoolingGameEffectsPlayer.h"
#include "kinds/effects/ProjectileEffect.h"
#include "support/PooledTemplates.h"

namespace Varkendel {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using TestSupport::PooledTemplateBuilder;

constexpr float kFrame = 1.0f / 60.0f;

// The order is fixed: particle systems, line renderers, audio sources. Two particle systems, one
// line and one sound give four flags, and three without the sound, which is what the expected
// vectors below spell out.
std::vector<bool> LoopsOf(GameObject& object) {
  std::vector<bool> loops;
  for (auto* p : object.GetComponentsInChildren<Engine::ParticleSystem>(true)) loops.push_back(p->loop);
  for (auto* l : object.GetComponentsInChildren<Engine::LineRenderer>(true)) loops.push_back(l->loop);
  for (auto* a : object.GetComponentsInChildren<Engine::AudioSource>(true)) loops.push_back(a->loop);
  return loops;
}

// The temporary objects one-shot sounds play from.
std::vector<GameObject*> OneShots(Engine::World& world) {
  std::vector<GameObject*> out;
  for (auto* source : world.FindObjectsOfType<Engine::AudioSource>(true))
    if (source->GetGameObject().Name() == "One shot audio") out.push_back(&source->GetGameObject());
  return out;
}

class EffectsTest : public ::testing::Test {
 protected:
  // The destructor body runs before the members are destroyed, so the pools are emptied while the
  // world still exists and its scope is still open.
  ~EffectsTest() override { PoolSystem::Clear(); }

  // Steps whole frames of real time at the world's time scale; bounded by the frames asked for.
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  // Builds a new template on each call. The configure callback refers to the parameters by
  // reference, so it must not run after this method has returned.
  GameEffect* Effect(bool isLoop, float lifeTime, int32_t sounds = 0, int32_t poolSize = 2) {
    PooledTemplateBuilder<GameEffect> builder;
    builder.poolSize = poolSize;
    builder.particles = 2;
    builder.lineRenderers = 1;
    builder.audioSources = sounds;
    builder.configure = [&](GameEffect& e) {
      e.isLoop = isLoop;
      e.lifeTime = lifeTime;
    };
    return builder.Build(world);
  }

  Engine::World world;
  Engine::World::Scope scope{world};
};

TEST_F(EffectsTest, NonLoopingEffectLivesItsLifeTimeInGameTime) {
  struct Case {
    const char* what;
    float timeScale;
    int framesBefore;  // frames of real time at which it must still be out
    int framesAfter;   // and by which it must be back
  };
  // A life of 2 s takes 120 frames at normal speed and 240 at half speed, and the rows look one or
  // two frames to either side. At scale 1e-4, 600 frames add only about 0.001 s of game time, so
  // the effect cannot end, and -1 skips the check for its return.
  const Case cases[] = {
      {"normal speed", 1, 119, 121},
      {"half speed", 0.5f, 238, 242},
      {"paused", 1e-4f, 600, -1},
  };
  for (const Case& c : cases) {
    GameEffect* prefab = Effect(false, 2);
    Engine::Time::SetTimeScale(c.timeScale);
    GameEffect* effect = PoolSystem::GetInstance(prefab);
    ASSERT_NE(effect, nullptr);
    StepFrames(c.framesBefore);
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf()) << c.what;
    EXPECT_FALSE(PoolSystem::IsQueued(effect)) << c.what;
    if (c.framesAfter >= 0) {
      StepFrames(c.framesAfter - c.framesBefore);
      EXPECT_FALSE(effect->GetGameObject().ActiveSelf()) << c.what;
      EXPECT_TRUE(PoolSystem::IsQueued(effect)) << c.what;
    }
    // Back to normal speed, so that nothing after this row inherits its scale.
    Engine::Time::SetTimeScale(1);
  }
}

TEST_F(EffectsTest, LoopingEffectFollowsItsSocketAndEndsAfterLosingIt) {
  GameEffect* prefab = Effect(true, 1);
  GameObject* socket = GameObject::Create(world, "Socket");
  socket->GetTransform().SetPosition({1, 2, 3});
  GameEffect* effect = PoolSystem::GetInstance(prefab);
  effect->SetFollowingTarget(&socket->GetTransform());
  effect->SetFollowingTarget(nullptr);  // ignored
  EXPECT_EQ(effect->FollowingTarget(), &socket->GetTransform());

  // The socket moves after it became the target, so a match can only come from the effect taking
  // over position and rotation during the step.
  socket->GetTransform().SetPositionAndRotation({4, 5, 6}, Engine::Quaternion::Euler(0, 90, 0));
  StepFrames(1);
  EXPECT_LT(Vector3::Distance(effect->GetTransform().Position(), {4, 5, 6}), 1e-4f);
  EXPECT_LT(Engine::Quaternion::Angle(effect->GetTransform().Rotation(), Engine::Quaternion::Euler(0, 90, 0)), 0.01f);
  StepFrames(300);  // a looping effect has no end of its own
  EXPECT_TRUE(effect->GetGameObject().ActiveSelf());

  world.Destroy(socket);
  // These two frames count towards the end: 2 + 55 = 57 is still short of the 60 frames in 1 s,
  // and 57 + 7 = 64 is past them.
  StepFrames(2);
  EXPECT_EQ(effect->FollowingTarget(), nullptr);
  EXPECT_FALSE(effect->IntendToFollowingTarget());
  EXPECT_EQ(LoopsOf(effect->GetGameObject()), (std::vector<bool>{false, false, false}));  // emitting stops at once
  StepFrames(55);                                                                         // lifeTime 1 s after the loss
  EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
  StepFrames(7);
  EXPECT_TRUE(PoolSystem::IsQueued(effect));
}

TEST_F(EffectsTest, ReplayRestoresTheTemplatesLoopFlagsAndDropsTheOldTarget) {
  GameEffect* prefab = Effect(true, 0.5f, 1, 0);  // one instance, reused
  GameObject* socket = GameObject::Create(world, "Socket");
  GameEffect* effect = PoolSystem::GetInstance(prefab);
  effect->SetFollowingTarget(&socket->GetTransform());
  // Ends the looping effect by hand. The loop flags drop at once, while the return to the pool is
  // checked after 40 frames, more than the 30 that a lifeTime of 0.5 s takes.
  effect->DestroyEffect();
  EXPECT_EQ(LoopsOf(effect->GetGameObject()), (std::vector<bool>{false, false, false, false}));
  StepFrames(40);
  ASSERT_TRUE(PoolSystem::IsQueued(effect));

  // The old socket still exists and was never placed at x = 9, so an effect that kept following it
  // would be pulled away from the position given here.
  GameEffect* again = PoolSystem::GetInstance(prefab, {9, 0, 0}, Engine::Quaternion::identity);
  ASSERT_EQ(again, effect);
  EXPECT_EQ(LoopsOf(again->GetGameObject()), (std::vector<bool>{true, true, true, true}));
  for (auto* p : again->GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>()) EXPECT_TRUE(p->IsPlaying());
  for (auto* a : again->GetGameObject().GetComponentsInChildren<Engine::AudioSource>()) EXPECT_EQ(a->volume, 1);
  // The earlier use's socket is not this use's target.
  StepFrames(1);
  EXPECT_EQ(again->FollowingTarget(), nullptr);
  EXPECT_LT(Vector3::Distance(again->GetTransform().Position(), {9, 0, 0}), 1e-4f);
}

TEST_F(EffectsTest, OneRandomSoundPlaysAtTheEffectAndStaysBehind) {
  struct Case {
    const char* what;
    std::vector<Engine::AudioClipPtr> clips;
    int oneShots;
  };
  // The last two rows must start nothing: a list without entries and a list whose only entry is
  // null.
  const Case cases[] = {
      {"one clip", {Engine::MakeAudioClip("Spark", 5)}, 1},
      {"several clips: one of them", {Engine::MakeAudioClip("A", 5), Engine::MakeAudioClip("B", 5)}, 1},
      {"no clips", {}, 0},
      {"an empty entry", {nullptr}, 0},
  };
  for (const Case& c : cases) {
    GameEffect* prefab = Effect(false, 1);
    prefab->randomSoundEffects = c.clips;
    // No frame is stepped in this loop, so sound objects from earlier rows may still be in the
    // world. The snapshot lets each row count only its own.
    const std::vector<GameObject*> before = OneShots(world);
    GameEffect* effect = PoolSystem::GetInstance(prefab, {3, 0, 0}, Engine::Quaternion::identity);
    std::vector<GameObject*> started;
    for (GameObject* go : OneShots(world))
      if (std::find(before.begin(), before.end(), go) == before.end()) started.push_back(go);
    ASSERT_EQ(static_cast<int>(started.size()), c.oneShots) << c.what;
    if (c.oneShots == 0) continue;
    GameObject* sound = started.front();
    EXPECT_LT(Vector3::Distance(sound->GetTransform().Position(), {3, 0, 0}), 1e-4f) << c.what;
    EXPECT_EQ(sound->GetTransform().Parent(), nullptr) << c.what;
    // Moving the effect from x = 3 to x = 8 shows that the sound object is not tied to it and
    // stays where it was started.
    effect->GetTransform().SetPosition({8, 0, 0});
    EXPECT_LT(Vector3::Distance(sound->GetTransform().Position(), {3, 0, 0}), 1e-4f) << c.what;
  }
}

TEST_F(EffectsTest, AnEffectNotFromAPoolOnlyDeactivates) {
  GameObject* go = GameObject::Create(world, "Placed");
  auto* effect = go->AddComponent<GameEffect>();
  effect->lifeTime = 0.5f;
  Engine::LogCapture log;
  // Called directly, because no pool hands this effect out and starts it. The 40 frames are about
  // 0.67 s, past the lifeTime of 0.5 s.
  effect->Play();
  StepFrames(40);
  EXPECT_FALSE(go->ActiveSelf());
  EXPECT_FALSE(go->IsDestroyed());
  EXPECT_FALSE(PoolSystem::IsQueued(effect));
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(EffectsTest, AnEffectWhosePoolWasClearedWarnsOnceAndStaysActive) {
  GameEffect* prefab = Effect(false, 0.5f);
  GameEffect* effect = PoolSystem::GetInstance(prefab);
  PoolSystem::Clear();
  Engine::LogCapture log;
  // Two seconds are four times the lifeTime. The effect has no pool to return to, and a return
  // retried and reported on every frame would log many warnings instead of 1.
  StepFrames(120);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("does not initailized yet"));
  EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
}

TEST_F(EffectsTest, TemplateInitialisationSilencesTheElements) {
  GameEffect* prefab = Effect(false, 1, 1);
  // The flags are read on the template itself, not on an instance, so elements are left for the
  // effect to start rather than starting when they wake.
  PoolSystem::InitPool(prefab);
  for (auto* p : prefab->GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
    EXPECT_FALSE(p->playOnAwake);
  for (auto* a : prefab->GetGameObject().GetComponentsInChildren<Engine::AudioSource>(true))
    EXPECT_FALSE(a->playOnAwake);
}

TEST_F(EffectsTest, FxCollectionStopKeepsLinesAndLoops) {
  GameEffect* prefab = Effect(true, 1, 1);
  GameEffect* effect = PoolSystem::GetInstance(prefab);
  FxCollection& fx = effect->Fx();
  ASSERT_EQ(fx.Particles().size(), 2u);
  ASSERT_EQ(fx.LineRenderers().size(), 1u);
  ASSERT_EQ(fx.AudioSources().size(), 1u);
  // Stop ends playback but leaves the loop flags alone. SetLoop overwrites all four, and
  // RevertLoop brings back the values they had before.
  fx.Stop();
  for (auto* p : fx.Particles()) EXPECT_FALSE(p->IsPlaying());
  EXPECT_FALSE(fx.AudioSources()[0]->IsPlaying());
  EXPECT_EQ(LoopsOf(effect->GetGameObject()), (std::vector<bool>{true, true, true, true}));
  fx.SetLoop(false);
  EXPECT_EQ(LoopsOf(effect->GetGameObject()), (std::vector<bool>{false, false, false, false}));
  fx.RevertLoop();
  EXPECT_EQ(LoopsOf(effect->GetGameObject()), (std::vector<bool>{true, true, true, true}));
}

TEST_F(EffectsTest, ProjectileTravelsAndReturnsAfterDistanceOverSpeed) {
  PooledTemplateBuilder<ProjectileEffect> builder;
  builder.name = "Trail";
  ProjectileEffect* prefab = builder.Build(world);
  ProjectileEffect* projectile = PoolSystem::GetInstance(prefab, {0, 1, 0}, Engine::Quaternion::identity);
  ASSERT_NE(projectile, nullptr);
  auto* particles = projectile->GetGameObject().GetComponentInChildren<Engine::ParticleSystem>();
  EXPECT_TRUE(particles->IsPlaying());
  // The lifeTime is distance over speed: 30 / 60 = 0.5 s, or 30 frames.
  projectile->Setup(30, 60);
  EXPECT_FLOAT_EQ(projectile->lifeTime, 0.5f);
  StepFrames(6);  // 0.1 s at 60 units a second
  // With the identity rotation the flight runs along z, 0.1 s * 60 = 6. One frame covers a whole
  // unit, so the tolerance of 0.2 would not hide a flight that is a frame early or late.
  EXPECT_NEAR(projectile->GetTransform().Position().z, 6, 0.2f);
  StepFrames(22);  // 28 frames: just short of 0.5 s
  EXPECT_TRUE(projectile->GetGameObject().ActiveSelf());
  // This makes 31 frames in all, one more than the flight takes.
  StepFrames(3);
  EXPECT_TRUE(PoolSystem::IsQueued(projectile));
  EXPECT_FALSE(particles->IsPlaying());

  // A still projectile goes back at once rather than never.
  ProjectileEffect* still = PoolSystem::GetInstance(prefab);
  // Distance over a speed of 0 gives no usable lifeTime, so this case cannot rely on the same
  // division.
  still->Setup(30, 0);
  StepFrames(1);
  EXPECT_TRUE(PoolSystem::IsQueued(still));
}

TEST_F(EffectsTest, PoolingPlayerListsItsTemplatesAndPlaysOneAtItsContainer) {
  GameEffect* spark = Effect(false, 1);
  GameEffect* aura = Effect(true, 1);
  GameObject* holder = GameObject::Create(world, "Holder");
  auto* player = holder->AddComponent<PoolingGameEffectsPlayer>();
  EXPECT_EQ(player->PlayRandomEffect(), nullptr);
  GameObject* socket = GameObject::Create(world, "Socket");
  socket->GetTransform().SetPosition({0, 3, 0});
  // The descriptors follow the list entry by entry. A missing socket makes no difference, and a
  // missing template stays in as null, so callers must expect null entries.
  player->poolingGameEffects = {{&socket->GetTransform(), spark}, {nullptr, aura}, {&socket->GetTransform(), nullptr}};
  EXPECT_EQ(player->PoolDescriptors(), (std::vector<IPoolDescriptor*>{spark, aura, nullptr}));

  // Cut down to one entry so that the random choice has a single outcome.
  player->poolingGameEffects = {{&socket->GetTransform(), aura}};
  GameEffect* played = player->PlayRandomEffect();
  ASSERT_NE(played, nullptr);
  EXPECT_EQ(played->ObjectPrefab(), aura);
  EXPECT_EQ(played->FollowingTarget(), &socket->GetTransform());
  // No frame has been stepped, so this position comes from placing the effect when it is played,
  // not from following the socket later.
  EXPECT_LT(Vector3::Distance(played->GetTransform().Position(), {0, 3, 0}), 1e-4f);
}

TEST_F(EffectsTest, ShippedEffectTemplatesPlayFromTheirPools) {
  // Opened before the content is loaded, so the final check counts warnings from loading as well
  // as from playing.
  Engine::LogCapture log;
  ASSERT_TRUE(GameAssets::Scripts::Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir()).Clean());
  auto& store = world.Service<Engine::ContentStore>();
  struct Case {
    const char* name;
    bool loops;
  };
  for (const Case& c : {Case{"HitSpark", false}, Case{"LoopingAura", true}}) {
    const Engine::Template* t = store.FindTemplate(c.name);
    ASSERT_NE(t, nullptr) << c.name;
    auto* prefab = t->Root().GetComponent<GameEffect>();
    ASSERT_NE(prefab, nullptr) << c.name;
    GameEffect* effect = PoolSystem::GetInstance(prefab);
    ASSERT_NE(effect, nullptr) << c.name;
    // A negative destroyTime means the effect has no end of its own: LoopingAura must have one,
    // HitSpark must not.
    EXPECT_EQ(effect->destroyTime < 0, c.loops) << c.name;
    for (auto* p : effect->Fx().Particles()) EXPECT_TRUE(p->IsPlaying()) << c.name;
  }
  const Engine::Template* trail = store.FindTemplate("ProjectileTrail");
  ASSERT_NE(trail, nullptr);
  auto* projectile = PoolSystem::GetInstance(trail->Root().GetComponent<ProjectileEffect>());
  ASSERT_NE(projectile, nullptr);
  EXPECT_EQ(projectile->speed, 60);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace Varkendel
