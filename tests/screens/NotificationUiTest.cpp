/*
 * Shows toasts, warnings and the full-screen failure message, and checks their text, icon, sound,
 * fading and lifetime. ToastWorld registers two templates, hands their components to
 * NotificationUi as prefabs and loads the English texts. Its helpers read both sides of the
 * result: the messages and warnings lists, which change at once, and the objects under the two
 * containers, which catch up when a frame ends. The lifetime tests set the paused time scale
 * first, so that only real time can make a message leave.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/text/TranslationManager.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/BuildPaths.h"
#include "engine/services/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/TermLookup.h"
#include "screens/ScreenWorld.h"
#include "support/FakeAudioManager.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/FailScreen.h"
#include "ui/framework/NotificationMessageUi.h"
#include "ui/framework/NotificationUi.h"

namespace GameAssets::Scripts::Interface {
namespace {

using Testing::Child;
using Testing::ScreenWorld;

// Toasts made from code-built templates: an icon "Icon", a text "Value" and the group's alpha.
struct ToastWorld : ScreenWorld {
  // Made by the member initializer, so the fake is there before the constructor body adds
  // NotificationUi.
  FakeAudioManager* audio = Persistent<FakeAudioManager>("AudioManager");
  NotificationUi* toasts = nullptr;

  ToastWorld() {
    Engine::ContentStore& store = world.Service<Engine::ContentStore>();
    for (const char* name : {"Toast", "Warning"}) {
      store.RegisterTemplate(name, [](Engine::GameObject& root) {
        Engine::RectTransform::Ensure(root);
        root.AddComponent<Engine::CanvasGroup>();
        // This sprite name marks the template's default, so a test can tell a kept icon from a
        // replaced one.
        Child(root, "Icon").AddComponent<Engine::Image>()->sprite = "TemplateIcon";
        Testing::TextChild(root, "Value");
        root.AddComponent<NotificationMessageUi>();
      });
    }
    Engine::GameObject& root = *Engine::GameObject::Create(world, "Notifications");
    Engine::RectTransform::Ensure(Child(root, "Messages"));
    Engine::RectTransform::Ensure(Child(root, "Warnings"));
    toasts = root.AddComponent<NotificationUi>();
    toasts->notificationMessagePrefab = store.FindTemplate("Toast")->Root().GetComponent<NotificationMessageUi>();
    toasts->warningMessagePrefab = store.FindTemplate("Warning")->Root().GetComponent<NotificationMessageUi>();
    Localization().LoadFolder(std::filesystem::path(Engine::BuildContentDir()) / "translations");
    // The language is chosen before TranslationManager loads, since the tests compare against
    // English words.
    Localization().SetCurrentLanguage("English");
    TranslationManager::LoadLanguage();
  }
  Engine::Localization& Localization() { return world.Service<Engine::Localization>(); }
  // Follows the order of the messages list, oldest toast first.
  std::vector<float> Alphas() const {
    std::vector<float> out;
    for (const auto& m : toasts->messages) out.push_back(m->Alpha());
    return out;
  }
  // Gives a marker for a text whose object is switched off, so hidden text is not confused with
  // empty text.
  std::string Value(const Engine::Ref<NotificationMessageUi>& toast) const {
    return toast->value->GetGameObject().ActiveSelf() ? toast->value->text : "<hidden>";
  }
  // Reads the scene's children instead of the lists. A dropped toast is still found here until its
  // frame ends, so callers step the world before counting.
  const std::vector<Engine::Transform*>& Shown(const char* container) {
    return ui.Find(std::string("Notifications/") + container).GetTransform().Children();
  }
};

// Each row gives the sign, amount and label of one toast. With add set, 1500 becomes "+ 1 500",
// with a space between thousands; without it, 2500 becomes "- 2 500". The Unlocked label replaces
// the amount altogether.
TEST(NotificationUi, ToastTexts) {
  struct Case {
    const char* name;
    bool add;
    float value;
    NotificationLabelType label;
    const char* text;
  } cases[] = {
      {"an addition", true, 1500, NotificationLabelType::None, "+ 1 500"},
      {"a deduction", false, 2500, NotificationLabelType::None, "- 2 500"},
      {"a value of about zero shows the icon only", true, 0.00005f, NotificationLabelType::None, "<hidden>"},
      {"the unlocked label whatever the value", false, 2500, NotificationLabelType::Unlocked, "UNLOCKED"},
      {"a warning label does not change a toast", true, 10, NotificationLabelType::NoFuel, "+ 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each row keeps the list at one toast and the sound count at zero.
    ToastWorld w;
    w.toasts->ShowNotification(c.add, c.value, c.label, "CashIcon", /*playSoundEffect=*/false);
    ASSERT_EQ(w.toasts->messages.size(), 1u);
    EXPECT_EQ(w.Value(w.toasts->messages[0]), c.text);
    EXPECT_EQ(w.toasts->messages[0]->icon->sprite, "CashIcon");
    EXPECT_EQ(w.audio->Count("Click"), 0u);
  }
  ToastWorld w;
  w.toasts->ShowNotification(true, 5, NotificationLabelType::None, "", true);
  EXPECT_EQ(w.audio->Count("Click"), 1u);
  EXPECT_EQ(w.toasts->messages[0]->icon->sprite, "TemplateIcon") << "no icon keeps the template's";
}

TEST(NotificationUi, FourToastsKeepTheNewestThreeFadedOldestFirst) {
  ToastWorld w;
  // The toasts carry the values 1 to 4. The fourth pushes out the first, leaving 2, 3 and 4 at
  // indexes 0 to 2.
  for (int i = 1; i <= 4; ++i) w.toasts->ShowNotification(true, static_cast<float>(i), {}, "", false);
  ASSERT_EQ(w.toasts->messages.size(), 3u);
  EXPECT_EQ(w.Value(w.toasts->messages[0]), "+ 2");
  EXPECT_EQ(w.Value(w.toasts->messages[2]), "+ 4");
  const std::vector<float> alphas = w.Alphas();
  ASSERT_EQ(alphas.size(), 3u);
  // The newest toast is opaque and each older one loses 0.3: 1.0, then 0.7, then 0.4.
  EXPECT_NEAR(alphas[0], 0.4f, 1e-6f);
  EXPECT_NEAR(alphas[1], 0.7f, 1e-6f);
  EXPECT_NEAR(alphas[2], 1.0f, 1e-6f);
  // One short frame removes the dropped object, while staying far below the toasts' lifetime.
  w.world.Step(0.01f);
  const auto& shown = w.Shown("Messages");
  ASSERT_EQ(shown.size(), 3u) << "the oldest toast's object went at the end of the frame";
  // The children run opposite to the list: the first child is the last message.
  EXPECT_EQ(shown[0]->GetGameObject().GetComponent<NotificationMessageUi>(), w.toasts->messages[2].Get())
      << "the newest is drawn first";
}

TEST(NotificationUi, EachToastLivesFourSecondsOfRealTimeAndOneLeavesPerFrame) {
  ToastWorld w;
  w.world.GetTime().timeScale = InterfaceManager::kPausedTimeScale;
  for (int i = 0; i < 3; ++i) w.toasts->ShowNotification(true, 1, {}, "", false);
  w.toasts->ShowWarning(NotificationLabelType::LowHealth);
  // 3.9 s is just short of the limit. The first 0.15 s frame below brings the age to about 4.05 s,
  // when all four are due together, yet they leave one at a time with the toasts first.
  w.world.StepSeconds(3.9f, 0.1f);
  EXPECT_EQ(w.toasts->messages.size(), 3u);
  EXPECT_EQ(w.toasts->warnings.size(), 1u);
  // Each frame ends at the toast that leaves: the others and the warning wait for the next.
  const size_t expected[][2] = {{2, 1}, {1, 1}, {0, 1}, {0, 0}};
  for (const auto& e : expected) {
    w.world.Step(0.15f);
    EXPECT_EQ(w.toasts->messages.size(), e[0]);
    EXPECT_EQ(w.toasts->warnings.size(), e[1]);
  }
}

TEST(NotificationUi, WarningsReplaceEachOtherAndOutliveAClear) {
  ToastWorld w;
  w.toasts->ShowWarning(NotificationLabelType::NoEnergy);
  w.toasts->ShowWarning(NotificationLabelType::NoFuel);
  // Three toasts fill their own list without pushing out the warning, which is kept apart.
  for (int i = 0; i < 3; ++i) w.toasts->ShowNotification(true, 1, {}, "", false);
  ASSERT_EQ(w.toasts->warnings.size(), 1u);
  EXPECT_EQ(w.Value(w.toasts->warnings[0]), "NO FUEL!");
  // Both warnings played their sound, although the second took the first one's place.
  EXPECT_EQ(w.audio->Count("Failed"), 2u);
  w.toasts->ClearNotifications();
  EXPECT_TRUE(w.toasts->messages.empty());
  w.world.Step(0.01f);
  EXPECT_EQ(w.Shown("Messages").size(), 0u);
  EXPECT_EQ(w.Shown("Warnings").size(), 1u);

  // Unlocked has words on a toast but none as a warning, and the value cast from 9 shows no text
  // either.
  const struct {
    NotificationLabelType label;
    const char* text;
  } labels[] = {{NotificationLabelType::NoEnergy, "NO ENERGY!"},
                {NotificationLabelType::HighDamage, "HIGH DAMAGE!"},
                {NotificationLabelType::LowHealth, "LOW HEALTH!"},
                {NotificationLabelType::Unlocked, "<hidden>"},
                {static_cast<NotificationLabelType>(9), "<hidden>"}};
  for (const auto& l : labels) {
    w.toasts->ShowWarning(l.label);
    EXPECT_EQ(w.Value(w.toasts->warnings.back()), l.text);
  }
}

TEST(FullScreenNotification, ShowsATermAndClosesAfterItsSecondsOfRealTime) {
  ScreenWorld w;
  w.world.Service<Engine::Localization>().AddLanguage(
      {"English", "en", false, "", {{"_Transaction failed!", "Transaction failed!"}}});
  Engine::TermLookup::Of(w.world).SetLookup([&](std::string_view term) -> std::optional<std::string> {
    return w.world.Service<Engine::Localization>().GetTranslation(term);
  });
  Engine::GameObject& root = *Engine::GameObject::Create(w.world, "Fail");
  Engine::GameObject& window = Child(root, "Window");
  Testing::TextChild(window, "Message").GetGameObject().AddComponent<Engine::LocalizedText>();
  // The window is closed before FailScreen is added, so the message starts hidden.
  window.SetActive(false);
  auto* fail = root.AddComponent<FailScreen>();
  w.world.GetTime().timeScale = InterfaceManager::kPausedTimeScale;
  fail->Show("_Transaction failed!");
  EXPECT_TRUE(w.ui.IsActive("Fail/Window"));
  EXPECT_EQ(w.ui.ReadText("Fail/Window/Message"), "Transaction failed!");
  w.world.StepSeconds(2.0f, 0.1f);
  // Two seconds in, a second Show must change neither the text nor the timer. Had it restarted the
  // three seconds, the window would stay until 5 s and still be open at the check near 3.05 s.
  fail->Show("_Other");
  EXPECT_EQ(w.ui.ReadText("Fail/Window/Message"), "Transaction failed!") << "no restart while visible";
  w.world.StepSeconds(1.05f, 0.1f);
  EXPECT_FALSE(w.ui.IsActive("Fail/Window")) << "3 s after the first Show";
  EXPECT_FALSE(fail->IsVisible());
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
