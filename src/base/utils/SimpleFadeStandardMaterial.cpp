/*
 * Steps one alpha value over time and writes it into the materials of the cached renderers.
 * ApplyAlpha picks opaque or blended drawing and then sets the colour's alpha; Awake runs it once
 * at full alpha, and Update runs it again when StepFade returns true.
 */
#include "base/utils/SimpleFadeStandardMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace Varkendel::UtilsComponents {

namespace {

// Blend factors and queues of the standard shader's modes.
constexpr int32_t kBlendOne = 1;
constexpr int32_t kBlendZero = 0;
constexpr int32_t kBlendSrcAlpha = 5;
constexpr int32_t kBlendOneMinusSrcAlpha = 10;
constexpr int32_t kTransparentQueue = 3000;

// References that no longer resolve to a renderer are skipped, so the cached list may outlive its
// entries.
template <class Fn>
void ForEachMaterial(const std::vector<Engine::Ref<Engine::Renderer>>& renderers, Fn fn) {
  for (const auto& ref : renderers)
    if (Engine::Renderer* r = ref.Get())
      for (Engine::Material& m : r->materials) fn(m);
}

}  // namespace

const std::vector<Engine::Ref<Engine::Renderer>>& SimpleFadeStandardMaterial::CacheRenderers() {
  // A flag marks the lookup as done, not a filled list, so an object without renderers is not
  // searched again. Renderers added later are not picked up.
  if (!renderersCached_) {
    // Inactive ones too: the first use is in Awake, when the children of an object being switched
    // on still read as inactive; and a part shown later then matches the fade.
    for (Engine::Renderer* r : GetGameObject().GetComponentsInChildren<Engine::Renderer>(true))
      cacheRenderers_.emplace_back(r);
    renderersCached_ = true;
  }
  return cacheRenderers_;
}

void SimpleFadeStandardMaterial::SetMeterialsToOpaque() {
  ForEachMaterial(CacheRenderers(), [](Engine::Material& m) {
    m.SetInt("_SrcBlend", kBlendOne);
    m.SetInt("_DstBlend", kBlendZero);
    m.SetInt("_ZWrite", 1);
    m.DisableKeyword("_ALPHATEST_ON");
    m.DisableKeyword("_ALPHABLEND_ON");
    m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    m.SetRenderQueue(-1);
  });
}

void SimpleFadeStandardMaterial::SetMeterialsToFade() {
  ForEachMaterial(CacheRenderers(), [](Engine::Material& m) {
    // At alpha 0.25 a pixel becomes a quarter this surface and three quarters what was behind it.
    m.SetInt("_SrcBlend", kBlendSrcAlpha);
    m.SetInt("_DstBlend", kBlendOneMinusSrcAlpha);
    // Without depth writes, a see-through surface does not hide things drawn after it.
    m.SetInt("_ZWrite", 0);
    m.DisableKeyword("_ALPHATEST_ON");
    m.EnableKeyword("_ALPHABLEND_ON");
    m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    m.SetRenderQueue(kTransparentQueue);
  });
}

void SimpleFadeStandardMaterial::SetMaterialsAlpha(float value) {
  ForEachMaterial(CacheRenderers(), [value](Engine::Material& m) { m.color.a = value; });
}

void SimpleFadeStandardMaterial::ApplyAlpha() {
  // Opaque drawing is kept for full alpha; 0.99 already blends.
  if (alpha >= 1) SetMeterialsToOpaque();
  else SetMeterialsToFade();
  SetMaterialsAlpha(alpha);
}

void SimpleFadeStandardMaterial::Awake() {
  alpha = 1;
  ApplyAlpha();
}

void SimpleFadeStandardMaterial::Update() {
  if (StepFade(currentFadeState, GetWorld().GetTime().deltaTime * fadeSpeed, alpha)) ApplyAlpha();
}

}  // namespace Varkendel::UtilsComponents
