#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/ScreenComponentKinds.h"
#include "ui/framework/UserInfoPanel.h"

namespace GameAssets::Scripts::Interface::Testing {

// Adds a child object to `parent` and returns it.
inline Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name) {
  Engine::GameObject* go = Engine::GameObject::Create(parent.GetWorld(), name);
  go->GetTransform().SetParent(&parent.GetTransform(), false);
  return *go;
}

inline Engine::Text& TextChild(Engine::GameObject& parent, const std::string& name) {
  Engine::GameObject& go = Child(parent, name);
  Engine::RectTransform::Ensure(go);
  return *go.AddComponent<Engine::Text>();
}

// A world with a temporary preference store, stepped by hand, with the persistent objects the
// screens need: the interface manager and the stats bar (made by Start), and whatever audio,
// input and player the test adds first.
struct ScreenWorld {
  TempFolder temp;
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::UiDriver ui{world};
  InterfaceManager* manager = nullptr;
  UserInfoPanel* bar = nullptr;

  ScreenWorld() {
    RegisterScreenComponentKinds();
    world.Service<Engine::StorageService>().SetRoot(temp.Path());
  }

  template <class T>
  T* Persistent(const std::string& name) {
    return Engine::GameObject::Create(world, name)->AddComponent<T>();
  }

  // The interface manager and a stats bar with its info object "Info" and texts.
  void Start() {
    manager = Persistent<InterfaceManager>("InterfaceManager");
    Engine::GameObject& barObject = *Engine::GameObject::Create(world, "StatsBar");
    barObject.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& info = Child(barObject, "Info");
    for (const char* text : {"Health", "Energy", "Cash", "Crypto", "Fuel", "VehicleDamage"}) {
      Child(TextChild(info, text).GetGameObject(), "Warning").SetActive(false);
    }
    for (const char* image : {"Portrait", "FuelIcon", "ClubIcon", "VehicleIcon"})
      Child(info, image).AddComponent<Engine::Image>();
    bar = barObject.AddComponent<UserInfoPanel>();
  }

  // A screen "name" with a canvas, a main window "Window" (canvas group) holding a button
  // "First" that becomes the first selection; bare screens have no window.
  template <class T = ScreenBase>
  T* MakeScreen(const std::string& name, bool stopTime, bool showPlayerInfo = false, bool bare = false) {
    Engine::GameObject& root = *Engine::GameObject::Create(world, name);
    Engine::RectTransform::Ensure(root);
    root.AddComponent<Engine::Canvas>();
    Engine::GameObject* first = nullptr;
    if (!bare) {
      Engine::GameObject& window = Child(root, "Window");
      Engine::RectTransform::Ensure(window);
      window.AddComponent<Engine::CanvasGroup>();
      first = &Child(window, "First");
      Engine::RectTransform::Ensure(*first);
      first->AddComponent<Engine::Image>();
      first->AddComponent<Engine::Button>();
    }
    T* screen = root.AddComponent<T>();
    screen->stopTime = stopTime;
    screen->showPlayerInfo = showPlayerInfo;
    screen->firstButtonSelection = first;
    return screen;
  }

  static int32_t Order(const ScreenBase& s) { return s.canvas->sortingOrder; }
  bool Interactable(const std::string& screen) { return ui.IsInteractable(screen + "/Window/First"); }
  float TimeScale() const { return world.GetTime().timeScale; }
};

}  // namespace GameAssets::Scripts::Interface::Testing
