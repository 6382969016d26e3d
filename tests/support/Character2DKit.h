#pragma once

// The 2D character models on a test rig: named clips for each record and facing ("Move.Down",
// "Attack.UpLeft" ...), records with all eight facings or the four straight ones only, the 2D
// state machine with every parameter and placeholder the animator model sets, and builders that
// wake a model as a template copy would be woken.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/utils/AnimationClip2D.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "entities/models/AnimatorCharacterModel2D.h"
#include "entities/models/CharacterModel2D.h"
#include "entities/models/CharacterModelKinds.h"

namespace TestSupport {

inline const std::vector<std::string>& FacingSuffixes() {
  static const std::vector<std::string> k = {"Down",     "Up",        "Left",   "Right",
                                             "DownLeft", "DownRight", "UpLeft", "UpRight"};
  return k;
}

// Owns the clips the records point at; clip names are "<record>.<facing>".
class Clips2D {
 public:
  float spriteFps = 10;
  int32_t spriteFrames = 4;
  float clipSeconds = 0.4f;  // length of every state-machine clip

  AnimationClip2D* Sprite(const std::string& name, bool loop = true) {
    auto clip = std::make_unique<AnimationClip2D>();
    clip->SetName(name);
    clip->framesPerSec = spriteFps;
    clip->loop = loop;
    for (int32_t i = 0; i < spriteFrames; ++i) clip->frames.emplace_back(name + "#" + std::to_string(i));
    sprites_.push_back(std::move(clip));
    return sprites_.back().get();
  }
  Engine::AnimationClipAsset* Asset(const std::string& name) {
    auto clip = std::make_unique<Engine::AnimationClipAsset>();
    clip->SetName(name);
    clip->length = clipSeconds;
    clip->loop = true;
    assets_.push_back(std::move(clip));
    return assets_.back().get();
  }

  // A record of `prefix` clips: all eight facings, or the straight four only.
  template <class Record>
  Record Fill(Record record, const std::string& prefix, bool diagonals = true, bool loop = true) {
    auto make = [&](const std::string& facing) {
      using Clip = std::remove_pointer_t<decltype(record.down)>;
      if constexpr (std::is_same_v<Clip, AnimationClip2D>) return Sprite(prefix + "." + facing, loop);
      else return Asset(prefix + "." + facing);
    };
    record.down = make("Down");
    record.up = make("Up");
    record.left = make("Left");
    record.right = make("Right");
    if (diagonals) {
      record.downLeft = make("DownLeft");
      record.downRight = make("DownRight");
      record.upLeft = make("UpLeft");
      record.upRight = make("UpRight");
    }
    return record;
  }

 private:
  std::vector<std::unique_ptr<AnimationClip2D>> sprites_;
  std::vector<std::unique_ptr<Engine::AnimationClipAsset>> assets_;
};

// The 2D state machine: its parameters, and a state per placeholder of one layer.
inline std::unique_ptr<Engine::AnimatorControllerAsset> MakeCharacter2DAnimatorController() {
  auto asset = std::make_unique<Engine::AnimatorControllerAsset>();
  asset->SetName("TestCharacter2DAnimator");
  using Type = Engine::AnimatorParameterType;
  auto add = [&](const char* name, Type type) {
    Engine::AnimatorParameter p;
    p.name = name;
    p.type = type;
    asset->parameters.push_back(p);
  };
  for (const char* f : {"MoveSpeed", "MoveSpeedMultiplier", "ActionSpeedMultiplier", "DirectionX", "DirectionY"})
    add(f, Type::Float);
  for (const char* b : {"IsDead", "DoAction", "IsCastingSkill"}) add(b, Type::Bool);
  Engine::AnimatorLayer layer;
  layer.name = "Base";
  for (const char* prefix : {"__Idle", "__Move", "__Sprint", "__Dead", "__Action", "__CastSkill"})
    for (const std::string& facing : FacingSuffixes()) {
      Engine::AnimatorState state;
      state.name = prefix + facing;
      state.motion = state.name;
      layer.states.push_back(state);
    }
  asset->layers.push_back(layer);
  return asset;
}

struct SpriteModelRig {
  Engine::GameObject* root = nullptr;
  Engine::SpriteRenderer* renderer = nullptr;
  Varkendel::CharacterModel2D* model = nullptr;
};

// A sprite model with its renderer, authored by `configure` while inactive, then woken.
inline SpriteModelRig BuildSpriteModel(Engine::World& world,
                                       const std::function<void(Varkendel::CharacterModel2D&)>& configure) {
  Varkendel::RegisterCharacterModelKinds();
  Engine::World::Scope scope(world);
  SpriteModelRig rig;
  rig.root = Engine::GameObject::Create(world, "Character2D");
  rig.root->SetActive(false);
  rig.renderer = rig.root->AddComponent<Engine::SpriteRenderer>();
  rig.model = rig.root->AddComponent<Varkendel::CharacterModel2D>();
  if (configure) configure(*rig.model);
  rig.root->SetActive(true);
  return rig;
}

struct AnimatorModel2DRig {
  std::unique_ptr<Engine::AnimatorControllerAsset> controller;
  Engine::GameObject* root = nullptr;
  Engine::Animator* animator = nullptr;
  Varkendel::AnimatorCharacterModel2D* model = nullptr;
};

// A state-machine model on the 2D controller, authored by `configure` while inactive, then woken.
inline AnimatorModel2DRig BuildAnimatorModel2D(
    Engine::World& world, const std::function<void(Varkendel::AnimatorCharacterModel2D&)>& configure) {
  Varkendel::RegisterCharacterModelKinds();
  Engine::World::Scope scope(world);
  AnimatorModel2DRig rig;
  rig.controller = MakeCharacter2DAnimatorController();
  rig.root = Engine::GameObject::Create(world, "AnimatedCharacter2D");
  rig.root->SetActive(false);
  rig.animator = rig.root->AddComponent<Engine::Animator>();
  rig.model = rig.root->AddComponent<Varkendel::AnimatorCharacterModel2D>();
  rig.model->animatorController = rig.controller.get();
  if (configure) configure(*rig.model);
  rig.root->SetActive(true);
  return rig;
}

}  // namespace TestSupport
