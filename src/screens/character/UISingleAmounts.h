#pragma once

#include "engine/core/Ref.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIDataRecords.h"
#include "ui/kit/UISelectionEntry.h"

namespace Varkendel {

// One element's damage range; nothing without a text.
class UIDamageElementAmount : public UISelectionEntry<UIDamageElementAmountData> {
 public:
  Engine::Ref<TextWrapper> uiTextAmount;
  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextAmount", uiTextAmount);
  }
  void UpdateData() override;
};

// One element's armor; nothing without a text.
class UIArmorAmount : public UISelectionEntry<UIArmorAmountData> {
 public:
  Engine::Ref<TextWrapper> uiTextAmount;
  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextAmount", uiTextAmount);
  }
  void UpdateData() override;
};

// One element's damage infliction; nothing without a text.
class UIDamageElementInfliction : public UISelectionEntry<UIDamageElementInflictionData> {
 public:
  Engine::Ref<TextWrapper> uiTextInfliction;
  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextInfliction", uiTextInfliction);
  }
  void UpdateData() override;
};

}  // namespace Varkendel
