#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIDataForCharacter.h"
#include "ui/kit/UIDataRecords.h"

class Attribute;

namespace Engine {
class Image;
}

namespace Varkendel {

// One attribute of a character with the total the sheet computed and the add-point button. On
// every redraw it says whether the owning player may raise it now.
class UICharacterAttribute : public UIDataForCharacter<UICharacterAttributeData> {
 public:
  Engine::Ref<TextWrapper> uiTextTitle, uiTextDescription, uiTextAmount;
  Engine::Ref<Engine::Image> imageIcon;
  // Bound by the scene to the add button.
  Engine::Event<> onAbleToIncrease, onUnableToIncrease;

  template <class V>
  void Fields(V& v) {
    UIDataForCharacter::Fields(v);
    v("uiTextTitle", uiTextTitle);
    v("uiTextDescription", uiTextDescription);
    v("uiTextAmount", uiTextAmount);
    v("imageIcon", imageIcon);
  }

  const CharacterAttribute* GetCharacterAttribute() const { return data_.characterAttribute.get(); }
  float Amount() const { return data_.targetAmount; }
  // The record's attribute definition; null without a record.
  Attribute* GetAttribute() const;

  // The add button: asks the server for one more point, unless the owning character is absent
  // or dead or there is no attribute.
  void OnClickAdd();

  void UpdateData() override;
  void UpdateUi() override;
};

}  // namespace Varkendel
