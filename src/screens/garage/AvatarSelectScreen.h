#pragma once

#include "engine/core/World.h"
#include "screens/lobby/UICharacterList.h"

namespace GameAssets::Scripts::Interface {

// The character select screen of the menu scene: the RPG layer's saved characters of this device,
// newest first and the newest chosen at once, the chosen one's model and details, start (the
// network manager's start with its current start type) and delete behind the confirmation, each
// refused with the error dialog while nothing is chosen. It lists, previews, starts and deletes as
// the lobby's character list does; it lives in its scene only (not kept across loads), and the
// first one of a world is `Instance` (a later one destroys its own object). The menu scene's own
// controls show and hide it; no code opens it.
class AvatarSelectScreen : public Varkendel::UICharacterList {
 public:
  static AvatarSelectScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<AvatarSelectScreen>() : nullptr;
  }

  template <class V>
  void Fields(V& v) {
    UICharacterList::Fields(v);
  }

  // Showing the screen runs the open handler (the list's activation: start and delete rebound,
  // the details hidden, the list rebuilt from the saved files); hiding it the close handler (the
  // models go).
  void OnOpenAvatarSelectScreen() { OnActivate(); }
  void OnCloseAvatarSelectScreen() { OnDeactivate(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool IsFirstInstance() const { return GetWorld().Single<AvatarSelectScreen>() == this; }
};

}  // namespace GameAssets::Scripts::Interface
