#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "kinds/entity/BaseGameEntity.h"
#include "ui/kit/UISelectionEntry.h"

namespace Varkendel {

class BasePlayerCharacterEntity;
class UICharacter;

// Base of the windows about another player (the activate menu, the trade request and the trade):
// the record is that player's entity, as the gameplay UI root hands it, shown in
// `uiAnotherCharacter` (the child "AnotherCharacter" when unset) as a character that is not the
// owning one. The entity is held weakly.
class UIOtherPlayerEntry : public UISelectionEntry<Engine::Ref<BaseGameEntity>> {
 public:
  Engine::Ref<UICharacter> uiAnotherCharacter;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiAnotherCharacter", uiAnotherCharacter);
  }

  // The other player, null once its entity is gone or for another kind of entity.
  BasePlayerCharacterEntity* OtherPlayer() const;
  // The character this client controls; null without one.
  static BasePlayerCharacterEntity* OwningCharacter();

 protected:
  void Awake() override;
  // Binds the parts once, on the first of Awake or a record set before the first activation.
  void EnsureBound();
  virtual void BindParts();
  void ShowOtherPlayer();
  // Binds the button of the child `name` to `action` on this window.
  void OnButton(std::string_view name, std::function<void()> action);

 private:
  bool bound_ = false;
};

}  // namespace Varkendel
