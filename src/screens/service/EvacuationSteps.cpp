/*
 * Forwards sounds and the fade to the audio manager and the overlay; when either singleton is
 * absent, the call does nothing, so screens can use these without checking.
 */
#include "screens/service/EvacuationSteps.h"

#include "ui/audio/IAudioManager.h"
#include "ui/framework/OverlayScreen.h"

namespace GameAssets::Scripts::Interface {

void EvacuationSteps::PlayFailed() {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayFailedSound();
}

void EvacuationSteps::PlayClick() {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayClickSound();
}

void EvacuationSteps::Fade() {
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->FadeOut();
}

}  // namespace GameAssets::Scripts::Interface
