#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "definitions/stats/GameDataDictionaries.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "screens/character/AmountTextPairs.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UISelectionEntry.h"

#define ATTRIBUTE_AMOUNTS_DISPLAY_TYPE_VALUES(X) X(Simple, 0) X(Rate, 1) X(Requirement, 2)
namespace Varkendel {
enum class AttributeAmountsDisplayType : int32_t { ATTRIBUTE_AMOUNTS_DISPLAY_TYPE_VALUES(ENGINE_ENUM_VALUE) };
}
ENGINE_ENUM_NAMES(Varkendel::AttributeAmountsDisplayType, ATTRIBUTE_AMOUNTS_DISPLAY_TYPE_VALUES);
#undef ATTRIBUTE_AMOUNTS_DISPLAY_TYPE_VALUES

namespace Varkendel {

// Attribute amounts: plain, as rates, or as requirements against the owning player's own
// character (whichever character the view belongs to). The owner sets `displayType` and
// `isBonus` before the data.
class UIAttributeAmounts : public UISelectionEntry<AttributeDictionary> {
 public:
  using DisplayType = AttributeAmountsDisplayType;

  Engine::Ref<TextWrapper> uiTextAllAmounts;
  std::vector<UIAttributeTextPair> textAmounts;
  DisplayType displayType = DisplayType::Simple;
  bool isBonus = false;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextAllAmounts", uiTextAllAmounts);
    v("textAmounts", textAmounts);
    v("displayType", displayType);
    v("isBonus", isBonus);
  }

  void UpdateData() override;

 protected:
  // An unset joined text comes from the child "All".
  void Awake() override;
  // Once; a view set up before its first activation binds on its first update.
  void BindParts();
  bool partsBound_ = false;

 private:
  std::string Line(const Attribute& attribute, float amount) const;
  std::map<Attribute*, Engine::Ref<TextWrapper>>& CacheTextAmounts();
  bool cacheBuilt_ = false;
  std::map<Attribute*, Engine::Ref<TextWrapper>> cacheTextAmounts_;
};

}  // namespace Varkendel
