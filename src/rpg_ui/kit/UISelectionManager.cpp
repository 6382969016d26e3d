/*
 * Plays the selection click sound, and stays silent when there is no audio manager.
 */
#include "rpg_ui/kit/UISelectionManager.h"

#include "rpg_ui/kit/UISelectionEntry.h"
#include "vehicles/audio/IAudioManager.h"

namespace Varkendel {

void PlaySelectionClickSound() {
  if (auto* audio = GameAssets::Scripts::Audio::IAudioManager::Instance()) audio->PlayClickSound();
}

}  // namespace Varkendel
