/*
 * Turns requests for toasts and warnings into objects made from two prefabs and keeps each kind in
 * its own list. The Show methods choose the text and sound, the Add methods make room and append,
 * and Update counts the remaining time down and removes what has expired. List entries are
 * references that can become null when a toast is destroyed elsewhere, so each use checks them.
 */
#include "ui/framework/NotificationUi.h"

#include <algorithm>
#include <cmath>

#include "base/text/TranslationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/storage/StorageService.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/NumberText.h"
#include "ui/audio/IAudioManager.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/NotificationMessageUi.h"

namespace GameAssets::Scripts::Interface {

namespace {

// The oldest toast's alpha, chosen so that steps of 0.3 end at 1 for the newest: three toasts get
// 0.4, 0.7 and 1. With five or more, all are opaque.
float FirstAlpha(size_t count) {
  switch (count) {
    case 2: return 0.7f;
    case 3: return 0.4f;
    case 4: return 0.1f;
    default: return 1.0f;
  }
}

}  // namespace

void NotificationUi::Awake() {
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  // The second registration lets code that knows only the save notice interface find this object.
  // It follows the duplicate check, so a later instance never gets here.
  GetWorld().RegisterSingle<Progress::ISaveNoticeView>(this);
  storage_ = &GetWorld().Service<Engine::StorageService>();
  if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
  ChildBinding::Bind(container, GetGameObject(), "Messages");
  ChildBinding::Bind(containerWarning, GetGameObject(), "Warnings");
}

void NotificationUi::OnDestroy() {
  GetWorld().UnregisterSingle(this);
  GetWorld().UnregisterSingle<Progress::ISaveNoticeView>(this);
}

std::string NotificationUi::ToastText(bool add, float value) {
  // The sign comes from `add` alone, so `value` is meant as a magnitude: false with 1500 gives "-
  // 1 500".
  if (std::fabs(value) <= 0.0001f) return {};
  return (add ? "+ " : "- ") + Engine::NumberText::Spaced(value, 0);
}

void NotificationUi::ShowNotification(bool add, float value, NotificationLabelType label, const std::string& icon,
                                      bool playSoundEffect) {
  std::string text = ToastText(add, value);
  // The unlocked label replaces the amount; no other label changes a toast's text.
  if (label == NotificationLabelType::Unlocked) text = TranslationManager::unlockedLabel;
  if (playSoundEffect)
    if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayClickSound();
  AddMessage({std::move(text), icon});
}

void NotificationUi::ShowWarning(NotificationLabelType label) {
  std::string text;
  switch (label) {
    case NotificationLabelType::NoEnergy: text = TranslationManager::noEnergy; break;
    case NotificationLabelType::NoFuel: text = TranslationManager::noFuel; break;
    case NotificationLabelType::HighDamage: text = TranslationManager::highDamage; break;
    case NotificationLabelType::LowHealth: text = TranslationManager::lowHealth; break;
    case NotificationLabelType::SaveFailed: text = TranslationManager::saveFailed; break;
    case NotificationLabelType::ProfileDamaged: text = TranslationManager::profileDamaged; break;
    default: break;
  }
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayFailedSound();
  AddWarningMessage({std::move(text), {}});
}

NotificationMessageUi* NotificationUi::Create(NotificationMessageUi* prefab, Engine::RectTransform* parent,
                                              const NotificationMessage& message) {
  if (!prefab) return nullptr;
  // Without a container the toast is placed under this object.
  Engine::GameObject* made =
      Engine::Instantiate(prefab->GetGameObject(), parent ? &parent->GetTransform() : &GetTransform());
  if (!made) return nullptr;
  // The newest toast comes first among its siblings, while in the list it comes last.
  made->GetTransform().SetAsFirstSibling();
  made->GetTransform().SetLocalScale(Engine::Vector3::one);
  NotificationMessageUi* toast = made->GetComponent<NotificationMessageUi>();
  if (toast) toast->Repaint(message);
  return toast;
}

void NotificationUi::Remove(std::vector<Engine::Ref<NotificationMessageUi>>& list, size_t index) {
  // A toast that is already gone reads as null; then only its entry is erased.
  if (NotificationMessageUi* toast = list[index].Get()) Engine::Destroy(&toast->GetGameObject());
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

void NotificationUi::AddMessage(const NotificationMessage& message) {
  NotificationMessageUi* toast = Create(notificationMessagePrefab, container.Get(), message);
  // With a limit of 3 and three toasts up, the oldest leaves first and the count stays at 3. The
  // clamp keeps a negative limit from becoming a huge unsigned number.
  if (!messages.empty() && messages.size() >= static_cast<size_t>(std::max(maxMessages, 0))) Remove(messages, 0);
  // When no toast could be made, a null entry is added all the same, and Update drops it on a
  // later frame.
  messages.emplace_back(toast);
  UpdateAlphas();
}

void NotificationUi::UpdateAlphas() {
  float alpha = FirstAlpha(messages.size());
  for (const auto& m : messages) {
    if (NotificationMessageUi* toast = m.Get()) toast->SetAlpha(alpha);
    alpha = std::min(alpha + 0.3f, 1.0f);
  }
}

void NotificationUi::AddWarningMessage(const NotificationMessage& message) {
  NotificationMessageUi* toast = Create(warningMessagePrefab, containerWarning.Get(), message);
  // The previous warning goes at once, even with time left, which keeps the slot to a single
  // entry.
  if (!warnings.empty()) Remove(warnings, 0);
  warnings.emplace_back(toast);
}

void NotificationUi::ClearNotifications() {
  // Bounded by the list's size: each pass removes one.
  while (!messages.empty()) Remove(messages, messages.size() - 1);
}

void NotificationUi::ShowSaveFailed() { ShowWarning(NotificationLabelType::SaveFailed); }

void NotificationUi::Update() {
  // A preference store found damaged at start was kept aside and replaced: the player is told once.
  if (storage_ && storage_->TakeDamagedPreferencesNotice()) ShowWarning(NotificationLabelType::ProfileDamaged);
  // Unscaled time lets toasts and warnings expire while an open screen pauses the game.
  const float dt = GetWorld().GetTime().unscaledDeltaTime;
  if (!messages.empty()) {
    // If the limit is lowered while toasts are up, the stack shrinks by one a frame, and the
    // countdown rests during those frames.
    if (messages.size() > static_cast<size_t>(std::max(maxMessages, 0))) {
      Remove(messages, 0);
      return;
    }
    for (size_t i = 0; i < messages.size(); ++i) {
      NotificationMessageUi* toast = messages[i].Get();
      if (!toast) {
        // Destroyed from outside: it leaves like an expired one.
        Remove(messages, i);
        return;
      }
      toast->showTime -= dt;
      if (toast->showTime < 0) {
        Remove(messages, i);
        // Erasing has shifted the indices, so the pass ends here; later toasts and the warning
        // lose no time in this frame.
        return;
      }
    }
  }
  if (warnings.size() > 1) {
    Remove(warnings, 0);
    return;
  }
  if (warnings.size() == 1) {
    NotificationMessageUi* toast = warnings.front().Get();
    if (!toast) {
      Remove(warnings, 0);
      return;
    }
    toast->showTime -= dt;
    if (toast->showTime < 0) Remove(warnings, 0);
  }
}

}  // namespace GameAssets::Scripts::Interface
