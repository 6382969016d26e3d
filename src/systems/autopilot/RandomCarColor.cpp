/*
 * Picks a colour once on waking, puts it on a copied material and hands that copy to the body
 * renderers.
 */
#include "systems/autopilot/RandomCarColor.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace GameAssets::Scripts::Traffic {

void RandomCarColor::Awake() {
  if (colors.empty()) return;
  const Engine::Renderer* first = meshRenderer.empty() ? nullptr : meshRenderer.front().Get();
  if (first && !first->materials.empty()) _bodyMaterial = first->materials.front();
  // Relies on Range leaving out its upper bound: with three colours the index must be 0, 1 or 2.
  const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(colors.size())));
  _bodyMaterial.SetColor(kBaseColor, colors[pick]);
  // Every body renderer draws the one coloured copy.
  for (const Engine::Ref<Engine::Renderer>& ref : meshRenderer) {
    Engine::Renderer* renderer = ref.Get();
    if (!renderer) continue;
    // Only the first slot is replaced; further materials of a renderer stay as they are.
    if (renderer->materials.empty()) {
      renderer->materials.push_back(_bodyMaterial);
    } else {
      renderer->materials.front() = _bodyMaterial;
    }
  }
}

}  // namespace GameAssets::Scripts::Traffic
