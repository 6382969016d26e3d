/*
 * Turns notices from the network manager into short-lived text lines. Both handlers subscribe in
 * OnEnable and unsubscribe in OnDisable. For a notice they play a sound, have PlaceNoticeLine copy
 * a line prefab into the message container, and write the text into that copy. Reward lines fill a
 * translated pattern, while game messages show the name of their type.
 */
#include "screens/hud/UINoticeHandlers.h"

#include <string>

#include "base/records/GameMessage.h"
#include "base/text/TranslationManager.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "net/BaseGameNetworkManager.h"
#include "net/messages/GameMessages.h"
#include "ui/audio/IAudioManager.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {

using GameAssets::Scripts::Audio::IAudioManager;
using GameAssets::Scripts::Interface::TranslationManager;

namespace {

Engine::Transform* ContainerOr(Engine::Ref<Engine::Transform>& container, Engine::Behaviour& owner) {
  // A container found by name is stored in the reference, so the children are searched only while
  // it is unset. Only direct children count; if several have the name the last one wins, and with
  // none the result is null.
  if (!container)
    for (Engine::Transform* child : owner.GetTransform().Children())
      if (child->GetGameObject().Name() == "Messages") container = child;
  return container.Get();
}

void PlaySuccess() {
  if (IAudioManager* audio = IAudioManager::Instance()) audio->PlaySuccessSound();
}
void PlayFailed() {
  if (IAudioManager* audio = IAudioManager::Instance()) audio->PlayFailedSound();
}

}  // namespace

// The copy's destruction is scheduled here, so callers only write the text. The returned wrapper
// belongs to the copy and must not be used once visibleDuration has passed.
TextWrapper* PlaceNoticeLine(TextWrapper& prefab, Engine::Transform* container, float visibleDuration) {
  Engine::GameObject* copy = Engine::Instantiate(prefab.GetGameObject(), container);
  // Switched on explicitly, so a template kept inactive still gives a visible line.
  copy->SetActive(true);
  Engine::Transform& transform = copy->GetTransform();
  transform.SetLocalScale(Engine::Vector3(1, 1, 1));
  transform.SetLocalRotation(Engine::Quaternion::identity);
  copy->GetWorld().Destroy(copy, visibleDuration);
  return copy->GetComponent<TextWrapper>();
}

void UIRewardMessageHandler::OnEnable() {
  BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance();
  // Remembered so that OnDisable removes the callbacks from the manager they were added to,
  // whatever Instance returns by then. A null is stored too, and makes OnDisable skip the removal.
  manager_ = manager;
  if (!manager) return;
  expHandle_ = manager->onNotifyRewardExp.Add([this](int32_t exp) { OnNotifyRewardExp(exp); });
  goldHandle_ = manager->onNotifyRewardGold.Add([this](int32_t gold) { OnNotifyRewardGold(gold); });
  itemHandle_ =
      manager->onNotifyRewardItem.Add([this](int32_t dataId, int16_t amount) { OnNotifyRewardItem(dataId, amount); });
}

void UIRewardMessageHandler::OnDisable() {
  if (BaseGameNetworkManager* manager = manager_.Get()) {
    // The callbacks hold a raw this, so they have to be gone before the handler is; each handle
    // matches the event it came from.
    manager->onNotifyRewardExp.Remove(expHandle_);
    manager->onNotifyRewardGold.Remove(goldHandle_);
    manager->onNotifyRewardItem.Remove(itemHandle_);
  }
  manager_ = nullptr;
}

void UIRewardMessageHandler::Show(const std::string& text) {
  // Played before the prefab check, so a reward is still announced by sound when no line can be
  // placed.
  PlaySuccess();
  TextWrapper* prefab = rewardPrefab.Get();
  if (!prefab) return;
  if (TextWrapper* line = PlaceNoticeLine(*prefab, ContainerOr(messageContainer, *this), visibleDuration))
    line->SetText(text);
}

void UIRewardMessageHandler::OnNotifyRewardExp(int32_t exp) {
  Show(UiTexts::Format(TranslationManager::uiFormatNotifyRewardExp, std::to_string(exp)));
}

void UIRewardMessageHandler::OnNotifyRewardGold(int32_t gold) {
  Show(UiTexts::Format(TranslationManager::uiFormatNotifyRewardGold, std::to_string(gold)));
}

void UIRewardMessageHandler::OnNotifyRewardItem(int32_t dataId, int16_t amount) {
  BaseItem* item = nullptr;
  // An id the item table lacks, or holds as null, ends the notice before Show, so there is neither
  // sound nor line.
  if (!GameInstance::Items().TryGetValue(dataId, item) || !item) return;
  const std::string name = TranslationManager::GetTranslation(item->EntityName());
  // The arguments go by position: the translated name first, the amount second.
  Show(UiTexts::Format(TranslationManager::uiFormatNotifyRewardItem, {name, std::to_string(amount)}));
}

void UIGameMessageHandler::OnEnable() {
  BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance();
  manager_ = manager;
  if (!manager) return;
  handle_ = manager->onClientReceiveGameMessage.Add(
      [this](const GameMessageRecord& message) { OnReceiveGameMessage(message); });
}

void UIGameMessageHandler::OnDisable() {
  if (BaseGameNetworkManager* manager = manager_.Get()) manager->onClientReceiveGameMessage.Remove(handle_);
  manager_ = nullptr;
}

void UIGameMessageHandler::OnReceiveGameMessage(const GameMessageRecord& gameMessage) {
  if (!messagePrefab) return;
  const GameMessage::Type type = gameMessage.type;
  // Only these two types count as success; every other one, unknown codes included, plays the
  // failure sound and uses messagePrefab.
  const bool success = type == GameMessage::Type::RefineSuccess || type == GameMessage::Type::RepairSuccess;
  if (success) PlaySuccess();
  else PlayFailed();
  TextWrapper* prefab = success ? successMessagePrefab.Get() : messagePrefab.Get();
  if (!prefab) return;
  // A code the client does not know (a newer server) shows its number rather than nothing.
  const std::string_view name = GameMessage::NameOf(type);
  const std::string text = name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
  TextWrapper* line = PlaceNoticeLine(*prefab, ContainerOr(messageContainer, *this), visibleDuration);
  // Stored before the null check, so it reflects the latest placement even when that gave no
  // wrapper.
  newMessage = line;
  if (line) line->SetText(text);
}

}  // namespace Varkendel
