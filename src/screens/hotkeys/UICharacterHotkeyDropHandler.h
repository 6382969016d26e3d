#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {
class RectTransform;
}

namespace Varkendel {

class UICharacterHotkey;

// Takes item and skill cards dropped on a hotkey slot. A card from another slot swaps the two
// slots' contents, but only when this slot accepted it, so a refused drop sends nothing.
class UICharacterHotkeyDropHandler : public Engine::Behaviour, public Engine::IDropHandler {
 public:
  Engine::Ref<UICharacterHotkey> uiCharacterHotkey;

  template <class V>
  void Fields(V& v) {
    v("uiCharacterHotkey", uiCharacterHotkey);
  }

  void OnDrop(Engine::PointerEventData& e) override;

 protected:
  void Start() override;

 private:
  Engine::RectTransform* DropRect();
  Engine::Ref<Engine::RectTransform> dropRect_;
};

}  // namespace Varkendel
