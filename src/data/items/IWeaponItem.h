#pragma once

class WeaponType;

// What a weapon item offers beyond a plain item.
class IWeaponItem {
 public:
  virtual ~IWeaponItem() = default;
  virtual WeaponType* GetWeaponType() const = 0;
};
