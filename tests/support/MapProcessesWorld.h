#pragma once

// The back end with real map-server processes: the central server, the chat server and a map
// spawner in this process (MapSpawnerWorld), the spawner starting Meadow's and Highlands' map
// servers as children of the project's own map-server program, with a settings file in a folder
// of the world's own, which is also the folder the children start in (they keep their engine state
// in folders named after their maps there, so worlds side by side do not share them).
//
// The children run on their own clocks, so this process's worlds are stepped as real time goes by:
// a frame once 16 ms have passed (the loop never sleeps; it yields), every wait bounded in frames
// and in time.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/ChatRole.h"
#include "engine/core/World.h"
#include "engine/storage/TempFolder.h"
#include "support/ChatRelayWorlds.h"
#include "support/MapSpawnerWorld.h"

namespace TestSupport {

class MapProcessesWorld {
 public:
  using Clock = std::chrono::steady_clock;

  MapSpawnerWorld spawner;
  Engine::World chatWorld;
  TempFolder folder;
  std::function<void()> alsoEachFrame;  // more of this process's worlds stepped with the others

  // Starts the central, chat and spawner roles; the map servers run `executable` with
  // `extraMembers` in their settings (see MapSpawnerWorld::UseMapServerProgram). False on a failure.
  bool Start(const std::string& executable, const std::string& extraMembers = "") {
    std::filesystem::current_path(folder.Path());
    if (!spawner.Create(false) || !spawner.UseMapServerProgram(executable, folder.Path(), extraMembers)) return false;
    spawner.spawner->spawningMaps = {"Meadow", "Highlands"};
    if (!Roadhaven::StartChatRole(chatWorld, ChatRelayWorlds::RoleSettings(spawner.central))) return false;
    spawner.clock.Add(chatWorld);
    return true;
  }
  // Stops the spawner, which ends its children, and goes back to the folder the test started in.
  void Stop() {
    if (spawner.spawner) {
      Engine::World::Scope scope(spawner.world);
      spawner.spawner->StopServer();
    }
    std::filesystem::current_path(startFolder_);
  }

  // One frame of this process's worlds once a frame's worth of real time has gone by.
  void Step() {
    while (Clock::now() - lastStep_ < std::chrono::milliseconds(16)) std::this_thread::yield();
    lastStep_ = Clock::now();
    spawner.clock.Step();
    if (alsoEachFrame) alsoEachFrame();
  }
  // Steps until `done`, for at most `seconds` of real time (and as many frames as they hold).
  bool Until(const std::function<bool()>& done, int seconds) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(seconds);
    for (int frame = 0; frame < seconds * 70 && Clock::now() < deadline && !done(); ++frame) Step();
    return done();
  }

 private:
  std::filesystem::path startFolder_ = std::filesystem::current_path();
  Clock::time_point lastStep_ = Clock::now();
};

}  // namespace TestSupport
