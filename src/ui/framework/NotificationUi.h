#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "progress/save/ProfileViews.h"
#include "ui/framework/NotificationLabelType.h"
#include "ui/framework/NotificationMessage.h"

namespace Engine {
class RectTransform;
class StorageService;
}  // namespace Engine

namespace GameAssets::Scripts::Interface {

class NotificationMessageUi;

// Short value toasts stacked in a corner (newest drawn first, older ones fainter) and one warning
// slot. Each lives its showTime of real time; at most one leaves per frame. One per process, kept
// across scene loads; a later instance destroys its own object.
class NotificationUi : public Engine::Behaviour, public Progress::ISaveNoticeView {
 public:
  static NotificationUi* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<NotificationUi>() : nullptr;
  }

  NotificationMessageUi* notificationMessagePrefab = nullptr;
  NotificationMessageUi* warningMessagePrefab = nullptr;
  Engine::Ref<Engine::RectTransform> container;
  Engine::Ref<Engine::RectTransform> containerWarning;
  int32_t maxMessages = 3;
  // Oldest first.
  std::vector<Engine::Ref<NotificationMessageUi>> messages;
  std::vector<Engine::Ref<NotificationMessageUi>> warnings;

  template <class V>
  void Fields(V& v) {
    v("notificationMessagePrefab", notificationMessagePrefab);
    v("warningMessagePrefab", warningMessagePrefab);
    v("container", container);
    v("containerWarning", containerWarning);
    v("maxMessages", maxMessages);
  }

  // A toast of "+ 1 500" / "- 1 500" (empty for a value of about zero), or the unlocked label.
  void ShowNotification(bool add, float value, NotificationLabelType label, const std::string& icon,
                        bool playSoundEffect);
  // The warning of the label (empty for a label that has none), with the failed sound.
  void ShowWarning(NotificationLabelType label);
  // The profile's save failed: the warning that says so.
  void ShowSaveFailed() override;
  void AddMessage(const NotificationMessage& message);
  void AddWarningMessage(const NotificationMessage& message);
  // Every toast goes; the warning stays.
  void ClearNotifications();

  static std::string ToastText(bool add, float value);

 protected:
  // Unset containers are taken from the children "Messages" and "Warnings".
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  NotificationMessageUi* Create(NotificationMessageUi* prefab, Engine::RectTransform* parent,
                                const NotificationMessage& message);
  void UpdateAlphas();
  static void Remove(std::vector<Engine::Ref<NotificationMessageUi>>& list, size_t index);

  // The world's storage, asked once a frame whether a damaged store was kept aside at start.
  Engine::StorageService* storage_ = nullptr;
};

}  // namespace GameAssets::Scripts::Interface
