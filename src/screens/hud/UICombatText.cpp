/*
 * Schedules the number's destruction when it wakes, writes the amount to the text component on the
 * same object and passes the target to the follower there; both lookups share one cache, so
 * SetAmount and Follow work in either order.
 */
#include "screens/hud/UICombatText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "screens/hud/UIFollowWorldPosition.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {

void UICombatText::Awake() {
  CacheComponents();
  GetWorld().Destroy(&GetGameObject(), lifeTime);
}

void UICombatText::CacheComponents() {
  const uint32_t structure = GetGameObject().StructureVersion();
  // The cached pointers are raw, so a changed structure version has to force a new lookup. A
  // component that was not found stays cached as null until then.
  if (alreadyCachedComponents_ && structure == cachedStructure_) return;
  follower_ = GetComponent<UIFollowWorldObject>();
  text_ = GetComponent<Engine::Text>();
  cachedStructure_ = structure;
  alreadyCachedComponents_ = true;
}

UIFollowWorldObject* UICombatText::CacheObjectFollower() {
  CacheComponents();
  return follower_;
}

Engine::Text* UICombatText::CacheText() {
  CacheComponents();
  return text_;
}

void UICombatText::SetAmount(int32_t amount) {
  amount_ = amount;
  Engine::Text* text = CacheText();
  if (!text) return;
  std::string number = UiTexts::N0(amount);
  // Zero and negative amounts get no plus: with the sign on, 1234 becomes "+1 234" and 0 stays
  // unsigned.
  if (showPositiveSign && amount > 0) number.insert(number.begin(), '+');
  // The usual format is the number alone.
  text->SetText(format == UiTexts::kFormatSimple ? std::move(number) : UiTexts::Format(format, number));
}

void UICombatText::Follow(Engine::Transform* target) {
  if (UIFollowWorldObject* follower = CacheObjectFollower()) follower->SetTargetObject(target);
}

}  // namespace Varkendel
