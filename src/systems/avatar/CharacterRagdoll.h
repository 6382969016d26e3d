#pragma once

#include <cstdint>

#include "engine/anim/Ragdoll.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "entities/models/ICharacterModelServices.h"

namespace Engine {
class GameObject;
}
namespace GameAssets::Scripts::Cameras {
class VisibilityController;
}

namespace GameAssets::Scripts::Avatar::Character {

// Keeps a ragdoll copy of the avatar ready beside it, following its skeleton, and lays it down
// when the character dies: the ragdoll turns active, the avatar's renderers stay shown, and the
// gameplay camera follows the ragdoll's first bone. Coming back puts the ragdoll away again.
class CharacterRagdoll : public Engine::Behaviour, public Varkendel::ICharacterRagdoll {
 public:
  static constexpr int32_t kRagdollLayer = 15;

  Engine::GameObject* ragdollPrefab = nullptr;
  Engine::Ref<Cameras::VisibilityController> visibilityController;
  Engine::Ref<Engine::Transform> ragdollCameraTarget;
  Engine::RagdollState currentState = Engine::RagdollState::Alive;
  Engine::Ref<Engine::Transform> cameraFollowBone;

  template <class V>
  void Fields(V& v) {
    v("ragdollPrefab", ragdollPrefab);
    v("visibilityController", visibilityController);
    v("ragdollCameraTarget", ragdollCameraTarget);
  }

  // 0 alive, 1 dead, 2 frozen; the state it already has changes nothing; any other value is a
  // fault (out of range, naming "state").
  void SetRagdollState(int32_t state) override;
  Engine::Ragdoll* RagdollInstance() const { return _ragdoll.Get(); }
  bool Initiated() const { return _ragdollInitied; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BindMuscles();

  Engine::Ref<Engine::Ragdoll> _ragdoll;
  Engine::Ref<Engine::Transform> _ragdollTransform;
  bool _ragdollInitied = false;
};

}  // namespace GameAssets::Scripts::Avatar::Character
