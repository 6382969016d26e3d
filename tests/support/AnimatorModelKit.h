#pragma once

// A 3D character model on a recorded state machine: a character entity with a model manager, its
// model object (animator, audio source, the "WeaponR" and "WeaponL" containers) and a state
// machine that offers every parameter and placeholder the animator model sets, plus stand-ins for
// the shared character sounds and the photo-mode screen.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterData.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/models/AnimatorCharacterModel.h"
#include "entities/models/AnimatorPlaceholders.h"
#include "entities/models/CharacterModelKinds.h"
#include "entities/models/CharacterModelManager.h"
#include "entities/models/ICharacterModelServices.h"
#include "kinds/types/GameEntityTypes.h"

namespace TestSupport {

// A character entity that holds its own character record (the aiming test reads its weapons).
class RecordCharacterEntity : public Varkendel::BaseCharacterEntity, public CharacterData {
 public:
  // One hit-point value: the record's, for the entity's questions as well.
  int32_t CurrentHp() const override { return CharacterData::CurrentHp(); }
  void SetCurrentHp(int32_t value) override { CharacterData::SetCurrentHp(value); }
};

// The parameters of the 3D state machine, by kind.
inline std::vector<Engine::AnimatorParameter> CharacterAnimatorParameters() {
  using Type = Engine::AnimatorParameterType;
  std::vector<Engine::AnimatorParameter> out;
  auto add = [&](const char* name, Type type) {
    Engine::AnimatorParameter p;
    p.name = name;
    p.type = type;
    out.push_back(p);
  };
  for (const char* f : {"MoveSpeed", "SideMoveSpeed", "MoveSpeedMultiplier", "HurtSpeedMultiplier",
                        "DeadSpeedMultiplier", "JumpRunSpeedMultiplier", "JumpSpeedMultiplier", "FallSpeedMultiplier",
                        "LandSpeedMultiplier", "PickupSpeedMultiplier", "ActionSpeedMultiplier"})
    add(f, Type::Float);
  for (const char* b : {"IsDead", "IsGrounded", "IsUnderWater", "DoLeftTurn", "DoRightTurn", "DoAiming",
                        "DoActionHandsLayer", "DoActionTopLayer", "DoActionAllLayers", "DoCastingSkillHandsLayer",
                        "DoCastingSkillTopLayer", "DoCastingSkillAllLayers", "IsDriving"})
    add(b, Type::Bool);
  for (const char* i : {"MoveType", "DriveMoveType"}) add(i, Type::Int);
  for (const char* t : {"Hurt", "Jump", "JumpRun", "Pickup", "Build", "Equip"}) add(t, Type::Trigger);
  return out;
}

// A one-layer state machine with a state per placeholder (its motion is the placeholder).
inline std::unique_ptr<Engine::AnimatorControllerAsset> MakeCharacterAnimatorController() {
  auto asset = std::make_unique<Engine::AnimatorControllerAsset>();
  asset->SetName("TestCharacterAnimator");
  asset->parameters = CharacterAnimatorParameters();
  Engine::AnimatorLayer layer;
  layer.name = "Base";
  for (const Varkendel::AnimatorPlaceholder& placeholder : Varkendel::AnimatorPlaceholders()) {
    Engine::AnimatorState state;
    state.name = placeholder.name;
    state.motion = placeholder.name;
    layer.states.push_back(state);
  }
  for (const char* own : {"__Action", "__CastSkill"}) {
    Engine::AnimatorState state;
    state.name = own;
    state.motion = own;
    layer.states.push_back(state);
  }
  asset->layers.push_back(layer);
  return asset;
}

// A clip asset of the given length.
inline std::unique_ptr<Engine::AnimationClipAsset> MakeClipAsset(const std::string& name, float length) {
  auto clip = std::make_unique<Engine::AnimationClipAsset>();
  clip->SetName(name);
  clip->length = length;
  return clip;
}

class FakeCharacterSounds : public Varkendel::ICharacterSoundClips {
 public:
  Engine::AudioClipPtr pickUp = Engine::MakeAudioClip("PickUp", 0.2f);
  Engine::AudioClipPtr equipUp = Engine::MakeAudioClip("EquipUp", 0.2f);
  Engine::AudioClipPtr buildBlock = Engine::MakeAudioClip("BuildBlock", 0.2f);
  Engine::AudioClipPtr destroyBlock = Engine::MakeAudioClip("DestroyBlock", 0.2f);
  Engine::AudioClipPtr rotateBlock = Engine::MakeAudioClip("RotateBlock", 0.2f);
  Engine::AudioClipPtr failed = Engine::MakeAudioClip("Failed", 0.2f);
  Engine::AudioClipPtr PickUpAudioClip() const override { return pickUp; }
  Engine::AudioClipPtr EquipUpAudioClip() const override { return equipUp; }
  Engine::AudioClipPtr BuildBlockAudioClip() const override { return buildBlock; }
  Engine::AudioClipPtr DestroyBlockAudioClip() const override { return destroyBlock; }
  Engine::AudioClipPtr RotateBlockAudioClip() const override { return rotateBlock; }
  Engine::AudioClipPtr FailedSound() const override { return failed; }
};

class FakePhotoModeView : public Varkendel::IPhotoModeView {
 public:
  bool visible = false;
  bool IsPhotoModeVisible() const override { return visible; }
};

struct AnimatorModelRig {
  std::unique_ptr<Engine::AnimatorControllerAsset> controller;
  Engine::GameObject* root = nullptr;
  RecordCharacterEntity* entity = nullptr;
  Varkendel::CharacterModelManager* manager = nullptr;
  Varkendel::AnimatorCharacterModel* model = nullptr;
  Engine::Animator* animator = nullptr;
  Engine::AudioSource* audio = nullptr;
  Engine::GameObject* weaponR = nullptr;
  Engine::GameObject* weaponL = nullptr;
  std::unique_ptr<Engine::AnimatorRecorder> recorder;

  // The value of a parameter at the last evaluation (floats, ints, bools as 0 or 1).
  float Last(const std::string& parameter) const {
    const auto& samples = recorder->Samples();
    return samples.empty() ? 0.0f : samples.back().values.at(parameter);
  }
};

// Builds the rig inactive, lets `configure` author the model, then wakes it as a template copy
// would be woken; the recorder is attached once it is awake.
struct AnimatorModelBuilder {
  std::function<void(Varkendel::AnimatorCharacterModel&)> configure;

  AnimatorModelRig Build(Engine::World& world) const {
    Varkendel::RegisterCharacterModelKinds();
    Engine::World::Scope scope(world);
    AnimatorModelRig rig;
    rig.controller = MakeCharacterAnimatorController();
    rig.root = Engine::GameObject::Create(world, "Character");
    rig.root->SetActive(false);
    rig.root->AddComponent<Engine::NetworkIdentity>()->SetAssetId("Character");
    rig.entity = rig.root->AddComponent<RecordCharacterEntity>();
    rig.manager = rig.root->AddComponent<Varkendel::CharacterModelManager>();
    Engine::GameObject* body = Engine::GameObject::Create(world, "Model");
    body->GetTransform().SetParent(&rig.root->GetTransform());
    rig.animator = body->AddComponent<Engine::Animator>();
    rig.audio = body->AddComponent<Engine::AudioSource>();
    rig.model = body->AddComponent<Varkendel::AnimatorCharacterModel>();
    rig.model->animator = rig.animator;
    rig.model->audioSource = rig.audio;
    rig.model->baseCharacterEntity = rig.entity;
    rig.model->animatorController = rig.controller.get();
    for (const char* name : {"WeaponR", "WeaponL"}) {
      Engine::GameObject* point = Engine::GameObject::Create(world, name);
      point->GetTransform().SetParent(&body->GetTransform());
      rig.model->equipmentContainers.push_back({name, &point->GetTransform(), nullptr, {}});
      (std::string(name) == "WeaponR" ? rig.weaponR : rig.weaponL) = point;
    }
    rig.manager->mainModel = rig.model;
    if (configure) configure(*rig.model);
    rig.root->SetActive(true);
    rig.recorder = std::make_unique<Engine::AnimatorRecorder>(*rig.animator);
    return rig;
  }
};

}  // namespace TestSupport
