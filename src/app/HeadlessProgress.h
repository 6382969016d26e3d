#pragma once

#include <string>

namespace Engine {
class World;
}

namespace GameAssets::Scripts::Data {

// The racing score as the player reads it: the big map opened and closed again (its total and the
// current car's club), then the progress screen opened on its racing tab and closed. The world
// must hold the screens (HeadlessGameStart) and a loaded profile.
struct HeadlessProgress {
  std::string mapTotal;     // the big map's total, "current / maximum"
  std::string mapClub;      // the big map's score of the current car's club
  std::string screenTotal;  // the progress screen's racing total
  std::string screenClub;   // the progress screen's row of the current car's club
  bool racingTabShown = false;

  static HeadlessProgress Read(Engine::World& world);
  std::string Describe() const;
};

}  // namespace GameAssets::Scripts::Data
