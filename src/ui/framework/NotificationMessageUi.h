#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/NotificationMessage.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Interface {

// One toast or warning on screen: an icon, a value text and the alpha of its canvas group, with
// the seconds of real time it has left.
class NotificationMessageUi : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Text> value;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  float showTime = 4;

  template <class V>
  void Fields(V& v) {
    v("icon", icon);
    v("value", value);
    v("canvasGroup", canvasGroup);
    v("showTime", showTime);
  }

  // The message's icon when it has one; its text, or the text's object hidden when it is empty.
  virtual void Repaint(const NotificationMessage& data);
  void SetAlpha(float alpha);
  float Alpha() const;

 protected:
  // Unset references are taken from the children "Icon" and "Value" and this object's group.
  void Awake() override;
};

}  // namespace GameAssets::Scripts::Interface
