#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "definitions/items/WeaponType.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

namespace Varkendel {

class BasePlayerCharacterEntity;

struct WeaponTypeAndSprite {
  WeaponType* weaponType = nullptr;
  std::string sprite;
  template <class V>
  void Fields(V& v) {
    v("weaponType", weaponType);
    v("sprite", sprite);
  }
};

struct CharacterClassAndSprite {
  PlayerCharacter* characterClass = nullptr;
  std::string sprite;
  template <class V>
  void Fields(V& v) {
    v("characterClass", characterClass);
    v("sprite", sprite);
  }
};

// A picture on one image chosen every frame by a key read from the owning character: the picture
// listed for the key, or `defaultSprite` for no key or one not listed. A later pair with the same
// key replaces an earlier one. Nothing changes while there is no owning character. `PairKey` is
// the key member of the authored pairs.
template <class Key, class Pair, Key* Pair::*PairKey>
class ImageBasedOnOwningCharacter : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> image;  // the image on the same object when not set
  std::string defaultSprite;
  std::vector<Pair> variesSprites;

  template <class V>
  void Fields(V& v) {
    v("defaultSprite", defaultSprite);
    v("variesSprites", variesSprites);
  }

  const std::string& SpriteFor(const Key* key) const;

 protected:
  void Awake() override;
  void Update() override;
  virtual const Key* KeyOf(BasePlayerCharacterEntity& owning) const = 0;

 private:
  // Fills the dictionary from the authored pairs, in their order.
  void BuildDictionary();

  std::unordered_map<const Key*, std::string> variesSpritesDict;
};

// The picture of the weapon type of the owning character's available weapon.
class ImageBasedOnEquippedWeaponType
    : public ImageBasedOnOwningCharacter<WeaponType, WeaponTypeAndSprite, &WeaponTypeAndSprite::weaponType> {
 protected:
  const WeaponType* KeyOf(BasePlayerCharacterEntity& owning) const override;
};

// The picture of the owning character's class.
class ImageBasedOnPlayingCharacterClass : public ImageBasedOnOwningCharacter<PlayerCharacter, CharacterClassAndSprite,
                                                                             &CharacterClassAndSprite::characterClass> {
 protected:
  const PlayerCharacter* KeyOf(BasePlayerCharacterEntity& owning) const override;
};

}  // namespace Varkendel
