/*
 * Plays the lobby by its object paths: a UI driver finds, clicks and types, and the caller's
 * `await` steps frames between actions until a condition on the scene holds. Start leads from the
 * home screen through the character list to the open world, and calls CreateCharacter when the
 * wanted name has no row. What the list holds is read through CharacterRows, whose row pointers
 * are used at once and looked up again after a wait. UseAsMenu stands apart from this: it only
 * subscribes to scene loads.
 */
#include "app/HeadlessLobby.h"

#include <string>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputTypes.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiDriver.h"
#include "progress/world/SceneLoaderManager.h"
#include "screens/character/UICharacter.h"
#include "screens/lobby/UICharacterCreate.h"
#include "screens/lobby/UICharacterList.h"
#include "systems/openworld/OpenWorldManager.h"

namespace GameAssets::Scripts::Data {

namespace {

using Managers::ActiveScene;
using Managers::SceneLoaderManager;

constexpr const char* kMenu = "Lobby/Menu/Window/";
constexpr const char* kLan = "Lobby/LanConnection/Window/";
constexpr const char* kList = "Lobby/CharacterList/Window/";
constexpr const char* kCreate = "Lobby/CharacterCreate/Window/";
// No slash at the end, unlike the prefixes above: this path is looked up as an object itself, and
// ClickObject adds the slash before a row's name.
constexpr const char* kRows = "Lobby/CharacterList/Window/Characters";

// The shown rows of the character list with the names of their characters, top to bottom.
struct Row {
  // Borrowed from the scene, so it must not be kept while frames are stepped.
  Engine::GameObject* object = nullptr;
  std::string name;
};
// A missing list gives no rows, the same as an empty one, so a condition can poll this before the
// window exists. A shown row without character data stays in the result with an empty name.
std::vector<Row> CharacterRows(const Engine::UiDriver& ui) {
  std::vector<Row> rows;
  Engine::GameObject* list = ui.TryFind(kRows);
  if (!list) return rows;
  for (Engine::Transform* child : list->GetTransform().Children()) {
    Engine::GameObject& row = child->GetGameObject();
    if (!row.ActiveSelf()) continue;
    const auto* entry = row.GetComponent<Varkendel::UICharacter>();
    rows.push_back({&row, entry && entry->Data() ? entry->Data()->CharacterName() : std::string()});
  }
  return rows;
}

// With two rows of the same name the upper one is returned.
Engine::GameObject* RowNamed(const Engine::UiDriver& ui, const std::string& name) {
  for (const Row& row : CharacterRows(ui))
    if (row.name == name) return row.object;
  return nullptr;
}

// Clicks a row by the path the driver finds it under: rows are named after their place.
bool ClickObject(Engine::UiDriver& ui, Engine::GameObject& object) {
  // The path is then "Lobby/CharacterList/Window/Characters/LobbyRow", whatever the row was
  // called. The old name is put back whether or not the click succeeded.
  const std::string name = "LobbyRow";
  const std::string old = object.Name();
  object.SetName(name);
  const bool clicked = ui.Click(std::string(kRows) + "/" + name);
  object.SetName(old);
  return clicked;
}

// The name's row turning up in the list is what counts as success; the creation window's own
// outcome is not read.
bool CreateCharacter(Engine::UiDriver& ui, const std::string& name,
                     const std::function<void(const std::string&)>& print, const HeadlessLobby::Await& await) {
  // An inactive Create button is taken to mean that the list accepts no further character.
  if (!ui.IsActive(std::string(kList) + "Create")) {
    print("Lobby: no character named '" + name + "' and no more may be created");
    return false;
  }
  ui.Click(std::string(kList) + "Create");
  // Fetched once and copied into the condition. Without the component the condition stays false,
  // so the wait fails instead of reading through null.
  const auto* create = ui.Find("Lobby/CharacterCreate").GetComponent<Varkendel::UICharacterCreate>();
  if (!await(
          "Lobby", [create] { return create && create->IsVisible(); }, nullptr))
    return false;
  ui.Type(std::string(kCreate) + "Name", name);
  ui.Click(std::string(kCreate) + "Create");
  if (!await(
          "Lobby", [&ui, &name] { return RowNamed(ui, name) != nullptr; }, nullptr)) {
    print("Lobby: the character '" + name + "' was not created");
    return false;
  }
  print("Lobby: the character '" + name + "' was created");
  return true;
}

}  // namespace

// The handler keeps the `scene` pointer, not the text, so the string must live as long as the
// subscription, as the class's constants do. The menu is set again after each later load, and a
// load that leaves no loader changes nothing.
void HeadlessLobby::UseAsMenu(Engine::World& world, const char* scene) {
  Engine::SceneManager::Of(world).sceneLoaded.Add([&world, scene](Engine::Scene&, Engine::LoadSceneMode) {
    Engine::World::Scope scope(world);
    if (SceneLoaderManager* loader = SceneLoaderManager::Instance())
      loader->mainMenuScene = Engine::AssetReference(scene);
  });
}

bool HeadlessLobby::Start(Engine::World& world, const std::string& characterName, const std::string& joinAddress,
                          const std::function<void(const std::string&)>& print, const Await& await) {
  Engine::World::Scope scope(world);
  Engine::UiDriver ui(world);
  int frames = 0;
  if (!await(
          "Lobby", [&ui] { return ui.TryFind("Lobby/Menu") != nullptr; }, &frames))
    return false;
  print("Lobby: the home screen is up after " + std::to_string(frames) + " frames (" +
        ui.ReadText(std::string(kMenu) + "SinglePlayer") + ", " + ui.ReadText(std::string(kMenu) + "Multiplayer") +
        ", " + ui.ReadText(std::string(kMenu) + "Host") + ")");
  if (joinAddress.empty()) {
    ui.Click(std::string(kMenu) + "SinglePlayer");
  } else {
    ui.Click(std::string(kMenu) + "Multiplayer");
    // The field shows the game's address: it is emptied and the host's typed in.
    const std::string field = std::string(kLan) + "Address";
    const size_t shown = ui.InputText(field).size();
    ui.Type(field, "");
    for (size_t i = 0; i < shown; ++i) ui.PressKey(Engine::KeyCode::Backspace);
    ui.Type(field, joinAddress);
    print("Lobby: Multiplayer, the address typed: " + ui.InputText(field));
    ui.Click(std::string(kLan) + "Join");
  }
  const auto* list = ui.Find("Lobby/CharacterList").GetComponent<Varkendel::UICharacterList>();
  if (!await(
          "Lobby", [list] { return list && list->IsVisible(); }, nullptr))
    return false;
  if (!RowNamed(ui, characterName) && !CreateCharacter(ui, characterName, print, await)) return false;
  // Looked up again, since a character just created had no row at the first look.
  Engine::GameObject* row = RowNamed(ui, characterName);
  if (!row || !ClickObject(ui, *row)) return false;
  ui.Click(std::string(kList) + "Start");
  print("Lobby: '" + characterName + "' " +
        (joinAddress.empty() ? "starts a single-player game" : "joins " + joinAddress));
  // The scene's state alone is not enough: the loader must also have finished processing and the
  // open-world manager must exist.
  if (!await(
          "Lobby",
          [] {
            const SceneLoaderManager* scenes = SceneLoaderManager::Instance();
            return scenes && scenes->currentActiveScene == ActiveScene::GamePlay && !scenes->processing &&
                   Managers::OpenWorldManager::Instance();
          },
          &frames))
    return false;
  print("Lobby: the open world is up after " + std::to_string(frames) + " frames");
  return true;
}

}  // namespace GameAssets::Scripts::Data
