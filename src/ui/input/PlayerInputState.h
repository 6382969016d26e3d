#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/vehicle/VehicleTypes.h"

namespace GameAssets::Scripts::Input {

// The player's input as the game reads it. The input manager writes the values that have a
// source action; the rest keep their defaults unless another part sets them, and every reader
// takes a default as not pressed.
struct PlayerInputState {
  Engine::Vector2 viewDelta;
  Engine::Vector2 moveDelta;
  Engine::Vector2 scrollDelta;
  bool jump = false;
  Engine::VehicleInputs car;  // what the player asks of the car; the player's car takes it as it stands
  bool lookBack = false;
  bool sprint = false;
  bool activate = false;
  bool leftMouseButton = false;
  bool zoomingIn = false;
  bool zoomingOut = false;
  bool crouch = false;
  bool crawl = false;
  bool fire1 = false;
  bool fire2 = false;
  bool rotateBlockLeft = false;
  bool rotateBlockRight = false;
  bool rotateBlockUp = false;
  bool rotateBlockDown = false;
  bool destroyBlock = false;
  bool pickUp = false;
  bool reload = false;
  bool switchEquipWeapon = false;
};

}  // namespace GameAssets::Scripts::Input
