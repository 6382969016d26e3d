#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/render/Material.h"
#include "kinds/damageable/DamageableHitBox.h"

namespace Engine {
class Renderer;
}

namespace Varkendel {

class GameBuildingEntity;

// The hit box of a piece's visible part, which tints itself while the piece is a preview: the
// mesh renderer takes the material set of the state (default, can build, cannot build) and a
// sprite renderer on the same object (another renderer there) the state's colour.
class BuildingMaterial : public DamageableHitBox {
 public:
  enum class State : uint8_t { Unknow = 0, Default = 1, CanBuild = 2, CannotBuild = 3 };

  std::vector<Engine::Material> defaultMaterials, canBuildMaterials, cannotBuildMaterials;
  Engine::Color defaultColor{1, 1, 1, 1};
  Engine::Color canBuildColor{0, 1, 0, 1};
  Engine::Color cannotBuildColor{1, 0, 0, 1};
  Engine::Renderer* meshRenderer = nullptr;

  State CurrentState() const { return currentState_; }
  // Applies the state's materials; Unknow changes nothing.
  void SetCurrentState(State state);
  // The colour the state stands for (what the sprite shows).
  const Engine::Color& CurrentColor() const { return currentColor_; }
  Engine::Renderer* SpriteRenderer() const { return spriteRenderer_; }
  GameBuildingEntity* Building() const { return building_; }

 protected:
  void Start() override;

 private:
  State currentState_ = State::Unknow;
  Engine::Color currentColor_{1, 1, 1, 1};
  GameBuildingEntity* building_ = nullptr;
  Engine::Renderer* spriteRenderer_ = nullptr;  // found when it starts; a component of its own object
};

}  // namespace Varkendel
