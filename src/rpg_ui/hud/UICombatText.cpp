/*
 * Fills a short-lived number text with its amount, ties it to the object it follows, and has the
 * world destroy it after its lifetime. SetAmount and Follow reach their components through a lazy
 * lookup, so they work before Awake has run as well as after it.
 */
#include "rpg_ui/hud/UICombatText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "rpg_ui/hud/UIFollowWorldPosition.h"
#include "rpg_ui/kit/UiTexts.h"

namespace Varkendel {

void UICombatText::Awake() {
  CacheComponents();
  GetWorld().Destroy(&GetGameObject(), lifeTime);
}

void UICombatText::CacheComponents() {
  // The flag also remembers a lookup that found nothing, so a component added to the object later
  // is not picked up.
  if (alreadyCachedComponents_) return;
  follower_ = GetComponent<UIFollowWorldObject>();
  text_ = GetComponent<Engine::Text>();
  alreadyCachedComponents_ = true;
}

UIFollowWorldObject* UICombatText::CacheObjectFollower() {
  CacheComponents();
  return follower_.Get();
}

Engine::Text* UICombatText::CacheText() {
  CacheComponents();
  return text_.Get();
}

void UICombatText::SetAmount(int32_t amount) {
  amount_ = amount;
  // With showPositiveSign, 5 gets a leading plus, while 0 and negative amounts get none.
  const std::string number = (showPositiveSign && amount > 0 ? "+" : "") + UiTexts::N0(amount);
  if (Engine::Text* text = CacheText()) text->SetText(UiTexts::Format(format, number));
}

void UICombatText::Follow(Engine::Transform* target) {
  if (UIFollowWorldObject* follower = CacheObjectFollower()) follower->SetTargetObject(target);
}

}  // namespace Varkendel
