#include "screens/character/UICraftItem.h"

#include "engine/core/GameObject.h"

namespace Varkendel {

void UICraftItem::Setup(CrafterType crafterType, Engine::GameObject* workbench, const ItemCraft& itemCraft) {
  crafterType_ = crafterType;
  targetEntity_ = workbench;
  SetData(itemCraft);
}

}  // namespace Varkendel
