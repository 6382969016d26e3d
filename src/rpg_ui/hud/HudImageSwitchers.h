#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "data/items/WeaponType.h"
#include "data/stats/PlayerCharacter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

namespace Varkendel {

class BasePlayerCharacterEntity;

// A picture on one image chosen every frame by a key read from the owning character: the picture
// listed for the key, or `defaultSprite` for no key or one not listed. A later pair with the same
// key replaces an earlier one. Nothing changes while there is no owning character.
template <class Key>
class ImageBasedOnOwningCharacter : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> image;  // the image on the same object when not set
  std::string defaultSprite;

  const std::string& SpriteFor(const Key* key) const;

 protected:
  void Awake() override;
  void Update() override;
  virtual const Key* KeyOf(BasePlayerCharacterEntity& owning) const = 0;
  // Fills the dictionary from the authored pairs, in their order.
  virtual void BuildDictionary() = 0;

  std::unordered_map<const Key*, std::string> variesSpritesDict;
};

struct WeaponTypeAndSprite {
  WeaponType* weaponType = nullptr;
  std::string sprite;
  template <class V>
  void Fields(V& v) {
    v("weaponType", weaponType);
    v("sprite", sprite);
  }
};

// The picture of the weapon type of the owning character's available weapon.
class ImageBasedOnEquippedWeaponType : public ImageBasedOnOwningCharacter<WeaponType> {
 public:
  std::vector<WeaponTypeAndSprite> variesSprites;

  template <class V>
  void Fields(V& v) {
    v("defaultSprite", defaultSprite);
    v("variesSprites", variesSprites);
  }

 protected:
  const WeaponType* KeyOf(BasePlayerCharacterEntity& owning) const override;
  void BuildDictionary() override;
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

// The picture of the owning character's class.
class ImageBasedOnPlayingCharacterClass : public ImageBasedOnOwningCharacter<PlayerCharacter> {
 public:
  std::vector<CharacterClassAndSprite> variesSprites;

  template <class V>
  void Fields(V& v) {
    v("defaultSprite", defaultSprite);
    v("variesSprites", variesSprites);
  }

 protected:
  const PlayerCharacter* KeyOf(BasePlayerCharacterEntity& owning) const override;
  void BuildDictionary() override;
};

}  // namespace Varkendel
