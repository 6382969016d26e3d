/*
 * Shows one guild skill at one level and sends the requests to raise or use it. New data redraws
 * the texts, bonuses, buff and next-level preview, while Update moves the cooldown forward.
 * UpdateUi works out whether the skill can be raised or used and announces it through event pairs,
 * which the two buttons follow. The guild and the owning character are looked up at each use and
 * not stored, so every path copes with either being absent.
 */
#include "screens/social/UIGuildSkill.h"

#include <functional>

#include "base/text/TranslationManager.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/skills/GuildSkill.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "net/BaseGameNetworkManager.h"
#include "net/social/GuildData.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/UIBuff.h"
#include "screens/character/ViewIcons.h"
#include "screens/social/UISocialGroup.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {
namespace {

// A record with at most this much left shows as no cooldown and is not read back.
constexpr float kShortestShownCoolDown = 1.0f;

void SetText(const Engine::Ref<TextWrapper>& ref, const std::string& value) {
  if (TextWrapper* text = ref.Get()) text->SetText(value);
}

// The bonus text, shown only for a bonus other than 0.
void ShowBonus(const Engine::Ref<TextWrapper>& ref, const std::string& format, float value, bool whole) {
  TextWrapper* text = ref.Get();
  if (!text) return;
  // The whole object is switched, so a bonus of 0 leaves no empty line, and a later level with a
  // bonus brings it back.
  text->GetGameObject().SetActive(value != 0);
  if (value != 0) text->SetText(UiTexts::Format(format, {whole ? UiTexts::N0(value) : UiTexts::N2(value)}));
}

void FollowWithButton(Engine::GameObject& owner, const char* name, Engine::Event<>& able, Engine::Event<>& unable,
                      std::function<void()> onClick) {
  Engine::GameObject* child = NamedChildren::Find(owner, name);
  auto* button = child ? child->GetComponent<Engine::Button>() : nullptr;
  // Without the child or its button nothing is attached; the events still reach their other
  // listeners.
  if (!button) return;
  // The event handlers keep this Ref and test it at each call, so they do nothing once the button
  // is gone.
  Engine::Ref<Engine::Button> ref(button);
  button->onClick.Add(std::move(onClick));
  able.Add([ref] {
    if (Engine::Button* b = ref.Get()) b->interactable = true;
  });
  unable.Add([ref] {
    if (Engine::Button* b = ref.Get()) b->interactable = false;
  });
}

}  // namespace

void UIGuildSkill::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

void UIGuildSkill::BindParts() {
  // Both Awake and UpdateData call this, in either order. Running it twice would double the click
  // handlers, and one click on "LevelUp" would send two requests.
  if (partsBound_) return;
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiTextTitle, self, "Title");
  NamedChildren::Bind(uiTextDescription, self, "Description");
  NamedChildren::Bind(uiTextLevel, self, "Level");
  NamedChildren::Bind(imageIcon, self, "Icon");
  NamedChildren::Bind(uiTextSkillType, self, "SkillType");
  NamedChildren::Bind(uiTextCoolDownDuration, self, "CoolDown");
  NamedChildren::Bind(uiTextCoolDownRemainsDuration, self, "CoolDownRemains");
  NamedChildren::Bind(imageCoolDownGage, self, "CoolDownGage");
  NamedChildren::Bind(uiTextIncreaseMaxMember, self, "IncreaseMaxMember");
  NamedChildren::Bind(uiTextIncreaseExpGainPercentage, self, "IncreaseExpGain");
  NamedChildren::Bind(uiTextIncreaseGoldGainPercentage, self, "IncreaseGoldGain");
  NamedChildren::Bind(uiTextIncreaseShareExpGainPercentage, self, "IncreaseShareExpGain");
  NamedChildren::Bind(uiTextIncreaseShareGoldGainPercentage, self, "IncreaseShareGoldGain");
  NamedChildren::Bind(uiTextDecreaseExpLostPercentage, self, "DecreaseExpLost");
  NamedChildren::Bind(uiSkillBuff, self, "Buff");
  NamedChildren::Bind(uiNextLevelSkill, self, "NextLevel");
  NamedChildren::BindObject(objectSelected, self, "Selected");
  SetSelected(IsSelected());
  Engine::Ref<UIGuildSkill> me(this);
  if (auto* button = self.GetComponent<Engine::Button>())
    button->onClick.Add([me] {
      if (UIGuildSkill* entry = me.Get()) entry->OnClickSelect();
    });
  FollowWithButton(self, "LevelUp", onAbleToLevelUp, onUnableToLevelUp, [me] {
    if (UIGuildSkill* entry = me.Get()) entry->OnClickAdd();
  });
  FollowWithButton(self, "Use", onAbleToUse, onUnableToUse, [me] {
    if (UIGuildSkill* entry = me.Get()) entry->OnClickUse();
  });
}

void UIGuildSkill::UpdateData() {
  // Data can be set before Awake has run, so the views are bound here too.
  BindParts();
  const GuildSkill* skill = Skill();
  const int16_t level = Level();
  (level <= 0 ? onSetLevelZeroData : onSetNonLevelZeroData).Invoke();
  SetText(uiTextTitle, UiTexts::Format(TranslationManager::uiFormatSimple,
                                       {skill ? skill->EntityName() : TranslationManager::unknownTitle}));
  SetText(uiTextDescription,
          UiTexts::Format(TranslationManager::uiFormatSimple,
                          {skill ? skill->EntityDescription() : TranslationManager::unknownDescription}));
  SetText(uiTextLevel, UiTexts::Format(TranslationManager::uiFormatLevel, {UiTexts::N0(level)}));
  ViewIcons::Show(imageIcon.Get(), skill);
  // Without a skill, or for a type that is neither active nor passive, the text keeps what it
  // showed before.
  if (TextWrapper* type = uiTextSkillType.Get(); type && skill) {
    if (skill->GetSkillType() == GuildSkillType::Active)
      type->SetText(UiTexts::Format(TranslationManager::uiFormatSkillType, {TranslationManager::uiSkillTypeActive}));
    else if (skill->GetSkillType() == GuildSkillType::Passive)
      type->SetText(UiTexts::Format(TranslationManager::uiFormatSkillType, {TranslationManager::uiSkillTypePassive}));
  }
  UpdateBonuses();
  if (UIBuff* buff = uiSkillBuff.Get()) {
    if (skill && skill->IsBuff()) {
      buff->SetData(UIBuffData(skill->GetBuff(), level));
      buff->Show();
    } else {
      buff->Hide();
    }
  }
  // The preview is a second view fed with the level above: level 2 of a maxLevel of 5 previews 3,
  // and level 5 hides it. The test against this matters because a view that was its own preview
  // would have its data replaced by the next level's.
  if (UIGuildSkill* next = uiNextLevelSkill.Get(); next && next != this) {
    if (skill && level < skill->maxLevel) {
      next->SetData(UIGuildSkillData(skill, static_cast<int16_t>(level + 1)));
      next->Show();
    } else {
      next->Hide();
    }
  }
}

void UIGuildSkill::UpdateBonuses() {
  const GuildSkill* skill = Skill();
  const int16_t level = Level();
  // Reads one percentage getter at the current level, or gives 0 without a skill, which makes
  // ShowBonus hide the text. The member bonus stays outside because its getter has another
  // signature; it is shown as a whole number, the others with two decimals.
  const auto value = [&](float (GuildSkill::*get)(int16_t) const) { return skill ? (skill->*get)(level) : 0.0f; };
  ShowBonus(uiTextIncreaseMaxMember, TranslationManager::uiFormatIncreaseMaxMember,
            skill ? static_cast<float>(skill->GetIncreaseMaxMember(level)) : 0.0f, true);
  ShowBonus(uiTextIncreaseExpGainPercentage, TranslationManager::uiFormatIncreaseExpGainPercentage,
            value(&GuildSkill::GetIncreaseExpGainPercentage), false);
  ShowBonus(uiTextIncreaseGoldGainPercentage, TranslationManager::uiFormatIncreaseGoldGainPercentage,
            value(&GuildSkill::GetIncreaseGoldGainPercentage), false);
  ShowBonus(uiTextIncreaseShareExpGainPercentage, TranslationManager::uiFormatIncreaseShareExpGainPercentage,
            value(&GuildSkill::GetIncreaseShareExpGainPercentage), false);
  ShowBonus(uiTextIncreaseShareGoldGainPercentage, TranslationManager::uiFormatIncreaseShareGoldGainPercentage,
            value(&GuildSkill::GetIncreaseShareGoldGainPercentage), false);
  ShowBonus(uiTextDecreaseExpLostPercentage, TranslationManager::uiFormatDecreaseExpPenaltyPercentage,
            value(&GuildSkill::GetDecreaseExpLostPercentage), false);
}

// One event of each pair fires at every call, not only when the answer changes, so listeners have
// to accept repeats.
void UIGuildSkill::UpdateUi() {
  BasePlayerCharacterEntity* owning = UISocialGroup::OwningCharacter();
  const GuildSkill* skill = Skill();
  GuildData* guild = BaseGameNetworkManager::ClientGuild();
  // Raising takes a level below the maximum, the owning character as guild leader and at least 1
  // unspent skill point.
  const bool canLevelUp =
      owning && skill && Level() < skill->maxLevel && guild && guild->IsLeader(owning->Id()) && guild->skillPoint >= 1;
  (canLevelUp ? onAbleToLevelUp : onUnableToLevelUp).Invoke();
  // Use is open to members other than the leader, but needs a learned, active skill.
  const bool canUse = owning && skill && Level() >= 1 && skill->GetSkillType() == GuildSkillType::Active;
  (canUse ? onAbleToUse : onUnableToUse).Invoke();
}

void UIGuildSkill::Update() {
  UISelectionEntry::Update();
  UpdateCoolDown();
}

// The character's record is read only while the local count is at 0; after that the count runs
// down by frame time alone. A record of 10 seconds read in a frame of 0.02 seconds shows 9.98, and
// the record is not read again until the count reaches 0.
void UIGuildSkill::UpdateCoolDown() {
  const GuildSkill* skill = Skill();
  BasePlayerCharacterEntity* owning = UISocialGroup::OwningCharacter();
  float remains = coolDownRemainsDuration;
  if (remains <= 0 && owning && skill) {
    const int32_t index =
        CharacterDataExtension::IndexOfSkillUsage(*owning, skill->DataId(), SkillUsageType::GuildSkill);
    if (index >= 0) {
      const CharacterSkillUsagePtr& usage = owning->SkillUsages().At(static_cast<size_t>(index));
      remains = usage ? usage->coolDownRemainsDuration : 0;
      // The local count can end slightly before the record does. With 0.4 seconds left in the
      // record, reading it back would restart the display, so 1 second or less counts as finished.
      if (remains <= kShortestShownCoolDown) remains = 0;
    }
  }
  if (remains > 0) {
    remains -= Engine::Time::DeltaTime();
    if (remains <= 0) remains = 0;
  }
  coolDownRemainsDuration = remains;
  const float length = skill ? skill->GetCoolDownDuration(Level()) : 0.0f;
  SetText(uiTextCoolDownDuration,
          UiTexts::Format(TranslationManager::uiFormatSkillCooldownDuration, {UiTexts::N0(length)}));
  if (TextWrapper* text = uiTextCoolDownRemainsDuration.Get()) {
    text->SetText(UiTexts::Format(TranslationManager::uiFormatSimple, {UiTexts::N0(remains)}));
    text->GetGameObject().SetActive(remains > 0);
  }
  // The gauge shows the part still to wait: 15 of 60 seconds fills 0.25. A skill without a
  // cooldown has length 0 and must not be divided by.
  if (Engine::Image* gage = imageCoolDownGage.Get()) gage->SetFillAmount(length > 0 ? remains / length : 0.0f);
}

void UIGuildSkill::OnDisable() {
  UISelectionEntry::OnDisable();
  // The count stands still while the view is disabled, so it would be out of date on return.
  // Clearing it makes the next Update read the character's record again.
  coolDownRemainsDuration = 0;
}

// Does nothing unless a skill, an owning character and a client guild are all present. Only the
// skill's id is sent, and the level shown here stays until new data is set.
void UIGuildSkill::OnClickAdd() {
  const GuildSkill* skill = Skill();
  BasePlayerCharacterEntity* owning = UISocialGroup::OwningCharacter();
  if (skill && owning && BaseGameNetworkManager::ClientGuild()) owning->CallServerAddGuildSkill(skill->DataId());
}

// Has the same preconditions as OnClickAdd. No cooldown is started here; UpdateCoolDown picks it
// up once the character's record has it.
void UIGuildSkill::OnClickUse() {
  const GuildSkill* skill = Skill();
  BasePlayerCharacterEntity* owning = UISocialGroup::OwningCharacter();
  if (skill && owning && BaseGameNetworkManager::ClientGuild()) owning->CallServerUseGuildSkill(skill->DataId());
}

}  // namespace Varkendel
