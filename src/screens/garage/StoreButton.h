#pragma once

#include <cstdint>

#include "definitions/driving/GameEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Interface {

// One offer of the store. Each time it becomes active it shows what it grants, read from the
// economy; its button starts it through the store.
class StoreButton : public Engine::Behaviour {
 public:
  Data::StoreItemType itemType = Data::StoreItemType::None;
  Engine::Ref<Engine::Text> earningTag;
  Engine::Ref<Engine::Text> saleTag;  // optional; its parent object is the label's frame
  Engine::Ref<Engine::Image> currencyIcon;
  Engine::Ref<Engine::Button> button;
  int32_t _earning = 0;  // NOLINT(readability-identifier-naming): the offer's own name for it

  template <class V>
  void Fields(V& v) {
    v("itemType", itemType);
  }

  // The press handler: clears the store's pending offer, then presses this one.
  void BuyStoreItem();
  // Grants the offer and saves the profile (Economy::StoreReward decides what). A type outside
  // StoreItemType throws std::out_of_range.
  void ObtainStoreItem();

 protected:
  // Unset references are taken from the children "Earning", "SaleFrame/Sale" and "Icon" and the
  // button on the offer's own object.
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Engine::Event<>::Handle clickHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
