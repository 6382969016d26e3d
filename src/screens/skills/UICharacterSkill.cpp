/*
 * Shows one skill at a given level, with its costs, effects, cooldown and level-up state.
 * UpdateData redraws everything that depends on the record and passes the data on to the clones
 * and the next-level card, while Update advances the cooldown each frame. UpdateUi raises the able
 * or unable event that the level-up button follows, and a click on that button sends a request to
 * the server. BindParts has to run before any drawing, so both Awake and UpdateData call it. The
 * optional views may all be missing, and each is tested before use.
 */
#include "screens/skills/UICharacterSkill.h"

#include <algorithm>
#include <string>

#include "base/text/TranslationManager.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/skills/BaseSkill.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/types/GameEntityTypes.h"
#include "screens/character/AmountTexts.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/RemainingTime.h"
#include "screens/character/SubViews.h"
#include "screens/character/UIBuff.h"
#include "screens/character/UICraftItem.h"
#include "screens/character/UIDamageElementAmounts.h"
#include "screens/character/UIDamageElementInflictions.h"
#include "screens/character/UISingleAmounts.h"
#include "screens/character/ViewIcons.h"
#include "screens/skills/UISkillRequirement.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {
namespace {

void SetSimple(TextWrapper* text, const std::string& value) {
  if (text) text->SetText(UiTexts::Format(TranslationManager::uiFormatSimple, value));
}

// std::to_string writes six decimals, which are then trimmed: 2.5 goes from "2.500000" to "2.5",
// and 3 from "3.000000" through "3." to "3". Zeros are cut only after a point is found, so the
// zeros of a whole number such as 100 are kept.
std::string Plain(double value) {
  std::string text = std::to_string(value);
  // The default number form: no trailing zeros, no dangling point.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return text;
}

}  // namespace

BaseSkill* UICharacterSkill::Skill() const { return data_.characterSkill ? data_.characterSkill->GetSkill() : nullptr; }

// Reads the remaining cooldown from the character's skill usage records. A missing character, a
// skill without a usage record and an empty record all count as 0, meaning no cooldown.
float UICharacterSkill::RecordCoolDown(const BaseSkill& skill) const {
  const ICharacterData* character = Character();
  if (!character) return 0;
  const int32_t index = CharacterDataExtension::IndexOfSkillUsage(*character, skill.DataId(), SkillUsageType::Skill);
  if (index < 0) return 0;
  const CharacterSkillUsagePtr& usage = character->SkillUsages()[static_cast<size_t>(index)];
  return usage ? usage->coolDownRemainsDuration : 0;
}

void UICharacterSkill::UpdateData() {
  // Data can be set before the card has woken, so the parts are bound here too; after the first
  // time the call returns at once.
  BindParts();
  BaseSkill* skill = Skill();
  const int16_t level = data_.targetLevel;
  // Without a character there is no record to read, and the card keeps the cooldown it already
  // has.
  if (skill && Character()) coolDownRemainsDuration = RecordCoolDown(*skill);

  // One of the two events is raised on every refresh, so listeners can switch between the looks of
  // a learned and an unlearned skill.
  if (level < 1) {
    onSetLevelZeroData.Invoke();
  } else {
    onSetNonLevelZeroData.Invoke();
  }
  SetSimple(uiTextTitle.Get(), skill ? skill->EntityName() : TranslationManager::unknownTitle);
  SetSimple(uiTextDescription.Get(), skill ? skill->EntityDescription() : TranslationManager::unknownDescription);
  if (TextWrapper* text = uiTextLevel.Get())
    text->SetText(UiTexts::Format(TranslationManager::uiFormatLevel, AmountTexts::Spaced(level, 0)));
  ViewIcons::Show(imageIcon.Get(), skill);
  if (TextWrapper* text = uiTextSkillType.Get())
    text->SetText(UiTexts::Format(TranslationManager::uiFormatSkillType,
                                  skill ? skill->TypeTitle() : TranslationManager::unknownTitle));
  if (TextWrapper* text = uiTextAvailableWeapons.Get()) {
    const bool any = skill && !skill->AvailableWeaponsText().empty();
    // The whole line is hidden when the skill names no weapons, so its label does not stand there
    // without content.
    text->GetGameObject().SetActive(any);
    if (any)
      text->SetText(UiTexts::Format(TranslationManager::uiFormatAvailableWeapons, skill->AvailableWeaponsText()));
  }
  if (TextWrapper* text = uiTextConsumeMp.Get()) {
    // Below level 1 no cost is looked up, and the text for an unknown description stands in for
    // it.
    if (!skill || level < 1) {
      text->SetText(TranslationManager::unknownDescription);
    } else {
      text->SetText(
          UiTexts::Format(TranslationManager::uiFormatConsumeMp, AmountTexts::Spaced(skill->GetConsumeMp(level), 0)));
    }
  }
  if (UISkillRequirement* requirement = uiRequirement.Get()) {
    // The requirement shown is the one to reach the next level.
    if (skill && (skill->GetRequireCharacterLevel(level) != 0 || !skill->CacheRequireSkillLevels().empty())) {
      requirement->Show();
      requirement->SetData(UICharacterSkillData(data_.characterSkill, level));
    } else {
      HideSubView(requirement);
    }
  }
  UpdateEffectViews(skill, level);
  for (const Engine::Ref<UICharacterSkill>& clone : clones)
    if (UICharacterSkill* card = clone.Get()) card->SetData(data_);
  if (UICharacterSkill* next = uiNextLevelSkill.Get()) {
    // The preview ends at the top level: with a maxLevel of 10, a card at level 9 previews level
    // 10, and a card at level 10 hides the preview.
    if (skill && level < skill->maxLevel) {
      next->Setup(UICharacterSkillData(data_.characterSkill, level + 1), Character(), IndexOfData());
      next->Show();
    } else {
      HideSubView(next);
    }
  }
}

// Fills the parts that depend on the kind of skill and hides those that do not apply, so a card
// reused for another skill keeps nothing of the previous one. A null skill hides every part
// handled here.
void UICharacterSkill::UpdateEffectViews(const BaseSkill* skill, int16_t level) {
  if (TextWrapper* text = uiTextSummon.Get()) {
    // A skill that is not active gets a default summon, and the test for a monster entity then
    // decides whether the line shows.
    const SkillSummon summon = skill && skill->IsActive() ? skill->GetSummon() : SkillSummon{};
    const bool any = summon.MonsterEntity() != nullptr;
    text->GetGameObject().SetActive(any);
    if (any) {
      text->SetText(
          UiTexts::Format(TranslationManager::uiFormatSkillSummon,
                          {summon.MonsterEntity()->Title(), Plain(summon.Level().GetAmount(level)),
                           Plain(summon.AmountEachTime().GetAmount(level)), Plain(summon.MaxStack().GetAmount(level)),
                           Plain(summon.Duration().GetAmount(level))}));
    }
  }
  if (TextWrapper* text = uiTextMount.Get()) {
    const SkillMount mount = skill && skill->IsActive() ? skill->GetMount() : SkillMount{};
    const bool any = mount.MountEntity() != nullptr;
    text->GetGameObject().SetActive(any);
    if (any) text->SetText(UiTexts::Format(TranslationManager::uiFormatSkillMount, mount.MountEntity()->Title()));
  }
  if (UICraftItem* craft = uiCraftItem.Get()) {
    if (skill && skill->IsCraftItem()) {
      craft->Setup(CrafterType::Character, nullptr, skill->GetItemCraft());
      craft->Show();
    } else {
      HideSubView(craft);
    }
  }
  // This one flag governs the three damage views below. For a skill that is no attack, the damage
  // calculations are not called at all.
  const bool attack = skill && skill->IsAttack();
  if (UIDamageElementAmount* view = uiDamageAmount.Get()) {
    if (attack) {
      // The pair holds the damage element first and the range of minimum and maximum second.
      const auto damage = skill->GetBaseAttackDamageAmount(Character(), level, false);
      view->Show();
      view->SetData(UIDamageElementAmountData(damage.first, damage.second.min, damage.second.max));
    } else {
      HideSubView(view);
    }
  }
  if (UIDamageElementInflictions* view = uiDamageInflictions.Get()) {
    const DamageInflictionDictionary inflictions =
        attack ? skill->GetAttackWeaponDamageInflictions(Character(), level) : DamageInflictionDictionary{};
    // An attack skill can still have no inflictions, so the view depends on the result and not on
    // the flag alone.
    if (!inflictions.empty()) {
      view->Show();
      view->SetData(inflictions);
    } else {
      HideSubView(view);
    }
  }
  if (UIDamageElementAmounts* view = uiAdditionalDamageAmounts.Get()) {
    const DamageDictionary damages =
        attack ? skill->GetAttackAdditionalDamageAmounts(Character(), level) : DamageDictionary{};
    if (!damages.empty()) {
      // Set before SetData, so the view already has it when it draws the amounts.
      view->isBonus = false;
      view->Show();
      view->SetData(damages);
    } else {
      HideSubView(view);
    }
  }
  if (UIBuff* view = uiSkillBuff.Get()) {
    if (skill && skill->IsBuff()) {
      view->Show();
      view->SetData(UIBuffData(skill->GetBuff(), level));
    } else {
      HideSubView(view);
    }
  }
  if (UIBuff* view = uiSkillDebuff.Get()) {
    if (skill && skill->IsDebuff()) {
      view->Show();
      view->SetData(UIBuffData(skill->GetDebuff(), level));
    } else {
      HideSubView(view);
    }
  }
  // Has to come last, because it looks at which of the parts above ended up active.
  ShowEffectsPanel();
}

// Hides the panel around the effect parts when none of them has anything to show.
void UICharacterSkill::ShowEffectsPanel() {
  Engine::GameObject* panel = effectsPanel_.Get();
  if (!panel) return;
  bool any = false;
  // ActiveSelf is the child's own flag, independent of the panel. A flag that took the parents
  // into account would read false for every child of a hidden panel, and the panel could never
  // show again.
  for (Engine::Transform* child : panel->GetTransform().Children()) any = any || child->GetGameObject().ActiveSelf();
  panel->SetActive(any);
}

// Starts from "unable", so a missing skill, a character other than the owning one or a character
// without player data all end in the unable event.
void UICharacterSkill::UpdateUi() {
  bool able = false;
  const BaseSkill* skill = Skill();
  if (skill && IsOwningCharacter()) {
    // Character() can be something other than a player's data; the cast then gives null and
    // levelling up stays off.
    const auto* player = dynamic_cast<const IPlayerCharacterData*>(Character());
    GameMessage::Type reason = GameMessage::Type::None;
    // The record's own level decides, not the level this card shows.
    able = player && skill->CanLevelUp(player, data_.characterSkill->level, reason, true);
  }
  if (able) {
    onAbleToLevelUp.Invoke();
  } else {
    onUnableToLevelUp.Invoke();
  }
}

void UICharacterSkill::Update() {
  // The base class updates even when the card has no skill; only the cooldown work below is
  // skipped.
  UIDataForCharacter::Update();
  const BaseSkill* skill = Skill();
  if (!skill) return;
  const float deltaTime = Engine::Time::DeltaTime();
  // A running cooldown is counted down locally instead of being read again each frame. With 0.5
  // seconds left and a frame of 0.2 it becomes 0.3, and the clamp stops it at 0 when the frame is
  // longer than the rest.
  if (coolDownRemainsDuration > 0) {
    coolDownRemainsDuration = std::max(0.0f, coolDownRemainsDuration - deltaTime);
  } else if (Character()) {
    // Once the local count is at 0, the character's record is consulted each frame, so a new use
    // of the skill is picked up without another SetData.
    coolDownRemainsDuration = RemainingTime::Step(0, RecordCoolDown(*skill), deltaTime);
  }
  // The clamp keeps a negative duration from being shown as a number or used for the gauge.
  const float duration = std::max(0.0f, skill->GetCoolDownDuration(data_.targetLevel));
  if (TextWrapper* text = uiTextCoolDownDuration.Get())
    text->SetText(UiTexts::Format(TranslationManager::uiFormatSkillCooldownDuration, AmountTexts::Spaced(duration, 0)));
  if (TextWrapper* text = uiTextCoolDownRemainsDuration.Get()) {
    SetSimple(text, AmountTexts::Spaced(coolDownRemainsDuration, 0));
    // The remaining time disappears as soon as the skill is ready, while the full duration above
    // stays visible.
    text->GetGameObject().SetActive(coolDownRemainsDuration > 0);
  }
  // The fill is the share still to wait: 3 seconds left of 12 give 0.25. A duration of 0 gives an
  // empty gauge and avoids a division by zero.
  if (Engine::Image* gage = imageCoolDownGage.Get())
    gage->SetFillAmount(duration <= 0 ? 0 : coolDownRemainsDuration / duration);
}

void UICharacterSkill::OnDisable() {
  UIDataForCharacter::OnDisable();
  // A disabled card does not count down, so its value would be out of date on return. At 0, the
  // next Update reads the character's record again.
  coolDownRemainsDuration = 0;
}

void UICharacterSkill::OnClickAdd() {
  BasePlayerCharacterEntity* owning = OwningCharacter();
  const BaseSkill* skill = Skill();
  // The click is ignored without an owning character or a skill, and while the character is dead.
  if (!owning || !skill || owning->IsDead()) return;
  // Only the skill's id is sent; the card's level is not changed here and follows when new data is
  // set.
  owning->CallServerAddSkill(skill->DataId());
}

void UICharacterSkill::Awake() {
  UIDataForCharacter::Awake();
  BindParts();
}

void UICharacterSkill::BindParts() {
  // Besides saving work, the guard protects the listeners added below. A second pass would attach
  // them again, and one click on the level-up button would send two requests.
  if (partsBound_) return;
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiTextTitle, self, "Title");
  NamedChildren::Bind(uiTextDescription, self, "Description");
  NamedChildren::Bind(uiTextLevel, self, "Level");
  NamedChildren::Bind(imageIcon, self, "Icon");
  NamedChildren::Bind(uiTextSkillType, self, "SkillType");
  NamedChildren::Bind(uiTextConsumeMp, self, "ConsumeMp");
  NamedChildren::Bind(uiTextCoolDownDuration, self, "CoolDown");
  NamedChildren::Bind(uiTextCoolDownRemainsDuration, self, "CoolDownRemains");
  NamedChildren::Bind(imageCoolDownGage, self, "CoolDownGage");
  NamedChildren::Bind(uiRequirement, self, "Requirement");
  NamedChildren::Bind(uiCraftItem, self, "CraftItem");
  NamedChildren::Bind(uiTextAvailableWeapons, self, "AvailableWeapons");
  NamedChildren::Bind(uiTextSummon, self, "Summon");
  NamedChildren::Bind(uiTextMount, self, "Mount");
  NamedChildren::Bind(uiDamageAmount, self, "Damage");
  NamedChildren::Bind(uiAdditionalDamageAmounts, self, "AdditionalDamages");
  NamedChildren::Bind(uiSkillBuff, self, "Buff");
  NamedChildren::Bind(uiSkillDebuff, self, "Debuff");
  // Kept as an object rather than a view, since ShowEffectsPanel only switches it on and off by
  // its children.
  NamedChildren::BindObject(effectsPanel_, self, "Effects");
  // The single damage line writes into the text on its own object.
  if (UIDamageElementAmount* damage = uiDamageAmount.Get(); damage && !damage->uiTextAmount.Get())
    damage->uiTextAmount = damage->GetComponent<TextWrapper>();
  // As a list's row: its marker is the direct child "Selected" and the button on its own object
  // selects it.
  Engine::ChildBinding::Bind(objectSelected, self, "Selected");
  // Does nothing for a card without a button of its own, such as one used purely for display.
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickSelect(); });
  // The level-up button follows the card's able and unable events.
  Engine::GameObject* levelUp = NamedChildren::Find(self, "LevelUp");
  // A card without a "LevelUp" child, or whose child has no button, skips all of this wiring; its
  // able and unable events are still raised for other listeners.
  if (auto* button = levelUp ? levelUp->GetComponent<Engine::Button>() : nullptr) {
    Engine::Ref<Engine::Button> ref(button);
    // The card and the button are separate objects, so each side holds the other through a Ref and
    // checks it at the time of the call.
    button->onClick.Add([self = Engine::Ref<UICharacterSkill>(this)] {
      if (UICharacterSkill* card = self.Get()) card->OnClickAdd();
    });
    onAbleToLevelUp.Add([ref] {
      if (Engine::Button* b = ref.Get()) b->interactable = true;
    });
    onUnableToLevelUp.Add([ref] {
      if (Engine::Button* b = ref.Get()) b->interactable = false;
    });
  }
}

}  // namespace Varkendel
