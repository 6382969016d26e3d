/*
 * Passes car warnings on to a notification bar that is looked up at each warning, first on the own
 * object and then in the world. With neither, the warning is dropped.
 */
#include "screens/bindings/GameCarNotices.h"

#include "engine/core/GameObject.h"
#include "ui/framework/NotificationUi.h"

namespace GameAssets::Scripts::Bindings {

void GameCarNotices::Awake() { registered_ = GetWorld().RegisterSingle<Managers::ICarNotices>(this); }

void GameCarNotices::OnDestroy() {
  if (registered_) GetWorld().UnregisterSingle<Managers::ICarNotices>(this);
}

// The label changes enum by its number, so a value added to or moved in one table must be matched
// in the other.
void GameCarNotices::ShowWarning(Managers::NotificationLabelType label) {
  Interface::NotificationUi* notices = GetGameObject().GetComponent<Interface::NotificationUi>();
  if (!notices) notices = GetWorld().Single<Interface::NotificationUi>();
  // Both tables number the warnings alike.
  if (notices) notices->ShowWarning(static_cast<Interface::NotificationLabelType>(static_cast<int32_t>(label)));
}

}  // namespace GameAssets::Scripts::Bindings
