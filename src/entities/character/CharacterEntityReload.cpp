// The weapon reload: the owning client's request, the server's acceptance and the routine every
// peer runs; the server loads the magazine at each trigger.
#include <algorithm>
#include <utility>

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "engine/core/GameObject.h"
#include "entities/character/CharacterActionParts.h"
#include "entities/character/CharacterEntity.h"
#include "entities/models/BaseCharacterModel.h"

namespace Varkendel {

namespace {
CharacterItemPtr HandOf(const EquipWeaponsPtr& set, bool isLeftHand) {
  if (!set) return nullptr;
  return isLeftHand ? set->leftHand : set->rightHand;
}
}  // namespace

// Tests the conditions locally first, so that a pointless request is never sent; ServerReload
// checks them again.
bool CharacterEntity::CallServerReload(bool isLeftHand) {
  if (!CanDoActions()) return false;
  const CharacterItemPtr weapon = HandOf(EquipWeapons(), isLeftHand);
  // No weapon or no magazine counts as full.
  if (!weapon || !weapon->GetWeaponItem() || weapon->IsAmmoFull()) return false;
  return CallWhenSpawned("ServerReload", isLeftHand);
}

bool CharacterEntity::CallAllPlayReloadAnimation(bool isLeftHand, int16_t amount) {
  return CallWhileAlive("AllPlayReloadAnimation", isLeftHand, amount);
}

// The entry for requests from a client, which must also pass AcceptServerActionRequest;
// ServerReload itself holds the rules that apply to any caller.
void CharacterEntity::ServerReloadCall(bool isLeftHand) {
  if (!CanDoActions() || !AcceptServerActionRequest()) return;
  ServerReload(isLeftHand);
}

// Works out how many rounds to load and starts the reload on all peers. Nothing is taken from the
// inventory yet; that happens at the triggers in ReloadSteps.
void CharacterEntity::ServerReload(bool isLeftHand) {
  if (!CanDoActions()) return;
  const CharacterItemPtr weapon = HandOf(EquipWeapons(), isLeftHand);
  const IWeaponItem* item = weapon ? weapon->GetWeaponItem() : nullptr;
  const WeaponType* weaponType = WeaponTypeOf(weapon.get());
  if (!item || !weaponType || !weaponType->requireAmmoType) return;
  const int16_t capacity = item->GetAmmoCapacity();
  if (capacity <= 0 || weapon->ammo >= capacity) return;
  const int32_t carried = CharacterInventoryExtension::CountAmmos(this, weaponType->requireAmmoType);
  // Limited by both the carried ammunition and the free space: capacity 30, 12 loaded and 10
  // carried give min(10, 18) = 10. The minimum never exceeds the free space, so it fits the
  // narrower type.
  const auto amount = static_cast<int16_t>(std::min(carried, capacity - static_cast<int32_t>(weapon->ammo)));
  if (amount <= 0) return;
  // Raised before the broadcast so that CanDoActions refuses another action at once, without
  // waiting for the animation type to change.
  isAttackingOrUsingSkill = true;
  CallAllPlayReloadAnimation(isLeftHand, amount);
}

// isLeftHand is passed by reference, and the action type is chosen after the lookup, so it matches
// whichever hand the lookup leaves there. Without a weapon type the animation id is 0.
void CharacterEntity::GetReloadingData(bool& isLeftHand, AnimActionType& animActionType, int32_t& animationDataId,
                                       CharacterItemPtr& weapon) {
  weapon = CharacterDataExtension::GetAvailableWeapon(*this, isLeftHand);
  const WeaponType* weaponType = WeaponTypeOf(weapon.get());
  animationDataId = weaponType ? weaponType->DataId() : 0;
  animActionType = isLeftHand ? AnimActionType::ReloadLeftHand : AnimActionType::ReloadRightHand;
}

void CharacterEntity::AllPlayReloadAnimation(bool isLeftHand, int16_t amount) {
  // Starts the routine without waiting for it, so the call returns while the reload is still
  // running.
  ReloadRoutine(isLeftHand, amount).Forget();
}

Engine::Task<> CharacterEntity::ReloadRoutine(bool isLeftHand, int16_t amount) {
  // Hands over the reload's own cancellation source, and the lambda copies its arguments since the
  // steps outlive this call.
  return RunActionRoutine(&CharacterEntity::reloadCancellationTokenSource_,
                          [this, isLeftHand, amount](Engine::CancellationToken token) {
                            return ReloadSteps(isLeftHand, amount, std::move(token));
                          });
}

Engine::Task<> CharacterEntity::ReloadSteps(bool isLeftHand, int16_t amount, Engine::CancellationToken token) {
  // The character may be destroyed during a wait. This local copy of the shared flag survives in
  // the coroutine, so it can be read after each wait before any member is touched.
  const std::shared_ptr<bool> alive = alive_;
  AnimActionType type = AnimActionType::None;
  int32_t dataId = 0;
  CharacterItemPtr weapon;
  GetReloadingData(isLeftHand, type, dataId, weapon);
  float animSpeedRate = 1, totalDuration = 0;
  std::vector<float> triggerDurations;
  GetAnimationData(type, dataId, 0, animSpeedRate, triggerDurations, totalDuration);
  SetReloadActionStates(type, amount);
  moveSpeedRateWhileAttackOrUseSkill = GetMoveSpeedRateWhileAttackOrUseSkill(animActionType, nullptr);
  // Only peers acting as clients animate, and only on models active in the scene; either model may
  // be null.
  if (BaseCharacterEntity::IsClient())
    for (BaseCharacterModel* m : {CharacterModel(), FpsModel()})
      if (m && m->GetGameObject().ActiveInHierarchy()) m->PlayActionAnimation(animActionType, dataId, 0, 1);
  const auto triggers = static_cast<int32_t>(triggerDurations.size());
  // With no triggers the loop is skipped, so the division inside never sees a zero and no
  // ammunition is loaded.
  for (int32_t i = 0; i < triggers; ++i) {
    Engine::Delay toTrigger = ActionDelay(triggerDurations[i], animSpeedRate, token);
    co_await toTrigger;
    if (!*alive) co_return;
    if (BaseCharacterEntity::IsServer()) {
      // A remainder that does not divide among the triggers is never loaded.
      const auto part = static_cast<int16_t>(reloadingAmmoAmount / triggers);
      const WeaponType* weaponType = WeaponTypeOf(weapon.get());
      // Ammunition leaves the inventory first, and the magazine grows only if that succeeded. For
      // 10 rounds and 3 triggers each part is 3: 9 are loaded and 1 stays in the inventory.
      if (weapon && weaponType &&
          CharacterInventoryExtension::DecreaseAmmos(*this, weaponType->requireAmmoType, part)) {
        CharacterInventoryExtension::FillEmptySlots(*this, true);
        // Changes copies of the weapon and of the equipment set and installs them through
        // SetEquipWeapons, leaving objects that others may still hold unchanged.
        CharacterItemPtr loaded = weapon->Clone();
        loaded->ammo = static_cast<int16_t>(loaded->ammo + part);
        // Carries the new count to the next trigger: from 12 with parts of 3 the magazine goes 15,
        // 18, 21. Without this each trigger would start again from 12 and end at 15.
        weapon = loaded;
        EquipWeaponsPtr set = std::make_shared<::EquipWeapons>(*EquipWeapons());
        (isLeftHand ? set->leftHand : set->rightHand) = loaded;
        SetEquipWeapons(set);
      }
    }
    Engine::Delay rest = ActionDelay(totalDuration - triggerDurations[i], animSpeedRate, token);
    co_await rest;
    if (!*alive) co_return;
  }
}

}  // namespace Varkendel
