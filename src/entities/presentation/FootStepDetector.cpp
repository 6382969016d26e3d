#include "entities/presentation/FootStepDetector.h"

#include <random>
#include <vector>

#include "definitions/driving/GroundConfigData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/presentation/IFootstepClips.h"
#include "kinds/types/IGroundEntity.h"

namespace Varkendel {

namespace {

// The step list of a surface id; none for an id without one (the last clip is kept).
const std::vector<Engine::AudioClipPtr>* ClipsOf(const IFootstepClips& clips, int32_t surfaceId) {
  switch (surfaceId) {
    case 0:
    case 1:
    case 2: return &clips.StepClips(StepSurface::Default);
    case 3: return &clips.StepClips(StepSurface::Stone);
    case 4: return &clips.StepClips(StepSurface::Wood);
    case 5: return &clips.StepClips(StepSurface::Metal);
    case FootStepDetector::kWaterSurfaceId: return &clips.StepClips(StepSurface::Water);
    default: return nullptr;
  }
}

}  // namespace

void FootStepDetector::Awake() {
  if (!footstepAudioSource) footstepAudioSource = GetGameObject().GetComponent<Engine::AudioSource>();
  GetGameObject().SetLayer(kDetectorLayer);
  trigger_ = GetGameObject().GetComponent<Engine::Collider>();
  if (trigger_) return;
  auto* sphere = GetGameObject().AddComponent<Engine::SphereCollider>();
  sphere->SetRadius(triggerRadius);
  sphere->SetIsTrigger(true);
  trigger_ = sphere;
}

void FootStepDetector::Step(Engine::Collider& other) {
  if (characterUnderWater || soundPlaying || footStepSoundDisabled) return;
  // A foot steps on the ground, not into a trigger volume or onto its own character.
  const Engine::Transform& root = GetTransform().Root();
  if (other.IsTrigger() || &other.GetTransform() == &root || other.GetTransform().IsChildOf(root)) return;
  collisionDetected = true;
  currentSurfaceId = 0;
  if (auto* ground = other.GetGameObject().GetComponent<IGroundEntity>()) {
    currentSurface_ = &other.GetGameObject();
    if (const auto* config = ground->GetGroundConfig(GetTransform().Position())) currentSurfaceId = config->id;
  }
  if (characterInWater) currentSurfaceId = kWaterSurfaceId;

  soundPlaying = true;
  rearmRemaining_ = kRearmDelay;
  if (const IFootstepClips* clips = IFootstepClips::Instance()) {
    const std::vector<Engine::AudioClipPtr>* list = ClipsOf(*clips, currentSurfaceId);
    if (list && !list->empty())
      lastClip_ = (*list)[std::uniform_int_distribution<size_t>(0, list->size() - 1)(random_)];
  }
  Engine::AudioSource* source = footstepAudioSource.Get();
  if (!source) return;
  source->clip = lastClip_;
  std::uniform_real_distribution<float> spread(0.75f, 1.0f);
  source->SetPitch(spread(random_));
  source->volume = spread(random_);
  source->Play();
}

void FootStepDetector::Update() {
  // A foot of a rider hangs wherever the seat puts it: its trigger is off, so that no trigger of
  // the world takes it for the character walking in.
  if (Engine::Collider* trigger = trigger_.Get(); trigger && trigger->Enabled() == footStepSoundDisabled)
    trigger->SetEnabled(!footStepSoundDisabled);
  if (!soundPlaying) return;
  rearmRemaining_ -= Engine::Time::DeltaTime();
  if (rearmRemaining_ > 0) return;
  collisionDetected = false;
  soundPlaying = false;
}

}  // namespace Varkendel
