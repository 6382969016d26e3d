#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "entities/models/BaseCharacterModel.h"
#include "screens/character/UICharacter.h"
#include "screens/character/UICharacterSelectionManager.h"
#include "screens/skills/UICharacterSkills.h"
#include "ui/framework/ScreenBase.h"

class IPlayerCharacterData;

namespace Varkendel {

class UIList;

using PlayerCharacterDataPtr = std::shared_ptr<PlayerCharacterData>;

// The lobby window that lists the saved characters, newest first, previews the chosen one and
// shows it in the details panel, deletes one after confirmation and starts the game with the
// chosen one through the network manager. It becomes active when shown and inactive when hidden.
// Only characters whose id is a lobby id (CharacterSaveId) and whose template and class are
// registered are listed; nothing is deleted for any other. Rows and the details panel are character
// sheets (UICharacter) not following the owning character; the details panel's skill list is not
// drawn yet.
//
// Every operation is virtual so another character service can replace the load and delete.
class UICharacterList : public GameAssets::Scripts::Interface::ScreenBase {
 public:
  Engine::Ref<UICharacter> uiCharacterPrefab;
  Engine::Ref<Engine::Transform> uiCharacterContainer;
  Engine::Ref<Engine::Transform> characterModelContainer;
  Engine::Ref<Engine::Button> buttonStart;          // optional
  Engine::Ref<Engine::Button> buttonDelete;         // optional
  Engine::Ref<Engine::GameObject> uiCharacterData;  // root of the details panel, optional
  Engine::Ref<UICharacter> characterStats;          // the details panel's sheet
  Engine::Ref<UICharacterSkills> characterSkills;   // the details panel's skill list

  Engine::Event<> eventOnNoCharacter;
  Engine::Event<> eventOnAbleToCreateCharacter;
  Engine::Event<> eventOnNotAbleToCreateCharacter;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("uiCharacterPrefab", uiCharacterPrefab);
    v("uiCharacterContainer", uiCharacterContainer);
    v("characterModelContainer", characterModelContainer);
    v("buttonStart", buttonStart);
    v("buttonDelete", buttonDelete);
    v("uiCharacterData", uiCharacterData);
    v("characterStats", characterStats);
    v("characterSkills", characterSkills);
  }

  void Show() override;
  void Hide() override;

  virtual void LoadCharacters();
  virtual void OnDeactivate();
  virtual void OnClickStart();
  virtual void OnActivate();
  // The record is one this window listed; another (or none) does nothing.
  virtual void OnSelectCharacter(const IPlayerCharacterData* record);
  virtual void OnClickDelete();

  // The selection manager's listener.
  void OnSelectCharacterEntry(UICharacter* entry);
  // Deletes the chosen character's save file, then reloads.
  void DeleteCharacter();

  BaseCharacterModel* SelectedModel() const { return selectedModel_.Get(); }
  const PlayerCharacterDataPtr& SelectedPlayerCharacterData() const { return selectedPlayerCharacterData_; }

  UIList* CacheCharacterList();
  UICharacterSelectionManager* CacheCharacterSelectionManager();

 protected:
  // Unset references are taken from the children "Window/Characters", "Window/Start",
  // "Window/Delete", "Window/Details" with its "Stats", and "Models".
  void Awake() override;

  std::unordered_map<std::string, Engine::Ref<BaseCharacterModel>> characterModelById_;
  std::unordered_map<std::string, PlayerCharacterDataPtr> playerCharacterDataById_;

  // Whether a loaded record may be listed.
  static bool IsListable(const PlayerCharacterDataPtr& record);
  // Whether the record's template and class are registered.
  static bool IsRegisteredCharacter(const PlayerCharacterDataPtr& record);

  // Empties the list: the selection, the rows, the buttons, the details panel, the previews and
  // both maps.
  void ClearShownCharacters();
  // Lists the records (already filtered): the able or not-able event by the game's limit, no
  // chosen record, the no-character event when there are none, else the rows newest first with
  // their previews; the first row is selected. `resetNetworkSelection` also clears the network
  // manager's chosen character.
  void ShowCharacters(std::vector<PlayerCharacterDataPtr> records, bool resetNetworkSelection);
  void SetButtonsShown(bool shown);

  Engine::Ref<BaseCharacterModel> selectedModel_;
  PlayerCharacterDataPtr selectedPlayerCharacterData_;

 private:
  void SetNetworkSelection(PlayerCharacterDataPtr record);
  // The rows and the details panel hold the records by address: they let go of them before the
  // records are dropped, so a row shown again never reads a freed one.
  void ForgetShownRecords();
  Engine::Ref<UIList> characterList_;
  Engine::Ref<UICharacterSelectionManager> characterSelection_;
  Engine::Event<>::Handle startHandle_ = 0;
  Engine::Event<>::Handle deleteHandle_ = 0;
  UICharacterEvent::Handle selectHandle_ = 0;
};

}  // namespace Varkendel
