/*
 * Turns 3D and 2D trigger events into one flag on the entity that crossed the volume. The four
 * handlers all end in Mark, with true for entering and false for leaving.
 */
#include "definitions/world/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "kinds/types/GameEntityTypes.h"

namespace Varkendel {

void SafeArea::Awake() { GetGameObject().SetLayer(kIgnoreRaycastLayer); }

void SafeArea::OnTriggerEnter(Engine::Collider& other) { Mark(other.GetGameObject(), true); }
void SafeArea::OnTriggerExit(Engine::Collider& other) { Mark(other.GetGameObject(), false); }
void SafeArea::OnTriggerEnter2D(Engine::Collider2D& other) { Mark(other.GetGameObject(), true); }
void SafeArea::OnTriggerExit2D(Engine::Collider2D& other) { Mark(other.GetGameObject(), false); }

void SafeArea::Mark(Engine::GameObject& object, bool inside) {
  // The cast of a null component is null, so objects without an entity, and entities lacking the
  // interface, are ignored.
  auto* entity = dynamic_cast<ISafeAreaEntity*>(object.GetComponent<BaseGameEntity>());
  if (entity) entity->SetIsInSafeArea(inside);
}

}  // namespace Varkendel
