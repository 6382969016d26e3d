#pragma once

#include <cstdint>

#include "definitions/driving/GameEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class EntityData;

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Data {
class CustomizationData;
}

namespace GameAssets::Scripts::Interface {

// One part of a customisation list for its owner (a car or a home): price or owned mark, the
// owner's active part, and the lock of an unlock sequence. Unset references are taken from the
// children "Name", "Level", "Image", "ExtraImage", "Selected", "PriceTag" (with "Price" and
// "Currency"), "Purchased", "Lock" (with "Padlock") and the button on the entry's own object.
class CustomizationButton : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Text> itemName;  // optional
  Engine::Ref<Engine::Text> itemPrice;
  Engine::Ref<Engine::Text> itemLevelPoints;  // optional
  Engine::Ref<Engine::Image> itemImage;
  Engine::Ref<Engine::Image> itemExtraImage;
  Engine::Ref<Engine::Image> currencyIcon;
  Engine::Ref<Engine::GameObject> selectedObject;
  Engine::Ref<Engine::GameObject> priceObject;
  Engine::Ref<Engine::GameObject> purchasedObject;
  Engine::Ref<Engine::GameObject> lockObject;  // optional
  Engine::Ref<Engine::GameObject> lockIcon;    // optional
  bool lockedItem = false;
  bool activeItem = false;
  bool ownedItem = false;
  int32_t price = 0;
  int32_t activeIndex = 0;
  bool owned = false;
  Data::CurrencyType currency = Data::CurrencyType::None;
  const Data::CustomizationData* customizationData = nullptr;

  template <class V>
  void Fields(V&) {}

  // Fills the entry for the owner; the lock is left as it was.
  void SetCustomizationButton(const Data::CustomizationData* data, const EntityData* ownerEntity);
  void LockItem(bool locked, bool showLockIcon);
  // The press handler: previews the part on the screen of its kind (nothing without a part).
  void SelectCustomization();
  void SetInteractable(bool interactable);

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
