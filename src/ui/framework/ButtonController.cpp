/*
 * Plays the click sound for a button or toggle on the same object, subscribing at start and
 * unsubscribing on destruction, and switches the selection marker.
 */
#include "ui/framework/ButtonController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/audio/IAudioManager.h"

namespace GameAssets::Scripts::Interface {

namespace {
void Click() {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayClickSound();
}
}  // namespace

void ButtonController::Start() {
  if (auto* button = GetComponent<Engine::Button>()) clickHandle_ = button->onClick.Add([] { Click(); });
  // The new value is ignored, so switching the toggle on and switching it off sound the same.
  if (auto* toggle = GetComponent<Engine::Toggle>()) toggleHandle_ = toggle->onValueChanged.Add([](bool) { Click(); });
  ButtonIsSelected(false);
}

void ButtonController::OnDestroy() {
  // A handle of 0 means that Start made no subscription, so there is nothing to remove.
  if (auto* button = GetComponent<Engine::Button>(); button && clickHandle_) button->onClick.Remove(clickHandle_);
  if (auto* toggle = GetComponent<Engine::Toggle>(); toggle && toggleHandle_)
    toggle->onValueChanged.Remove(toggleHandle_);
  clickHandle_ = 0;
  toggleHandle_ = 0;
}

void ButtonController::ButtonIsSelected(bool isSelected) {
  if (Engine::GameObject* marker = selected.Get()) marker->SetActive(isSelected);
}

void ButtonController::ButtonIsInteractable(bool /*interactable*/) {}

void ButtonController::OnSelect(Engine::BaseEventData& /*eventData*/) {}

}  // namespace GameAssets::Scripts::Interface
