#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BaseGameData;

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Interface {

// One entry of the car or avatar list: the record's name, icon and price or owned mark, which
// entry is previewed and which is the profile's active one. Unset references are taken from the
// children "Name", "Icon", "Active", "Selected", "PriceTag" (with "Price" and "Currency"),
// "Purchased", "ClubIcon", "ClassIcon" and the button on the entry's own object.
class SelectionButton : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Text> selectionName;
  Engine::Ref<Engine::Text> selectionPrice;
  Engine::Ref<Engine::Image> selectionIcon;
  Engine::Ref<Engine::Image> currencyIcon;
  Engine::Ref<Engine::GameObject> activeObject;
  Engine::Ref<Engine::GameObject> selectedObject;
  Engine::Ref<Engine::GameObject> priceObject;
  Engine::Ref<Engine::GameObject> purchasedObject;
  Engine::Ref<Engine::Image> clubIcon;
  Engine::Ref<Engine::Image> classIcon;
  int32_t price = 0;
  bool owned = false;
  const BaseGameData* entityData = nullptr;

  template <class V>
  void Fields(V&) {}

  // Fills the entry from a car or avatar record for the current profile.
  void SetSelectButton(const BaseGameData* data);
  // The press handler: previews the record on its menu (nothing while loading or without one).
  void SelectedPressed();
  void SetInteractable(bool interactable);
  void ShowActive(bool show);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The entries are made under a closed window, where they are not awake yet: whatever fills
  // them binds the children first.
  void BindChildren();

  Engine::Event<>::Handle clickHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
