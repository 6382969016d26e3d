#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "definitions/stats/GameDataDictionaries.h"
#include "engine/core/Ref.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UISelectionEntry.h"

class BaseItem;

namespace Varkendel {

// One fixed text of an item amount view and the item whose line it shows.
struct UIItemTextPair {
  BaseItem* item = nullptr;
  Engine::Ref<TextWrapper> uiText;
  template <class V>
  void Fields(V& v) {
    v("item", item);
    v("uiText", uiText);
  }
};

// Item amounts: plain, or as "have/need" against the owning player's carried items (recipes,
// refine costs, guild creation). The owner sets `showAsRequirement` before the data.
class UIItemAmounts : public UISelectionEntry<ItemDictionary> {
 public:
  Engine::Ref<TextWrapper> uiTextAllAmounts;
  std::vector<UIItemTextPair> textAmounts;
  bool showAsRequirement = false;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextAllAmounts", uiTextAllAmounts);
    v("textAmounts", textAmounts);
    v("showAsRequirement", showAsRequirement);
  }

  void UpdateData() override;
  // The line of one item: "title: have/need" (red when short) or "title: amount".
  std::string Line(const BaseItem& item, int16_t amount) const;

 protected:
  // An unset joined text comes from the child "All".
  void Awake() override;

 private:
  std::map<BaseItem*, Engine::Ref<TextWrapper>>& CacheTextLevels();
  bool cacheBuilt_ = false;
  std::map<BaseItem*, Engine::Ref<TextWrapper>> cacheTextLevels_;
};

}  // namespace Varkendel
