#pragma once

// The shipped cash-shop and bank templates made in a world beside the shared dialogs and the
// interface manager, with the English terms, and what the player reads of the message dialog.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ContentIssue.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "screens/shop/ShopComponentKinds.h"
#include "support/EnglishTerms.h"
#include "support/SharedDialogs.h"
#include "ui/framework/InterfaceManager.h"

namespace ShopTesting {

constexpr const char* kMessage = "GlobalDialog/MessageDialog/Window/Description";
constexpr const char* kMessageOkay = "GlobalDialog/MessageDialog/Window/Okay";
constexpr const char* kInputField = "GlobalDialog/InputDialog/Window/Input";
constexpr const char* kInputConfirm = "GlobalDialog/InputDialog/Window/Confirm";

// The windows of one world: its dialog service, and the shop's templates loaded once.
class ShopWindows {
 public:
  explicit ShopWindows(Engine::World& world) : world_(world), dialogs_(world), ui_(world) {
    Engine::World::Scope scope(world);
    EXPECT_NE(dialogs_.service, nullptr) << dialogs_.report.ToString();
    // Stacks the open screens, so a dialog opened over a window takes the clicks.
    Engine::GameObject::Create(world, "InterfaceManager")
        ->AddComponent<GameAssets::Scripts::Interface::InterfaceManager>();
    Varkendel::RegisterShopComponentKinds();
    EXPECT_TRUE(TestSupport::UseEnglishTerms(world));
    const Engine::ContentReport report =
        world.Service<Engine::ContentStore>().LoadFolder(std::string(Engine::BuildContentDir()) + "/templates/shop");
    EXPECT_TRUE(report.Clean()) << report.ToString();
  }

  // The shipped template `name` made as an active root object of that name; its component T.
  template <class T>
  T* Make(const std::string& name) {
    Engine::World::Scope scope(world_);
    const Engine::Template* made = world_.Service<Engine::ContentStore>().FindTemplate(name);
    if (!made) {
      ADD_FAILURE() << "no template " << name;
      return nullptr;
    }
    Engine::GameObject* root = made->Instantiate();
    root->SetName(name);
    return root->GetComponent<T>();
  }

  Engine::UiDriver& Ui() { return ui_; }
  bool MessageOpen() const { return ui_.IsActive("GlobalDialog/MessageDialog/Window"); }
  // The open message's text, then closes it with its okay button; "(none)" when none is open.
  std::string TakeMessage() {
    Engine::World::Scope scope(world_);
    if (!MessageOpen()) return "(none)";
    std::string text = ui_.ReadText(kMessage);
    EXPECT_TRUE(ui_.Click(kMessageOkay));
    return text;
  }

 private:
  Engine::World& world_;
  TestSupport::SharedDialogs dialogs_;
  Engine::UiDriver ui_;
};

}  // namespace ShopTesting
