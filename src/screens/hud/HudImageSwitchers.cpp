/*
 * Swaps the sprite of an image to match something about the owning character, such as weapon type
 * or class. The shared template turns the authored pairs into a dictionary on Awake, then on each
 * Update asks the subclass's KeyOf for a key and looks up its sprite.
 */
#include "screens/hud/HudImageSwitchers.h"

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/rules/CharacterStatsExtension.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"

namespace Varkendel {

template <class Key, class Pair, Key* Pair::*PairKey>
const std::string& ImageBasedOnOwningCharacter<Key, Pair, PairKey>::SpriteFor(const Key* key) const {
  // The result refers to a member string, so it is valid only while this component and its
  // dictionary stay unchanged.
  if (!key) return defaultSprite;
  const auto found = variesSpritesDict.find(key);
  return found != variesSpritesDict.end() ? found->second : defaultSprite;
}

template <class Key, class Pair, Key* Pair::*PairKey>
void ImageBasedOnOwningCharacter<Key, Pair, PairKey>::Awake() {
  if (!image) image = GetGameObject().template GetComponent<Engine::Image>();
  BuildDictionary();
}

template <class Key, class Pair, Key* Pair::*PairKey>
void ImageBasedOnOwningCharacter<Key, Pair, PairKey>::Update() {
  Engine::Image* target = image.Get();
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  BasePlayerCharacterEntity* owning = controller ? controller->OwningCharacter() : nullptr;
  // Leaving here keeps the last sprite on the image rather than falling back to the default.
  if (!target || !owning) return;
  const std::string& sprite = SpriteFor(KeyOf(*owning));
  // Assigns only on a change, so an unchanged key costs a string compare and not a write each
  // frame.
  if (target->sprite != sprite) target->sprite = sprite;
}

// Runs from Awake only, so pairs edited later have no effect until it runs again. A pair with a
// null key is stored but never picked, because SpriteFor answers a null key first.
template <class Key, class Pair, Key* Pair::*PairKey>
void ImageBasedOnOwningCharacter<Key, Pair, PairKey>::BuildDictionary() {
  variesSpritesDict.clear();
  for (const Pair& pair : variesSprites) variesSpritesDict[pair.*PairKey] = pair.sprite;
}

// The template's bodies live in this .cpp, so each key and pair combination used elsewhere must be
// instantiated here or it fails to link.
template class ImageBasedOnOwningCharacter<WeaponType, WeaponTypeAndSprite, &WeaponTypeAndSprite::weaponType>;
template class ImageBasedOnOwningCharacter<PlayerCharacter, CharacterClassAndSprite,
                                           &CharacterClassAndSprite::characterClass>;

const WeaponType* ImageBasedOnEquippedWeaponType::KeyOf(BasePlayerCharacterEntity& owning) const {
  bool isLeftHand = false;
  const CharacterItemPtr weapon = CharacterDataExtension::GetAvailableWeapon(owning, isLeftHand);
  const IWeaponItem* item = weapon ? weapon->GetWeaponItem() : nullptr;
  return item ? item->GetWeaponType() : nullptr;
}

// A database of another type makes the cast null, which selects the default sprite.
const PlayerCharacter* ImageBasedOnPlayingCharacterClass::KeyOf(BasePlayerCharacterEntity& owning) const {
  return dynamic_cast<const PlayerCharacter*>(CharacterStatsExtension::GetDatabase(&owning));
}

}  // namespace Varkendel
