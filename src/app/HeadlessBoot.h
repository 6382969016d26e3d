#pragma once

#include <functional>
#include <string>

namespace Engine {
class World;
}

namespace GameAssets::Scripts::Data {

// The game's start-up road, headless, on the shipped scenes: the boot scene, "Intro", the main
// menu, the profile (created when no slot holds it, else loaded), the open world, its chunks,
// play, the return to the menu and the open world again. Each stage must finish within its frame
// budget; one line per stage goes to `print`. A step whose subsystem is not part of this build
// (the player manager, the network session, the pause screen) is skipped with a line saying so.
class HeadlessBoot {
 public:
  static constexpr int kStageFrameBudget = 600;
  // The first-run frame-rate check takes up to 15.5 s of real time after play starts.
  static constexpr int kFrameRateCheckFrameBudget = 1200;
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  // False when a stage missed its frame budget or could not run. `play`, when given, is what the
  // player does in the open world once it is up (before the return to the menu); false from it
  // ends the road there.
  // `pace`, when given, runs after every frame the road steps (a joined client keeps real time);
  // when it answers false the road ends there.
  static bool Run(Engine::World& world, const std::string& profileName,
                  const std::function<void(const std::string&)>& print, const std::function<bool()>& play = {},
                  const std::function<bool()>& pace = {});
  // The road with the lobby as the menu (HeadlessLobby): boot and intro end in the lobby, whose
  // buttons start a single-player game or join `joinAddress` with the character named
  // `characterName`; then the open world's chunks, play and `play`, as Run has them.
  static bool RunLobby(Engine::World& world, const std::string& characterName, const std::string& joinAddress,
                       const std::function<void(const std::string&)>& print, const std::function<bool()>& play = {},
                       const std::function<bool()>& pace = {});
};

}  // namespace GameAssets::Scripts::Data
