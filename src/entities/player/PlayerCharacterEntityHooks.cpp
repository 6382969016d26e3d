// The example extension hooks of the 3D player character: they show add-on code where to hang
// on the entity's life and damage events, and only write debug log lines.
#include <mutex>
#include <string>

#include "base/utils/DevExtUtils.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/skills/BaseSkill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "entities/player/PlayerCharacterEntity.h"

namespace Varkendel {

namespace {

// Gives an empty string for a null entity and also for an interface whose Entity() is null, so the
// handlers can log damage without an attacker and need no check of their own.
std::string ObjectName(IGameEntity* entity) {
  BaseGameEntity* e = entity ? entity->Entity() : nullptr;
  return e ? e->GetGameObject().Name() : std::string();
}

// For the log line only.
const char* CombatAmountTypeName(CombatAmountType type) {
  switch (type) {
    case CombatAmountType::Miss: return "Miss";
    case CombatAmountType::NormalDamage: return "NormalDamage";
    case CombatAmountType::CriticalDamage: return "CriticalDamage";
    case CombatAmountType::BlockedDamage: return "BlockedDamage";
    case CombatAmountType::HpRecovery: return "HpRecovery";
    case CombatAmountType::MpRecovery: return "MpRecovery";
    case CombatAmountType::StaminaRecovery: return "StaminaRecovery";
    case CombatAmountType::FoodRecovery: return "FoodRecovery";
    case CombatAmountType::WaterRecovery: return "WaterRecovery";
  }
  // Reached only for a value with no case above. The log line then has an empty field, as in
  // "Wolf, , 12".
  return "";
}

// An item record as the log shows it: its id and its item's data id.
std::string ItemText(const ::CharacterItem* item) {
  // A record with id "a1" and data id 7 gives "a1:7"; a null record gives an empty field.
  return item ? item->id + ":" + std::to_string(item->dataId) : std::string();
}

// Adds the handler and returns a closure that takes it off again. The closure holds the event by
// reference and the handle by value, so the event must still exist when the closure runs.
template <class E, class F>
std::function<void()> Subscribe(E& event, F&& handler) {
  const auto handle = event.Add(std::forward<F>(handler));
  return [&event, handle] { event.Remove(handle); };
}

}  // namespace

// Runs for each instance; after the first, the call finds the registration done and changes
// nothing.
PlayerCharacterEntity::PlayerCharacterEntity() { RegisterExampleHooks(); }

void PlayerCharacterEntity::RegisterExampleHooks() {
  // Before the first entity of the class fires its hooks (a hook's list is fixed at its first run).
  static std::once_flag once;
  // A second thread that gets here during the first registration waits for it to finish, so no
  // constructor returns with only one of the two hooks in place.
  std::call_once(once, [] {
    DevExtUtils::AddInstance<PlayerCharacterEntity>("Awake", &PlayerCharacterEntity::DevExtAddExampleHandlers,
                                                    DevExtAccess::Private);
    DevExtUtils::AddInstance<PlayerCharacterEntity>("OnDestroy", &PlayerCharacterEntity::DevExtRemoveExampleHandlers,
                                                    DevExtAccess::Private);
  });
}

void PlayerCharacterEntity::AddonLog(const std::string& event, const std::string& arguments) const {
  // The flag is read at each event and the handlers are subscribed whatever its value, so it can
  // be switched on or off during the entity's life.
  if (!writeAddonLog) return;
  Engine::Log::Info("[" + GetGameObject().Name() + "] MonsterCharacterEntity." + event + "(" + arguments + ")");
}

void PlayerCharacterEntity::DevExtAddExampleHandlers() {
  AddonLog("Awake");
  // Builds a handler for an event without arguments. The inner lambda copies `this` and the name
  // pointer; the names passed below are string literals, so the pointer stays valid after this
  // method returns.
  auto plain = [this](const char* event) { return [this, event] { AddonLog(event); }; };
  // The assignment replaces the whole list, and a remover dropped that way would never run. The
  // add hook therefore counts on the remove hook having run before it is run again on the same
  // entity.
  exampleRemovers_ = {
      Subscribe(onStart, plain("OnStart")),
      Subscribe(onEnable, plain("OnEnable")),
      Subscribe(onDisable, plain("OnDisable")),
      Subscribe(onUpdate, plain("OnUpdate")),
      Subscribe(onSetup, plain("OnSetup")),
      Subscribe(onSetupNetElements, plain("OnSetupNetElements")),
      Subscribe(onNetworkDestroy, [this](uint8_t reason) { AddonLog("OnNetworkDestroy", std::to_string(reason)); }),
      Subscribe(onReceiveDamage,
                [this](const Engine::Vector3&, IGameEntity* attacker, const DamageAmounts& damageAmounts,
                       const ::CharacterItem* weapon, const ::BaseSkill* skill, int16_t) {
                  // Logs the number of damage entries, not their values: attacker "Wolf", no
                  // weapon, two entries and no skill give "Wolf, , 2, No Debuff".
                  AddonLog("OnReceiveDamage", ObjectName(attacker) + ", " + ItemText(weapon) + ", " +
                                                  std::to_string(damageAmounts.size()) + ", " +
                                                  (skill ? skill->EntityName() : std::string("No Debuff")));
                }),
      Subscribe(onReceivedDamage,
                [this](const Engine::Vector3&, IGameEntity* attacker, CombatAmountType type, int32_t damage,
                       const ::CharacterItem*, const ::BaseSkill*, int16_t) {
                  AddonLog("OnReceivedDamage",
                           ObjectName(attacker) + ", " + CombatAmountTypeName(type) + ", " + std::to_string(damage));
                }),
  };
}

void PlayerCharacterEntity::DevExtRemoveExampleHandlers() {
  AddonLog("OnDestroy");
  for (const std::function<void()>& remove : exampleRemovers_) remove();
  // Emptied so that a repeated call does not remove the same handles twice.
  exampleRemovers_.clear();
}

}  // namespace Varkendel
