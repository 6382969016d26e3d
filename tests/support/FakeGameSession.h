#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "progress/world/IGameSession.h"

// Stands in for the network session scene switching stops and starts: it records each call in
// `calls` ("StopHost", "StartSinglePlayerGame") and counts the games started.
class FakeGameSession : public Engine::Behaviour, public GameAssets::Scripts::Managers::IGameSession {
 public:
  std::vector<std::string> calls;
  int gamesStarted = 0;
  bool running = false;

  void StopHost() override {
    calls.emplace_back("StopHost");
    running = false;
  }
  void StartSinglePlayerGame() override {
    calls.emplace_back("StartSinglePlayerGame");
    ++gamesStarted;
    running = true;
  }

 protected:
  void Awake() override { GetWorld().RegisterSingle<IGameSession>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<IGameSession>(this); }
};
