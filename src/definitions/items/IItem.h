#pragma once

#include <cstdint>
#include <vector>

#include "definitions/items/ItemType.h"
#include "definitions/stats/ItemAmount.h"

namespace Engine {
class GameObject;
}
class ItemRefine;

// What every item offers. Item interfaces are inherited virtually, so the all-in-one item
// implements each once; convert between them with dynamic_cast. Decide an item's kind with the
// type tests of ItemExtension, never by the interfaces a record implements.
class IItem {
 public:
  virtual ~IItem() = default;
  virtual int32_t GetDataId() const = 0;
  virtual ItemType GetItemType() const = 0;
  // The template shown while the item lies in the world.
  virtual Engine::GameObject* GetDropModel() const = 0;
  virtual int32_t GetSellPrice() const = 0;
  virtual float GetWeight() const = 0;
  // Never below 1.
  virtual int16_t GetMaxStack() const = 0;
  virtual ItemRefine* GetItemRefine() const = 0;
  virtual int32_t GetMaxLevel() const = 0;
  virtual float GetLockDuration() const = 0;
  virtual int32_t GetDismantleReturnGold() const = 0;
  virtual const std::vector<ItemAmount>& GetDismantleReturnItems() const = 0;
};
