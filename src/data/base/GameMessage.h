#pragma once

#include <cstdint>

// The one-byte notices the server sends a player when a request is refused or done.
struct GameMessage {
  enum class Type : uint8_t {
    None = 0,
    InvalidItemData = 2,
    NotEnoughGold = 5,
    NotEnoughItems = 6,
    CannotCarryAnymore = 7,
    CannotRefine = 14,
    RefineItemReachedMaxLevel = 15,
    RefineSuccess = 16,
    RefineFail = 17,
    CannotEnhanceSocket = 18,
    NotEnoughSocketEnchaner = 19,
    NoEmptySocket = 20,
    CannotRepair = 21,
    RepairSuccess = 22,
    CharacterIsTooFar = 24,
    CannotAccessStorage = 60,
    NoAmmo = 61,
    NotEnoughMp = 62,
    SkillLevelIsZero = 69,
    CannotUseSkillByCurrentWeapon = 70,
    SkillIsCoolingDown = 71,
    SkillIsNotLearned = 72,
    NoSkillTarget = 73,
    NotEnoughLevel = 74,
    NotMatchCharacterClass = 75,
    NotEnoughAttributeAmounts = 76,
    NotEnoughSkillLevels = 77,
    NotEnoughStatPoint = 78,
    NotEnoughSkillPoint = 79,
    AttributeReachedMaxAmount = 80,
    SkillReachedMaxLevel = 81,
    // A socket enhancer was set into an item; the codes above have no success of their own for it.
    EnhanceSocketSuccess = 82,
  };

  // The notices a client shows as a success; every other code explains a refusal or a failure.
  static constexpr bool IsSuccess(Type type) {
    return type == Type::RefineSuccess || type == Type::RepairSuccess || type == Type::EnhanceSocketSuccess;
  }
};
