/*
 * Fills one member view from its record and keeps its online markers current. UpdateData writes
 * what comes with the record and asks the owning window whether the member leads. Update polls
 * presence apart from that, because it can change without a new record. BindParts can run from
 * Awake or UpdateData, so data may arrive before the first activation.
 */
#include "screens/social/UISocialCharacter.h"

#include "base/text/TranslationManager.h"
#include "definitions/core/GameInstance.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "net/BaseGameNetworkManager.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/UICharacterBuffs.h"
#include "screens/character/UICharacterClass.h"
#include "screens/social/ChatLineFormat.h"
#include "screens/social/SocialObjects.h"
#include "screens/social/UISocialGroup.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {
namespace {

// Completes a gauge from the named child: the image comes from the child itself, the text from its
// "Text" child. Parts already set are kept, and without the child the gauge stays as it is.
void BindGage(UIGageValue& gage, Engine::GameObject& owner, const char* name) {
  Engine::GameObject* child = NamedChildren::Find(owner, name);
  if (!child) return;
  if (!gage.imageGage.Get()) gage.imageGage = child->GetComponent<Engine::Image>();
  NamedChildren::Bind(gage.textValue, *child, "Text");
}

// The gauge, with its value text shown only where there is a maximum to show it against.
void ShowGage(UIGageValue& gage, int32_t current, int32_t max) {
  gage.Update(current, max);
  // With a maximum of 0 the number is hidden, while 0 of 120 still shows it.
  if (TextWrapper* text = gage.textValue.Get()) text->GetGameObject().SetActive(max > 0);
}

}  // namespace

void UISocialCharacter::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

void UISocialCharacter::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiTextName, self, "Name");
  NamedChildren::Bind(uiTextLevel, self, "Level");
  BindGage(uiGageHp, self, "Hp");
  BindGage(uiGageMp, self, "Mp");
  NamedChildren::Bind(uiCharacterBuffs, self, "Buffs");
  NamedChildren::Bind(uiCharacterClass, self, "Class");
  BindObjectList(memberIsOnlineObjects, self, "Online");
  BindObjectList(memberIsNotOnlineObjects, self, "Offline");
  BindObjectList(memberIsLeaderObjects, self, "IsLeader");
  BindObjectList(memberIsNotLeaderObjects, self, "NotLeader");
  NamedChildren::BindObject(objectSelected, self, "Selected");
  // The marker has only just been bound, so the present selection state is applied to it here.
  SetSelected(IsSelected());
  if (auto* button = self.GetComponent<Engine::Button>())
    button->onClick.Add([me = Engine::Ref<UISocialCharacter>(this)] {
      if (UISocialCharacter* entry = me.Get()) entry->OnClickSelect();
    });
}

void UISocialCharacter::UpdateData() {
  // Binds now if Awake has not run yet; otherwise the views below would be unset and the data
  // would not be shown.
  BindParts();
  const SocialCharacterData& member = data_.socialCharacter;
  if (TextWrapper* name = uiTextName.Get()) {
    const std::string shown =
        member.characterName.empty() ? TranslationManager::unknownTitle : EscapeRichText(member.characterName);
    name->SetText(UiTexts::Format(TranslationManager::uiFormatSimple, {shown}));
  }
  if (TextWrapper* level = uiTextLevel.Get())
    level->SetText(UiTexts::Format(TranslationManager::uiFormatLevel, {UiTexts::N0(member.level)}));
  ShowGage(uiGageHp, member.currentHp, member.maxHp);
  ShowGage(uiGageMp, member.currentMp, member.maxMp);
  if (UICharacterBuffs* buffs = uiCharacterBuffs.Get()) buffs->UpdateData(data_.characterEntity.Get());
  UISocialGroup* group = uiSocialGroup.Get();
  // An empty id or a missing window counts as not leading, so exactly one of the two marker lists
  // is switched on.
  const bool leads = !member.id.empty() && group && group->IsLeader(member.id);
  SetObjectsActive(memberIsLeaderObjects, leads);
  SetObjectsActive(memberIsNotLeaderObjects, !leads);
  if (UICharacterClass* view = uiCharacterClass.Get()) {
    // Starts as null, which is what the class view receives when the data id matches no player
    // character.
    PlayerCharacter* characterClass = nullptr;
    GameInstance::PlayerCharacters().TryGetValue(member.dataId, characterClass);
    view->ShowClass(characterClass);
  }
}

void UISocialCharacter::Update() {
  UISelectionEntry::Update();
  const std::string& id = data_.socialCharacter.id;
  const bool online = BaseGameNetworkManager::IsCharacterOnline(id);
  SetObjectsActive(memberIsOnlineObjects, online);
  SetObjectsActive(memberIsNotOnlineObjects, !online);
  // Asked after the state was read, so an answer shows on the next frame at the earliest.
  BaseGameNetworkManager::RequestOnlineCharacter(id);
}

}  // namespace Varkendel
