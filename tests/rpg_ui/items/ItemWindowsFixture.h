#pragma once

// The item windows over the character views' world: the owning character's requests written
// down by a stand-in, and the game's shared dialogs (the amount dialog among them).

#include <gtest/gtest.h>

#include <memory>

#include "../character/CharacterViewsFixture.h"
#include "screens/items/IItemRequests.h"
#include "screens/items/ItemsComponentKinds.h"
#include "support/RecordingItemRequests.h"
#include "support/SharedDialogs.h"
#include "ui/kit/InputDialog.h"

namespace ItemWindowsTesting {

class ItemWindowsTest : public CharacterViewsTesting::CharacterViewsTest {
 protected:
  TestSupport::RecordingItemRequests requests;
  std::unique_ptr<TestSupport::SharedDialogs> dialogs;

  void SetUp() override {
    CharacterViewsTest::SetUp();
    Varkendel::RegisterItemsComponentKinds();
    world.RegisterSingle<Varkendel::IItemRequests>(&requests);
    dialogs = std::make_unique<TestSupport::SharedDialogs>(world);
    ASSERT_NE(dialogs->service, nullptr) << dialogs->report.ToString();
  }
  void TearDown() override {
    world.UnregisterSingle<Varkendel::IItemRequests>(&requests);
    CharacterViewsTest::TearDown();
  }

  Varkendel::InputDialog& Amount() { return *dialogs->service->inputDialog.Get(); }
};

}  // namespace ItemWindowsTesting
