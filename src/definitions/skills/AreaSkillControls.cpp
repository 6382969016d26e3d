/*
 * Turns stick axes or a cursor position into a ground point for an area skill and moves the aim
 * marker there. Both aiming routes take the character's position from the world's registered view,
 * form a raw point limited by the cast distance, and end in GroundAndMark, which grounds it and
 * returns the result. No state is kept between calls. An empty result means there was nothing to
 * aim from or at, and the marker then stays as it was.
 */
#include "definitions/skills/AreaSkillControls.h"

#include "base/physics/GameplayUtils.h"
#include "base/utils/PhysicUtils.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/BaseAreaSkill.h"
#include "engine/core/World.h"

namespace {

const IAreaAimView* AimView() { return Engine::World::Current().Single<IAreaAimView>(); }

// Without a game instance this answers false, so aiming falls back to the camera-relative 3D path.
bool Is2D() {
  const Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  return instance && instance->GetDimensionType() == DimensionType::Dimension2D;
}

// Without a game instance the mask is ~0, every bit set, so no layer is excluded from the ground
// search.
int32_t GroundMask() {
  const Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  return instance ? instance->GetAreaSkillGroundDetectionLayerMask() : ~0;
}

}  // namespace

std::optional<Engine::Vector3> AreaSkillControls::UpdateAimControls(Engine::Vector2 aimAxes, const BaseAreaSkill& skill,
                                                                    int16_t skillLevel,
                                                                    Engine::GameObject* targetObject) {
  return UpdateAimControls_Mobile(aimAxes, skill, skillLevel, targetObject);
}

std::optional<Engine::Vector3> AreaSkillControls::UpdateAimControls_Shooter(Engine::Vector2 aimAxes,
                                                                            const BaseAreaSkill& skill,
                                                                            int16_t skillLevel,
                                                                            Engine::GameObject* targetObject) {
  return UpdateAimControls_Mobile(aimAxes, skill, skillLevel, targetObject);
}

std::optional<Engine::Vector3> AreaSkillControls::UpdateAimControls_Mobile(Engine::Vector2 aimAxes,
                                                                           const BaseAreaSkill& skill,
                                                                           int16_t skillLevel,
                                                                           Engine::GameObject* targetObject) {
  const IAreaAimView* view = AimView();
  if (!view) return std::nullopt;
  const std::optional<Engine::Vector3> origin = view->OwningCharacterPosition();
  if (!origin) return std::nullopt;
  const float distance = skill.castDistance.GetAmount(skillLevel);
  // The direction's length scales the reach. In 2D with a cast distance of 8, axes (0, 0.5) aim 4
  // units up from the character.
  return GroundAndMark(*origin + GetDirectionByAxes(*view, aimAxes) * distance, targetObject);
}

std::optional<Engine::Vector3> AreaSkillControls::UpdateAimControls_PC(Engine::Vector2 cursorPosition,
                                                                       const BaseAreaSkill& skill, int16_t skillLevel,
                                                                       Engine::GameObject* targetObject) {
  const IAreaAimView* view = AimView();
  if (!view) return std::nullopt;
  const std::optional<Engine::Vector3> origin = view->OwningCharacterPosition();
  if (!origin) return std::nullopt;
  const std::optional<Engine::Vector3> cursor = view->CursorWorldPosition(cursorPosition, CURSOR_DISTANCE);
  if (!cursor) return std::nullopt;
  const float distance = skill.castDistance.GetAmount(skillLevel);
  // Two limits apply in turn: CURSOR_DISTANCE bounds the look-up from the camera, then the clamp
  // measures the cast distance from the character.
  return GroundAndMark(Varkendel::GameplayUtils::ClampPosition(*origin, *cursor, distance), targetObject);
}

Engine::Vector3 AreaSkillControls::GetDirectionByAxes(const IAreaAimView& view, Engine::Vector2 axes) {
  Engine::Vector3 direction = Is2D() ? Engine::Vector3{axes.x, axes.y, 0}
                                     : Varkendel::GameplayUtils::FlattenedDirection(view.CameraForward()) * axes.y +
                                           Varkendel::GameplayUtils::FlattenedDirection(view.CameraRight()) * axes.x;
  // Axes (1, 1) in 2D have length 1.41 and would aim 41% past the cast distance; clamping gives
  // about (0.71, 0.71). Shorter input keeps its length, so a half-pushed stick still aims nearer.
  return Engine::Vector3::ClampMagnitude(direction, 1);
}

Engine::Vector3 AreaSkillControls::GroundAndMark(const Engine::Vector3& point, Engine::GameObject* targetObject) {
  const Engine::Vector3 grounded = Varkendel::PhysicUtils::FindGroundedPosition(
      point, GROUND_DETECTION_RAYCAST_LENGTH, GROUND_DETECTION_DISTANCE, GroundMask());
  // The marker is optional: a skill without a marker template passes null and still gets its
  // point. BaseAreaSkill creates the marker inactive and hides it when aiming finishes, so each
  // update has to switch it on.
  if (targetObject) {
    targetObject->SetActive(true);
    targetObject->GetTransform().SetPosition(grounded);
  }
  return grounded;
}
