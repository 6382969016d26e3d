#pragma once

// The game's lobby scene (content/world/scenes/Lobby.json, with its entry templates from
// content/templates/lobby and the shared dialogs from content/templates/ui) on a session peer (SessionWorlds.h): one
// creatable player template "LobbyHero" with the peer's class and a stand-in model, the lobby driven by the UI driver,
// in English (the windows' labels loaded). Rows and the details panel are the character views: a
// row's texts are "<row>/Name", "<row>/Level" and "<row>/Class/Title". Paths of the scene:
//   "Lobby/Menu/Window/SinglePlayer" (also Multiplayer, Host, Exit)
//   "Lobby/LanConnection/Window/Address", "Join", "JoinFound", "Back", "Hosts/<row>"
//   "Lobby/CharacterList/Window/Start" (also Delete, Create, Back, "Characters/<row>", "Details/Stats")
//   "Lobby/CharacterCreate/Window/Name" (also Create, Back, "Templates/<row>", "Classes/<row>")
// Rows are named by the test helpers below ("Row0", "Row1", ... in list order).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameKinds.h"
#include "base/text/TranslationManager.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "definitions/save/SaveClock.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/services/Localization.h"
#include "engine/ui/TermLookup.h"
#include "engine/ui/UiDriver.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "screens/character/UICharacter.h"
#include "screens/lobby/LobbyComponentKinds.h"
#include "screens/lobby/ScreenSceneHome.h"
#include "screens/lobby/UICharacterCreate.h"
#include "screens/lobby/UICharacterList.h"
#include "screens/lobby/UILanConnection.h"
#include "support/SessionWorlds.h"
#include "support/StubCharacterModel.h"
#include "ui/kit/GlobalDialog.h"

namespace TestSupport {

class LobbyPeer {
 public:
  static constexpr const char* kPlayerTemplate = "LobbyHero";

  std::unique_ptr<SessionPeer> session;
  Engine::UiDriver ui;
  Engine::ContentReport report;
  Varkendel::PlayerCharacterEntity* playerTemplate = nullptr;
  Varkendel::ScreenSceneHome* home = nullptr;
  Varkendel::UILanConnection* lan = nullptr;
  Varkendel::UICharacterList* list = nullptr;
  Varkendel::UICharacterCreate* create = nullptr;
  GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog* dialogs = nullptr;
  Varkendel::UICharacter* details = nullptr;
  int64_t stampNow = 1000000;  // the save clock's milliseconds

  // `sceneName` names the scene file under content/world/scenes and the scene it holds; the
  // content files `recordFiles` (paths under content/) are read before it.
  explicit LobbyPeer(const std::string& name, const std::string& sceneName = "Lobby",
                     const std::vector<std::string>& recordFiles = {})
      : session(std::make_unique<SessionPeer>(name)), ui(session->world) {
    Engine::World& world = session->world;
    Engine::World::Scope scope(world);
    GameAssets::Scripts::Data::RegisterGameKinds();
    Varkendel::RegisterLobbyComponentKinds();
    if (!Engine::ComponentTypes::Find("StubCharacterModel"))
      Engine::ComponentTypes::Register<StubCharacterModel>("StubCharacterModel");
    playerTemplate = MakePlayerTemplate(world);
    Varkendel::GameInstance::AddCharacterEntities(std::vector<Varkendel::BaseCharacterEntity*>{playerTemplate});

    const std::string content = Engine::BuildContentDir();
    Engine::Localization& texts = world.Service<Engine::Localization>();
    texts.LoadFolder(content + "/translations");
    texts.SetCurrentLanguage("English");
    Engine::TermLookup::Of(world).SetLookup([&texts](std::string_view term) -> std::optional<std::string> {
      std::string out;
      if (texts.TryGetTranslation(term, out)) return out;
      return std::nullopt;
    });
    GameAssets::Scripts::Interface::TranslationManager::LoadLanguage();
    // Save stamps come from the test: a save written with WriteSave carries its own, a character
    // saved by the windows carries `stampNow`.
    world.Service<Varkendel::SaveClock>().SetSource([this] { return stampNow; });
    Engine::ContentStore& store = world.Service<Engine::ContentStore>();
    report = store.LoadFolder(content + "/templates/ui");
    Engine::ContentReport entries = store.LoadFolder(content + "/templates/lobby");
    report.issues.insert(report.issues.end(), entries.issues.begin(), entries.issues.end());
    for (const std::string& file : recordFiles) {
      Engine::ContentReport records = store.LoadFile(content + "/" + file, content);
      report.issues.insert(report.issues.end(), records.issues.begin(), records.issues.end());
    }
    Engine::ContentReport scene = store.LoadFile(content + "/world/scenes/" + sceneName + ".json", content);
    report.issues.insert(report.issues.end(), scene.issues.begin(), scene.issues.end());
    if (const Engine::SceneAsset* asset = store.FindScene(sceneName)) {
      Engine::Scene& lobby = world.CreateScene(sceneName);
      asset->Populate(lobby);
    }
    if (Engine::GameObject* root = ui.TryFind("Lobby")) {
      home = root->GetComponent<Varkendel::ScreenSceneHome>();
      lan = ui.Find("Lobby/LanConnection").GetComponent<Varkendel::UILanConnection>();
      list = ui.Find("Lobby/CharacterList").GetComponent<Varkendel::UICharacterList>();
      create = ui.Find("Lobby/CharacterCreate").GetComponent<Varkendel::UICharacterCreate>();
      details = ui.Find("Lobby/CharacterList/Window/Details/Stats").GetComponent<Varkendel::UICharacter>();
    }
    dialogs = GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog::Instance();
  }

  Engine::World& World() { return session->world; }
  SessionNetworkManager& Manager() { return *session->manager; }

  // Names the rows of a list container "Row0", "Row1", ... in order (active rows only).
  void NameRows(const std::string& container) {
    Engine::Transform& parent = ui.Find(container).GetTransform();
    int index = 0;
    // Hidden rows lose their old name, so it never shadows a shown row.
    for (Engine::Transform* child : parent.Children())
      child->GetGameObject().SetName(child->GetGameObject().ActiveSelf() ? "Row" + std::to_string(index++) : "Hidden");
  }
  // The active rows of a list container.
  std::vector<Engine::GameObject*> Rows(const std::string& container) {
    std::vector<Engine::GameObject*> rows;
    for (Engine::Transform* child : ui.Find(container).GetTransform().Children())
      if (child->GetGameObject().ActiveSelf()) rows.push_back(&child->GetGameObject());
    return rows;
  }
  // The character names the list shows, top to bottom.
  std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    for (Engine::GameObject* row : Rows("Lobby/CharacterList/Window/Characters"))
      if (auto* entry = row->GetComponent<Varkendel::UICharacter>(); entry && entry->Data())
        names.push_back(entry->Data()->CharacterName());
    return names;
  }
  bool MessageDialogOpen() const {
    return dialogs && dialogs->messageDialog.Get() && dialogs->messageDialog->IsVisible();
  }
  std::string MessageText() { return ui.ReadText("GlobalDialog/MessageDialog/Window/Description"); }

  // A saved character of the peer's class on `map`, stamped `lastUpdate`, written as "<saveName>.sav".
  void WriteSave(const std::string& id, const std::string& name, int32_t lastUpdate, const std::string& map = "Meadow",
                 std::string saveName = {}) {
    Engine::World::Scope scope(World());
    auto record = session->Record(id, name, map);
    record->SetSaveName(saveName.empty() ? id : saveName);
    record->SetEntityId(playerTemplate->EntityId());
    const int64_t now = stampNow;
    stampNow = lastUpdate;
    Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(session->Folder(), *record);
    stampNow = now;
  }

 private:
  Varkendel::PlayerCharacterEntity* MakePlayerTemplate(Engine::World& world) {
    Engine::GameObject* go =
        Engine::GameObject::Create(world, kPlayerTemplate, &world.Service<Engine::ContentStore>().PrototypeScene());
    go->SetActive(false);
    go->AddComponent<Engine::NetworkIdentity>()->SetAssetId(kPlayerTemplate);
    auto* entity = go->AddComponent<Varkendel::PlayerCharacterEntity>();
    entity->characterTitle = "Hero";
    session->characterClass->entityName = "Warrior";  // the title the class views show
    entity->characterDatabases = {session->characterClass.get()};
    go->AddComponent<StubCharacterModel>();
    return entity;
  }
};

// Lobby peers on one clock.
class LobbyWorlds {
 public:
  TestClock clock;
  std::vector<std::unique_ptr<LobbyPeer>> peers;

  LobbyPeer& Add(const std::string& name) {
    peers.push_back(std::make_unique<LobbyPeer>(name));
    clock.Add(peers.back()->World());
    return *peers.back();
  }
};

}  // namespace TestSupport
