/*
 * Fills one toast from a message and gives access to its opacity. A missing image, text or canvas
 * group is skipped, so a template may leave parts out.
 */
#include "ui/framework/NotificationMessageUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ChildBinding.h"

namespace GameAssets::Scripts::Interface {

void NotificationMessageUi::Awake() {
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(icon, self, "Icon");
  ChildBinding::Bind(value, self, "Value");
  ChildBinding::Bind(canvasGroup, self, "");
}

void NotificationMessageUi::Repaint(const NotificationMessage& data) {
  if (Engine::Image* image = icon.Get(); image && !data.icon.empty()) image->sprite = data.icon;
  Engine::Text* text = value.Get();
  if (!text) return;
  if (data.value.empty()) {
    // Only the text's object goes off and the icon stays; the next repaint with a text switches it
    // on again.
    text->GetGameObject().SetActive(false);
  } else {
    text->GetGameObject().SetActive(true);
    text->SetText(data.value);
  }
}

void NotificationMessageUi::SetAlpha(float alpha) {
  if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}

float NotificationMessageUi::Alpha() const {
  const Engine::CanvasGroup* group = canvasGroup.Get();
  // Without a group SetAlpha has no effect, so the toast is reported as fully opaque.
  return group ? group->alpha : 1.0f;
}

}  // namespace GameAssets::Scripts::Interface
