#pragma once

#include <string>

#include "engine/assets/ContentIssue.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "ui/kit/GlobalDialog.h"
#include "ui/kit/KitComponentKinds.h"

namespace TestSupport {

// The shared input dialog's text field, where the amount and gold dialogs are typed into.
inline constexpr const char* kInputDialogField = "GlobalDialog/InputDialog/Window/Input";

// The game's shared dialog service, made in a world from the shipped "GlobalDialog" template
// (content/templates/ui), so tests drive the real dialogs by their paths:
//   "GlobalDialog/MessageDialog/Window/Okay" (also Yes, No, Cancel, Description)
//   "GlobalDialog/InputDialog/Window/Input" (also Title, Description, Confirm; PinDialog alike)
struct SharedDialogs {
  Engine::ContentReport report;
  GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog* service = nullptr;

  explicit SharedDialogs(Engine::World& world) {
    Engine::World::Scope scope(world);
    Varkendel::RegisterKitComponentKinds();
    Engine::ContentStore& store = world.Service<Engine::ContentStore>();
    if (!store.FindTemplate("GlobalDialog"))
      report = store.LoadFolder(std::string(Engine::BuildContentDir()) + "/templates/ui");
    if (const Engine::Template* t = store.FindTemplate("GlobalDialog")) {
      Engine::GameObject* made = t->Instantiate();
      made->SetName("GlobalDialog");
      service = made->GetComponent<GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog>();
    }
  }
};

}  // namespace TestSupport
