// The presentation helpers on the shipped templates in the running game: the game started as the
// headless client starts it plays into the open world, where the avatar's feet step on the shipped
// ground with its surface id and a wolf of the shipped template sounds its death once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "entities/monster/MonsterCharacterEntity.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "entities/presentation/CharacterAllianceIndicator.h"
#include "entities/presentation/FootStepDetector.h"
#include "net/lan/NetworkManager.h"
#include "support/HeadlessGameWorld.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::NetworkManager;
using TestSupport::HeadlessGameWorld;
using Varkendel::FootStepDetector;

constexpr float kContentFrame = 1.0f / 60;

Varkendel::BasePlayerCharacterEntity* OwnCharacter() {
  auto* manager = dynamic_cast<NetworkManager*>(Varkendel::BaseGameNetworkManager::Instance());
  return manager ? dynamic_cast<Varkendel::BasePlayerCharacterEntity*>(manager->HostCharacter()) : nullptr;
}

// What one foot heard of its last step.
struct Step {
  int32_t surfaceId = -1;
  std::string ground;  // the object stepped on
  std::string clip;
};

Step LastStep(const FootStepDetector& foot) {
  Step step;
  step.surfaceId = foot.currentSurfaceId;
  if (const Engine::GameObject* ground = foot.CurrentSurface()) step.ground = ground->Name();
  const Engine::AudioSource* source = foot.footstepAudioSource.Get();
  if (source && source->clip) step.clip = source->clip->name;
  return step;
}

// The avatar spawned into the open world lands on its grass: each foot steps with the grass
// record's id (1), a default step clip sounding on the foot's own source. Its own marker shows
// over it.
TEST(PresentationContentTest, TheAvatarsFeetStepWithTheIdOfTheShippedGround) {
  HeadlessGameWorld g;
  std::vector<Step> onGrass;
  bool ownMarkerShown = false;
  ASSERT_TRUE(g.Play([&] {
    Varkendel::BasePlayerCharacterEntity* own = OwnCharacter();
    if (!own) return false;
    const std::vector<FootStepDetector*> feet = own->GetGameObject().GetComponentsInChildren<FootStepDetector>(true);
    if (feet.size() != 2) return false;
    for (FootStepDetector* foot : feet) onGrass.push_back(LastStep(*foot));
    if (auto* markers = own->GetGameObject().GetComponentInChildren<Varkendel::CharacterAllianceIndicator>(true))
      ownMarkerShown = markers->owningIndicator && markers->owningIndicator->ActiveSelf();
    return true;
  })) << g.Printed();
  ASSERT_EQ(onGrass.size(), 2u) << g.Printed();
  for (const Step& step : onGrass) {
    EXPECT_EQ(step.surfaceId, 1);
    EXPECT_EQ(step.ground, "Ground");
    EXPECT_EQ(step.clip.rfind("StepDefault", 0), 0u) << step.clip;
  }
  EXPECT_TRUE(ownMarkerShown);
}

// A wolf of the shipped template, spawned by the host beside the avatar and killed, sounds its
// death clip once: not again while it lies dead, whatever the frames.
TEST(PresentationContentTest, TheShippedWolfSoundsItsDeathOnce) {
  HeadlessGameWorld g;
  std::vector<bool> playing;  // the wolf's source, each frame after the kill
  std::string clip;
  int starts = 0;
  ASSERT_TRUE(g.Play([&] {
    Varkendel::BasePlayerCharacterEntity* own = OwnCharacter();
    auto* prototype = Engine::Resources::Load<Varkendel::MonsterCharacterEntity>(g.world, "WolfMonster");
    auto* manager = Varkendel::BaseGameNetworkManager::Instance();
    if (!own || !prototype || !manager) return false;
    manager->RegisterSpawnableTemplate(*prototype);
    Engine::GameObject* go = Engine::Instantiate(prototype->GetGameObject());
    go->GetTransform().SetPosition(own->GetTransform().Position() + Engine::Vector3(4, 0, 0));
    auto* wolf = go->GetComponent<Varkendel::MonsterCharacterEntity>();
    manager->SpawnOwnedByServer(*wolf);
    for (int frame = 0; frame < 10; ++frame) g.world.Step(kContentFrame);
    auto* source = go->GetComponent<Engine::AudioSource>();
    if (!source || source->IsPlaying()) return false;
    wolf->SetCurrentHp(0);
    bool was = false;
    for (int frame = 0; frame < 90; ++frame) {
      g.world.Step(kContentFrame);
      const bool now = source->IsPlaying();
      if (now && !was) ++starts;
      if (now && source->clip) clip = source->clip->name;
      playing.push_back(now);
      was = now;
    }
    return true;
  })) << g.Printed();
  ASSERT_FALSE(playing.empty()) << g.Printed();
  EXPECT_TRUE(playing.front()) << "the clip starts the frame the wolf is seen dead";
  EXPECT_EQ(clip, "WolfDeath");
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(playing.back()) << "0.8 s of clip, then silence while it lies dead";
}

}  // namespace
