/*
 * Fills the shared interface texts from the current world's Localization service, and picks and
 * loads the font for its language. One table pairs the label strings with a source text and a way
 * of making each; LoadLanguage walks it to write the labels and OnDestroy walks it to empty them.
 * Awake registers the manager in its world and counts it, Start does the filling, and OnDestroy
 * takes back both the registration and the count. The translation, upper-case and font functions
 * are static and need no manager; those that depend on a language ask the current world for it at
 * each call.
 */
#include "base/text/TranslationManager.h"

#include <atomic>
#include <span>

#include "base/text/CurrentFontCache.h"
#include "base/text/TextFont.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "engine/scene/Resources.h"
#include "engine/services/Localization.h"

namespace GameAssets::Scripts::Interface {

namespace {

// How a label is made from its text.
enum class Form : uint8_t {
  Term,      // the term's translation
  Suffix,    // the term's translation, then the suffix
  Format,    // the term's translation, which carries the placeholders the windows fill
  Capitals,  // the term's translation in upper case
  Fixed,     // the text itself, no look-up
};

// One row of the label table. The row owns nothing: label points at a static string of
// TranslationManager, which can be written through a const row because only the pointer is const,
// not the string behind it.
struct Label {
  std::string* label;
  Form form;
  // Form::Fixed takes this as the finished text, the other forms take it as the key of a look-up.
  // The rows point it at string literals, which last as long as the process.
  const char* text;
  // Read for Form::Suffix alone. Rows of the other forms leave it out, and a suffix given to one
  // of them would have no effect.
  const char* suffix = "";
};

// Managers registered in a world of the process (worlds may live on threads of their own).
std::atomic<int> liveManagers = 0;

// Declared ahead of its body because OnDestroy, above the table, walks it too. The body stands in
// the unnamed namespace reopened further down, which is the same namespace within one source file.
std::span<const Label> Labels();

// Maps one UTF-16 unit to one unit, so a text keeps its length in units and letters whose capital
// takes two units cannot be handled here. The ranges are tested from low to high and do not
// overlap. Surrogates (0xD800 to 0xDFFF) lie outside all of them, so characters stored as a pair
// pass through whole.
char16_t UpperUnit(char16_t c) {
  // ASCII small letters stand 0x20 above their capitals: 'a' is 0x61 and becomes 0x41, 'A'.
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
  // The accented Latin-1 letters keep the same distance, so 0xE9 (é) becomes 0xC9 (É). 0xF7 is the
  // division sign in the middle of the range; without the exception it would turn into 0xD7, the
  // multiplication sign. The sharp s at 0xDF lies below the range and stays as it is.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<char16_t>(c - 0x20);
  // The small y with diaeresis is the one letter of the Latin-1 block whose capital lies in Latin
  // Extended-A. Subtracting 0x20 would give 0xDF, the sharp s, which is why the range above stops
  // at 0xFE.
  if (c == 0xFF) return 0x178;
  // The four units left out do not follow the pairing of their neighbours: dotless i (0x131), kra
  // (0x138), n preceded by apostrophe (0x149) and long s (0x17F). They match none of the later
  // ranges either, so they reach the last return unchanged.
  if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    // Latin Extended-A pairs capital and small letters; the pairs switch parity at U+0139.
    const bool evenSmall = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // A small letter directly follows its capital, so one step back is enough once the parity is
    // known. 0x107 (ć) is odd and outside the even stretches, giving 0x106; 0x142 (ł) is even and
    // inside one, giving 0x141. A capital fails the parity test and is returned as it is, among
    // them 0x178, which sits just before the second even stretch.
    if (evenSmall ? (c % 2 == 0) : (c % 2 == 1)) return static_cast<char16_t>(c - 1);
    return c;
  }
  // Greek alpha to omega, for example 0x3B1 to 0x391. Final sigma (0x3C2) is left out because 0x20
  // below it is 0x3A2, a code point with no letter. Greek vowels with tonos lie outside the range
  // and stay small.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return static_cast<char16_t>(c - 0x20);
  // The basic Cyrillic letters: 0x430 (а) becomes 0x410 (А), and 0x44F (я) becomes 0x42F (Я).
  if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 0x20);
  // The Cyrillic letters after the basic ones have their capitals in front of the whole alphabet,
  // hence the larger distance: 0x451 (ё) becomes 0x401 (Ё). The 0x20 of the line above would land
  // on the small letter с at 0x431 plus nothing of use, so the two ranges must stay apart.
  if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 0x50);
  // Capitals, digits, punctuation and scripts not covered above end here. Braces and digits are
  // among them, so a placeholder such as {0} survives the conversion.
  return c;
}

}  // namespace

// Registration comes first because it decides whether this instance counts at all. A refused
// instance has its object destroyed and returns before the counter and the scene-load call, so it
// leaves no trace that OnDestroy would have to undo.
void TranslationManager::Awake() {
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  // Reached once for a registered manager and matched by the one decrement in OnDestroy. Counting
  // before the registration would let a refused instance hold the number above zero, and the
  // labels would then never be emptied.
  ++liveManagers;
  // Made for an object without a parent only; a manager placed under another object is not handed
  // over here.
  if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
}

// The labels are filled here and not in Awake, so code that reads them earlier finds them empty
// unless another world's manager has already filled them.
void TranslationManager::Start() { LoadLanguage(); }

// Works for the registered manager alone. The test against Single keeps a refused instance from
// removing the registration of the manager that is in use and from lowering a count it never
// raised.
void TranslationManager::OnDestroy() {
  // A later instance, destroyed by its Awake, was never counted.
  if (GetWorld().Single<TranslationManager>() != this) return;
  // Takes back the RegisterSingle of Awake, as the decrement below takes back its increment. The
  // two steps belong together: both run for a registered manager, neither for a refused one.
  GetWorld().UnregisterSingle(this);
  // The labels are shared by the worlds of the process that have a manager: once the last of them
  // is gone, a world made later starts from empty labels, as in a fresh process, and never reads
  // an earlier world's language.
  if (--liveManagers == 0)
    for (const Label& l : Labels()) l.label->clear();
}

// The language comes from the Localization service of whichever world is current for the caller,
// not from a manager, so this works before a manager exists. The result is a string of its own
// that does not follow a later change of language.
std::string TranslationManager::GetTranslation(std::string_view term) {
  Engine::World* world = Engine::World::CurrentOrNull();
  // Without a current world there is no service to ask, so the term itself comes back: "_Error"
  // stays "_Error", underscore included.
  if (!world) return std::string(term);
  return world->Service<Engine::Localization>().GetTranslation(term, true);
}

// Goes through UTF-16 because UpperUnit works on whole units, while a letter such as é takes two
// bytes in UTF-8 and could not be changed byte by byte. An empty text gives an empty result.
std::string TranslationManager::ToUpper(std::string_view text) {
  std::u16string units = Engine::Utf8ToUtf16(text);
  // Each unit is replaced in place without regard to its neighbours or to the language, so the
  // same letter gets the same capital in every translation.
  for (char16_t& c : units) c = UpperUnit(c);
  return Engine::Utf16ToUtf8(units);
}

namespace {

// Every label, how it is made and from which text.
std::span<const Label> Labels() {
  // The table is built on the first call and kept, so the returned span stays valid for later
  // callers. A new label field needs a row here, or LoadLanguage leaves it empty and OnDestroy
  // never clears it. Several labels may share one term, each with its own look-up, and the order
  // of rows has no effect as long as a label appears once.
  static const Label labels[] = {
      {&TranslationManager::unknownTitle, Form::Term, "_Error"},
      {&TranslationManager::unknownDescription, Form::Term, "_Error"},
      {&TranslationManager::uiLabelDisconnected, Form::Term, "_Error"},
      {&TranslationManager::uiLabelSuccess, Form::Term, "_Success"},
      {&TranslationManager::uiLabelError, Form::Term, "_Error"},
      {&TranslationManager::uiLabelNone, Form::Term, "_Error"},
      {&TranslationManager::uiFormatLevel, Form::Term, "_Level:"},
      {&TranslationManager::uiFormatCurrentExp, Form::Term, "_Experience:"},
      {&TranslationManager::uiFormatStatPoints, Form::Term, "_Stat points:"},
      {&TranslationManager::uiFormatSkillPoints, Form::Term, "_Skill points:"},
      {&TranslationManager::uiLabelUnlimitWeight, Form::Term, "_Unlimited weight"},
      {&TranslationManager::uiLabelUnlimitSlot, Form::Term, "_Unlimited slots"},
      {&TranslationManager::uiFormatHp, Form::Term, "_Health:"},
      {&TranslationManager::uiFormatMp, Form::Term, "_Energy:"},
      {&TranslationManager::uiFormatStamina, Form::Term, "_Stamina:"},
      {&TranslationManager::uiFormatFood, Form::Term, "_Hunger:"},
      {&TranslationManager::uiFormatWater, Form::Term, "_Thirst:"},
      {&TranslationManager::uiFormatAccuracy, Form::Term, "_Accuracy:"},
      {&TranslationManager::uiFormatEvasion, Form::Term, "_Evasion:"},
      {&TranslationManager::uiFormatCriticalRate, Form::Term, "_Critical damage rate:"},
      {&TranslationManager::uiFormatCriticalDamageRate, Form::Term, "_Critical damage:"},
      {&TranslationManager::uiFormatBlockRate, Form::Term, "_Block rate:"},
      {&TranslationManager::uiFormatBlockDamageRate, Form::Term, "_Block damage:"},
      {&TranslationManager::uiFormatMoveSpeed, Form::Term, "_Move speed:"},
      {&TranslationManager::uiFormatAttackSpeed, Form::Term, "_Attack speed:"},
      {&TranslationManager::uiFormatWeight, Form::Term, "_Weight:"},
      {&TranslationManager::uiFormatWeightRate, Form::Term, "_Weight carry rate:"},
      {&TranslationManager::uiFormatSlot, Form::Term, "_Slots:"},
      {&TranslationManager::uiFormatSlotRate, Form::Term, "_Slots effectiveness rate:"},
      {&TranslationManager::uiFormatSellPrice, Form::Term, "_Price:"},
      {&TranslationManager::uiFormatRequireLevel, Form::Term, "_Required level:"},
      {&TranslationManager::uiFormatRequireClass, Form::Term, "_Required player class:"},
      {&TranslationManager::uiFormatAvailableWeapons, Form::Term, "_Available weapons:"},
      {&TranslationManager::uiFormatConsumeMp, Form::Term, "_Required energy:"},
      {&TranslationManager::uiFormatSkillCooldownDuration, Form::Term, "_Recharge:"},
      {&TranslationManager::uiFormatSkillType, Form::Term, "_Skill type:"},
      {&TranslationManager::uiSkillTypeActive, Form::Term, "_Active"},
      {&TranslationManager::uiSkillTypePassive, Form::Term, "_Passive"},
      {&TranslationManager::uiSkillTypeCraftItem, Form::Term, "_Create item"},
      {&TranslationManager::uiFormatBuffDuration, Form::Term, "_Duration:"},
      {&TranslationManager::uiFormatBuffRecoveryHp, Form::Term, "_Health recovery:"},
      {&TranslationManager::uiFormatBuffRecoveryMp, Form::Term, "_Energy recovery:"},
      {&TranslationManager::uiFormatBuffRecoveryStamina, Form::Term, "_Stamina recovery:"},
      {&TranslationManager::uiFormatBuffRecoveryFood, Form::Term, "_Hunger recovery:"},
      {&TranslationManager::uiFormatBuffRecoveryWater, Form::Term, "_Thirst recovery:"},
      {&TranslationManager::uiItemTypeJunk, Form::Term, "_Resource for crafting"},
      {&TranslationManager::uiItemTypeShield, Form::Term, "_Shield"},
      {&TranslationManager::uiItemTypePotion, Form::Term, "_Medicine"},
      {&TranslationManager::uiItemTypeAmmo, Form::Term, "_Ammo"},
      {&TranslationManager::uiItemTypeBuilding, Form::Term, "_Building structure"},
      {&TranslationManager::uiItemTypePet, Form::Term, "_Pet"},
      {&TranslationManager::uiItemTypeSocketEnhancer, Form::Term, "_Socket enhancer"},
      {&TranslationManager::uiItemTypeMount, Form::Term, "_Vehicle"},
      {&TranslationManager::uiItemTypeSkill, Form::Term, "_Skill"},
      {&TranslationManager::uiFormatItemRarity, Form::Term, "_Rarity:"},
      {&TranslationManager::uiFormatSocialLeader, Form::Term, "_Leader:"},
      {&TranslationManager::uiFormatSocialMemberAmountNoLimit, Form::Term, "_Participant:"},
      {&TranslationManager::uiFormatShareExpPercentage, Form::Term, "_Shared experience:"},
      {&TranslationManager::uiFormatRewardExp, Form::Term, "_Exp gain:"},
      {&TranslationManager::uiFormatRewardGold, Form::Term, "_Money reward:"},
      {&TranslationManager::uiFormatRewardCash, Form::Term, "_Cryptocurrency reward:"},
      {&TranslationManager::uiFormatDamageInfliction, Form::Term, "_Inflict damage"},
      {&TranslationManager::uiFormatRefineSuccessRate, Form::Term, "_Success rate:"},
      {&TranslationManager::uiFormatRefiningLevel, Form::Term, "_Refining level:"},
      {&TranslationManager::uiFormatIncreaseMaxMember, Form::Term, "_Max participants:"},
      {&TranslationManager::uiFormatIncreaseGoldGainPercentage, Form::Term, "_Money earning:"},
      {&TranslationManager::uiFormatIncreaseShareExpGainPercentage, Form::Term, "_Group shared exp:"},
      {&TranslationManager::uiFormatIncreaseShareGoldGainPercentage, Form::Term, "_Group money earnings:"},
      {&TranslationManager::uiFormatDecreaseExpPenaltyPercentage, Form::Term, "_Exp penalty:"},
      {&TranslationManager::uiFormatQuestTitleOnGoing, Form::Term, "_in progress"},
      {&TranslationManager::uiFormatQuestTitleTasksComplete, Form::Term, "_task completed"},
      {&TranslationManager::uiFormatQuestTitleComplete, Form::Term, "_task completed"},
      {&TranslationManager::uiFormatQuestTaskKillMonsterComplete, Form::Term, "_Killed:"},
      {&TranslationManager::uiFormatQuestTaskCollectItemComplete, Form::Term, "_Collected:"},
      {&TranslationManager::uiFormatChatLocal, Form::Term, "_local chat"},
      {&TranslationManager::uiFormatChatGlobal, Form::Term, "_global chat"},
      {&TranslationManager::uiFormatChatWhisper, Form::Term, "_whisper"},
      {&TranslationManager::uiFormatChatParty, Form::Term, "_group"},
      {&TranslationManager::uiFormatChatGuild, Form::Term, "_guild"},
      {&TranslationManager::uiErrorKickedFromServer, Form::Term, "_You have been kicked out from server"},
      {&TranslationManager::uiErrorConnectionFailed, Form::Term, "_Connection to server failed"},
      {&TranslationManager::uiErrorConnectionRejected, Form::Term, "_Connection rejected by server"},
      {&TranslationManager::uiErrorRemoteConnectionClose, Form::Term, "_Server has been closed"},
      {&TranslationManager::uiErrorInvalidProtocol, Form::Term, "_Invalid protocol"},
      {&TranslationManager::uiErrorHostUnreachable, Form::Term, "_Host is unreachable"},
      {&TranslationManager::uiErrorConnectionTimeout, Form::Term, "_Connection timeout"},
      {&TranslationManager::uiErrorUserNotFound, Form::Term, "_User not found"},
      {&TranslationManager::uiErrorItemNotFound, Form::Term, "_Item not found"},
      {&TranslationManager::uiErrorNotEnoughCash, Form::Term, "_Not enough cryptocurrency!"},
      {&TranslationManager::uiErrorInvalidData, Form::Term, "_Invalid data"},
      {&TranslationManager::uiErrorInvalidCharacterData, Form::Term, "_Invalid player character data"},
      {&TranslationManager::uiErrorUsernameIsEmpty, Form::Term, "_Username is empty"},
      {&TranslationManager::uiErrorPasswordIsEmpty, Form::Term, "_Password is empty"},
      {&TranslationManager::uiErrorCannotCarryAllRewards, Form::Term, "_You can't carry all rewards"},
      {&TranslationManager::uiErrorNotLoggedIn, Form::Term, "_You aren't logged in"},
      {&TranslationManager::uiErrorInvalidUsernameOrPassword, Form::Term, "_Invalid username or password"},
      {&TranslationManager::uiErrorAlreadyLoggedIn, Form::Term, "_User already logged in"},
      {&TranslationManager::uiErrorInvalidConfirmPassword, Form::Term, "_Invalid confirmation"},
      {&TranslationManager::uiErrorUsernameTooShort, Form::Term, "_Username is too short"},
      {&TranslationManager::uiErrorUsernameTooLong, Form::Term, "_Username is too long"},
      {&TranslationManager::uiErrorPasswordTooShort, Form::Term, "_Password is too short"},
      {&TranslationManager::uiErrorUsernameExisted, Form::Term, "_Username is already exists"},
      {&TranslationManager::uiErrorNoChosenCharacterToStart, Form::Term,
       "_Please choose player character to start game"},
      {&TranslationManager::uiErrorNoChosenCharacterToDelete, Form::Term, "_Please choose player character to delete"},
      {&TranslationManager::uiErrorAlreadySelectCharacter, Form::Term, "_Character is already selected"},
      {&TranslationManager::uiErrorMapServerNotReady, Form::Term, "_Server isn't ready"},
      {&TranslationManager::uiErrorCharacterNameTooShort, Form::Term, "_Character name is too short"},
      {&TranslationManager::uiErrorCharacterNameTooLong, Form::Term, "_Character name is too long"},
      {&TranslationManager::uiErrorCharacterNameExisted, Form::Term, "_Character name is already exist"},
      {&TranslationManager::uiErrorCannotGetCashPackageInfo, Form::Term, "_Can't retrieve shop info"},
      {&TranslationManager::uiErrorCannotGetCashShopInfo, Form::Term, "_Can't retrieve shop info"},
      {&TranslationManager::uiErrorGuildRoleNameIsEmpty, Form::Term, "_Role name should not be empty"},
      {&TranslationManager::uiErrorGuildRoleShareExpNotNumber, Form::Term, "_Shared exp percentage must be a number"},
      {&TranslationManager::uiErrorInvalidGuildRole, Form::Term, "_Invalid role"},
      {&TranslationManager::uiSuccessCashShopBuy, Form::Term, "_Successful! Let's check inventory"},
      {&TranslationManager::uiDropItem, Form::Term, "_Throw out"},
      {&TranslationManager::uiDropItemDescription, Form::Term, "_Enter amount of items"},
      {&TranslationManager::uiSellItem, Form::Term, "_Sell item"},
      {&TranslationManager::uiSellItemDescription, Form::Term, "_Enter amount of items"},
      {&TranslationManager::uiDismantleItem, Form::Term, "_Dismantle item"},
      {&TranslationManager::uiDismantleItemDescription, Form::Term, "_Enter amount of items"},
      {&TranslationManager::uiOfferItem, Form::Term, "_Offer item"},
      {&TranslationManager::uiOfferItemDescription, Form::Term, "_Enter amount of items"},
      {&TranslationManager::uiMoveItemToStorage, Form::Term, "_Move to storage"},
      {&TranslationManager::uiMoveItemToStorageDescription, Form::Term, "_Enter amount of items"},
      {&TranslationManager::uiMoveItemFromStorage, Form::Term, "_Remove from storage"},
      {&TranslationManager::uiMoveItemFromStorageDescription, Form::Term, "_Enter amount of items"},
      {&TranslationManager::uiBankDeposit, Form::Term, "_Deposit"},
      {&TranslationManager::uiBankDepositDescription, Form::Term, "_Enter amount of money"},
      {&TranslationManager::uiBankWithdraw, Form::Term, "_Withdraw"},
      {&TranslationManager::uiBankWithdrawDescription, Form::Term, "_Enter amount of money"},
      {&TranslationManager::uiOfferGold, Form::Term, "_Money offer"},
      {&TranslationManager::uiOfferGoldDescription, Form::Term, "_Enter amount of money"},
      {&TranslationManager::uiBuyItem, Form::Term, "_Buy item"},
      {&TranslationManager::uiBuyItemDescription, Form::Term, "_Enter amount of items"},
      {&TranslationManager::uiPartyChangeLeader, Form::Term, "_Change leader"},
      {&TranslationManager::uiPartyKickMember, Form::Term, "_Kick out"},
      {&TranslationManager::uiPartyLeave, Form::Term, "_Leave"},
      {&TranslationManager::uiPartyLeaveDescription, Form::Term, "_Are you sure you want to leave?"},
      {&TranslationManager::uiGuildChangeLeader, Form::Term, "_Change leader"},
      {&TranslationManager::uiGuildKickMember, Form::Term, "_Kick out"},
      {&TranslationManager::uiGuildLeave, Form::Term, "_Leave"},
      {&TranslationManager::uiGuildLeaveDescription, Form::Term, "_Are you sure you want to leave?"},
      {&TranslationManager::uiGuildRoleCanInvite, Form::Term, "_You can invite"},
      {&TranslationManager::uiGuildRoleCannotInvite, Form::Term, "_You can't invite"},
      {&TranslationManager::uiGuildRoleCanKick, Form::Term, "_You can kick out"},
      {&TranslationManager::uiGuildRoleCannotKick, Form::Term, "_You can't kick out"},
      {&TranslationManager::uiFriendAdd, Form::Term, "_Add friend"},
      {&TranslationManager::uiFriendRemove, Form::Term, "_Remove friend"},
      {&TranslationManager::uiEnterBuildingPassword, Form::Term, "_Enter password"},
      {&TranslationManager::uiEnterBuildingPasswordDescription, Form::Term, "_Enter 6 digits number"},
      {&TranslationManager::uiSetBuildingPassword, Form::Term, "_Enter password"},
      {&TranslationManager::uiSetBuildingPasswordDescription, Form::Term, "_Enter 6 digits number"},
      {&TranslationManager::uiFormatCriticalRateRate, Form::Term, "_of critical rate:"},
      {&TranslationManager::uiFormatCriticalDamageRateRate, Form::Term, "_of critical damage:"},
      {&TranslationManager::uiFormatBlockRateRate, Form::Term, "_of block rate:"},
      {&TranslationManager::uiFormatBlockDamageRateRate, Form::Term, "_of block damage:"},
      {&TranslationManager::uiFormatItemBuilding, Form::Term, "_Build"},
      {&TranslationManager::uiFormatItemPet, Form::Term, "_Summon"},
      {&TranslationManager::uiFormatItemMount, Form::Term, "_Vehicle"},
      {&TranslationManager::uiFormatSkillMount, Form::Term, "_Vehicle"},
      {&TranslationManager::uiFormatNotifyRewardExp, Form::Term, "_Obtained exp:"},
      {&TranslationManager::uiFormatNotifyRewardGold, Form::Term, "_Obtained money:"},
      {&TranslationManager::uiFormatNotifyRewardItem, Form::Term, "_Obtained items:"},
      {&TranslationManager::deleteCharacterLabel, Form::Term, "_Delete character and progress"},
      {&TranslationManager::deleteCharacterDescription, Form::Term, "_Are you sure you want to delete character?"},
      {&TranslationManager::normal, Form::Term, "_Regular"},
      // The current/limit texts carry two numbers; the stat lines of the same words carry one, so
      // these have terms of their own: the stat line's term followed by "+".
      {&TranslationManager::uiFormatCurrentWeight, Form::Format, "_Weight:+"},
      {&TranslationManager::uiFormatCurrentSlot, Form::Format, "_Slots:+"},
      {&TranslationManager::uiFormatItemDurability, Form::Format, "_Durability:"},
      // The count and the limit: the term carries the count, the limit follows it.
      {&TranslationManager::uiFormatSocialMemberAmount, Form::Suffix, "_Participant:", "/{1}"},
      {&TranslationManager::uiFormatDamageAmount, Form::Format, "_Damage"},
      {&TranslationManager::uiFormatDamageInflictionAsElemental, Form::Format, "_Inflict as damage"},
      {&TranslationManager::uiFormatEquipmentSocketEmpty, Form::Format, "_Empty"},
      {&TranslationManager::uiFormatIncreaseExpGainPercentage, Form::Format, "_Exp gain:"},
      {&TranslationManager::uiFormatQuestTaskKillMonster, Form::Format, "_Killed:+"},
      {&TranslationManager::uiFormatQuestTaskCollectItem, Form::Format, "_Collected:+"},
      {&TranslationManager::uiPartyChangeLeaderDescription, Form::Suffix, "_Are you sure you want to promote?", "{0}"},
      {&TranslationManager::uiPartyKickMemberDescription, Form::Suffix, "_Are you sure you want to kick out?", "{0}"},
      {&TranslationManager::uiGuildChangeLeaderDescription, Form::Suffix, "_Are you sure you want to promote?", "{0}"},
      {&TranslationManager::uiGuildKickMemberDescription, Form::Suffix, "_Are you sure you want to kick out?", "{0}"},
      {&TranslationManager::uiFriendAddDescription, Form::Suffix, "_Are you sure you want to add to friends?", "{0}"},
      {&TranslationManager::uiFriendRemoveDescription, Form::Suffix, "_Are sure you want to remove from friends?",
       "{0}"},
      {&TranslationManager::uiFormatHpRate, Form::Format, "_Health:"},
      {&TranslationManager::uiFormatMpRate, Form::Format, "_Energy:"},
      {&TranslationManager::uiFormatStaminaRate, Form::Format, "_Stamina:"},
      {&TranslationManager::uiFormatFoodRate, Form::Format, "_Hunger:"},
      {&TranslationManager::uiFormatWaterRate, Form::Format, "_Thirst"},
      {&TranslationManager::uiFormatAccuracyRate, Form::Format, "_Accuracy"},
      {&TranslationManager::uiFormatEvasionRate, Form::Format, "_Evasion"},
      {&TranslationManager::uiFormatMoveSpeedRate, Form::Format, "_Move speed:"},
      {&TranslationManager::uiFormatAttackSpeedRate, Form::Format, "_Attack speed:"},
      {&TranslationManager::uiFormatItemSkill, Form::Format, "_Use skill level"},
      {&TranslationManager::uiFormatSkillSummon, Form::Format, "_Summon Level Max Sec"},
      {&TranslationManager::freeLabel, Form::Capitals, "_Free"},
      {&TranslationManager::unlockedLabel, Form::Capitals, "_Unlocked"},
      {&TranslationManager::raceLabel, Form::Capitals, "_Race"},
      {&TranslationManager::parkingLabel, Form::Capitals, "_Parking"},
      {&TranslationManager::propertyLabel, Form::Capitals, "_Real estate"},
      {&TranslationManager::transactionSuccessfulLabel, Form::Capitals, "_Transaction successful!"},
      {&TranslationManager::transactionFailedLabel, Form::Capitals, "_Transaction failed!"},
      {&TranslationManager::earningsLabel, Form::Capitals, "_Earnings:"},
      {&TranslationManager::noEnergy, Form::Capitals, "_noEnergy"},
      {&TranslationManager::noFuel, Form::Capitals, "_noFuel"},
      {&TranslationManager::highDamage, Form::Capitals, "_highDamage"},
      {&TranslationManager::lowHealth, Form::Capitals, "_lowHealth"},
      {&TranslationManager::saveFailed, Form::Capitals, "_saveFailed"},
      {&TranslationManager::profileDamaged, Form::Capitals, "_profileDamaged"},
      {&TranslationManager::uiFormatSimple, Form::Fixed, "{0}"},
      {&TranslationManager::uiFormatSimplePercentage, Form::Fixed, "{0}%"},
      {&TranslationManager::uiFormatSimpleMinByMax, Form::Fixed, "{0}/{1}"},
      {&TranslationManager::uiFormatGold, Form::Fixed, "{0}"},
      {&TranslationManager::uiFormatCash, Form::Fixed, "{0}"},
      {&TranslationManager::uiFormatItemRefineLevel, Form::Fixed, "+{0}"},
      {&TranslationManager::uiFormatItemTitleWithRefineLevel, Form::Fixed, "{0} +{1}"},
      {&TranslationManager::uiFormatItemStack, Form::Fixed, "{0}/{1}"},
      {&TranslationManager::uiFormatCurrentAttribute, Form::Fixed, "{0}: {1}/{2}"},
      {&TranslationManager::uiFormatCurrentAttributeNotEnough, Form::Fixed, "{0}: <color=red>{1}/{2}</color>"},
      {&TranslationManager::uiFormatAttributeAmount, Form::Fixed, "{0}: {1}"},
      {&TranslationManager::uiFormatResistanceAmount, Form::Fixed, "{0}: {1}%"},
      {&TranslationManager::uiFormatArmorAmount, Form::Fixed, "{0}: {1}%"},
      {&TranslationManager::uiFormatCurrentSkill, Form::Fixed, "{0}: {1}/{2}"},
      {&TranslationManager::uiFormatCurrentSkillNotEnough, Form::Fixed, "{0}: <color=red>{1}/{2}</color>"},
      {&TranslationManager::uiFormatSkillLevel, Form::Fixed, "{0}: {1}"},
      {&TranslationManager::uiFormatCurrentItem, Form::Fixed, "{0}: {1}/{2}"},
      {&TranslationManager::uiFormatCurrentItemNotEnough, Form::Fixed, "{0}: <color=red>{1}/{2}</color>"},
      {&TranslationManager::uiFormatItemAmount, Form::Fixed, "{0}: {1}"},
      {&TranslationManager::uiFormatDamageWithElemental, Form::Fixed, "{0} : {1}~{2}"},
      {&TranslationManager::uiFormatRequireGold, Form::Fixed, "{0}/{1}"},
      {&TranslationManager::uiFormatRequireGoldNotEnough, Form::Fixed, "<color=red>{0}/{1}</color>"},
      {&TranslationManager::uiFormatEquipmentSet, Form::Fixed, "<color=#ffa500ff>{0}</color>\n{1}"},
      {&TranslationManager::uiFormatEquipmentSetAppliedEffect, Form::Fixed, "<color=#ffa500ff>({0}) {1}</color>"},
      {&TranslationManager::uiFormatEquipmentSetUnappliedEffect, Form::Fixed, "({0}) {1}"},
      {&TranslationManager::uiFormatEquipmentSocketFilled, Form::Fixed, "<color=#800080ff>({0}) - {1}\n{2}</color>"},
      {&TranslationManager::uiFormatChatSystem, Form::Fixed, "<color=orange>{0}</color>"},
      {&TranslationManager::uiFormatAttributeRate, Form::Fixed, "{0}: {1}%"},
  };
  // The span takes its length from the array, so adding or removing a row needs no count to be
  // changed.
  return labels;
}

}  // namespace

// Overwrites the labels row by row, so it can be called again after a change of language and
// leaves nothing of the earlier one. The strings are shared by the process: the last call decides
// the language that all worlds read. Called with no current world, it stores the bare terms, since
// GetTranslation then hands them back.
void TranslationManager::LoadLanguage() {
  for (const Label& l : Labels()) {
    switch (l.form) {
      case Form::Term:
      // Both forms store the translation untouched. Format differs only as a note to the reader
      // that placeholders such as {0} are expected inside the translated text; nothing here checks
      // for them.
      case Form::Format: *l.label = GetTranslation(l.text); break;
      // The suffix is joined directly, with no space added. If "_Participant:" were translated as
      // "Members: {0}", the suffix "/{1}" would make "Members: {0}/{1}".
      case Form::Suffix: *l.label = GetTranslation(l.text) + l.suffix; break;
      // Upper case is applied after the look-up. Raising the term first would change the key that
      // the look-up is made with.
      case Form::Capitals: *l.label = ToUpper(GetTranslation(l.text)); break;
      // No look-up is made, so these labels are the same in every language. They still go through
      // the table and are therefore empty until the first load, like the others.
      case Form::Fixed: *l.label = l.text; break;
    }
  }
}

// Returns one of the constants of the class, so the pointer needs no freeing and never goes stale.
// The comparison is exact in case and length: "arabic" or "Chinese (Simplified)" matches no line
// and gets InFont.
const char* TranslationManager::FontNameFor(std::string_view language) {
  // Two languages share one font here, so a switch between Arabic and Persian needs no new load in
  // CurrentFont.
  if (language == "Arabic" || language == "Persian") return ArFont;
  if (language == "Hebrew") return HeFont;
  if (language == "Thai") return ThFont;
  if (language == "Chinese") return CnFont;
  if (language == "Japanese") return JpFont;
  if (language == "Hindi") return HiFont;
  if (language == "Korean") return KoFont;
  // The fallback for every name not listed, an empty one included, so the result is never null.
  return InFont;
}

// Checks the language at each call instead of waiting to be told of a change, so a caller gets the
// fitting font on its next call after a switch. The cached pointer lives in a service of the
// world, which keeps the fonts of two worlds apart.
const TextFont* TranslationManager::CurrentFont() {
  Engine::World* world = Engine::World::CurrentOrNull();
  // Both the language and the cache belong to a world, so callers must be ready for a null font
  // when none is current.
  if (!world) return nullptr;
  // Held as a std::string so that the test below compares characters; two const char pointers
  // would be compared by address.
  const std::string name = FontNameFor(world->Service<Engine::Localization>().CurrentLanguage());
  CurrentFontCache& cache = world->Service<CurrentFontCache>();
  // The font names are compared, not the languages. Going from English to German keeps InFont and
  // loads nothing, while going on to Korean asks for KoFont and loads once. The null test must
  // come first, because Name is called through the pointer.
  if (!cache.font || cache.font->Name() != name) {
    // The new pointer replaces the old one in the cache. Should Load give null, the cache stays
    // without a font and the next call tries again.
    cache.font = Engine::Resources::Load<TextFont>(*world, name);
    // Counts the attempts, not the successes: it goes up after each Load, whatever came back, and
    // stays as it is when the cached font is reused.
    ++cache.loads;
  }
  return cache.font;
}

}  // namespace GameAssets::Scripts::Interface
