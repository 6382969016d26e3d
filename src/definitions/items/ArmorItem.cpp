#include "definitions/items/ArmorItem.h"

#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/items/ArmorType.h"
#include "engine/core/Log.h"

std::string ArmorItem::TypeTitle() const { return armorType ? armorType->EntityName() : std::string(); }

bool ArmorItem::Validate() {
  // Nothing to repair it with, but the record cannot be worn sensibly: say so.
  if (!armorType) Engine::Log::Write(Engine::LogLevel::Warning, Id(), "armor item has no armor type");
  return BaseDefendEquipmentItem::Validate();
}

void ArmorItem::PrepareRelatesData() {
  BaseDefendEquipmentItem::PrepareRelatesData();
  Varkendel::GameInstance::AddArmorTypes(std::vector<ArmorType*>{armorType});
}
