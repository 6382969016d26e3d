#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/SinglePlayerGameSession.h"
#include "engine/assets/ContentIssue.h"

namespace Engine {
class World;
}
namespace Varkendel {
class GameInstance;
}

namespace GameAssets::Scripts::Avatar::LanGame::Networking {
class NetworkManager;
}

namespace GameAssets::Scripts::Data {

// The first step of the headless game: read the content, create the persistent managers and the
// game instance, which loads the game data on its first frame; then log what was registered.
class HeadlessGameStart {
 public:
  // Reads every record, template and scene of the content folder into the world's store, and the
  // translation tables under translations/ into the localisation service (LoadTranslations).
  static Engine::ContentReport LoadContent(Engine::World& world, const std::filesystem::path& contentFolder);
  // Loads the tables of `folder` into the world's localisation, starts in English and lets the
  // interface's localised texts read the same tables; a table that does not read is an error of
  // `report`. Without the folder nothing is loaded and every term shows as itself.
  static void LoadTranslations(Engine::World& world, const std::filesystem::path& folder,
                               Engine::ContentReport& report);

  // Creates the reference holder, the map, the locations registry, the economy, the ad manager,
  // the profile's progress holder and the game instance (from their templates when the content has them). Returns the
  // game instance.
  static Varkendel::GameInstance* CreateManagers(Engine::World& world);

  // Creates the player manager from its template: the profile's cars, avatars and parts, the
  // character record and the player's car. Before the profile loads, after CreateManagers.
  static void CreatePlayerManager(Engine::World& world);

  // Creates the player's controls and sound from their templates, kept across scene loads: the
  // input manager with its input map and its view of the screens, the cameras' view of the screens
  // and options, and the audio manager with its listener. The open world's scene brings the
  // gameplay camera, the main menu's the preview camera. After CreatePlayerManager.
  static void CreateControls(Engine::World& world);

  // The network session of the scene switching: the network manager from its template, kept
  // across scene loads, with the player's spawn routines, and the session that plays a copy of the
  // player manager's current character record on arrival in the open world. The caller keeps the
  // session while the world lives. `createManager`, when set, makes the manager instead of the
  // template (a server of another kind).
  using ManagerFactory = std::function<Avatar::LanGame::Networking::NetworkManager*(Engine::World&)>;
  static std::unique_ptr<SinglePlayerGameSession> CreateSession(Engine::World& world,
                                                                const ManagerFactory& createManager = {});

  // Creates the persistent screens from their templates: the interface manager, the toasts, the
  // stats bar, the store, the links screen, the help screen, the vehicle evacuation screen, the
  // event screen and the race HUD with its standings and lap list, then the garage screens.
  static void CreateScreens(Engine::World& world);
  // The garage's stat card, the car and avatar menus, the customisation hub and its part screens.
  static void CreateGarageScreens(Engine::World& world);

  // Loads the profile of slot 1, after creating it as `newProfileName` when the slot is empty (the
  // name keys only, as the profile screen does), and sets the player manager's current car,
  // avatar and character record from it when there is one. Needs a frame stepped since
  // CreateManagers. Returns one line about the loaded profile.
  static std::string LoadProfile(Engine::World& world, const std::string& newProfileName);

  // Pays a little cash, tries to pay more than the wallet holds and earns the little back, and
  // says what the wallet and the store did. The balance ends where it began.
  static std::string ProbeWallet(Engine::World& world);

  // One line per registry and per kind of the game's own records.
  static std::string DescribeGameData(Engine::World& world);

  // Starts an offline host in a world of its own, spawns one entity on it, runs `frames` frames
  // and says what the entity did.
  static std::string ProbeEntityRuntime(int frames);
};

}  // namespace GameAssets::Scripts::Data
