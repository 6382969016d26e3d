/*
 * Plays the click through the current audio manager, and stays silent when there is none.
 */
#include "ui/kit/UISelectionManager.h"

#include "ui/audio/IAudioManager.h"
#include "ui/kit/UISelectionEntry.h"

namespace Varkendel {

void PlaySelectionClickSound() {
  if (auto* audio = GameAssets::Scripts::Audio::IAudioManager::Instance()) audio->PlayClickSound();
}

}  // namespace Varkendel
