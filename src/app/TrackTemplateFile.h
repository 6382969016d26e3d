#pragma once

#include <filesystem>
#include <string>

#include "systems/racing/TrackProcessing.h"

namespace Engine {
class World;
}

namespace GameAssets::Scripts::Data {

// The text of a race template file with a track's computed arrays written into it: the
// `WayPointsManager` on the object at `managerPath` (names from the template's first child
// down, "/" between them) gets the arrays and `dataNotProcessed` false; everything else stays.
// The file is laid out as the track generators write it: a line for each object.
class TrackTemplateFile {
 public:
  // False, with the reason, for text that is not a template object or has no such manager.
  static bool Apply(const std::string& text, const std::string& managerPath, const Racing::ProcessedTrack& arrays,
                    std::string& out, std::string& error);

  enum class Outcome { Unchanged, Written, WouldChange, Failed };
  // Computes the arrays of the race template that `file` holds (loaded into `world` under the
  // file's stem as its name) and writes them into the file, replacing it whole; with
  // `checkOnly`, tells whether it would change and writes nothing. `report` says what happened.
  static Outcome Refresh(Engine::World& world, const std::filesystem::path& file, bool checkOnly, std::string& report);
};

}  // namespace GameAssets::Scripts::Data
