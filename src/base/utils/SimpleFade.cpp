/*
 * Keeps a one-pixel black texture whose alpha follows the fade and draws it across the screen.
 * Awake creates it, and Update rewrites the pixel when StepFade returns true.
 */
#include "base/utils/SimpleFade.h"

#include "engine/core/World.h"
#include "engine/render/GuiOverlay.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace Varkendel::UtilsComponents {

SimpleFade::SimpleFade() = default;
// Defined here because unique_ptr needs the complete Texture2D to delete it.
SimpleFade::~SimpleFade() = default;

void SimpleFade::Awake() {
  alpha = 1;
  blackTexture_ = std::make_unique<Engine::Texture2D>(1, 1);
  WritePixel();
}

void SimpleFade::WritePixel() {
  blackTexture_->SetPixel(0, 0, Engine::Color{0, 0, 0, alpha});
  blackTexture_->Apply();
}

void SimpleFade::Update() {
  if (StepFade(currentFadeState, GetWorld().GetTime().deltaTime * fadeSpeed, alpha)) WritePixel();
}

void SimpleFade::OnGUI() {
  // Nothing is drawn before Awake has made the texture.
  if (!blackTexture_) return;
  Engine::World& world = GetWorld();
  world.Service<Engine::GuiOverlay>().DrawTexture(Engine::Screen::Of(world).PixelRect(), *blackTexture_);
}

}  // namespace Varkendel::UtilsComponents
