/*
 * Asks the current world's localisation service for a term, and echoes the term when no world
 * exists.
 */
#include "definitions/items/ItemTexts.h"

#include "engine/core/World.h"
#include "engine/services/Localization.h"

std::string ItemTexts::Get(std::string_view term) {
  Engine::World* world = Engine::World::CurrentOrNull();
  if (!world) return std::string(term);
  return world->Service<Engine::Localization>().GetTranslation(term);
}
