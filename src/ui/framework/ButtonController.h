#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class BaseEventData;
}

namespace GameAssets::Scripts::Interface {

// The look of a button by scheme; the scene set-up decides how each looks.
#define BUTTON_COLOR_SCHEME_VALUES(X) \
  X(Default, 0)                       \
  X(Primary, 1)                       \
  X(Secondary, 2)                     \
  X(Accept, 3)                        \
  X(Decline, 4)                       \
  X(Warning, 5)                       \
  X(Info, 6)                          \
  X(Cash, 7)                          \
  X(Crypto, 8)                        \
  X(Energy, 9)                        \
  X(Health, 10)                       \
  X(Fuel, 11)                         \
  X(Locked, 12)                       \
  X(Selected, 13)                     \
  X(Transparent, 14)
enum class ButtonColorScheme : int32_t { BUTTON_COLOR_SCHEME_VALUES(ENGINE_ENUM_VALUE) };

// The click sound and the selection marker of a button or toggle. The look fields are the scene
// set-up's; they have no behaviour of their own.
class ButtonController : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> selected;
  std::string interfaceDesignData;
  ButtonColorScheme buttonColorScheme = ButtonColorScheme::Default;
  Engine::Ref<Engine::GameObject> color;
  Engine::Ref<Engine::GameObject> text;
  Engine::Ref<Engine::GameObject> locked;
  Engine::Ref<Engine::GameObject> check;
  Engine::Ref<Engine::GameObject> icon;

  template <class V>
  void Fields(V& v) {
    v("selected", selected);
    v("interfaceDesignData", interfaceDesignData);
    v("buttonColorScheme", buttonColorScheme);
    v("color", color);
    v("text", text);
    v("locked", locked);
    v("check", check);
    v("icon", icon);
  }

  void ButtonIsSelected(bool isSelected);
  // No effect: callers change the button's own interactable flag next to it.
  void ButtonIsInteractable(bool interactable);
  void SoundOnSelect() {}
  virtual void OnSelect(Engine::BaseEventData& eventData);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Event<>::Handle clickHandle_ = 0;
  Engine::Event<bool>::Handle toggleHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface

ENGINE_ENUM_NAMES(GameAssets::Scripts::Interface::ButtonColorScheme, BUTTON_COLOR_SCHEME_VALUES);
#undef BUTTON_COLOR_SCHEME_VALUES
