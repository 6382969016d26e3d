#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace GameAssets::Scripts::Data {

// A visit to a home of the open world run headless, the road a player takes: the profile's car
// is driven to the entry of the nearest home the profile does not own, whose interior spawns and
// whose door opens; the character leaves the car and walks to the door, where the purchase
// screen offers the home; its buy button is pressed (a short wallet refuses it, which is said),
// and after a purchase the visit button lets the new owner in on the interior's next poll. The
// clock is stepped by hand. The world must be in the open world with the player's character and
// car spawned and the car's physics on.
class HeadlessHome {
 public:
  static constexpr float kStep = 1.0f / 50.0f;  // one physics step per frame
  static constexpr float kMaxDriveSeconds = 240;
  static constexpr int32_t kMaxWalkFrames = 1500;

  struct Result {
    std::string home;                // the home's record id, once known
    std::string error;               // empty when the road went as far as the wallet allows
    std::vector<std::string> steps;  // what happened, in order, as printed
    bool offered = false;
    bool bought = false;
    bool entered = false;
  };

  static Result RunFromOpenWorld(Engine::World& world, const std::function<void(const std::string&)>& print = {});
};

}  // namespace GameAssets::Scripts::Data
