#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace GameAssets::Scripts::Data {

// A talk with the open world's NPC run headless, the road a player takes on foot: the character
// walks up to the NPC, talks to it, and the gameplay UI's NPC dialog shows its greeting; the
// greeting's shop entry is chosen from the dialog's menu and the shop's goods are read from the
// window, which then closes. What the dialog shows is printed. A character farther than a short
// walk from the NPC (a saved one may stand anywhere) skips the talk, which is said. The clock is stepped by hand; the
// world must be in the open world with the player's character spawned on foot.
class HeadlessTalk {
 public:
  static constexpr float kStep = 1.0f / 50.0f;
  static constexpr int32_t kMaxWalkFrames = 1500;
  static constexpr float kMaxWalkMetres = 20;  // farther away the road does not walk to the NPC
  static constexpr const char* kMenuEntry = "Show me your wares";

  struct Result {
    std::string npc;                 // the NPC's title, once found
    std::string error;               // empty when the road went all the way or was skipped
    bool skipped = false;            // the character stood too far from the NPC to walk up
    std::vector<std::string> steps;  // what happened, in order, as printed
    std::string description;         // the greeting's text as the dialog shows it
    std::vector<std::string> menus;  // the greeting's menu entries as shown
    std::vector<std::string> goods;  // "<item> (<price text>)" of each shop row as shown
  };

  static Result RunFromOpenWorld(Engine::World& world, const std::function<void(const std::string&)>& print = {});
};

}  // namespace GameAssets::Scripts::Data
