/*
 * Keeps weapon set toggles and their objects in step with the owning character's active set, and
 * turns a player's toggle into a switch request. Awake fills the entries and listens to the
 * toggles, Start draws the first state, and LateUpdate redraws when the character's set differs
 * from the one last drawn. A click draws the old set again after sending its request, so the new
 * set appears only once the character data reports it.
 */
#include "screens/items/UIEquipWeaponsManager.h"

#include <string>

#include "definitions/character/ICharacterData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "screens/character/NamedChildren.h"
#include "screens/items/IItemRequests.h"
#include "screens/items/OwningItemEvents.h"

namespace Varkendel {

void UIEquipWeaponsManager::Awake() {
  // The search by name runs only when the layout supplied no entries at all.
  if (activatingGameObjects.empty())
    for (int set = 0; set < 8; ++set) {
      Engine::GameObject* child = NamedChildren::Find(GetGameObject(), "WeaponSet" + std::to_string(set));
      // The first gap ends the search: with WeaponSet0, WeaponSet1 and WeaponSet3 present, only
      // sets 0 and 1 get entries.
      if (!child) break;
      ActivatingGameObjects entry;
      entry.equipWeaponSet = static_cast<uint8_t>(set);
      entry.toggle = child->GetComponent<Engine::Toggle>();
      if (Engine::GameObject* active = NamedChildren::Find(*child, "Active")) entry.gameObjects.emplace_back(active);
      if (Engine::GameObject* slots = NamedChildren::Find(GetGameObject(), "Slots" + std::to_string(set)))
        entry.gameObjects.emplace_back(slots);
      activatingGameObjects.push_back(entry);
    }
  for (const ActivatingGameObjects& entry : activatingGameObjects) {
    Engine::Toggle* toggle = entry.toggle.Get();
    if (!toggle) continue;
    toggle->onValueChanged.Add([self = Engine::Ref<UIEquipWeaponsManager>(this), set = entry.equipWeaponSet](bool on) {
      UIEquipWeaponsManager* manager = self.Get();
      // ShowActive writes the toggles itself; the flag keeps those writes from being sent as
      // switch requests.
      if (!manager || !on || manager->updatingActivatingGameObjects_) return;
      manager->OnClickSwitchEquipWeaponSet(set);
      // The toggles keep showing the active set until the server has switched.
      manager->ShowActive(manager->dirtyEquipWeaponSet_);
    });
  }
}

void UIEquipWeaponsManager::Start() {
  const ICharacterData* owning = OwningItemsData();
  ShowActive(owning ? owning->EquipWeaponSet() : 0);
}

void UIEquipWeaponsManager::LateUpdate() {
  const ICharacterData* owning = OwningItemsData();
  if (!owning || owning->EquipWeaponSet() == dirtyEquipWeaponSet_) return;
  ShowActive(owning->EquipWeaponSet());
}

void UIEquipWeaponsManager::ShowActive(uint8_t equipWeaponSet) {
  // Recorded before drawing, since LateUpdate compares against this value to decide whether a
  // redraw is due.
  dirtyEquipWeaponSet_ = equipWeaponSet;
  updatingActivatingGameObjects_ = true;
  for (const ActivatingGameObjects& entry : activatingGameObjects) {
    const bool active = entry.equipWeaponSet == equipWeaponSet;
    if (Engine::Toggle* toggle = entry.toggle.Get()) toggle->SetIsOn(active);
    for (const Engine::Ref<Engine::GameObject>& object : entry.gameObjects)
      if (Engine::GameObject* go = object.Get()) go->SetActive(active);
  }
  updatingActivatingGameObjects_ = false;
}

void UIEquipWeaponsManager::OnClickSwitchEquipWeaponSet(uint8_t equipWeaponSet) {
  IItemRequests::Owning().SwitchEquipWeaponSet(equipWeaponSet);
}

}  // namespace Varkendel
