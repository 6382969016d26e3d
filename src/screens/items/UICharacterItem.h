#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "screens/items/CardTextMemo.h"
#include "ui/kit/UIDataForCharacter.h"
#include "ui/kit/UIDataRecords.h"
#include "ui/kit/UIGageValue.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

class IAmmoItem;
class IArmorItem;
class IBuildingItem;
class IDefendEquipmentItem;
class IEquipmentItem;
class IMountItem;
class IPetItem;
class IPotionItem;
class IShieldItem;
class ISkillItem;
class ISocketEnhancerItem;
class IUsableItem;
class IWeaponItem;

namespace Varkendel {

class TextWrapper;
class UICharacterStats;
class UIEquipmentItemRequirement;
class UIEquipmentSet;
class UIEquipmentSockets;

// The view of one character item wherever items are shown: inventory rows and the detail card,
// equipment slots, storage, trade, pickup rows. It draws what its layout has a place for, tells
// listeners what kind of item and which open windows it is shown with (its kind and context
// events, which switch its buttons), and offers the owning player's item actions. An action acts
// only on an item of the owning player's own character; anything else is silently ignored.
class UICharacterItem : public UIDataForCharacter<UICharacterItemData> {
 public:
  Engine::Ref<TextWrapper> uiHealth, uiEnergy, uiFood, uiWater;
  UIGageValue durabilityGage;
  Engine::Ref<Engine::GameObject> durabilityGageObj;
  Engine::Ref<TextWrapper> uiTextTitle, uiTextDescription, uiTextRarity, uiTextLevel;
  Engine::Ref<Engine::Image> imageIcon;
  Engine::Ref<TextWrapper> uiTextSellPrice, uiTextStack, uiTextDurability, uiTextWeight, uiTextExp,
      uiTextLockRemainsDuration;
  Engine::Ref<UICharacterStats> uiIncreaseStats, uiIncreaseStatsRate;
  Engine::Ref<UIEquipmentItemRequirement> uiRequirement;
  Engine::Ref<UIEquipmentSet> uiEquipmentSet;
  Engine::Ref<UIEquipmentSockets> uiEquipmentSockets;
  Engine::Ref<TextWrapper> uiTextBuilding, uiTextPet, uiTextMount, uiTextSkill;
  std::vector<Engine::Ref<UICharacterItem>> clones;
  Engine::Ref<UICharacterItem> uiNextLevelItem;
  std::vector<Engine::Ref<UICharacterItem>> uiComparingEquipments;
  bool showAmountWhenMaxIsOne = false;
  bool showLevelAsDefault = false;
  bool dontAppendRefineLevelToTitle = false;

  // Kind events, raised on every new data (level first, then kind).
  Engine::Event<> onSetLevelZeroData, onSetNonLevelZeroData, onSetEquippedData, onSetUnEquippedData,
      onSetUnEquippableData, onSetUsableData, onSetStorageItemData;
  // Context events: which windows of the gameplay root the card is shown with.
  Engine::Event<> onNpcSellItemDialogAppear, onNpcSellItemDialogDisappear, onRefineItemDialogAppear,
      onRefineItemDialogDisappear, onDismantleItemDialogAppear, onDismantleItemDialogDisappear,
      onRepairItemDialogAppear, onRepairItemDialogDisappear, onEnhanceSocketItemDialogAppear,
      onEnhanceSocketItemDialogDisappear, onStorageDialogAppear, onStorageDialogDisappear, onEnterDealingState,
      onExitDealingState;

  template <class V>
  void Fields(V& v) {
    UIDataForCharacter::Fields(v);
    v("uiHealth", uiHealth);
    v("uiEnergy", uiEnergy);
    v("uiFood", uiFood);
    v("uiWater", uiWater);
    v("durabilityGage", durabilityGage);
    v("durabilityGageObj", durabilityGageObj);
    v("uiTextTitle", uiTextTitle);
    v("uiTextDescription", uiTextDescription);
    v("uiTextRarity", uiTextRarity);
    v("uiTextLevel", uiTextLevel);
    v("imageIcon", imageIcon);
    v("uiTextSellPrice", uiTextSellPrice);
    v("uiTextStack", uiTextStack);
    v("uiTextDurability", uiTextDurability);
    v("uiTextWeight", uiTextWeight);
    v("uiTextExp", uiTextExp);
    v("uiTextLockRemainsDuration", uiTextLockRemainsDuration);
    v("uiIncreaseStats", uiIncreaseStats);
    v("uiIncreaseStatsRate", uiIncreaseStatsRate);
    v("uiRequirement", uiRequirement);
    v("uiEquipmentSet", uiEquipmentSet);
    v("uiEquipmentSockets", uiEquipmentSockets);
    v("uiTextBuilding", uiTextBuilding);
    v("uiTextPet", uiTextPet);
    v("uiTextMount", uiTextMount);
    v("uiTextSkill", uiTextSkill);
    v("clones", clones);
    v("uiNextLevelItem", uiNextLevelItem);
    v("uiComparingEquipments", uiComparingEquipments);
    v("showAmountWhenMaxIsOne", showAmountWhenMaxIsOne);
    v("showLevelAsDefault", showLevelAsDefault);
    v("dontAppendRefineLevelToTitle", dontAppendRefineLevelToTitle);
  }

  // ---- typed views: none for a missing record or an empty slot ----
  CharacterItem* GetCharacterItem() const { return data_.characterItem.get(); }
  int16_t Level() const { return data_.targetLevel; }
  ::InventoryType InventoryType() const { return data_.inventoryType; }
  BaseItem* Item() const;
  IUsableItem* UsableItem() const;
  IEquipmentItem* EquipmentItem() const;
  IDefendEquipmentItem* DefendItem() const;
  IArmorItem* ArmorItem() const;
  IShieldItem* ShieldItem() const;
  IWeaponItem* WeaponItem() const;
  IPotionItem* PotionItem() const;
  IAmmoItem* AmmoItem() const;
  IBuildingItem* BuildingItem() const;
  IPetItem* PetItem() const;
  ISocketEnhancerItem* SocketEnhancerItem() const;
  IMountItem* MountItem() const;
  ISkillItem* SkillItem() const;
  // The stack amount of the shown record (0 without one).
  int16_t StackAmount() const;
  bool IsEmptySlot() const;

  // What the drop targets read of an equipment window's slot.
  void SetupAsEquipSlot(const std::string& equipPosition, uint8_t equipSlotIndex);
  bool IsSetupAsEquipSlot() const { return isSetupAsEquipSlot_; }
  const std::string& EquipPosition() const { return equipPosition_; }
  uint8_t EquipSlotIndex() const { return equipSlotIndex_; }
  float LockRemainsDuration() const { return lockRemainsDuration_; }

  void SetupAndShowUIComparingEquipment(int32_t index, std::shared_ptr<CharacterItem> characterItem,
                                        ::InventoryType inventoryType, int32_t indexOfData);

  // ---- actions ----
  void OnClickEquip();
  void OnClickUnEquip();
  void OnClickUse();
  void OnClickDrop();
  void OnClickSell();
  void OnClickSetDealingItem();
  void OnClickMoveToStorage() { OnClickMoveToStorage(-1); }
  void OnClickMoveToStorage(int16_t storageIndex);
  void OnClickMoveFromStorage() { OnClickMoveFromStorage(-1); }
  void OnClickMoveFromStorage(int16_t nonEquipIndex);
  void OnClickSetRefineItem();
  void OnClickRefineItem();
  void OnClickSetDismantleItem();
  void OnClickDismantleItem();
  void OnClickSetRepairItem();
  void OnClickRepairItem();
  void OnClickSetEnhanceSocketItem();

  void UpdateData() override;
  void UpdateUi() override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void Update() override;

 private:
  using AmountRequest = bool (*)(int16_t index, int16_t amount, int16_t extra);
  // A stack of one is sent at once; a larger stack asks for the amount first. An amount outside
  // 1 to the stack is never sent, whatever the dialog returns.
  void SendWithAmount(const std::string& title, const std::string& description, AmountRequest request, int16_t extra);
  void DeselectInManager();
  bool IsNonEquipOwning() const;
  bool DismantleFilterAccepts() const;
  // The texts, made from translations of the revision `translations`.
  void UpdateTexts(uint64_t translations);
  void UpdatePotionTexts(uint64_t translations);
  // The equipment's requirement, set effects and sockets, each hidden when it has none.
  void UpdateEquipmentViews();
  void UpdateComparing();
  void UpdateContexts(bool initData);
  void UpdateLockCountdown();
  // A template cannot point the card at its own parts: the ones left unset are its children of
  // fixed names.
  void BindParts();

  bool isSellItemDialogAppeared_ = false;
  bool isRefineItemDialogAppeared_ = false;
  bool isDismantleItemDialogAppeared_ = false;
  bool isRepairItemDialogAppeared_ = false;
  bool isEnhanceSocketItemDialogAppeared_ = false;
  bool isStorageDialogAppeared_ = false;
  bool isDealingStateEntered_ = false;
  float lockRemainsDuration_ = 0;
  bool isSetupAsEquipSlot_ = false;
  std::string equipPosition_;
  uint8_t equipSlotIndex_ = 0;
  bool partsBound_ = false;
  // The texts a redraw makes again only when what they show changed.
  struct TextMemos {
    CardTextMemo title, description, rarity, level, sellPrice, stack, durability, weight, exp, health, energy, food,
        water;
  };
  TextMemos memos_;
};

}  // namespace Varkendel
