#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "screens/items/UIBaseOwningCharacterItem.h"

namespace Varkendel {

class UINonEquipItems;

// Putting a socket enhancer chosen from the player's carried enhancers into the tracked item.
class UIEnhanceSocketItem : public UIBaseOwningCharacterItem {
 public:
  Engine::Ref<UINonEquipItems> uiSocketEnhancerItems;

  template <class V>
  void Fields(V& v) {
    UIBaseOwningCharacterItem::Fields(v);
    v("uiSocketEnhancerItems", uiSocketEnhancerItems);
  }

  // The gameplay rule's socket count for the tracked item (0 for other items).
  int32_t MaxSocket() const;
  bool CanEnhance() const;
  // The data id of the enhancer selected in the picker, 0 when none is.
  int32_t SelectedEnhancerId() const;

  void OnUpdateCharacterItems() override;
  void OnClickEnhanceSocket();

 protected:
  // An unset picker comes from the child "Enhancers".
  void Awake() override;
};

}  // namespace Varkendel
