/*
 * Turns a button click into a call on whichever subsystem registered the chosen screen. Start
 * hooks the click, the click leads to OpenScreenInstance, and that looks up the screen type in the
 * world's ScreenInstances and runs the stored function. Closing takes the same path but has no
 * click bound to it here.
 */
#include "ui/framework/ScreenInstanceButton.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/ScreenInstances.h"

namespace GameAssets::Scripts::Interface {

namespace {

// Builds the exception and leaves the throw to the caller; a value of 9 reads "screenType: 9 is no
// screen type".
std::out_of_range OutOfRange(ScreenType type) {
  return std::out_of_range("screenType: " + std::to_string(static_cast<int32_t>(type)) + " is no screen type");
}

void Run(const ScreenInstances& instances, ScreenType type, bool open) {
  const ScreenInstances::Entry* entry = instances.Find(type);
  if (!entry) return;
  const std::function<void()>& action = open ? entry->open : entry->close;
  // An owner may leave either function empty, and calling an empty std::function would throw.
  if (action) action();
}

}  // namespace

void ScreenInstanceButton::Start() {
  if (Engine::Button* button = GetComponent<Engine::Button>())
    clickHandle_ = button->onClick.Add([self = Engine::Ref<ScreenInstanceButton>(this)] {
      if (ScreenInstanceButton* b = self.Get()) b->OpenScreenInstance();
    });
}

void ScreenInstanceButton::OnDestroy() {
  // A zero handle means Start bound nothing, so there is nothing to remove.
  if (Engine::Button* button = GetComponent<Engine::Button>(); button && clickHandle_)
    button->onClick.Remove(clickHandle_);
}

void ScreenInstanceButton::OpenScreenInstance() {
  if (InterfaceManager::LoadingNow()) return;
  // With no default case, a value outside the enum falls past the switch to the throw. The loading
  // check comes earlier, so such a value does not throw during loading.
  switch (screenType) {
    case ScreenType::None: return;
    case ScreenType::Options:
    case ScreenType::Store:
    case ScreenType::WorldMap:
    case ScreenType::MainMenu:
    case ScreenType::Help:
    case ScreenType::Progress:
    case ScreenType::CrossPromo: Run(ScreenInstances::Of(GetWorld()), screenType, true); return;
  }
  throw OutOfRange(screenType);
}

void ScreenInstanceButton::CloseScreenInstance() {
  if (InterfaceManager::LoadingNow()) return;
  switch (screenType) {
    case ScreenType::None:
    case ScreenType::MainMenu:
    // These types return before the lookup, so a close function registered for them is not run
    // from here.
    case ScreenType::Help: return;
    case ScreenType::Options:
    case ScreenType::Store:
    case ScreenType::WorldMap:
    case ScreenType::Progress:
    case ScreenType::CrossPromo: Run(ScreenInstances::Of(GetWorld()), screenType, false); return;
  }
  throw OutOfRange(screenType);
}

}  // namespace GameAssets::Scripts::Interface
