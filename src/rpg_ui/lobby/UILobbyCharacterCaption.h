#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "rpg_ui/kit/TextWrapper.h"
#include "rpg_ui/lobby/ILobbyCharacterView.h"

namespace Varkendel {

// The lobby's own small character view: a character's name and level, or a class's title, in
// text. Each text is optional.
class UILobbyCharacterCaption : public Engine::Behaviour, public ILobbyCharacterView {
 public:
  Engine::Ref<TextWrapper> uiTextName;
  Engine::Ref<TextWrapper> uiTextLevel;
  Engine::Ref<TextWrapper> uiTextClass;

  template <class V>
  void Fields(V& v) {
    v("uiTextName", uiTextName);
    v("uiTextLevel", uiTextLevel);
    v("uiTextClass", uiTextClass);
  }

  void ShowCharacter(const PlayerCharacterData& record) override;
  void ShowCharacterClass(const PlayerCharacter* characterClass) override;

 protected:
  // Unset texts are taken from the children "Name", "Level" and "Class".
  void Awake() override;
};

}  // namespace Varkendel
