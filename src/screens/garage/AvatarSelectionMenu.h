#pragma once

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "progress/save/ProfileViews.h"
#include "screens/garage/SelectionScreen.h"

namespace GameAssets::Scripts::Interface {

// The avatar menu of the character creation: every avatar of the game, the profile's active
// avatar previewed first; closing it takes the preview avatar away. One per process, kept across
// scene loads; a later instance destroys its own object. The button "Window/Back" is bound at
// start.
class AvatarSelectionMenu : public SelectionScreen, public Progress::IAvatarSelectionView {
 public:
  static AvatarSelectionMenu* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<AvatarSelectionMenu>() : nullptr;
  }

  // Builds the list from the player manager's avatars.
  void Initialize() override;
  void RefreshSelectionButtons() override { SelectionScreen::RefreshSelectionButtons(); }
  virtual void OnOpenAvatarSelectionScreen();
  virtual void OnCloseAvatarSelectionScreen();
  // Unless loading: back to the main menu, which closes the creation.
  void ButtonBack();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
