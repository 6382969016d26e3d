// The presentation sensors in a world of their own: footsteps by surface, in and under water and
// too soon after the last step; wading with its sound and rings; the water detector; the one-shot
// sound player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/physics/LayerManager.h"
#include "base/pools/PoolSystem.h"
#include "definitions/driving/GroundConfigData.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/building/BuildingPlacement.h"
#include "entities/building/GameBuildingEntity.h"
#include "entities/building/PlacementDetector.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "entities/presentation/AnimationEffect.h"
#include "entities/presentation/CharacterFootstepSoundComponent.h"
#include "entities/presentation/FootStepDetector.h"
#include "entities/presentation/SoundEffect.h"
#include "entities/presentation/WaterDetector.h"
#include "kinds/effects/GameEffect.h"
#include "kinds/entity/BaseGameEntity.h"
#include "support/FakeFootstepClips.h"
#include "support/FakeGround.h"
#include "support/PooledTemplates.h"

namespace {

using GameAssets::Scripts::Data::GroundConfigData;
using Varkendel::FootStepDetector;
using Varkendel::GameEffect;

// Every wait here is counted in steps of this length: 6 frames are 0.1 s and 24 frames are 0.4 s.
constexpr float kFrame = 1.0f / 60.0f;

// World, scope and clips are declared in the order they depend on each other, so they are also
// destroyed in the right order: the clips first, then the scope, then the world they both use.
class PresentationSensorsTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  TestSupport::FakeFootstepClips clips{world};

  // The body of a destructor runs before the members are destroyed, so the pools are emptied while
  // the world is still alive.
  ~PresentationSensorsTest() override { Varkendel::PoolSystem::Clear(); }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  // A ground collider whose ground record has `id` (none: a collider of no ground entity).
  Engine::Collider* Ground(const int32_t* id) {
    // Each call makes a new ground object, so two steps in one test never land on the same
    // collider.
    Engine::GameObject* go = Engine::GameObject::Create(world, "Ground");
    auto* collider = go->AddComponent<Engine::BoxCollider>();
    if (id) {
      // The ground keeps a raw pointer to its record. Each record has its own heap allocation, so
      // the pointers handed out earlier stay good when the vector grows.
      configs_.push_back(std::make_unique<GroundConfigData>());
      configs_.back()->id = *id;
      go->AddComponent<TestSupport::FakeGround>()->config = configs_.back().get();
    }
    return collider;
  }
  FootStepDetector* Foot() {
    Engine::GameObject* go = Engine::GameObject::Create(world, "Foot");
    // The source goes on before the detector, and nothing here assigns footstepAudioSource: the
    // detector has to pick up the source on its own object by itself.
    go->AddComponent<Engine::AudioSource>();
    return go->AddComponent<FootStepDetector>();
  }
  // Gives the name of the clip last set on the source, playing or not, and "" without a source or
  // clip. A stopped foot still reports its old clip, so whether a step sounded is asked of
  // IsPlaying.
  static std::string Clip(const FootStepDetector& foot) {
    const Engine::AudioSource* source = foot.footstepAudioSource.Get();
    return source && source->clip ? source->clip->name : "";
  }

 private:
  std::vector<std::unique_ptr<GroundConfigData>> configs_;
};

// One step per row onto a fresh foot, after a first step onto stone; what sounds.
TEST_F(PresentationSensorsTest, AStepSoundsWithTheClipOfItsSurface) {
  // The id is used only when ground is true. The -1 in the silent rows is a filler: the loop moves
  // on before it compares surfaceId when nothing sounded.
  struct Row {
    const char* what;
    int32_t id;
    bool ground = true;
    bool inWater = false;
    bool underWater = false;
    bool disabled = false;
    int32_t surfaceId;
    std::string clip;  // "" nothing sounded
  };
  // Several rows give a ground id that must not win: wading stands on 4 but expects surface 9, and
  // the row without a ground entity carries 5 but expects 0. Surface 7 changes the current id yet
  // leaves the clip at "Stone", which only the first step can have set.
  const std::vector<Row> rows{
      {"asphalt", 0, true, false, false, false, 0, "Default"},
      {"grass", 1, true, false, false, false, 1, "Default"},
      {"sand", 2, true, false, false, false, 2, "Default"},
      {"gravel", 3, true, false, false, false, 3, "Stone"},
      {"wood", 4, true, false, false, false, 4, "Wood"},
      {"metal", 5, true, false, false, false, 5, "Metal"},
      {"a surface of no list keeps the last clip", 7, true, false, false, false, 7, "Stone"},
      {"no ground entity: the default steps", 5, false, false, false, false, 0, "Default"},
      {"wading", 4, true, true, false, false, 9, "Water"},
      {"under water", 4, true, true, true, false, -1, ""},
      {"riding", 4, true, false, false, true, -1, ""},
  };
  const int32_t stone = 3;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FootStepDetector* foot = Foot();
    // The first step puts the foot into a known state, clip "Stone", so a row can tell a clip that
    // was kept from one that was chosen anew.
    foot->Step(*Ground(&stone));
    // Six frames are 0.1 s, past the foot's 0.05 s delay. Without the wait the second step would
    // be dropped as too soon, and each row would look silent.
    StepFrames(6);
    ASSERT_EQ(Clip(*foot), "Stone");
    // Silences the first step, so that a playing source after the second Step can only be that
    // step's doing.
    foot->footstepAudioSource->Stop();
    foot->characterInWater = row.inWater;
    foot->characterUnderWater = row.underWater;
    foot->footStepSoundDisabled = row.disabled;
    foot->Step(*Ground(row.ground ? &row.id : nullptr));
    const bool sounded = foot->footstepAudioSource->IsPlaying();
    EXPECT_EQ(sounded, !row.clip.empty());
    // A silent foot still holds "Stone" from the first step, so the checks below would say nothing
    // about this row.
    if (!sounded) continue;
    EXPECT_EQ(foot->currentSurfaceId, row.surfaceId);
    EXPECT_EQ(Clip(*foot), row.clip);
    // Volume and pitch are held to a range, not to one value: each may lie anywhere from 0.75 to
    // 1.
    EXPECT_GE(foot->footstepAudioSource->volume, 0.75f);
    EXPECT_LE(foot->footstepAudioSource->volume, 1.0f);
    EXPECT_GE(foot->footstepAudioSource->pitch, 0.75f);
    EXPECT_LE(foot->footstepAudioSource->pitch, 1.0f);
  }
}

TEST_F(PresentationSensorsTest, TheSameFootIsReadyAgainOnlyAfterItsDelayAndSitsOnTheDetectorLayer) {
  const int32_t wood = 4;
  FootStepDetector* foot = Foot();
  EXPECT_EQ(foot->GetGameObject().Layer(), FootStepDetector::kDetectorLayer);
  EXPECT_NE(foot->GetGameObject().Layer(), Varkendel::LayerManager::BuildingLayer);
  foot->Step(*Ground(&wood));
  ASSERT_TRUE(foot->soundPlaying);
  // Stopped by hand so the next check sees only whether the second step started the source again;
  // soundPlaying, the foot's own flag, is not what is tested there.
  foot->footstepAudioSource->Stop();
  StepFrames(1);  // 0.017 s
  foot->Step(*Ground(&wood));
  EXPECT_FALSE(foot->footstepAudioSource->IsPlaying()) << "the same foot too soon";
  // Four frames since the first step make about 0.067 s, so the delay is over and both flags must
  // have dropped without another call to the foot.
  StepFrames(3);  // past 0.05 s
  EXPECT_FALSE(foot->soundPlaying);
  EXPECT_FALSE(foot->collisionDetected);
  foot->Step(*Ground(&wood));
  EXPECT_TRUE(foot->footstepAudioSource->IsPlaying());

  // A foot without a sound source or step lists still keeps its step state.
  Engine::GameObject* bare = Engine::GameObject::Create(world, "BareFoot");
  auto* silent = bare->AddComponent<FootStepDetector>();
  // Emptying the shared lists leaves this foot with neither a source nor a clip to choose, while
  // the ground still has its record.
  clips.lists = {};
  silent->Step(*Ground(&wood));
  // soundPlaying means that a step was taken and its delay is running, not that audio is heard: it
  // is set here with nothing to play from.
  EXPECT_TRUE(silent->soundPlaying);
  EXPECT_EQ(silent->currentSurfaceId, 4);
}

// A wader with one foot below it and a ring template. The tests write the water fields of the
// mover, step the world, and read what the wading component passed on to its sound, its rings and
// the foot.
class WadingTest : public PresentationSensorsTest {
 protected:
  Varkendel::BaseGameEntity* entity = nullptr;
  Varkendel::RigidBodyEntityMovement* movement = nullptr;
  Varkendel::CharacterFootstepSoundComponent* wading = nullptr;
  Engine::AudioSource* wadingSound = nullptr;
  FootStepDetector* foot = nullptr;
  GameEffect* ring = nullptr;

  void SetUp() override {
    TestSupport::PooledTemplateBuilder<GameEffect> builder;
    builder.name = "Ring";
    builder.poolSize = 4;
    // A life of 1 s makes the quarter after which the next ring may come 0.25 s, or 15 frames.
    builder.configure = [](GameEffect& e) { e.lifeTime = 1; };
    ring = builder.Build(world);
    Engine::GameObject* go = Engine::GameObject::Create(world, "Wader");
    // The wader stays inactive while it is put together, so the wading component starts up with
    // its sound and ring set and the foot already parented below it.
    go->SetActive(false);
    entity = go->AddComponent<Varkendel::BaseGameEntity>();
    movement = go->AddComponent<Varkendel::RigidBodyEntityMovement>();
    wadingSound = go->AddComponent<Engine::AudioSource>();
    wadingSound->clip = Engine::MakeAudioClip("Wading", 0.5f);
    // The clip lasts only 0.5 s; looping keeps it going for as long as the wader is in deep enough
    // water.
    wadingSound->loop = true;
    wading = go->AddComponent<Varkendel::CharacterFootstepSoundComponent>();
    wading->inWaterAudioSource = wadingSound;
    wading->waterCircleEffect = ring;
    Engine::GameObject* footObject = Engine::GameObject::Create(world, "Foot");
    footObject->GetTransform().SetParent(&go->GetTransform(), false);
    foot = footObject->AddComponent<FootStepDetector>();
    go->SetActive(true);
    // The test says where the water is; the mover neither looks for it nor moves the wader.
    movement->stopMovement = true;
    entity->GetTransform().SetPosition({3, 0, 4});
  }
  // The rings out in the world now, by their height.
  std::vector<float> RingHeights() {
    std::vector<float> heights;
    // The template is skipped because it is a GameEffect too, and inactive objects because a
    // pooled ring that is not in use would otherwise be counted.
    for (GameEffect* e : world.FindObjectsOfType<GameEffect>())
      if (e != ring && e->GetGameObject().ActiveInHierarchy()) heights.push_back(e->GetTransform().Position().y);
    return heights;
  }
};

TEST_F(WadingTest, WaterDeeperThanTheWadingDepthSoundsAndPlacesARingEachQuarterOfItsLife) {
  ASSERT_EQ(wading->footStepDetectors.size(), 1u) << "the feet below the entity";

  StepFrames(1);  // the capsule settles where its controller puts it
  // Read after the settling frame: the depths below are offsets from this height, and one taken
  // earlier could be off by more than the 0.01 between the two cases.
  const float y = entity->GetTransform().Position().y;
  movement->touchWater = true;
  movement->heightOfWater = y + 0.15f;
  StepFrames(2);
  EXPECT_TRUE(foot->characterInWater);
  EXPECT_FALSE(wadingSound->IsPlaying()) << "0.15 deep is not wading";
  EXPECT_TRUE(RingHeights().empty());

  // One hundredth above the depth that stayed silent, so the two cases together close in on the
  // limit from both sides.
  movement->heightOfWater = y + 0.16f;
  StepFrames(1);
  EXPECT_NEAR(wading->_deepInWater, 0.16f, 1e-5f);
  EXPECT_TRUE(wadingSound->IsPlaying());
  ASSERT_EQ(RingHeights().size(), 1u);
  // With the surface at y + 0.16 the ring lies at y - 0.09, slightly below the entity's own
  // origin.
  EXPECT_NEAR(RingHeights()[0], y + 0.16f - 0.25f, 1e-5f) << "a quarter unit below the surface";
  StepFrames(10);  // 0.18 s: the ring's quarter life is 0.25 s
  EXPECT_EQ(RingHeights().size(), 1u);
  // Now 17 frames, about 0.28 s, since the first ring. That ring lives for 1 s, so it is still out
  // and counts beside the new one.
  StepFrames(6);
  EXPECT_EQ(RingHeights().size(), 2u) << "the next ring after a quarter of the first one's life";

  movement->isUnderWater = true;
  StepFrames(1);
  EXPECT_TRUE(foot->characterUnderWater);
  // Both flags are cleared together; touchWater alone had stayed set while the wader was under
  // water.
  movement->touchWater = false;
  movement->isUnderWater = false;
  StepFrames(1);
  EXPECT_FALSE(wadingSound->IsPlaying()) << "out of the water the wading stops";
  EXPECT_FALSE(foot->characterInWater);
}

TEST_F(WadingTest, WithoutASoundOrARingTemplateOnlyTheFeetAreTold) {
  // Cleared after SetUp has switched the wader on, so the component has to cope with a sound and a
  // template that are gone while it runs.
  wading->inWaterAudioSource = nullptr;
  wading->waterCircleEffect = nullptr;
  movement->touchWater = true;
  movement->heightOfWater = 1;
  StepFrames(2);
  EXPECT_TRUE(foot->characterInWater);
  EXPECT_FALSE(wading->_effectRunning);
  EXPECT_TRUE(RingHeights().empty());
}

TEST_F(PresentationSensorsTest, TheWaterDetectorKnowsTheTopOfTheWaterItIsIn) {
  auto* detector = Engine::GameObject::Create(world, "Detector")->AddComponent<Varkendel::WaterDetector>();
  Engine::GameObject* water = Engine::GameObject::Create(world, "Water");
  water->SetLayer(Varkendel::LayerManager::WaterLayer);
  water->GetTransform().SetPosition({0, -1, 0});
  auto* box = water->AddComponent<Engine::BoxCollider>();
  // The box is 3 high around y = -1, so its top is at -1 + 1.5 = 0.5, the height expected below.
  box->SetSize({10, 3, 10});
  Engine::Collider* dry = Ground(nullptr);
  // The contacts are handed to the detector directly, with no physics step, so the order of
  // touching and leaving is exactly as written.
  detector->Stay(*dry);
  EXPECT_FALSE(detector->touchWater) << "only the water layer counts";
  detector->Stay(*box);
  EXPECT_TRUE(detector->touchWater);
  EXPECT_NEAR(detector->heightOfWater, 0.5f, 1e-5f);
  // Leaving a collider that is not water must not end the contact with the water still being
  // touched.
  detector->Leave(*dry);
  EXPECT_TRUE(detector->touchWater);
  detector->Leave(*box);
  EXPECT_FALSE(detector->touchWater);
}

TEST_F(PresentationSensorsTest, TheOneShotSoundAddsItsSourceAndTheLatestCallRemovesIt) {
  Engine::GameObject* go = Engine::GameObject::Create(world, "Node");
  auto* player = go->AddComponent<Varkendel::SoundEffect>();
  // The node has no AudioSource yet; the player must add one and set it up itself.
  player->PlaySoundEffect(Engine::MakeAudioClip("Hit", 0.5f));
  Engine::AudioSource* source = go->GetComponent<Engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->spatialBlend, 1);
  EXPECT_EQ(source->volume, 1);
  EXPECT_TRUE(source->IsPlaying());
  StepFrames(24);  // 0.4 s
  // Comes while the 0.5 s clip is still playing, so the first call's pending removal has to be
  // dropped.
  player->PlaySoundEffect(Engine::MakeAudioClip("Break", 1.0f));
  EXPECT_FLOAT_EQ(player->clipLenght, 1.0f);
  // Now 0.8 s after the first call, which would have removed the source by itself, but only 0.4 s
  // into the second clip.
  StepFrames(24);  // past the first clip's end and wait
  ASSERT_NE(go->GetComponent<Engine::AudioSource>(), nullptr) << "the cut-short call does not remove it";
  StepFrames(48);  // past 1.1 s after the second call
  EXPECT_EQ(go->GetComponent<Engine::AudioSource>(), nullptr);
  EXPECT_FALSE(player->IsRunning());
}

TEST_F(PresentationSensorsTest, TheOneShotAnimationAddsItsPlayerAndTheLatestCallRemovesIt) {
  Engine::GameObject* go = Engine::GameObject::Create(world, "Node");
  auto* effect = go->AddComponent<Varkendel::AnimationEffect>();
  effect->PlayAnimationEffect(Engine::MakeAnimationClip("Shake", 0.5f));
  auto* player = go->GetComponent<Engine::ClipPlayer>();
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(player->IsPlaying());
  EXPECT_EQ(player->Playing()->name, "Shake");
  StepFrames(24);  // 0.4 s
  // Sent 0.4 s into a 0.5 s clip. The pointer taken after the first call is still used below, so
  // the second call must reuse that player and not add another.
  effect->PlayAnimationEffect(Engine::MakeAnimationClip("Topple", 1.0f));
  EXPECT_EQ(player->ClipCount(), 2) << "each clip is kept under its name";
  EXPECT_EQ(player->Playing()->name, "Topple");
  // At 0.8 s the first clip's time is over, while the second still has more than half of its own
  // to go.
  StepFrames(24);
  ASSERT_NE(go->GetComponent<Engine::ClipPlayer>(), nullptr) << "the cut-short call does not remove it";
  StepFrames(48);
  EXPECT_EQ(go->GetComponent<Engine::ClipPlayer>(), nullptr);
  // The player is already gone at this point, so a null clip must not start a new wait for its
  // removal.
  effect->PlayAnimationEffect(nullptr);
  EXPECT_FALSE(effect->IsRunning()) << "no clip: nothing";
}

// A removal preview touching two placed pieces marks the first as the one to go; leaving either
// piece's collider lets the marked one go back to buildable.
TEST_F(PresentationSensorsTest, ARemovalPreviewMarksOnlyTheFirstPieceItTouches) {
  using State = Varkendel::GameBuildingEntity::State;
  // The two lists run in step: colliders[i] is the part below pieces[i].
  std::vector<Varkendel::GameBuildingEntity*> pieces;
  std::vector<Engine::GameObject*> colliders;
  for (const char* name : {"Wall", "Floor"}) {
    Engine::GameObject* root = Engine::GameObject::Create(world, name);
    pieces.push_back(root->AddComponent<Varkendel::GameBuildingEntity>());
    Engine::GameObject* part = Engine::GameObject::Create(world, std::string(name) + "Collider");
    part->GetTransform().SetParent(&root->GetTransform(), false);
    // Only the child is put on the building layer, while the entity sits on its parent, so the
    // detector has to find the piece upwards from the part it touches.
    part->SetLayer(Varkendel::BuildingPlacement::BuildingLayer());
    colliders.push_back(part);
  }
  auto* remover = Engine::GameObject::Create(world, "Remover")->AddComponent<Varkendel::PlacementDetector>();
  remover->isPartsRemover = true;
  // Both rounds use the same detector and pieces, and one collider is never left in the first
  // round. A single Leave must therefore be enough to free the mark for the next Touch.
  for (int leaving : {0, 1}) {
    SCOPED_TRACE(leaving);
    remover->Touch(*colliders[0]);
    remover->Touch(*colliders[1]);
    EXPECT_TRUE(remover->partsOverlap);
    EXPECT_EQ(remover->CurrentlyOverlapEntity(), pieces[0]);
    EXPECT_EQ(pieces[0]->CurrentState(), State::CannotBuild);
    EXPECT_NE(pieces[1]->CurrentState(), State::CannotBuild) << "only the first is marked";
    remover->Leave(*colliders[static_cast<size_t>(leaving)]);
    EXPECT_EQ(remover->CurrentlyOverlapEntity(), nullptr);
    EXPECT_EQ(pieces[0]->CurrentState(), State::CanBuild);
  }
}

}  // namespace
