/*
 * Tints one visible part of a piece by state: Start finds the part's sprite renderer and applies
 * Default, and later SetCurrentState calls swap the mesh's materials and the sprite's colour.
 */
#include "entities/building/BuildingMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "entities/building/GameBuildingEntity.h"

namespace Varkendel {

void BuildingMaterial::Start() {
  DamageableHitBox::Start();
  building_ = dynamic_cast<GameBuildingEntity*>(GetEntity());
  spriteRenderer_ = nullptr;
  // The first renderer other than meshRenderer counts as the sprite; with none, only the mesh is
  // tinted.
  for (Engine::Renderer* renderer : GetGameObject().GetComponents<Engine::Renderer>())
    if (renderer != meshRenderer) {
      spriteRenderer_ = renderer;
      defaultColor = renderer->color;  // the sprite's own colour is what Default brings back
      break;
    }
  currentColor_ = defaultColor;
  // Unknow differs from Default, so the call below gets past the same-state check and really
  // applies the look.
  currentState_ = State::Unknow;
  SetCurrentState(State::Default);
}

void BuildingMaterial::SetCurrentState(State state) {
  if (state == currentState_ || state == State::Unknow) return;
  currentState_ = state;
  const std::vector<Engine::Material>* materials = nullptr;
  switch (state) {
    case State::Default:
      materials = &defaultMaterials;
      currentColor_ = defaultColor;
      break;
    case State::CanBuild:
      materials = &canBuildMaterials;
      currentColor_ = canBuildColor;
      break;
    case State::CannotBuild:
      materials = &cannotBuildMaterials;
      currentColor_ = cannotBuildColor;
      break;
    case State::Unknow: break;
  }
  // An empty material set leaves the mesh as it was, while the colour still changes.
  if (meshRenderer && materials && !materials->empty()) meshRenderer->materials = *materials;
  if (spriteRenderer_) spriteRenderer_->color = currentColor_;
}

}  // namespace Varkendel
