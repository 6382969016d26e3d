/*
 * Declares the manager that holds the interface texts as public static strings, along with the
 * functions that translate a term, fill the strings and choose a font. The strings can be read
 * without an instance; the instance exists to tie their filling and clearing to the life of a
 * world. Awake, Start and OnDestroy drive that cycle, and LoadLanguage can be called again to
 * refill the strings after a change of language. Strings copied out earlier keep their old text.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace GameAssets::Scripts::Interface {

// Named here without its definition, which is enough for the pointer CurrentFont returns. Code
// that looks inside the font must include TextFont.h itself.
class TextFont;

// The fixed interface texts: labels filled once from the current language on the first frame
// of the manager (they read empty before), terms translated on demand and the font that fits
// the current language. One per world, kept across scene loads; a later instance destroys its
// own object. The labels are the process's: the worlds that hold a manager share them, and they
// read empty again once the last of those managers is gone.
class TranslationManager : public Engine::Behaviour {
 public:
  // These names are passed to Resources::Load as they stand and compared with the loaded font's
  // Name, so each must match its resource exactly. A mismatch in the name would make CurrentFont
  // load again at every call.
  static constexpr const char* ArFont = "NotoSansAr";
  static constexpr const char* CnFont = "NotoSansCn";
  static constexpr const char* HeFont = "NotoSansHe";
  static constexpr const char* HiFont = "NotoSansHi";
  // The font of every language that FontNameFor does not list, so it has to be present even if
  // none of the special fonts is used.
  static constexpr const char* InFont = "NotoSansIn";
  static constexpr const char* JpFont = "NotoSansJp";
  static constexpr const char* KoFont = "NotoSansKo";
  static constexpr const char* ThFont = "NotoSansTh";

  // Looks in the world that is current for the caller, so the answer can differ between worlds.
  // Check for null before use; the labels and the static functions do not need this pointer.
  static TranslationManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<TranslationManager>() : nullptr;
  }

  // The term in the current language, right-to-left text fixed for display, no substitution.
  static std::string GetTranslation(std::string_view term);
  // Fills every label from the current language.
  static void LoadLanguage();
  // The font resource that fits the current language, loaded when it differs from the last one.
  static const TextFont* CurrentFont();
  // The resource name CurrentFont loads for a language (names compared exactly).
  static const char* FontNameFor(std::string_view language);
  // Upper case of a UTF-8 text (Latin, Greek and Cyrillic letters; others as they are).
  static std::string ToUpper(std::string_view text);

  // The labels are plain strings that any code can write, and LoadLanguage replaces such changes
  // at its next run. Being inline, they have one copy in the whole program although many source
  // files include this header. Both unknown labels, uiLabelDisconnected, uiLabelError and
  // uiLabelNone are made from the one term "_Error" and so read alike after a load.
  static inline std::string unknownTitle;
  static inline std::string unknownDescription;
  static inline std::string uiLabelDisconnected;
  static inline std::string uiLabelSuccess;
  static inline std::string uiLabelError;
  static inline std::string uiLabelNone;
  static inline std::string uiFormatLevel;
  static inline std::string uiFormatCurrentExp;
  static inline std::string uiFormatStatPoints;
  static inline std::string uiFormatSkillPoints;
  static inline std::string uiLabelUnlimitWeight;
  static inline std::string uiLabelUnlimitSlot;
  // Several of these share their term with a Rate label further down. uiFormatHp and
  // uiFormatHpRate both come from "_Health:", so changing that translation changes both.
  static inline std::string uiFormatHp;
  static inline std::string uiFormatMp;
  static inline std::string uiFormatStamina;
  static inline std::string uiFormatFood;
  static inline std::string uiFormatWater;
  static inline std::string uiFormatAccuracy;
  static inline std::string uiFormatEvasion;
  static inline std::string uiFormatCriticalRate;
  static inline std::string uiFormatCriticalDamageRate;
  static inline std::string uiFormatBlockRate;
  static inline std::string uiFormatBlockDamageRate;
  static inline std::string uiFormatMoveSpeed;
  static inline std::string uiFormatAttackSpeed;
  // Weight and slots have a second pair of labels, uiFormatCurrentWeight and uiFormatCurrentSlot,
  // with terms of their own. The two kinds expect a different number of values and cannot stand in
  // for each other.
  static inline std::string uiFormatWeight;
  static inline std::string uiFormatWeightRate;
  static inline std::string uiFormatSlot;
  static inline std::string uiFormatSlotRate;
  static inline std::string uiFormatSellPrice;
  static inline std::string uiFormatRequireLevel;
  static inline std::string uiFormatRequireClass;
  static inline std::string uiFormatAvailableWeapons;
  static inline std::string uiFormatConsumeMp;
  static inline std::string uiFormatSkillCooldownDuration;
  static inline std::string uiFormatSkillType;
  static inline std::string uiSkillTypeActive;
  static inline std::string uiSkillTypePassive;
  static inline std::string uiSkillTypeCraftItem;
  static inline std::string uiFormatBuffDuration;
  static inline std::string uiFormatBuffRecoveryHp;
  static inline std::string uiFormatBuffRecoveryMp;
  static inline std::string uiFormatBuffRecoveryStamina;
  static inline std::string uiFormatBuffRecoveryFood;
  static inline std::string uiFormatBuffRecoveryWater;
  static inline std::string uiItemTypeJunk;
  static inline std::string uiItemTypeShield;
  static inline std::string uiItemTypePotion;
  static inline std::string uiItemTypeAmmo;
  static inline std::string uiItemTypeBuilding;
  static inline std::string uiItemTypePet;
  static inline std::string uiItemTypeSocketEnhancer;
  // Shares the term "_Vehicle" with uiFormatItemMount and uiFormatSkillMount, so the three read
  // the same.
  static inline std::string uiItemTypeMount;
  static inline std::string uiItemTypeSkill;
  static inline std::string uiFormatItemRarity;
  static inline std::string uiFormatSocialLeader;
  static inline std::string uiFormatSocialMemberAmountNoLimit;
  static inline std::string uiFormatShareExpPercentage;
  static inline std::string uiFormatRewardExp;
  static inline std::string uiFormatRewardGold;
  static inline std::string uiFormatRewardCash;
  static inline std::string uiFormatDamageInfliction;
  static inline std::string uiFormatRefineSuccessRate;
  static inline std::string uiFormatRefiningLevel;
  static inline std::string uiFormatIncreaseMaxMember;
  static inline std::string uiFormatIncreaseGoldGainPercentage;
  static inline std::string uiFormatIncreaseShareExpGainPercentage;
  static inline std::string uiFormatIncreaseShareGoldGainPercentage;
  static inline std::string uiFormatDecreaseExpPenaltyPercentage;
  static inline std::string uiFormatQuestTitleOnGoing;
  // This label and uiFormatQuestTitleComplete use the same term, "_task completed", so the text
  // alone does not tell the two states apart.
  static inline std::string uiFormatQuestTitleTasksComplete;
  static inline std::string uiFormatQuestTitleComplete;
  static inline std::string uiFormatQuestTaskKillMonsterComplete;
  static inline std::string uiFormatQuestTaskCollectItemComplete;
  static inline std::string uiFormatChatLocal;
  static inline std::string uiFormatChatGlobal;
  static inline std::string uiFormatChatWhisper;
  static inline std::string uiFormatChatParty;
  static inline std::string uiFormatChatGuild;
  // The error texts are looked up when the labels are loaded, not when an error occurs. An error
  // shown before the first load therefore has an empty text.
  static inline std::string uiErrorKickedFromServer;
  static inline std::string uiErrorConnectionFailed;
  static inline std::string uiErrorConnectionRejected;
  static inline std::string uiErrorRemoteConnectionClose;
  static inline std::string uiErrorInvalidProtocol;
  static inline std::string uiErrorHostUnreachable;
  static inline std::string uiErrorConnectionTimeout;
  static inline std::string uiErrorUserNotFound;
  static inline std::string uiErrorItemNotFound;
  static inline std::string uiErrorNotEnoughCash;
  static inline std::string uiErrorInvalidData;
  static inline std::string uiErrorInvalidCharacterData;
  static inline std::string uiErrorUsernameIsEmpty;
  static inline std::string uiErrorPasswordIsEmpty;
  static inline std::string uiErrorCannotCarryAllRewards;
  static inline std::string uiErrorNotLoggedIn;
  static inline std::string uiErrorInvalidUsernameOrPassword;
  static inline std::string uiErrorAlreadyLoggedIn;
  static inline std::string uiErrorInvalidConfirmPassword;
  static inline std::string uiErrorUsernameTooShort;
  static inline std::string uiErrorUsernameTooLong;
  static inline std::string uiErrorPasswordTooShort;
  static inline std::string uiErrorUsernameExisted;
  static inline std::string uiErrorNoChosenCharacterToStart;
  static inline std::string uiErrorNoChosenCharacterToDelete;
  static inline std::string uiErrorAlreadySelectCharacter;
  static inline std::string uiErrorMapServerNotReady;
  static inline std::string uiErrorCharacterNameTooShort;
  static inline std::string uiErrorCharacterNameTooLong;
  static inline std::string uiErrorCharacterNameExisted;
  // The package and the shop label share one term and read the same after a load.
  static inline std::string uiErrorCannotGetCashPackageInfo;
  static inline std::string uiErrorCannotGetCashShopInfo;
  static inline std::string uiErrorGuildRoleNameIsEmpty;
  static inline std::string uiErrorGuildRoleShareExpNotNumber;
  static inline std::string uiErrorInvalidGuildRole;
  static inline std::string uiSuccessCashShopBuy;
  // Titles have terms of their own, while the descriptions repeat: the item actions use "_Enter
  // amount of items", and the bank and money-offer ones use "_Enter amount of money". A wording
  // meant for one action alone needs a new term and a change of its row in the table.
  static inline std::string uiDropItem;
  static inline std::string uiDropItemDescription;
  static inline std::string uiSellItem;
  static inline std::string uiSellItemDescription;
  static inline std::string uiDismantleItem;
  static inline std::string uiDismantleItemDescription;
  static inline std::string uiOfferItem;
  static inline std::string uiOfferItemDescription;
  static inline std::string uiMoveItemToStorage;
  static inline std::string uiMoveItemToStorageDescription;
  static inline std::string uiMoveItemFromStorage;
  static inline std::string uiMoveItemFromStorageDescription;
  static inline std::string uiBankDeposit;
  static inline std::string uiBankDepositDescription;
  static inline std::string uiBankWithdraw;
  static inline std::string uiBankWithdrawDescription;
  static inline std::string uiOfferGold;
  static inline std::string uiOfferGoldDescription;
  static inline std::string uiBuyItem;
  static inline std::string uiBuyItemDescription;
  // The party and the guild labels are separate strings made from the same terms, so a translation
  // changed for one changes the other as well.
  static inline std::string uiPartyChangeLeader;
  static inline std::string uiPartyKickMember;
  static inline std::string uiPartyLeave;
  static inline std::string uiPartyLeaveDescription;
  static inline std::string uiGuildChangeLeader;
  static inline std::string uiGuildKickMember;
  static inline std::string uiGuildLeave;
  static inline std::string uiGuildLeaveDescription;
  static inline std::string uiGuildRoleCanInvite;
  static inline std::string uiGuildRoleCannotInvite;
  static inline std::string uiGuildRoleCanKick;
  static inline std::string uiGuildRoleCannotKick;
  static inline std::string uiFriendAdd;
  static inline std::string uiFriendRemove;
  // Entering and setting a password show the same two texts, since their rows name the same terms.
  static inline std::string uiEnterBuildingPassword;
  static inline std::string uiEnterBuildingPasswordDescription;
  static inline std::string uiSetBuildingPassword;
  static inline std::string uiSetBuildingPasswordDescription;
  static inline std::string uiFormatCriticalRateRate;
  static inline std::string uiFormatCriticalDamageRateRate;
  static inline std::string uiFormatBlockRateRate;
  static inline std::string uiFormatBlockDamageRateRate;
  static inline std::string uiFormatItemBuilding;
  static inline std::string uiFormatItemPet;
  static inline std::string uiFormatItemMount;
  static inline std::string uiFormatSkillMount;
  static inline std::string uiFormatNotifyRewardExp;
  static inline std::string uiFormatNotifyRewardGold;
  static inline std::string uiFormatNotifyRewardItem;
  static inline std::string deleteCharacterLabel;
  static inline std::string deleteCharacterDescription;
  static inline std::string normal;
  static inline std::string uiFormatCurrentWeight;
  static inline std::string uiFormatCurrentSlot;
  static inline std::string uiFormatItemDurability;
  // Built from the same translation as uiFormatSocialMemberAmountNoLimit with "/{1}" added, so the
  // translation must carry {0} and leave the limit out.
  static inline std::string uiFormatSocialMemberAmount;
  static inline std::string uiFormatDamageAmount;
  static inline std::string uiFormatDamageInflictionAsElemental;
  static inline std::string uiFormatEquipmentSocketEmpty;
  static inline std::string uiFormatIncreaseExpGainPercentage;
  static inline std::string uiFormatQuestTaskKillMonster;
  static inline std::string uiFormatQuestTaskCollectItem;
  // The confirmation texts from here to uiFriendRemoveDescription end in "{0}", added after the
  // translated question. A translation that contains {0} itself would show the value twice.
  static inline std::string uiPartyChangeLeaderDescription;
  static inline std::string uiPartyKickMemberDescription;
  static inline std::string uiGuildChangeLeaderDescription;
  static inline std::string uiGuildKickMemberDescription;
  static inline std::string uiFriendAddDescription;
  static inline std::string uiFriendRemoveDescription;
  // Health, energy, stamina, hunger and both speeds reuse the terms of the plain labels. Thirst,
  // accuracy and evasion use terms without the colon, which are separate look-ups with
  // translations of their own.
  static inline std::string uiFormatHpRate;
  static inline std::string uiFormatMpRate;
  static inline std::string uiFormatStaminaRate;
  static inline std::string uiFormatFoodRate;
  static inline std::string uiFormatWaterRate;
  static inline std::string uiFormatAccuracyRate;
  static inline std::string uiFormatEvasionRate;
  static inline std::string uiFormatMoveSpeedRate;
  static inline std::string uiFormatAttackSpeedRate;
  static inline std::string uiFormatItemSkill;
  static inline std::string uiFormatSkillSummon;
  // From here to profileDamaged the stored text is already in upper case, so readers need not
  // convert it. Scripts without case, such as Arabic or Thai, keep their translated form.
  static inline std::string freeLabel;
  static inline std::string unlockedLabel;
  static inline std::string raceLabel;
  static inline std::string parkingLabel;
  static inline std::string propertyLabel;
  static inline std::string transactionSuccessfulLabel;
  static inline std::string transactionFailedLabel;
  static inline std::string earningsLabel;
  static inline std::string noEnergy;
  static inline std::string noFuel;
  static inline std::string highDamage;
  static inline std::string lowHealth;
  static inline std::string saveFailed;
  static inline std::string profileDamaged;
  // The labels from here on are fixed patterns that do not depend on the language. With the value
  // 25, uiFormatSimplePercentage gives "25%"; with 3 and 10, uiFormatSimpleMinByMax gives "3/10".
  static inline std::string uiFormatSimple;
  static inline std::string uiFormatSimplePercentage;
  static inline std::string uiFormatSimpleMinByMax;
  static inline std::string uiFormatGold;
  static inline std::string uiFormatCash;
  static inline std::string uiFormatItemRefineLevel;
  // The first value is the title and the second the level: "Sword" and 3 give "Sword +3".
  // uiFormatItemRefineLevel is the level part alone, "+3".
  static inline std::string uiFormatItemTitleWithRefineLevel;
  static inline std::string uiFormatItemStack;
  static inline std::string uiFormatCurrentAttribute;
  // Takes the same three values in the same order as uiFormatCurrentAttribute, so a caller can
  // switch between the two by its check alone. The color tags are part of the string, and a text
  // field that does not interpret them would show them as written.
  static inline std::string uiFormatCurrentAttributeNotEnough;
  static inline std::string uiFormatAttributeAmount;
  static inline std::string uiFormatResistanceAmount;
  static inline std::string uiFormatArmorAmount;
  static inline std::string uiFormatCurrentSkill;
  static inline std::string uiFormatCurrentSkillNotEnough;
  static inline std::string uiFormatSkillLevel;
  static inline std::string uiFormatCurrentItem;
  static inline std::string uiFormatCurrentItemNotEnough;
  static inline std::string uiFormatItemAmount;
  static inline std::string uiFormatDamageWithElemental;
  static inline std::string uiFormatRequireGold;
  static inline std::string uiFormatRequireGoldNotEnough;
  // The line break is part of the pattern: the first value stands in color on its own line and the
  // second starts below it, outside the color tag.
  static inline std::string uiFormatEquipmentSet;
  static inline std::string uiFormatEquipmentSetAppliedEffect;
  static inline std::string uiFormatEquipmentSetUnappliedEffect;
  static inline std::string uiFormatEquipmentSocketFilled;
  static inline std::string uiFormatChatSystem;
  static inline std::string uiFormatAttributeRate;

 protected:
  // Registers and counts the manager, or destroys its object if the world already has one. An
  // override in a derived class has to call this one, or the registration and the count are
  // missing.
  void Awake() override;
  // Runs LoadLanguage once for this manager. Later changes of language need a call of their own.
  void Start() override;
  // Undoes what Awake did for the registered manager, and empties the labels when the last one in
  // the process goes.
  void OnDestroy() override;
};

}  // namespace GameAssets::Scripts::Interface
