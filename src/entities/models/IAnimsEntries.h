#pragma once

class BaseGameData;

namespace Varkendel {

// A weapon-type entry of a model's animation lists: the weapon type it is for (or null).
class IWeaponAnims {
 public:
  virtual ~IWeaponAnims() = default;
  virtual const BaseGameData* Data() const = 0;

 protected:
  IWeaponAnims() = default;
  IWeaponAnims(const IWeaponAnims&) = default;
  IWeaponAnims& operator=(const IWeaponAnims&) = default;
};

// A skill entry of a model's animation lists: the skill it is for (or null).
class ISkillAnims {
 public:
  virtual ~ISkillAnims() = default;
  virtual const BaseGameData* Data() const = 0;

 protected:
  ISkillAnims() = default;
  ISkillAnims(const ISkillAnims&) = default;
  ISkillAnims& operator=(const ISkillAnims&) = default;
};

}  // namespace Varkendel
