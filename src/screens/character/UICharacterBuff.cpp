/*
 * Shows one active buff with its source's name and icon, a running countdown and the details of
 * its effect. UpdateData resolves the source from the buff type and hands the buff and level to
 * the nested view, while Update advances buffRemainsDuration every frame and redraws the time
 * texts and gauge. The two share that countdown, which UpdateData restarts from the record.
 */
#include "screens/character/UICharacterBuff.h"

#include <algorithm>
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"

#include "base/text/TranslationManager.h"
#include "definitions/items/BaseItem.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/skills/GuildSkill.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "screens/character/AmountTexts.h"
#include "screens/character/RemainingTime.h"
#include "screens/character/ViewIcons.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

void UICharacterBuff::UpdateData() {
  // Data can be set before Awake has run, and the views below would then still be unbound.
  BindParts();
  const CharacterBuff* record = data_.get();
  buffRemainsDuration = record ? RemainingTime::Start(record->buffRemainsDuration) : 0;
  // Cleared first, so a missing record, an unlisted type or a failed lookup does not keep the
  // previous buff's source.
  tempGameData_ = nullptr;
  if (record) {
    switch (record->type) {
      case BuffType::SkillBuff:
      case BuffType::SkillDebuff: tempGameData_ = record->GetSkill(); break;
      // The item is converted at run time; one that is not a BaseGameData gives null and is
      // treated as unknown.
      case BuffType::PotionBuff: tempGameData_ = dynamic_cast<const BaseGameData*>(record->GetItem()); break;
      case BuffType::GuildSkillBuff: tempGameData_ = record->GetGuildSkill(); break;
      default: break;
    }
  }
  if (TextWrapper* text = uiTextTitle.Get()) {
    text->SetText(UiTexts::Format(TranslationManager::uiFormatSimple,
                                  tempGameData_ ? tempGameData_->EntityName() : TranslationManager::unknownTitle));
  }
  ViewIcons::Show(imageIcon.Get(), tempGameData_);
  if (UIBuff* view = uiBuff.Get()) {
    // A resolved source implies a record, so the other branch may dereference it. Without a source
    // the details are hidden, even if a record exists.
    if (!tempGameData_) {
      HideSubView(view);
    } else {
      view->Show();
      view->SetData(UIBuffData(record->GetBuff(), record->level));
    }
  }
}

void UICharacterBuff::Update() {
  UIDataForCharacter::Update();
  const CharacterBuff* record = data_.get();
  // The step receives both the local countdown and the record's value, with 0 standing in for an
  // absent record.
  buffRemainsDuration =
      RemainingTime::Step(buffRemainsDuration, record ? record->buffRemainsDuration : 0, Engine::Time::DeltaTime());
  const float duration = record ? record->GetDuration() : 0;
  if (TextWrapper* text = uiTextDuration.Get())
    text->SetText(UiTexts::Format(TranslationManager::uiFormatBuffDuration, AmountTexts::Spaced(duration, 0)));
  if (TextWrapper* text = uiTextRemainsDuration.Get()) {
    text->SetText(UiTexts::Format(TranslationManager::uiFormatSimple, AmountTexts::Spaced(buffRemainsDuration, 0)));
    // The text's object is switched off at 0 and back on as soon as time remains.
    text->GetGameObject().SetActive(buffRemainsDuration > 0);
  }
  // With 5 of 20 seconds left the fill is 0.25. A duration of 0 or less gives an empty gauge and
  // avoids the division.
  if (Engine::Image* gage = imageDurationGage.Get())
    gage->SetFillAmount(duration <= 0 ? 0 : buffRemainsDuration / duration);
}

void UICharacterBuff::OnDisable() {
  UIDataForCharacter::OnDisable();
  // Drops the old countdown, so an entry enabled again does not resume from a stale time.
  buffRemainsDuration = 0;
}

void UICharacterBuff::Awake() {
  UIDataForCharacter::Awake();
  BindParts();
}

void UICharacterBuff::BindParts() {
  // Both Awake and UpdateData call this, whichever comes first; later calls return at once.
  if (partsBound_) return;
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiTextTitle, self, "Title");
  NamedChildren::Bind(imageIcon, self, "Icon");
  NamedChildren::Bind(uiTextDuration, self, "Duration");
  NamedChildren::Bind(uiTextRemainsDuration, self, "RemainsDuration");
  NamedChildren::Bind(imageDurationGage, self, "DurationGage");
  NamedChildren::Bind(uiBuff, self, "Buff");
}

}  // namespace Varkendel
