#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "entities/models/BaseCharacterModel.h"
#include "screens/character/UICharacter.h"
#include "screens/character/UICharacterClass.h"
#include "screens/character/UICharacterClassSelectionManager.h"
#include "screens/character/UICharacterSelectionManager.h"
#include "screens/social/UIFaction.h"
#include "ui/framework/ScreenBase.h"
#include "ui/kit/InputFieldWrapper.h"

class BaseCharacter;
class Faction;
class IPlayerCharacterData;
class PlayerCharacter;

namespace Varkendel {

class BasePlayerCharacterEntity;
class UIList;

// The lobby window in which a new character is made: the creatable player templates, the
// classes of the chosen one and the factions, a preview of the chosen template dressed in the
// chosen class's starting equipment, and the typed name, checked and saved as a new character
// file. It becomes active when shown and inactive when hidden. A template row is a character
// sheet (UICharacter) of the template's preview record, a class row a UICharacterClass, a faction
// row a UIFaction; the first faction is chosen on opening, and none leaves the faction id 0.
//
// Every operation is virtual so another character service can replace the save while keeping
// the lists, previews and selection handling.
class UICharacterCreate : public GameAssets::Scripts::Interface::ScreenBase {
 public:
  Engine::Ref<UICharacter> uiCharacterPrefab;
  Engine::Ref<Engine::Transform> uiCharacterContainer;
  Engine::Ref<UICharacterClass> uiCharacterClassPrefab;
  Engine::Ref<Engine::Transform> uiCharacterClassContainer;
  Engine::Ref<UIFaction> uiFactionPrefab;
  Engine::Ref<Engine::Transform> uiFactionContainer;
  Engine::Ref<Engine::Transform> characterModelContainer;
  Engine::Ref<InputFieldWrapper> inputCharacterName;
  Engine::Ref<Engine::Button> buttonCreate;

  Engine::Event<> eventOnCreateCharacter;
  Engine::Event<const IPlayerCharacterData&> eventOnSelectCharacter;
  Engine::Event<Faction*> eventOnSelectFaction;
  Engine::Event<BaseCharacter*> eventOnSelectCharacterClass;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("uiCharacterPrefab", uiCharacterPrefab);
    v("uiCharacterContainer", uiCharacterContainer);
    v("uiCharacterClassPrefab", uiCharacterClassPrefab);
    v("uiCharacterClassContainer", uiCharacterClassContainer);
    v("uiFactionPrefab", uiFactionPrefab);
    v("uiFactionContainer", uiFactionContainer);
    v("characterModelContainer", characterModelContainer);
    v("inputCharacterName", inputCharacterName);
    v("buttonCreate", buttonCreate);
  }

  void Show() override;
  void Hide() override;

  virtual std::vector<BasePlayerCharacterEntity*> GetCreatableCharacters();
  virtual std::vector<Faction*> GetSelectableFactions();
  virtual void LoadCharacters();
  virtual void LoadFactions();
  virtual void OnActivate();
  virtual void OnDeactivate();
  // Null does nothing.
  virtual void OnSelectCharacter(const IPlayerCharacterData* record);
  virtual void OnSelectCharacterClass(BaseCharacter* characterClass);
  virtual void OnSelectFaction(Faction* faction);
  virtual void OnClickCreate();
  // False when the record could not be handed to the save system (logged): nothing was created.
  virtual bool SaveCreatingPlayerCharacter(const std::string& characterName);
  // A new character of the chosen template, class and faction under a new 8-character id, also
  // its save name.
  void MakeCreatingRecord(PlayerCharacterData& record, const std::string& characterName) const;

  // The selection managers' listeners.
  void OnSelectCharacterEntry(UICharacter* entry);
  // Passes on the chosen template's class of the entry; a class of no template does nothing.
  void OnSelectCharacterClassEntry(UICharacterClass* entry);
  void OnSelectFactionEntry(UIFaction* entry);

  BaseCharacterModel* SelectedModel() const { return selectedModel_.Get(); }
  const std::vector<::PlayerCharacter*>& SelectableCharacterClasses() const { return selectableClasses_; }
  ::PlayerCharacter* SelectedPlayerCharacter() const { return selectedPlayerCharacter_; }
  Faction* SelectedFaction() const { return selectedFaction_; }
  int32_t selectedEntityId = 0;
  int32_t selectedDataId = 0;
  int32_t selectedFactionId = 0;

  UIList* CacheCharacterList();
  UIList* CacheCharacterClassList();
  UICharacterSelectionManager* CacheCharacterSelectionManager();
  UICharacterClassSelectionManager* CacheCharacterClassSelectionManager();
  UIList* CacheFactionList();
  UIFactionSelectionManager* CacheFactionSelectionManager();

 protected:
  // Unset references are taken from the children "Window/Templates", "Window/Classes",
  // "Window/Name", "Window/Create" and "Models".
  void Awake() override;

  // The preview of each template by entity id, and each template's classes.
  std::unordered_map<int32_t, Engine::Ref<BaseCharacterModel>> characterModelByEntityId_;
  std::unordered_map<int32_t, std::vector<::PlayerCharacter*>> playerCharacterDataByEntityId_;
  // The preview record each template row shows, by entity id: the rows hold them by address.
  std::unordered_map<int32_t, std::shared_ptr<PlayerCharacterData>> previewRecordByEntityId_;

 private:
  Engine::Ref<BaseCharacterModel> selectedModel_;
  std::vector<::PlayerCharacter*> selectableClasses_;
  ::PlayerCharacter* selectedPlayerCharacter_ = nullptr;
  Faction* selectedFaction_ = nullptr;
  Engine::Ref<UIList> characterList_;
  Engine::Ref<UIList> characterClassList_;
  Engine::Ref<UICharacterSelectionManager> characterSelection_;
  Engine::Ref<UICharacterClassSelectionManager> characterClassSelection_;
  Engine::Event<>::Handle createHandle_ = 0;
  UICharacterEvent::Handle selectCharacterHandle_ = 0;
  UICharacterClassEvent::Handle selectClassHandle_ = 0;
  Engine::Ref<UIList> factionList_;
  UIFactionEvent::Handle selectFactionHandle_ = 0;
};

}  // namespace Varkendel
