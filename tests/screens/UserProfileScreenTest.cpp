/*
 * Builds a small profile screen in code, with names already stored in the save data, and checks
 * how it starts, creates and loads profiles. The stored names decide the start: with none, the
 * screen opens on the creation panel, and otherwise the last profile is loaded and the screen
 * stays hidden. After that the tests call the screen's methods directly and read the slots and the
 * current profile name back through GameData. The names have to be stored before the screen's
 * first frame, since that frame makes the choice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "progress/save/GameData.h"
#include "screens/ScreenWorld.h"
#include "screens/menus/UserProfileScreen.h"
#include "support/FakeMenuPlayerManager.h"

namespace GameAssets::Scripts::Interface {
namespace {

using Progress::GameData;
using Testing::Child;
using Testing::TextChild;

// Returns the new object so that the caller can hang a label under it, as the slots do.
Engine::GameObject& ButtonChild(Engine::GameObject& parent, const std::string& name) {
  Engine::GameObject& go = Child(parent, name);
  Engine::RectTransform::Ensure(go);
  go.AddComponent<Engine::Image>();
  go.AddComponent<Engine::Button>();
  return go;
}

// The profile screen as the menu scene holds it, with the four slots already stored.
struct ProfileWorld : Testing::ScreenWorld {
  FakeMenuPlayerManager* player = nullptr;
  UserProfileScreen* screen = nullptr;

  explicit ProfileWorld(const std::vector<std::string>& stored) {
    Start();
    player = Persistent<FakeMenuPlayerManager>("PlayerManager");
    const auto store = {&GameData::SetProfile1Name, &GameData::SetProfile2Name, &GameData::SetProfile3Name,
                        &GameData::SetProfile4Name};
    // Walks the four setters along the list of names and writes an empty name to each slot past
    // its end, which also clears names left by an earlier test. {"A", "B"} fills slots 1 and 2 and
    // empties 3 and 4.
    size_t i = 0;
    for (auto* set : store) set(i < stored.size() ? stored[i++] : std::string());
    // The last name given becomes the current profile, so {"A", "B"} starts on B.
    if (!stored.empty()) GameData::SetProfileName(stored.back());
    Engine::GameObject& root = *Engine::GameObject::Create(world, "Profiles");
    Engine::RectTransform::Ensure(root);
    root.AddComponent<Engine::Canvas>();
    Engine::GameObject& window = Child(root, "Window");
    window.AddComponent<Engine::CanvasGroup>();
    for (int slot = 1; slot <= 4; ++slot) TextChild(ButtonChild(window, "Slot" + std::to_string(slot)), "Name");
    ButtonChild(window, "NewProfile");
    Engine::GameObject& extra = Child(root, "ExtraWindow");
    extra.AddComponent<Engine::CanvasGroup>();
    Child(extra, "Name").AddComponent<Engine::InputField>();
    ButtonChild(extra, "Submit");
    ButtonChild(extra, "Cancel");
    // Added last, when the windows, slots and buttons it works with exist. The single frame after
    // it lets the screen start.
    screen = root.AddComponent<UserProfileScreen>();
    world.Step(1.0f / 60);
  }

  // Follows the player's order: the creation panel is opened first, then the text is typed, then
  // submitted. It calls the methods rather than the buttons, so a disabled button does not stop
  // it.
  void Submit(const std::string& name) {
    if (!screen->IsVisible()) screen->Show();
    screen->CreateNewProfile();
    screen->profileNameInputField->SetText(name);
    screen->SubmitNewProfileName();
  }
  std::vector<std::string> Slots() const {
    return {GameData::GetProfile1Name(), GameData::GetProfile2Name(), GameData::GetProfile3Name(),
            GameData::GetProfile4Name()};
  }
};

TEST(UserProfileScreenTest, AFreshInstallOpensTheCreationPanelWithNoWayToCancel) {
  ProfileWorld w({});
  EXPECT_TRUE(w.screen->IsVisible());
  EXPECT_TRUE(w.ui.IsActive("Profiles/ExtraWindow"));
  // With no profile to fall back on, the player has to enter a name.
  EXPECT_FALSE(w.screen->cancelCreateProfileButton->interactable);
  EXPECT_EQ(w.screen->firstButtonSelection.Get(), &w.ui.Find("Profiles/ExtraWindow/Name"));
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(w.ui.ReadText("Profiles/Window/Slot" + std::to_string(slot) + "/Name"), "Empty");
    EXPECT_FALSE(w.screen->Slot(slot).button->interactable);
  }
  EXPECT_TRUE(w.player->calls.empty());  // nothing is loaded
}

TEST(UserProfileScreenTest, ANameAlreadyInASlotIsRefusedSilentlyAndOthersTakeTheNextSlot) {
  struct Case {
    std::string typed;
    bool accepted;
  };
  // Names are compared exactly: "racer" differs by case and "Racer " by its trailing space, so
  // both count as new. The empty name is refused, like the one already stored.
  const Case cases[] = {{"Racer", false}, {"", false}, {"racer", true}, {"Racer ", true}};
  for (const Case& c : cases) {
    ProfileWorld w({"Racer"});
    w.Submit(c.typed);
    EXPECT_EQ(w.Slots()[1], c.accepted ? c.typed : "") << '"' << c.typed << '"';
    EXPECT_EQ(GameData::GetProfileName(), c.accepted ? c.typed : "Racer");
    // Refused: the panel stays open with the text as typed.
    EXPECT_EQ(w.ui.IsActive("Profiles/ExtraWindow"), !c.accepted);
    EXPECT_EQ(w.screen->profileNameInputField->GetText(), c.accepted ? "" : c.typed);
    EXPECT_EQ(w.screen->Slot(2).button->interactable, c.accepted);
    EXPECT_TRUE(w.player->calls.size() <= 1u);  // creating loads nothing (the start loaded slot 1)
  }
}

TEST(UserProfileScreenTest, TheFourthProfileDisablesCreateAndAFullSubmitChangesNothing) {
  ProfileWorld w({"A", "B", "C"});
  auto* create = w.ui.Find("Profiles/Window/NewProfile").GetComponent<Engine::Button>();
  EXPECT_TRUE(create->interactable);
  w.Submit("D");
  EXPECT_FALSE(create->interactable);
  // The selection moves to the slot that was just filled.
  EXPECT_EQ(w.screen->firstButtonSelection.Get(), &w.ui.Find("Profiles/Window/Slot4"));
  // The create button is disabled by now, but this goes past it, so the refusal has to come from
  // the screen itself. The four names, the current profile and the closed panel stay as they were.
  w.Submit("E");
  EXPECT_EQ(w.Slots(), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(GameData::GetProfileName(), "D");
  EXPECT_FALSE(w.ui.IsActive("Profiles/ExtraWindow"));
}

TEST(UserProfileScreenTest, ALaterLaunchLoadsTheLastProfileWithoutShowingTheScreen) {
  ProfileWorld w({"A", "B"});
  EXPECT_FALSE(w.screen->IsVisible());
  // One call, made at start for the current profile B.
  EXPECT_EQ(w.player->calls, (std::vector<std::string>{"SetCurrentVehicleAndAvatar"}));
  // Unlike on a fresh install, there is a profile to go back to, so the creation panel may be
  // cancelled.
  EXPECT_TRUE(w.screen->cancelCreateProfileButton->interactable);
  w.screen->Show();
  // Slots are numbered from 1, so this loads "A", and loading hides the screen again.
  w.screen->LoadProfile(1);
  EXPECT_EQ(GameData::GetProfileName(), "A");
  EXPECT_FALSE(w.screen->IsVisible());
  w.screen->LoadProfile(7);  // no such slot: the current profile stays
  EXPECT_EQ(GameData::GetProfileName(), "A");
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
