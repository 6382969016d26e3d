/*
 * Answers every item request by writing a line into `sent` and returning true, so the calling code
 * goes on as if each request had been sent. A line is a short verb followed by the arguments in
 * the order they were passed, separated by spaces. The verbs differ from the method names in
 * places, and expected strings in tests must match them exactly. The object does not register
 * itself anywhere; a test hands it to the code that needs it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/records/InventoryType.h"
#include "screens/items/IItemRequests.h"

namespace TestSupport {

// Writes every request down as one line.
class RecordingItemRequests : public Varkendel::IItemRequests {
 public:
  std::vector<std::string> sent;
  // Takes the line by value so that the freshly built string is moved into the log. No request can
  // be refused through this class, since the result is true in every case.
  bool Note(std::string line) {
    sent.push_back(std::move(line));
    return true;
  }
  static std::string N(int v) { return std::to_string(v); }
  bool RequestEquipItem(int16_t i) override { return Note("Equip " + N(i)); }
  // Has its own verb so that the two overloads can be told apart in the log. The inventory type is
  // written as its enumerator's number, so renumbering InventoryType changes the expected lines.
  bool RequestEquipItem(int16_t i, InventoryType t, uint8_t s) override {
    return Note("EquipInto " + N(i) + " " + N(static_cast<int>(t)) + " " + N(s));
  }
  bool RequestUnEquipItem(InventoryType t, int16_t i, uint8_t s) override {
    return Note("UnEquip " + N(static_cast<int>(t)) + " " + N(i) + " " + N(s));
  }
  bool UseItem(const std::string& id) override { return Note("Use " + id); }
  bool DropItem(int16_t i, int16_t a) override { return Note("Drop " + N(i) + " " + N(a)); }
  bool SellItem(int16_t i, int16_t a) override { return Note("Sell " + N(i) + " " + N(a)); }
  bool SetDealingItem(int16_t i, int16_t a) override { return Note("Offer " + N(i) + " " + N(a)); }
  bool MoveItemToStorage(int16_t i, int16_t a, int16_t s) override {
    return Note("ToStorage " + N(i) + " " + N(a) + " " + N(s));
  }
  // The arguments run s, a, i here but i, a, s in MoveItemToStorage: a call with 4, 1, 9 gives
  // "FromStorage 4 1 9".
  bool MoveItemFromStorage(int16_t s, int16_t a, int16_t i) override {
    return Note("FromStorage " + N(s) + " " + N(a) + " " + N(i));
  }
  bool SwapOrMergeItem(int16_t f, int16_t t) override { return Note("Swap " + N(f) + " " + N(t)); }
  bool SwapOrMergeStorageItem(int16_t f, int16_t t) override { return Note("SwapStorage " + N(f) + " " + N(t)); }
  bool RefineItem(InventoryType t, int16_t i) override { return Note("Refine " + N(static_cast<int>(t)) + " " + N(i)); }
  bool DismantleItem(int16_t i, int16_t a) override { return Note("Dismantle " + N(i) + " " + N(a)); }
  bool RepairItem(InventoryType t, int16_t i) override { return Note("Repair " + N(static_cast<int>(t)) + " " + N(i)); }
  bool EnhanceSocketItem(InventoryType t, int16_t i, int32_t e) override {
    return Note("Socket " + N(static_cast<int>(t)) + " " + N(i) + " " + N(e));
  }
  bool RepairEquipItems() override { return Note("RepairAll"); }
  // Each index brings its own leading space, so the verb is passed without one: {2, 5} gives
  // "SellAll 2 5", and an empty list leaves just "SellAll".
  static std::string List(const std::vector<int16_t>& indexes) {
    std::string line;
    for (int16_t i : indexes) line += " " + N(i);
    return line;
  }
  bool SellItems(const std::vector<int16_t>& is) override { return Note("SellAll" + List(is)); }
  bool DismantleItems(const std::vector<int16_t>& is) override { return Note("DismantleAll" + List(is)); }
  bool SwitchEquipWeaponSet(uint8_t set) override { return Note("SwitchSet " + N(set)); }
  bool PickupItem(uint32_t id) override { return Note("Pickup " + N(static_cast<int>(id))); }
  bool PickupNearbyItems() override { return Note("PickupNearby"); }
  bool UnAssignHotkey(const std::string& id) override { return Note("UnAssign " + id); }
};

}  // namespace TestSupport
