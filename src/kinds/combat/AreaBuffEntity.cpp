/*
 * Keeps a set of the characters inside a trigger area and buffs them on a timer. The physics
 * callbacks and the overlap query in Setup both add through TriggerEnter, keyed by object id, so a
 * character found twice is held once. Update walks the set when the interval has passed and leaves
 * to ApplyBuffTo the choice of who qualifies. The set is emptied at Setup and on return to the
 * pool, since the same object is used again.
 */
#include "kinds/combat/AreaBuffEntity.h"

#include <vector>

#include "base/physics/IGameplaySettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "kinds/combat/AreaShapeOverlap.h"
#include "kinds/damageable/GameEntityExtension.h"
#include "kinds/types/GameEntityTypes.h"

namespace Varkendel {

namespace {
constexpr int32_t kAreaLayer = 2;
}  // namespace

void AreaBuffEntity::Awake() {
  BaseBuffEntity::Awake();
  GetGameObject().SetLayer(kAreaLayer);
}

void AreaBuffEntity::Start() { lastAppliedTime = Engine::Time::UnscaledTime(); }

void AreaBuffEntity::Setup(BaseCharacterEntity* applier, const ::BaseSkill* skillValue, int16_t skillLevelValue,
                           float areaDuration, float applyDurationValue) {
  BaseBuffEntity::Setup(applier, skillValue, skillLevelValue);
  PushBack(areaDuration);
  applyDuration = applyDurationValue;
  // Entries of an earlier use must not carry over; what stands here now is found by the shape.
  receivingBuffCharacters.clear();
  // Without settings the world counts as 3D, and the sphere and box shapes are queried.
  const IGameplaySettings* settings = GetWorld().Single<IGameplaySettings>();
  for (Engine::GameObject* other : OverlapAreaShape(GetGameObject(), settings && settings->IsDimension2D()))
    TriggerEnter(*other);
}

void AreaBuffEntity::Update() {
  const double now = Engine::Time::UnscaledTime();
  // With an interval of 0.5 and a last application at 10.0, a frame at 10.4 does nothing and one
  // at 10.6 applies; the next is then due at 11.1, not 11.0. A long frame still gives one
  // application, not several to catch up.
  if (now - lastAppliedTime < applyDuration) return;
  lastAppliedTime = now;
  // Targets are gathered first so that a change to the map while buffs are applied cannot
  // invalidate the iteration. Characters that no longer resolve are passed over.
  std::vector<BaseCharacterEntity*> targets;
  targets.reserve(receivingBuffCharacters.size());
  for (const auto& [id, character] : receivingBuffCharacters)
    if (BaseCharacterEntity* c = character.Get()) targets.push_back(c);
  for (BaseCharacterEntity* character : targets) ApplyBuffTo(character);
}

void AreaBuffEntity::TriggerEnter(Engine::GameObject& other) {
  auto* character = other.GetComponent<BaseCharacterEntity>();
  if (!character) return;
  // An id already present keeps its entry, so a trigger enter for a character the overlap query
  // found adds nothing.
  receivingBuffCharacters.try_emplace(GameEntityExtension::GetObjectId(character), character);
}

void AreaBuffEntity::TriggerExit(Engine::GameObject& other) {
  auto* character = other.GetComponent<BaseCharacterEntity>();
  if (character) receivingBuffCharacters.erase(GameEntityExtension::GetObjectId(character));
}

void AreaBuffEntity::OnTriggerEnter(Engine::Collider& other) { TriggerEnter(other.GetGameObject()); }
void AreaBuffEntity::OnTriggerEnter2D(Engine::Collider2D& other) { TriggerEnter(other.GetGameObject()); }
void AreaBuffEntity::OnTriggerExit(Engine::Collider& other) { TriggerExit(other.GetGameObject()); }
void AreaBuffEntity::OnTriggerExit2D(Engine::Collider2D& other) { TriggerExit(other.GetGameObject()); }

void AreaBuffEntity::OnPushBack() { receivingBuffCharacters.clear(); }

}  // namespace Varkendel
