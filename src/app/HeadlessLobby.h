#pragma once

#include <functional>
#include <string>

namespace Engine {
class World;
}

namespace GameAssets::Scripts::Data {

// The lobby on the game's start-up road (`roadhaven --lobby`): the lobby scene takes the main
// menu's place, so the start-up road and every return to the menu end there. Headless, the lobby
// is played through its own buttons as a player presses them.
class HeadlessLobby {
 public:
  static constexpr const char* kScene = "Lobby";
  // The multi-server lobby (`roadhaven --mmo`): server list, login, the central server's characters.
  static constexpr const char* kMmoScene = "MmoLobby";

  // Steps frames until `done` holds; false when the stage's budget ran out first.
  using Await = std::function<bool(const std::string& stage, const std::function<bool()>& done, int* frames)>;

  // From the next scene load on, the scene loader's menu is the lobby (or the scene named).
  static void UseAsMenu(Engine::World& world, const char* scene = kScene);

  // The lobby is up: Single Player, or Multiplayer and a join of `joinAddress` (the port is the
  // game's network setting) when it is not empty; in the character list the character named
  // `characterName` is chosen, created first when the list has none of that name; Start. True
  // once the open world is up. One line per step goes to `print`.
  static bool Start(Engine::World& world, const std::string& characterName, const std::string& joinAddress,
                    const std::function<void(const std::string&)>& print, const Await& await);
};

}  // namespace GameAssets::Scripts::Data
