#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/records/BaseGameData.h"
#include "base/records/GameMessage.h"
#include "definitions/items/IItem.h"
#include "definitions/items/ItemType.h"
#include "definitions/stats/ItemAmount.h"
#include "engine/core/GameObject.h"

class CharacterItem;
class IPlayerCharacterData;
class ItemRefine;
struct ItemRepairPrice;

// Base of every item record; each kind reports its ItemType.
class BaseItem : public BaseGameData, public virtual IItem {
 public:
  Engine::GameObject* dropModel = nullptr;
  int32_t sellPrice = 0;                         // paid to the character per unit sold
  float weight = 0;                              // per unit
  int16_t maxStack = 1;                          // largest amount in one stack; below 1 counts as 1
  ItemRefine* itemRefine = nullptr;              // none: cannot be refined or repaired
  float lockDuration = 0;                        // seconds a new equipment stack stays locked
  int32_t dismantleReturnGold = 0;               // per dismantled unit
  std::vector<ItemAmount> dismantleReturnItems;  // per dismantled unit

  // The refine record's display name, or the translated regular-rarity text.
  virtual std::string RarityTitle() const;
  virtual std::string TypeTitle() const = 0;

  // Armor, weapons, shields, pets and mounts never stack; a stack size below 1 becomes 1.
  bool Validate() override;

  int32_t GetDataId() const override { return DataId(); }
  Engine::GameObject* GetDropModel() const override { return dropModel; }
  int32_t GetSellPrice() const override { return sellPrice; }
  float GetWeight() const override { return weight; }
  int16_t GetMaxStack() const override { return maxStack < 1 ? int16_t{1} : maxStack; }
  ItemRefine* GetItemRefine() const override { return itemRefine; }
  // The number of refine levels; 1 without a refine record or with no levels in it.
  int32_t GetMaxLevel() const override;
  float GetLockDuration() const override { return lockDuration; }
  int32_t GetDismantleReturnGold() const override { return dismantleReturnGold; }
  const std::vector<ItemAmount>& GetDismantleReturnItems() const override { return dismantleReturnItems; }

  // True for the kinds whose stack size is always 1.
  static bool IsSingleStackType(ItemType type);

  // ---- refine (server side; the checks also run in the owner's item windows) -----------------
  // Equipment with a refine record whose `level` (1 or more) is below the last refine level, and
  // the level's cost can be paid.
  bool CanRefine(const IPlayerCharacterData& character, int16_t level, GameMessage::Type& code) const;
  bool CanRefine(const IPlayerCharacterData& character, int16_t level) const;
  // True when a refine was rolled (code RefineSuccess or RefineFail); false on a refusal.
  static bool RefineRightHandItem(IPlayerCharacterData& character, GameMessage::Type& code);
  static bool RefineLeftHandItem(IPlayerCharacterData& character, GameMessage::Type& code);
  static bool RefineEquipItem(IPlayerCharacterData& character, int32_t index, GameMessage::Type& code);
  static bool RefineNonEquipItem(IPlayerCharacterData& character, int32_t index, GameMessage::Type& code);

  // ---- repair ---------------------------------------------------------------------------------
  ItemRepairPrice GetRepairPrice(float durability, float& maxDurability) const;
  ItemRepairPrice GetRepairPrice(float durability) const;
  bool CanRepair(const IPlayerCharacterData& character, float durability, float& maxDurability,
                 ItemRepairPrice& repairPrice, GameMessage::Type& code) const;
  bool CanRepair(const IPlayerCharacterData& character, float durability, float& maxDurability,
                 ItemRepairPrice& repairPrice) const;
  // True when repaired (code RepairSuccess).
  static bool RepairRightHandItem(IPlayerCharacterData& character, GameMessage::Type& code);
  static bool RepairLeftHandItem(IPlayerCharacterData& character, GameMessage::Type& code);
  static bool RepairEquipItem(IPlayerCharacterData& character, int32_t index, GameMessage::Type& code);
  static bool RepairNonEquipItem(IPlayerCharacterData& character, int32_t index, GameMessage::Type& code);

  // ---- sockets: true when the enhancer went in (code EnhanceSocketSuccess) ----------------------
  static bool EnhanceSocketRightHandItem(IPlayerCharacterData& character, int32_t enhancerId, GameMessage::Type& code);
  static bool EnhanceSocketLeftHandItem(IPlayerCharacterData& character, int32_t enhancerId, GameMessage::Type& code);
  static bool EnhanceSocketEquipItem(IPlayerCharacterData& character, int32_t index, int32_t enhancerId,
                                     GameMessage::Type& code);
  static bool EnhanceSocketNonEquipItem(IPlayerCharacterData& character, int32_t index, int32_t enhancerId,
                                        GameMessage::Type& code);

  // ---- dismantling ----------------------------------------------------------------------------
  // What dismantling `amount` units gives back (an amount above the stack's counts as the whole
  // stack; below 1 gives nothing), then one unit per registered socket enhancer; equal items are
  // not merged.
  static std::vector<ItemAmount> GetDismantleReturnItems(const CharacterItem& dismantlingItem, int16_t amount);

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("dropModel", dropModel);
    v("sellPrice", sellPrice);
    v("weight", weight);
    v("maxStack", maxStack);
    v("itemRefine", itemRefine);
    v("lockDuration", lockDuration);
    v("dismantleReturnGold", dismantleReturnGold);
    v("dismantleReturnItems", dismantleReturnItems);
  }

 protected:
  // The stack-size rule on its own, for kinds that validate more first.
  bool ValidateMaxStack();
  // A repair made by validation, logged under the record's name.
  void LogRepair(const std::string& what) const;
};
