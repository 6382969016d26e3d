#include "data/items/ItemDataKinds.h"

#include "data/items/ArmorType.h"
#include "data/items/CashShopDatabase.h"
#include "data/items/CashShopItem.h"
#include "data/items/EquipmentSet.h"
#include "data/items/Item.h"
#include "data/items/WeaponType.h"
#include "engine/assets/Content.h"

namespace Varkendel {

void RegisterItemDataKinds() {
  using Engine::Content;
  Content::Register<Item>("Item");
  Content::Register<ArmorType>("ArmorType");
  Content::Register<WeaponType>("WeaponType");
  Content::Register<EquipmentSet>("EquipmentSet");
  Content::Register<CashShopItem>("CashShopItem");
  Content::Register<CashShopDatabase>("CashShopDatabase");
}

}  // namespace Varkendel
