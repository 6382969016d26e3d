#pragma once

#include <string>

#include "app/HeadlessGameStart.h"
#include "engine/assets/ContentIssue.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/World.h"

namespace TestSupport {

// The game's content in the world, loaded as the game loads it (the HUD's pictures name the
// weapon types and classes of the data), and the shipped gameplay UI root's template; null when
// the content is missing it. `report` holds what the load found.
inline const Engine::Template* LoadShippedHud(Engine::World& world, Engine::ContentReport& report) {
  Engine::World::Scope scope(world);
  report = GameAssets::Scripts::Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
  return world.Service<Engine::ContentStore>().FindTemplate("GamePlayUi");
}

}  // namespace TestSupport
