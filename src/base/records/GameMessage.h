/*
 * Turns one macro list of notice codes into a one-byte enumeration and a compile-time table that
 * pairs each code with its name. Two small functions then work on a code: one searches the table
 * for its name, the other tells successes from the rest. The list is expanded twice, each time
 * through a helper macro that is defined just before and dropped just after, so the enumeration
 * and the table cannot disagree. Nothing here holds changeable state, and both functions can be
 * used in constant expressions.
 */
#pragma once

#include <cstdint>
#include <string_view>

// The notice codes, one list for the enumeration and its names. The values are on the wire.
#define GAME_MESSAGE_TYPES(X)                                                                        \
  X(None, 0)                                                                                         \
  X(ServiceNotAvailable, 1)                                                                          \
  X(InvalidItemData, 2)                                                                              \
  X(NotFoundCharacter, 3)                                                                            \
  X(NotAbleToLoot, 4)                                                                                \
  X(NotEnoughGold, 5)                                                                                \
  X(NotEnoughItems, 6)                                                                               \
  X(CannotCarryAnymore, 7)                                                                           \
  X(CannotEquip, 8)                                                                                  \
  X(LevelOrAttributeNotEnough, 9)                                                                    \
  X(InvalidEquipPositionRightHand, 10)                                                               \
  X(InvalidEquipPositionLeftHand, 11)                                                                \
  X(InvalidEquipPositionRightHandOrLeftHand, 12)                                                     \
  X(InvalidEquipPositionArmor, 13)                                                                   \
  X(CannotRefine, 14)                                                                                \
  X(RefineItemReachedMaxLevel, 15)                                                                   \
  X(RefineSuccess, 16)                                                                               \
  X(RefineFail, 17)                                                                                  \
  X(CannotEnhanceSocket, 18)                                                                         \
  X(NotEnoughSocketEnchaner, 19)                                                                     \
  X(NoEmptySocket, 20)                                                                               \
  X(CannotRepair, 21)                                                                                \
  X(RepairSuccess, 22)                                                                               \
  X(CharacterIsInAnotherDeal, 23)                                                                    \
  X(CharacterIsTooFar, 24)                                                                           \
  X(CannotAcceptDealingRequest, 25)                                                                  \
  X(DealingRequestDeclined, 26)                                                                      \
  X(InvalidDealingState, 27)                                                                         \
  X(DealingCanceled, 28)                                                                             \
  X(AnotherCharacterCannotCarryAnymore, 29)                                                          \
  X(PartyInvitationDeclined, 30)                                                                     \
  X(CannotSendPartyInvitation, 31)                                                                   \
  X(CannotKickPartyMember, 32)                                                                       \
  X(CannotKickYourSelfFromParty, 33)                                                                 \
  X(CannotKickPartyLeader, 34)                                                                       \
  X(JoinedAnotherParty, 35)                                                                          \
  X(NotJoinedParty, 36)                                                                              \
  X(NotPartyLeader, 37)                                                                              \
  X(CharacterJoinedAnotherParty, 38)                                                                 \
  X(CharacterNotJoinedParty, 39)                                                                     \
  X(PartyMemberReachedLimit, 40)                                                                     \
  X(GuildInvitationDeclined, 41)                                                                     \
  X(CannotSendGuildInvitation, 42)                                                                   \
  X(CannotKickGuildMember, 43)                                                                       \
  X(CannotKickYourSelfFromGuild, 44)                                                                 \
  X(CannotKickGuildLeader, 45)                                                                       \
  X(CannotKickHigherGuildMember, 46)                                                                 \
  X(JoinedAnotherGuild, 47)                                                                          \
  X(NotJoinedGuild, 48)                                                                              \
  X(NotGuildLeader, 49)                                                                              \
  X(CharacterJoinedAnotherGuild, 50)                                                                 \
  X(CharacterNotJoinedGuild, 51)                                                                     \
  X(GuildMemberReachedLimit, 52)                                                                     \
  X(GuildRoleNotAvailable, 53)                                                                       \
  X(GuildSkillReachedMaxLevel, 54)                                                                   \
  X(NoGuildSkillPoint, 55)                                                                           \
  X(UnknowGameDataTitle, 56)                                                                         \
  X(UnknowGameDataDescription, 57)                                                                   \
  X(NotEnoughGoldToDeposit, 58)                                                                      \
  X(NotEnoughGoldToWithdraw, 59)                                                                     \
  X(CannotAccessStorage, 60)                                                                         \
  X(NoAmmo, 61)                                                                                      \
  X(NotEnoughMp, 62)                                                                                 \
  X(TooShortGuildName, 63)                                                                           \
  X(TooLongGuildName, 64)                                                                            \
  X(ExistedGuildName, 65)                                                                            \
  X(TooShortGuildRoleName, 66)                                                                       \
  X(TooLongGuildRoleName, 67)                                                                        \
  X(TooLongGuildMessage, 68)                                                                         \
  X(SkillLevelIsZero, 69)                                                                            \
  X(CannotUseSkillByCurrentWeapon, 70)                                                               \
  X(SkillIsCoolingDown, 71)                                                                          \
  X(SkillIsNotLearned, 72)                                                                           \
  X(NoSkillTarget, 73)                                                                               \
  X(NotEnoughLevel, 74)                                                                              \
  X(NotMatchCharacterClass, 75)                                                                      \
  X(NotEnoughAttributeAmounts, 76)                                                                   \
  X(NotEnoughSkillLevels, 77)                                                                        \
  X(NotEnoughStatPoint, 78)                                                                          \
  X(NotEnoughSkillPoint, 79)                                                                         \
  X(AttributeReachedMaxAmount, 80)                                                                   \
  X(SkillReachedMaxLevel, 81)                                                                        \
  /* A socket enhancer was set into an item; the codes above have no success of their own for it. */ \
  X(EnhanceSocketSuccess, 82)

// The one-byte notices the server sends a player when a request is refused or done.
struct GameMessage {
// Makes one enumerator from each list entry, with the comma that parts it from the next: X(NoAmmo,
// 61) becomes NoAmmo = (61). The number is written out and not counted from the position, so
// moving an entry within the list keeps its code, while editing a number changes what travels on
// the wire and must happen on both ends together.
#define GAME_MESSAGE_TYPE_VALUE(name, value) name = (value),
  // The uint8_t base keeps a code at one byte and limits the list to values from 0 to 255; an
  // entry of 256 would not compile. Because the base is fixed, a byte cast to Type may legally
  // hold a number that has no enumerator, such as 200, so code that switches over a received value
  // needs a path for that.
  enum class Type : uint8_t { GAME_MESSAGE_TYPES(GAME_MESSAGE_TYPE_VALUE) };
#undef GAME_MESSAGE_TYPE_VALUE

  // One row of the table below. It is a plain aggregate without a constructor, so the braces in
  // the table fill the members in the order they are declared: code first, then name. Swapping the
  // two members would stop the table from compiling.
  struct Named {
    Type type;
    // Views a string literal, which lives as long as the program, so a name handed out may be kept
    // without copying it.
    std::string_view name;
  };
// The # operator turns the entry's name into text, so X(NoAmmo, 61) becomes a row of Type::NoAmmo
// and "NoAmmo". The number is not needed here, as the enumerator already carries it. The text is
// exactly the spelling in the list, so renaming an entry also changes what NameOf returns for it.
#define GAME_MESSAGE_TYPE_NAMED(name, value) Named{Type::name, #name},
  // Has to follow Type and Named, which its rows use. The array's length comes from the list, one
  // row per entry in list order, so there is no count to keep up to date. A static constexpr
  // member is implicitly inline since C++17, so the header can be included in many source files
  // without a separate definition.
  static constexpr Named kTypes[] = {GAME_MESSAGE_TYPES(GAME_MESSAGE_TYPE_NAMED)};
#undef GAME_MESSAGE_TYPE_NAMED

  // The code's name, or empty for a value no code has.
  static constexpr std::string_view NameOf(Type type) {
    // Compares codes one by one and does not use the code as an index, so gaps or a different
    // order in the list do no harm. None matches on the first row, while EnhanceSocketSuccess, 82,
    // is found only on the last. If two entries shared a value, the earlier one would give the
    // name.
    for (const Named& n : kTypes)
      if (n.type == type) return n.name;
    // Reached when no row matches, for example for 83 or 200 with the present list. This view has
    // size zero and a null data pointer, so callers should test it with empty() and not pass
    // data() to code that expects a C string.
    return {};
  }

  // The notices a client shows as a success; every other code explains a refusal or a failure.
  static constexpr bool IsSuccess(Type type) {
    // The successes are not neighbours (16, 22 and 82), so they are named singly and not tested as
    // a range: RefineFail, 17, gives false although it comes right after RefineSuccess. None and
    // values outside the list give false too, so false alone does not prove that something was
    // refused. A new success code must be added here by hand, or it counts as a non-success.
    return type == Type::RefineSuccess || type == Type::RepairSuccess || type == Type::EnhanceSocketSuccess;
  }
};
