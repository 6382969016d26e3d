#pragma once

#include <cstdint>

#include "engine/core/World.h"

namespace GameAssets::Scripts::Interface {

class TextFont;

// The font TranslationManager::CurrentFont loaded last. Kept with the world whose content holds
// the font, so a cached font never outlives its store.
class CurrentFontCache : public Engine::WorldService {
 public:
  explicit CurrentFontCache(Engine::World&) {}
  const TextFont* font = nullptr;
  int32_t loads = 0;  // resource loads made, for the one-load-per-change rule
};

}  // namespace GameAssets::Scripts::Interface
