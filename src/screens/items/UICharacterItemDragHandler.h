#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Fields.h"

#include "engine/core/Ref.h"
#include "screens/hud/UIDragHandler.h"

namespace Varkendel {

class UICharacterItem;

// Drags an item card; it knows where the item comes from, which the drop targets read. A drag
// that no target took still means something: an inventory item dropped off the UI goes to the
// world, an equipped one dropped on some other UI is unequipped, a storage item comes out into any
// inventory slot, a hotkey slot is cleared. A card destroyed during the drag ends it with nothing
// sent.
class UICharacterItemDragHandler : public UIDragHandler {
 public:
#define SOURCE_LOCATION_VALUES(X) X(NonEquipItems, 0) X(EquipItems, 1) X(StorageItems, 2) X(Hotkey, 3)
  enum class SourceLocation : uint8_t { SOURCE_LOCATION_VALUES(ENGINE_ENUM_VALUE) };

  SourceLocation sourceLocation = SourceLocation::NonEquipItems;
  Engine::Ref<UICharacterItem> uiCharacterItem;
  // The dragged hotkey slot's id (source Hotkey); the slot itself belongs to the hotkey bar.
  std::string hotkeyId;
  bool hasHotkey = false;

  template <class V>
  void Fields(V& v) {
    UIDragHandler::Fields(v);
    v("sourceLocation", sourceLocation);
  }

  void SetupForNonEquipItems(UICharacterItem* card);
  void SetupForEquipItems(UICharacterItem* card);
  void SetupForStorageItems(UICharacterItem* card);
  void SetupForHotkey(const std::string& slotHotkeyId);
  UICharacterItem* CacheUI();

  bool CanDrag() const override;
  void OnEndDrag(Engine::PointerEventData& e) override;

 protected:
  void Start() override;

 private:
  Engine::Ref<UICharacterItem> cacheUI_;
};

}  // namespace Varkendel

ENGINE_ENUM_NAMES(Varkendel::UICharacterItemDragHandler::SourceLocation, SOURCE_LOCATION_VALUES);
#undef SOURCE_LOCATION_VALUES
