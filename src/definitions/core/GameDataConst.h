#pragma once

// Ids and titles of the records the game instance generates, and of the two hand positions.
struct GameDataConst {
  static constexpr const char* EQUIP_POSITION_RIGHT_HAND = "<RIGHT_HAND>";
  static constexpr const char* EQUIP_POSITION_LEFT_HAND = "<LEFT_HAND>";
  static constexpr const char* DEFAULT_DAMAGE_ID = "<DEFAULT_DAMAGE>";
  static constexpr const char* DEFAULT_DAMAGE_TITLE = "Physical";
  static constexpr const char* DEFAULT_WEAPON_ID = "<DEFAULT_WEAPON>";
  static constexpr const char* DEFAULT_WEAPON_TITLE = "Default Weapon";
  static constexpr const char* UNKNOW_ARMOR_TYPE_ID = "<UNKNOW_ARMOR>";
  static constexpr const char* UNKNOW_ARMOR_TYPE_TITLE = "Unknow Armor";
  static constexpr const char* UNKNOW_WEAPON_TYPE_ID = "<UNKNOW_WEAPON>";
  static constexpr const char* UNKNOW_WEAPON_TYPE_TITLE = "Unknow Weapon";
};
