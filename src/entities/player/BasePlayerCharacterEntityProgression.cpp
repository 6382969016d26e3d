// Spending stat and skill points, asking to respawn, and the hotkey assignments.
#include <memory>
#include <string>

#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/character/rules/PlayerCharacterProgression.h"
#include "definitions/items/BaseItem.h"
#include "definitions/skills/BaseSkill.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/damageable/DamageableEntityExtension.h"

namespace Varkendel {

// ---- wrappers -----------------------------------------------------------------------------------

bool BasePlayerCharacterEntity::CallServerAddAttribute(int32_t dataId) {
  return !DamageableEntityExtension::IsDead(*this) && Call("ServerAddAttribute", dataId);
}
bool BasePlayerCharacterEntity::CallServerAddSkill(int32_t dataId) {
  return !DamageableEntityExtension::IsDead(*this) && Call("ServerAddSkill", dataId);
}
bool BasePlayerCharacterEntity::CallServerRespawn() {
  return DamageableEntityExtension::IsDead(*this) && Call("ServerRespawn");
}
bool BasePlayerCharacterEntity::CallServerAssignHotkey(const std::string& hotkeyId, HotkeyType type,
                                                       const std::string& id) {
  return Call("ServerAssignHotkey", hotkeyId, type, id);
}

bool BasePlayerCharacterEntity::AssignItemHotkey(const std::string& hotkeyId, const CharacterItem& item) {
  // An equipment piece is named by its own id, so the hotkey wears that very piece.
  const BaseItem* record = item.GetItem();
  const std::string relateId = item.GetEquipmentItem() ? item.id : (record ? record->Id() : std::string{});
  CallServerAssignHotkey(hotkeyId, HotkeyType::Item, relateId);
  return true;
}

bool BasePlayerCharacterEntity::AssignSkillHotkey(const std::string& hotkeyId, const BaseSkill& skill) {
  CallServerAssignHotkey(hotkeyId, HotkeyType::Skill, skill.Id());
  return true;
}

bool BasePlayerCharacterEntity::UnAssignHotkey(const std::string& hotkeyId) {
  CallServerAssignHotkey(hotkeyId, HotkeyType::None, "");
  return true;
}

void BasePlayerCharacterEntity::RegisterProgressionCalls(Engine::RemoteCalls& calls) {
  using Self = BasePlayerCharacterEntity;
  calls.ToServer("ServerAddAttribute", &Self::ServerAddAttribute);
  calls.ToServer("ServerAddSkill", &Self::ServerAddSkill);
  calls.ToServer("ServerRespawn", &Self::ServerRespawn);
  calls.ToServer("ServerAssignHotkey", &Self::ServerAssignHotkey);
}

// ---- server -------------------------------------------------------------------------------------

void BasePlayerCharacterEntity::ServerAddAttribute(int32_t dataId) {
  if (DamageableEntityExtension::IsDead(*this)) return;
  GameMessage::Type code = GameMessage::Type::None;
  if (PlayerCharacterProgression::AddAttribute(*this, code, dataId, 1, -1)) {
    SetStatPoint(static_cast<int16_t>(StatPoint() - 1));
    return;
  }
  // An attribute or skill that is not registered has no code and no notice.
  if (code != GameMessage::Type::None) SendServerGameMessage(code);
}

void BasePlayerCharacterEntity::ServerAddSkill(int32_t dataId) {
  if (DamageableEntityExtension::IsDead(*this)) return;
  GameMessage::Type code = GameMessage::Type::None;
  if (PlayerCharacterProgression::AddSkill(*this, code, dataId, 1, -1)) {
    SetSkillPoint(static_cast<int16_t>(SkillPoint() - 1));
    return;
  }
  // An attribute or skill that is not registered has no code and no notice.
  if (code != GameMessage::Type::None) SendServerGameMessage(code);
}

void BasePlayerCharacterEntity::ServerRespawn() { Respawn(); }

void BasePlayerCharacterEntity::ServerAssignHotkey(std::string hotkeyId, HotkeyType type, std::string relateId) {
  // The list and its ids are kept small: a client may not grow the synced list without bound.
  if (hotkeyId.size() > MAX_HOTKEY_ID_LENGTH) return;
  auto hotkey = std::make_shared<CharacterHotkey>();
  hotkey->hotkeyId = std::move(hotkeyId);
  hotkey->type = type;
  hotkey->relateId = std::move(relateId);
  const int32_t index = PlayerCharacterDataExtension::IndexOfHotkey(*this, hotkey->hotkeyId);
  if (index >= 0) {
    Hotkeys().Set(static_cast<size_t>(index), hotkey);
    return;
  }
  if (Hotkeys().Count() >= MAX_HOTKEYS) return;
  Hotkeys().Add(hotkey);
}

}  // namespace Varkendel
