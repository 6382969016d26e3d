/*
 * Runs the three guild forms: founding a guild, editing a role and giving a member a role. Each
 * form binds its child views, fills them when shown, and on confirmation sends a request through
 * the owning character and closes without waiting for a reply. The two role forms check their
 * input first and stay open with an error when it fails. They also keep the role number or
 * character id passed to Show, because the confirm handler needs it later.
 */
#include "screens/social/UIGuildDialogs.h"

#include <charconv>

#include "base/text/TranslationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "net/social/SocialGroupData.h"
#include "screens/character/NamedChildren.h"
#include "screens/items/UIItemAmounts.h"
#include "screens/social/ChatLineFormat.h"
#include "screens/social/SocialObjects.h"
#include "screens/social/UISocialGroup.h"
#include "ui/kit/DropdownWrapper.h"
#include "ui/kit/GlobalDialog.h"
#include "ui/kit/InputFieldWrapper.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog;
using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {
namespace {

// The input error of a dialog: the shared dialog with only the okay button, and the English
// line in the log.
void ShowInputError(const std::string& description, const char* logLine) {
  Engine::Log::Warning(logLine);
  if (GlobalDialog* dialogs = GlobalDialog::Instance())
    dialogs->ShowMessageDialog(TranslationManager::uiLabelError, description, true, false, false, false);
}

// A whole number from 0 to 255 and nothing else.
bool ParseShare(const std::string& text, uint8_t& share) {
  int value = -1;
  const char* end = text.data() + text.size();
  // from_chars accepts no leading space or plus sign and stops at the first character that is not
  // a digit. "42" gives 42; "12a" stops before the end and is refused; "300" and "-1" parse but
  // fail the range test.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty() || value < 0 || value > 255) return false;
  // Written only on success, so a refused text leaves the caller's value as it was.
  share = static_cast<uint8_t>(value);
  return true;
}

}  // namespace

// ---- create ------------------------------------------------------------------------------------

void UIGuildCreate::BindParts() {
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(inputFieldGuildName, self, "Name");
  NamedChildren::Bind(textRequireGold, self, "RequireGold");
  NamedChildren::Bind(uiRequireItems, self, "RequireItems");
  BindChildButton(self, "Create", *this, [this] { OnClickCreate(); });
  BindChildButton(self, "Close", *this, [this] { Hide(); });
}

void UIGuildCreate::OnEnable() {
  UiPanelBase::OnEnable();
  EnsureBound();
  SocialSystemSetting& setting = SocialGroupData::SystemSetting();
  if (TextWrapper* text = textRequireGold.Get()) {
    BasePlayerCharacterEntity* owning = UISocialGroup::OwningCharacter();
    // Without an owning character the gold held counts as 0. Holding exactly the required amount
    // is enough: 500 against 500 uses the normal format, 499 the one for too little.
    const int32_t gold = owning ? owning->Gold() : 0;
    const int32_t required = setting.CreateGuildRequiredGold();
    // Guild gold keeps its "," grouping.
    const std::string& format =
        gold < required ? TranslationManager::uiFormatRequireGoldNotEnough : TranslationManager::uiFormatRequireGold;
    text->SetText(UiTexts::Format(format, {UiTexts::N0(gold, false), UiTexts::N0(required, false)}));
  }
  if (UIItemAmounts* items = uiRequireItems.Get()) {
    // Set before the data, so that a redraw caused by SetData already treats the items as
    // requirements.
    items->showAsRequirement = true;
    items->SetData(setting.CacheCreateGuildRequireItems());
  }
}

void UIGuildCreate::OnClickCreate() {
  InputFieldWrapper* field = inputFieldGuildName.Get();
  // A missing name field sends an empty name. Without an owning character nothing is sent, yet the
  // form still closes.
  if (BasePlayerCharacterEntity* owning = UISocialGroup::OwningCharacter())
    owning->CallServerCreateGuild(field ? field->Text() : std::string());
  Hide();
}

// ---- role --------------------------------------------------------------------------------------

void UIGuildRoleSetting::BindParts() {
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(inputFieldRoleName, self, "Name");
  NamedChildren::Bind(inputFieldShareExpPercentage, self, "ShareExp");
  NamedChildren::Bind(toggleCanInvite, self, "CanInvite");
  // Takes the toggle found by the line above, so it has to come after that Bind.
  BindToggleCheck(toggleCanInvite.Get());
  NamedChildren::Bind(toggleCanKick, self, "CanKick");
  BindToggleCheck(toggleCanKick.Get());
  BindChildButton(self, "Confirm", *this, [this] { OnClickSetting(); });
  BindChildButton(self, "Close", *this, [this] { Hide(); });
}

void UIGuildRoleSetting::Show(uint8_t role, const std::string& roleName, bool canInvite, bool canKick,
                              uint8_t shareExpPercentage) {
  EnsureBound();
  // This is the base's overload without arguments, kept visible beside this one by the using
  // declaration in the class.
  Show();
  // Kept for OnClickSetting, which sends it as the number of the role to change.
  guildRole = role;
  if (InputFieldWrapper* name = inputFieldRoleName.Get()) {
    name->SetContentType(Engine::InputContentType::Standard);
    name->SetText(roleName);
  }
  if (Engine::Toggle* toggle = toggleCanInvite.Get()) toggle->SetIsOn(canInvite);
  if (Engine::Toggle* toggle = toggleCanKick.Get()) toggle->SetIsOn(canKick);
  if (InputFieldWrapper* share = inputFieldShareExpPercentage.Get()) {
    share->SetContentType(Engine::InputContentType::IntegerNumber);
    share->SetText(UiTexts::N0(shareExpPercentage, false));
  }
}

// The name is checked before the share, and the first failure returns, so one click reports one
// error at most.
void UIGuildRoleSetting::OnClickSetting() {
  InputFieldWrapper* name = inputFieldRoleName.Get();
  if (!name || name->Text().empty()) {
    ShowInputError(TranslationManager::uiErrorGuildRoleNameIsEmpty, "Cannot set guild role, role name is empty");
    return;
  }
  InputFieldWrapper* shareField = inputFieldShareExpPercentage.Get();
  uint8_t share = 0;
  if (!shareField || !ParseShare(shareField->Text(), share)) {
    ShowInputError(TranslationManager::uiErrorGuildRoleShareExpNotNumber,
                   "Cannot set guild role, shared exp percentage is not a number from 0 to 255");
    return;
  }
  // A toggle that is missing counts as off, so its right is sent as not granted.
  if (BasePlayerCharacterEntity* owning = UISocialGroup::OwningCharacter())
    owning->CallServerSetGuildRole(guildRole, name->Text(), toggleCanInvite && toggleCanInvite->IsOn(),
                                   toggleCanKick && toggleCanKick->IsOn(), share);
  Hide();
}

// ---- member role -------------------------------------------------------------------------------

void UIGuildMemberRoleSetting::BindParts() {
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiTextName, self, "Name");
  NamedChildren::Bind(uiTextLevel, self, "Level");
  NamedChildren::Bind(dropdownRoles, self, "Roles");
  BindChildButton(self, "Confirm", *this, [this] { OnClickSetting(); });
  BindChildButton(self, "Close", *this, [this] { Hide(); });
}

void UIGuildMemberRoleSetting::Show(const std::vector<GuildRoleData>& roles, const SocialCharacterData& member,
                                    uint8_t guildRole) {
  EnsureBound();
  Show();
  characterId = member.id;
  if (TextWrapper* name = uiTextName.Get())
    name->SetText(UiTexts::Format(
        TranslationManager::uiFormatSimple,
        {member.characterName.empty() ? TranslationManager::unknownTitle : EscapeRichText(member.characterName)}));
  if (TextWrapper* level = uiTextLevel.Get())
    level->SetText(UiTexts::Format(TranslationManager::uiFormatLevel, {UiTexts::N0(member.level)}));
  if (DropdownWrapper* dropdown = dropdownRoles.Get()) {
    // Option indexes are kept equal to role numbers: "none" takes index 0 and the loop starts at
    // role 1. With the roles Leader, Officer and Member the options are None, Officer and Member,
    // and a guildRole of 2 selects Member. An empty role table leaves just "none".
    std::vector<DropdownWrapper::OptionData> options{DropdownWrapper::OptionData(TranslationManager::uiLabelNone)};
    for (size_t i = 1; i < roles.size(); ++i) options.emplace_back(roles[i].roleName);
    dropdown->SetOptions(options);
    // The value is an index into the options, so the options have to be set first.
    dropdown->SetValue(guildRole);
  }
}

void UIGuildMemberRoleSetting::OnClickSetting() {
  DropdownWrapper* dropdown = dropdownRoles.Get();
  // A member shown with role 0 starts on "none", so confirming is refused until another role is
  // picked.
  if (!dropdown || dropdown->Value() == 0) {
    ShowInputError(TranslationManager::uiErrorInvalidGuildRole, "Cannot set member role, the role is invalid");
    return;
  }
  if (BasePlayerCharacterEntity* owning = UISocialGroup::OwningCharacter())
    owning->CallServerSetGuildMemberRole(characterId, static_cast<uint8_t>(dropdown->Value()));
  Hide();
}

}  // namespace Varkendel
