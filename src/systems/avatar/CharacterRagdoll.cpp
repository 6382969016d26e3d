/*
 * Creates the ragdoll copy on waking, pairs its muscles with the avatar's bones by name and puts
 * it away inactive. State changes then place and show it or hide it again, while Update keeps its
 * root on the avatar and the camera target on its first bone. The copy is a separate object,
 * removed when this component is destroyed.
 */
#include "systems/avatar/CharacterRagdoll.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "systems/camera/VisibilityController.h"
#include "systems/tools/Utilities.h"

namespace GameAssets::Scripts::Avatar::Character {

void CharacterRagdoll::Awake() {
  // Without a prefab or an instance the set-up flag stays false and Update does nothing, yet
  // SetRagdollState still records the state and switches the visibility controller.
  if (!ragdollPrefab) return;
  Engine::Transform& avatar = GetTransform();
  Engine::GameObject* instance = Engine::Instantiate(*ragdollPrefab, avatar.Position(), avatar.Rotation());
  if (!instance) return;
  _ragdoll = instance->GetComponent<Engine::Ragdoll>();
  if (!_ragdoll) _ragdoll = instance->AddComponent<Engine::Ragdoll>();
  _ragdollTransform = &instance->GetTransform();
  _ragdoll->targetRoot = &avatar;
  BindMuscles();
  _ragdoll->SetState(Engine::RagdollState::Alive);
  instance->SetActive(false);
  if (instance->GetTransform().ChildCount() > 0) cameraFollowBone = instance->GetTransform().GetChild(0);
  _ragdollInitied = true;
  instance->SetLayerRecursively(kRagdollLayer);
}

// A muscle whose joint is unset or whose name matches no bone keeps the target it had, so the
// prefab's joints must be named like the avatar's bones.
void CharacterRagdoll::BindMuscles() {
  const std::vector<Engine::Transform*> bones = Tools::Utilities::GetAllChildren(GetTransform());
  for (Engine::Ragdoll::Muscle& muscle : _ragdoll->muscles) {
    const Engine::Transform* joint = muscle.joint.Get();
    if (!joint) continue;
    Engine::Transform* match = nullptr;
    for (Engine::Transform* bone : bones)
      if (bone->GetGameObject().Name() == joint->GetGameObject().Name()) match = bone;  // the last one wins
    if (match) muscle.target = match;
  }
}

void CharacterRagdoll::SetRagdollState(int32_t state) {
  if (state < 0 || state > 2) throw std::out_of_range("state");
  const auto next = static_cast<Engine::RagdollState>(state);
  // A repeated death report must not place the fallen body anew.
  if (next == currentState) return;
  currentState = next;
  Engine::Ragdoll* ragdoll = _ragdoll.Get();
  Engine::Transform* root = _ragdollTransform.Get();
  switch (next) {
    // Freezing only records the state: the ragdoll and the visibility controller stay as the
    // previous state left them.
    case Engine::RagdollState::Frozen: return;
    case Engine::RagdollState::Dead:
      if (ragdoll && root) {
        // Placed before it is activated, so the body appears where the avatar stands and not where
        // it was put away.
        root->SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
        ragdoll->SetState(Engine::RagdollState::Dead);
        root->GetGameObject().SetActive(true);
      }
      if (auto* visibility = visibilityController.Get()) visibility->disabled = true;
      return;
    case Engine::RagdollState::Alive:
      if (ragdoll && root) {
        root->SetPositionAndRotation(Engine::Vector3::zero, Engine::Quaternion::identity);
        ragdoll->SetState(Engine::RagdollState::Alive);
        root->GetGameObject().SetActive(false);
      }
      if (auto* visibility = visibilityController.Get()) visibility->disabled = false;
      return;
  }
}

void CharacterRagdoll::Update() {
  if (!_ragdollInitied) return;
  if (Engine::Transform* root = _ragdollTransform.Get())
    root->SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
  Engine::Transform* target = ragdollCameraTarget.Get();
  const Engine::Transform* bone = cameraFollowBone.Get();
  // Only the bone's position is taken; the fixed rotation keeps a tumbling body from spinning the
  // camera target.
  if (target && bone) target->SetPositionAndRotation(bone->Position(), Engine::Quaternion::identity);
}

void CharacterRagdoll::OnDestroy() {
  if (Engine::Transform* root = _ragdollTransform.Get()) Engine::Destroy(&root->GetGameObject());
}

}  // namespace GameAssets::Scripts::Avatar::Character
