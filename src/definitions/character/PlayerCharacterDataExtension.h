#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "definitions/character/IPlayerCharacterData.h"

class PlayerCharacterData;

// Rules on any player character record, stored or live: the copy and the player look-ups.
class PlayerCharacterDataExtension {
 public:
  // Copies `from` into `to` property by property and list by list through `to`'s writes, so `to`
  // applies its own side effects. The lists are new on `to`; the element records are shared.
  // Title is not copied. Returns `to`.
  static IPlayerCharacterData& CloneTo(const IPlayerCharacterData& from, IPlayerCharacterData& to);
  // Leaves `to` as CloneTo(from, to) would, for a `from` that is not needed afterwards (a record
  // just read): when `to` is a plain PlayerCharacterData and no method answers the "CloneTo"
  // hook, `from`'s values and elements are moved over instead (`to` keeps its list objects, is
  // marked once, and `from`'s lists are left empty); otherwise it is CloneTo.
  static IPlayerCharacterData& MoveTo(PlayerCharacterData& from, IPlayerCharacterData& to);

  // First index in list order, or -1. An empty hotkey id never matches.
  static int32_t IndexOfHotkey(const IPlayerCharacterData& data, std::string_view hotkeyId);
  static int32_t IndexOfQuest(const IPlayerCharacterData& data, int32_t dataId);

  // Fills a fresh record from the player class `dataId` and the game's new-character settings:
  // identity, level 1, every attribute and class skill at 0, the class's weapons and armor, the
  // start items, full vitals, start gold, start map and position; then fires the
  // "SetNewCharacterData" hook. It only appends to the lists, so give it an empty record. An
  // unknown class leaves the record untouched. Id, save name, template name and faction are the
  // caller's. Returns `record`. (NewCharacterSetup.cpp)
  static IPlayerCharacterData& SetNewPlayerCharacterData(IPlayerCharacterData& record, const std::string& characterName,
                                                         int32_t dataId, int32_t entityId);
  // A record whose current map is none of the game's (a save from a game with other maps, or one
  // written while no map was up) is put back at its class's start map and position, as a new
  // character starts; the respawn place is kept. Returns whether it moved; a record on a known map,
  // or one whose class has no start map, is left as it is. (NewCharacterSetup.cpp)
  static bool PlaceOnStartMapIfLost(IPlayerCharacterData& record);
  // Repairs a record against the current game data: unknown or repeated attributes and skills
  // (and skills its class lacks) are removed and refunded as points, missing ones added at 0;
  // items that are no equipment leave the active weapon set and EquipItems for the inventory.
  // Then fires the "ValidateCharacterData" hook. Running it again changes nothing. An unknown
  // class leaves the record untouched. Returns `record`. (CharacterDataValidation.cpp)
  static IPlayerCharacterData& ValidateCharacterData(IPlayerCharacterData& record);
};
