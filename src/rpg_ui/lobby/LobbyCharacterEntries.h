#pragma once

#include <memory>
#include <vector>

#include "records/character/PlayerCharacterData.h"
#include "rpg_ui/kit/UISelectionEntry.h"
#include "rpg_ui/kit/UISelectionManager.h"

class PlayerCharacter;

namespace Varkendel {

class ILobbyCharacterView;

// The character views among the components of `object`, in component order.
std::vector<ILobbyCharacterView*> FindLobbyCharacterViews(const Engine::GameObject& object);

using PlayerCharacterDataPtr = std::shared_ptr<PlayerCharacterData>;

// One row of the lobby's character lists: a saved character, or the preview record of a player
// template. Its redraw hands the record to the character views on the same object.
class UILobbyCharacterEntry : public UISelectionEntry<PlayerCharacterDataPtr> {
 public:
  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
  }

  void UpdateData() override;

 protected:
  // The marker is taken from the child "Selected" when unset; the button on the object selects.
  void Awake() override;
};

// One row of the creation window's class list; its redraw hands the class to the views.
class UILobbyCharacterClassEntry : public UISelectionEntry<PlayerCharacter*> {
 public:
  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
  }

  void UpdateData() override;

 protected:
  // As the character row.
  void Awake() override;
};

class UILobbyCharacterSelectionManager : public UISelectionManagerT<PlayerCharacterDataPtr, UILobbyCharacterEntry> {
 public:
  template <class V>
  void Fields(V& v) {
    UISelectionManager::Fields(v);
  }
};

class UILobbyCharacterClassSelectionManager : public UISelectionManagerT<PlayerCharacter*, UILobbyCharacterClassEntry> {
 public:
  template <class V>
  void Fields(V& v) {
    UISelectionManager::Fields(v);
  }
};

}  // namespace Varkendel
