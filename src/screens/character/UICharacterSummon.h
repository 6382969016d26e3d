#pragma once

#include <cstdint>
#include <map>

#include "definitions/character/CharacterSummon.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIDataForCharacter.h"

class BaseGameData;

namespace Engine {
class Image;
}

namespace Varkendel {

class UICharacter;

// The card of one summon (a skill's monster or a pet) with its time left, the number of summons
// of the same skill grouped into it and the sheet of the summoned monster. The monster is held
// weakly: once it is gone its sheet hides at the next redraw.
class UICharacterSummon : public UIDataForCharacter<CharacterSummonPtr> {
 public:
  Engine::Ref<TextWrapper> uiTextTitle;
  Engine::Ref<Engine::Image> imageIcon;
  Engine::Ref<TextWrapper> uiTextRemainsDuration, uiTextStack;
  Engine::Ref<UICharacter> uiCharacter;
  // Bound by the scene.
  Engine::Event<> onTypeIsSkill, onTypeIsPet, onStackEntriesEmpty, onStackEntriesNotEmpty;
  float summonRemainsDuration = 0;

  template <class V>
  void Fields(V& v) {
    UIDataForCharacter::Fields(v);
    v("uiTextTitle", uiTextTitle);
    v("imageIcon", imageIcon);
    v("uiTextRemainsDuration", uiTextRemainsDuration);
    v("uiTextStack", uiTextStack);
    v("uiCharacter", uiCharacter);
  }

  const CharacterSummon* GetCharacterSummon() const { return data_.get(); }
  // The pet item or skill that gave the summon; null without one.
  const BaseGameData* Source() const { return tempSummonData_; }
  const std::map<uint32_t, CharacterSummonPtr>& StackingEntries() const { return stackingEntries_; }

  // The entry's own set-up, then an empty stack.
  void Setup(CharacterSummonPtr data, const ICharacterData* character, int32_t indexOfData) override;
  void ClearStackingEntries();
  // Keyed by object id: a summon with the same id replaces the earlier one.
  void AddStackingEntry(const CharacterSummonPtr& summon);
  void RemoveStackingEntry(uint32_t objectId);
  void OnStackingEntriesUpdate();
  // The dismiss button: pets only, sent by the owning character.
  void OnClickUnSummon();

  void UpdateData() override;
  void UpdateUi() override;

 protected:
  void Awake() override;
  // Once; a view set up before its first activation binds on its first update.
  void BindParts();
  bool partsBound_ = false;
  void Update() override;
  void OnDisable() override;

 private:
  // The summoned monster's record while it exists here.
  const ICharacterData* SummonedCharacter() const;

  std::map<uint32_t, CharacterSummonPtr> stackingEntries_;
  const BaseGameData* tempSummonData_ = nullptr;
};

}  // namespace Varkendel
