#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class LocalizedText;
}

namespace GameAssets::Scripts::Interface {

// A full-screen message of a localisation term that closes itself after `hideAfterSeconds` of
// real time. Showing it while it is up changes nothing (the timer is not restarted).
class FullScreenNotificationBase : public Engine::Behaviour {
 public:
  float hideAfterSeconds = 3;
  Engine::Ref<Engine::GameObject> screenObject;
  Engine::Ref<Engine::LocalizedText> messageText;

  template <class V>
  void Fields(V& v) {
    v("hideAfterSeconds", hideAfterSeconds);
    v("screenObject", screenObject);
    v("messageText", messageText);
  }

  void Show(const std::string& message);
  void Close();
  bool IsVisible() const { return isVisible_; }

 protected:
  // Unset references are taken from the child "Window" and its "Message" text.
  void Awake() override;

 private:
  Engine::Routine HideAfter(float seconds);
  bool isVisible_ = false;
};

}  // namespace GameAssets::Scripts::Interface
