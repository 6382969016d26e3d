/*
 * Gives windows about another player their shared entity lookup, part binding and button wiring.
 * The entity is resolved again on each call instead of being kept as a raw pointer. Parts are
 * bound from Awake or from ShowOtherPlayer, whichever runs first.
 */
#include "screens/social/UIOtherPlayerEntry.h"

#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/character/UICharacter.h"

namespace Varkendel {

BasePlayerCharacterEntity* UIOtherPlayerEntry::OtherPlayer() const {
  return dynamic_cast<BasePlayerCharacterEntity*>(data_.Get());
}

BasePlayerCharacterEntity* UIOtherPlayerEntry::OwningCharacter() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  return controller ? controller->OwningCharacter() : nullptr;
}

void UIOtherPlayerEntry::Awake() {
  UISelectionEntry::Awake();
  EnsureBound();
}

void UIOtherPlayerEntry::EnsureBound() {
  if (bound_) return;
  // Set before BindParts runs, so an override that reaches EnsureBound again does not bind twice.
  bound_ = true;
  BindParts();
}

void UIOtherPlayerEntry::BindParts() {
  Engine::ChildBinding::Bind(uiAnotherCharacter, GetGameObject(), "AnotherCharacter");
}

void UIOtherPlayerEntry::ShowOtherPlayer() {
  EnsureBound();
  UICharacter* view = uiAnotherCharacter.Get();
  if (!view) return;
  view->SetNotForOwningCharacter(true);
  BasePlayerCharacterEntity* other = OtherPlayer();
  view->ShowCharacter(other ? static_cast<const ICharacterData*>(other) : nullptr);
}

void UIOtherPlayerEntry::OnButton(std::string_view name, std::function<void()> action) {
  Engine::GameObject* go = Engine::ChildBinding::Find(GetGameObject(), name);
  auto* button = go ? go->GetComponent<Engine::Button>() : nullptr;
  if (!button) return;
  // The weak reference is tested at click time, so an action that captured the window's raw
  // pointer does not run once the window is gone.
  button->onClick.Add([me = Engine::Ref<UIOtherPlayerEntry>(this), action = std::move(action)] {
    if (me.Get()) action();
  });
}

}  // namespace Varkendel
