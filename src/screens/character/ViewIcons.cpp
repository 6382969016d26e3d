/*
 * Puts a record's icon key on an image and shows the image's object; a null record or an invalid
 * key empties the sprite and hides it.
 */
#include "screens/character/ViewIcons.h"

#include <string>

#include "base/records/BaseGameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Varkendel {

void ViewIcons::Show(Engine::Image* image, const BaseGameData* source) {
  if (!image) return;
  const bool hasIcon = source && source->entityIcon.RuntimeKeyIsValid();
  image->sprite = hasIcon ? source->entityIcon.key : std::string();
  image->GetGameObject().SetActive(hasIcon);
}

}  // namespace Varkendel
