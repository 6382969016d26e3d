#pragma once

#include "definitions/character/CharacterBuff.h"
#include "engine/core/Ref.h"
#include "screens/character/UIBuff.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIDataForCharacter.h"

class BaseGameData;

namespace Engine {
class Image;
}

namespace Varkendel {

// The card of one active buff: its source's name and icon, its effects and the time left, which
// counts down locally and goes back to the record only after reaching 0.
class UICharacterBuff : public UIDataForCharacter<CharacterBuffPtr> {
 public:
  Engine::Ref<TextWrapper> uiTextTitle;
  Engine::Ref<Engine::Image> imageIcon;
  Engine::Ref<TextWrapper> uiTextDuration, uiTextRemainsDuration;
  Engine::Ref<Engine::Image> imageDurationGage;
  Engine::Ref<UIBuff> uiBuff;
  float buffRemainsDuration = 0;

  template <class V>
  void Fields(V& v) {
    UIDataForCharacter::Fields(v);
    v("uiTextTitle", uiTextTitle);
    v("imageIcon", imageIcon);
    v("uiTextDuration", uiTextDuration);
    v("uiTextRemainsDuration", uiTextRemainsDuration);
    v("imageDurationGage", imageDurationGage);
    v("uiBuff", uiBuff);
  }

  const CharacterBuff* GetCharacterBuff() const { return data_.get(); }
  // The skill, item or guild skill that gave the buff; null for other kinds or a missing one.
  const BaseGameData* Source() const { return tempGameData_; }

  void UpdateData() override;

 protected:
  void Awake() override;
  // Once; a view set up before its first activation binds on its first update.
  void BindParts();
  bool partsBound_ = false;
  void Update() override;
  void OnDisable() override;

 private:
  const BaseGameData* tempGameData_ = nullptr;
};

}  // namespace Varkendel
