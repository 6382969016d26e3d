#pragma once

#include "screens/items/UIBaseEquipmentBonus.h"
#include "ui/kit/UIDataRecords.h"

namespace Varkendel {

// The effects of an equipment set, numbered from 1: those the worn pieces reach in the applied
// form, the rest in the unapplied form. An effect without text keeps its number.
class UIEquipmentSet : public UIBaseEquipmentBonus<UIEquipmentSetData> {
 public:
  void UpdateData() override;

 protected:
  // An unset bonus text comes from the child "All".
  void Awake() override;
};

// The sockets of an item, numbered from 1: a registered enhancer's name and bonus, else empty.
class UIEquipmentSockets : public UIBaseEquipmentBonus<UIEquipmentSocketsData> {
 public:
  void UpdateData() override;

 protected:
  void Awake() override;
};

}  // namespace Varkendel
