/*
 * Drives the shared message, input and PIN dialogs through their on-screen controls and checks
 * what they show, what they hand to callbacks and when they close. A fixture builds one world with
 * the dialogs in it; its tests open a dialog through the service, type or click by object path,
 * and then read the widgets and the values the callbacks captured. The number, text and message
 * forms reuse the same windows, so several tests open one form after another to show that nothing
 * of the earlier one stays behind. The last test wires a service by hand, without the fixture.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/text/TranslationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiDriver.h"
#include "support/FakeInputManager.h"
#include "support/SharedDialogs.h"
#include "ui/kit/GlobalDialog.h"
#include "ui/kit/InputDialog.h"
#include "ui/kit/InputFieldWrapper.h"
#include "ui/kit/MessageDialog.h"

namespace Varkendel {
namespace {

using GameAssets::Scripts::Avatar::UI::Scenes::DialogReasonOf;
using GameAssets::Scripts::Avatar::UI::Scenes::DisconnectDialogReason;
using GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog;
using GameAssets::Scripts::Interface::TranslationManager;

// The UI driver finds widgets by these paths of object names, so renaming an object in the dialogs
// breaks the tests even if its behaviour stays the same. The input and PIN windows have the same
// inner layout and differ only in the parent.
constexpr const char* kField = "GlobalDialog/InputDialog/Window/Input";
constexpr const char* kConfirm = "GlobalDialog/InputDialog/Window/Confirm";
constexpr const char* kPinField = "GlobalDialog/PinDialog/Window/Input";
constexpr const char* kPinConfirm = "GlobalDialog/PinDialog/Window/Confirm";
// Builds the path of anything inside the message window, so the tests use it for the Description
// label as well as for the buttons.
std::string Button(const std::string& name) { return "GlobalDialog/MessageDialog/Window/" + name; }

// The shipped dialogs in one world, driven through the UI driver; the input stand-in records
// the focus.
class SharedDialogsTest : public ::testing::Test {
 protected:
  // The order of these members matters: the ones below are built from the world, so it is
  // constructed first and, as members are destroyed in reverse, goes away last.
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::UiDriver ui{world};
  FakeInputManager* focus = Engine::GameObject::Create(world, "Input")->AddComponent<FakeInputManager>();
  TestSupport::SharedDialogs dialogs{world};
  // Filled in by SetUp. The fixture does not own these objects and must not delete them.
  GlobalDialog* service = nullptr;
  InputDialog* input = nullptr;
  MessageDialog* message = nullptr;

  void SetUp() override {
    // A missing service ends SetUp here and keeps the test body from running, since everything
    // below dereferences it. An unclean report only marks the test as failed, so the dialogs are
    // still exercised.
    ASSERT_NE(dialogs.service, nullptr) << dialogs.report.ToString();
    EXPECT_TRUE(dialogs.report.Clean()) << dialogs.report.ToString();
    service = dialogs.service;
    input = service->inputDialog.Get();
    message = service->messageDialog.Get();
    TranslationManager::LoadLanguage();  // the labels read their terms: no language is loaded
    Frame();
  }
  // One frame at sixty frames per second.
  void Frame() { world.Step(1.0f / 60); }

  // Opens the integer form and appends each confirmed number to the caller's vector. Only the
  // pointer is captured, so the vector must live for as long as the dialog may still call back.
  void AskInteger(std::optional<int32_t> min, std::optional<int32_t> max, int32_t value,
                  std::vector<int32_t>* confirmed) {
    // The wrapper type around the lambda picks the integer form; the decimal and text forms are
    // chosen in the same way by their own wrappers.
    service->ShowInputDialog("Amount", "How many?",
                             InputDialog::IntegerCallback([confirmed](int32_t v) { confirmed->push_back(v); }), min,
                             max, value);
    Frame();
  }
};

// One row of the typing table. With bounds 1 to 10, typing 25 first gives 2, which is allowed, and
// then 25, which is above the maximum and becomes 10.
struct TypingCase {
  const char* name;
  // An empty optional leaves that side without a bound.
  std::optional<int32_t> min, max;
  const char* typed;
  const char* shown;                // the field after typing, character by character
  std::optional<int32_t> confirms;  // what confirm hands on; none keeps the dialog open
};

class IntegerTyping : public SharedDialogsTest, public ::testing::WithParamInterface<TypingCase> {};

// Opens with 5, replaces it by typing, then confirms. Bounds act while typing, but whether the
// text is a number at all is decided only on confirm.
TEST_P(IntegerTyping, TheFieldKeepsToTheBoundsAndConfirmNeedsANumber) {
  const TypingCase& c = GetParam();
  std::vector<int32_t> confirmed;
  AskInteger(c.min, c.max, 5, &confirmed);
  EXPECT_EQ(ui.InputText(kField), "5");
  // The typed text replaces the opening 5 instead of following it: the lone sign case ends with -
  // and not with 5-.
  ui.Type(kField, c.typed);
  EXPECT_EQ(ui.InputText(kField), c.shown);
  EXPECT_TRUE(ui.Click(kConfirm));
  if (c.confirms) {
    // Comparing the whole vector also proves that the callback ran exactly once.
    EXPECT_EQ(confirmed, std::vector<int32_t>{*c.confirms});
    EXPECT_FALSE(input->IsVisible());
  } else {
    // A refused confirm must do neither half of the work: no value is handed on, and the window
    // stays up so the user can correct the entry.
    EXPECT_TRUE(confirmed.empty());
    EXPECT_TRUE(input->IsVisible());
  }
}

// The two limits of a 32-bit integer pass unchanged, while 2147483648 is one above the largest and
// cannot be handed on. The field leaves that text alone instead of cutting it to the limit. The
// name function supplies the suffix of each test name, so the names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Cases, IntegerTyping,
                         ::testing::Values(TypingCase{"BelowTheMinimum", 1, 10, "0", "1", 1},
                                           TypingCase{"AboveTheMaximum", 1, 10, "11", "10", 10},
                                           TypingCase{"TheMaximumItself", 1, 10, "10", "10", 10},
                                           TypingCase{"PastTheMaximumOnTheSecondCharacter", 1, 10, "25", "10", 10},
                                           TypingCase{"UnboundedTakesTheSmallestValue", std::nullopt, std::nullopt,
                                                      "-2147483648", "-2147483648", INT32_MIN},
                                           TypingCase{"UnboundedTakesTheLargestValue", std::nullopt, std::nullopt,
                                                      "2147483647", "2147483647", INT32_MAX},
                                           TypingCase{"BeyondThirtyTwoBitsStaysAsTyped", std::nullopt, std::nullopt,
                                                      "2147483648", "2147483648", std::nullopt},
                                           TypingCase{"ALoneSign", 1, 10, "-", "-", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedDialogsTest, AnEmptiedNumberFieldKeepsTheDialogOpen) {
  std::vector<int32_t> confirmed;
  AskInteger(1, 10, 5, &confirmed);
  // The 7 replaces the opening 5, so a single Backspace empties the field. An empty field is not
  // raised to the minimum of 1.
  ui.Type(kField, "7");
  ui.PressKey(Engine::KeyCode::Backspace);
  EXPECT_EQ(ui.InputText(kField), "");
  ui.Click(kConfirm);
  EXPECT_TRUE(input->IsVisible());
  EXPECT_TRUE(confirmed.empty());

  // The integer form is still open at this point, and the decimal form takes over the same window.
  std::vector<float> decimals;
  service->ShowInputDialog("Rate", "", InputDialog::DecimalCallback([&](float v) { decimals.push_back(v); }),
                           std::nullopt, std::nullopt, 1.0f);
  // A sign alone is accepted as the start of a negative number, but it is not yet a number that
  // confirm can hand on.
  ui.Type(kField, "-");
  ui.Click(kConfirm);
  EXPECT_TRUE(input->IsVisible());
  EXPECT_TRUE(decimals.empty());
}

// Covers the decimal form from its opening value through clamping at both ends to the confirmed
// float, then the bounds it uses when none are given.
TEST_F(SharedDialogsTest, TheDecimalFormOpensWithItsBoundsAndHandsOnAFloat) {
  std::vector<float> confirmed;
  service->ShowInputDialog("Rate", "Between half and two and a half",
                           InputDialog::DecimalCallback([&](float v) { confirmed.push_back(v); }), 0.5f, 2.5f, 1.25f);
  Frame();
  EXPECT_TRUE(input->IsVisible());
  EXPECT_EQ(input->Title(), "Rate");
  EXPECT_EQ(ui.InputText(kField), "1.25");
  EXPECT_EQ(input->uiInputField->ContentType(), Engine::InputContentType::DecimalNumber);
  // Each entry is typed into the field anew (Return ends the editing, a click selects all).
  ui.Type(kField, "3");
  // 3 is above the maximum of 2.5 and is replaced by it while typing.
  EXPECT_EQ(ui.InputText(kField), "2.5");
  ui.PressKey(Engine::KeyCode::Return);
  ui.Type(kField, "0");
  // 0 is below the minimum of 0.5, so the field moves up to that bound.
  EXPECT_EQ(ui.InputText(kField), "0.5");
  ui.PressKey(Engine::KeyCode::Return);
  // The steps on the way, 1, then 1.7, then 1.75, all lie between 0.5 and 2.5, so no keystroke is
  // rewritten.
  ui.Type(kField, "1.75");
  ui.Click(kConfirm);
  // 1.75 has an exact binary form, so comparing floats for equality is reliable here.
  EXPECT_EQ(confirmed, std::vector<float>{1.75f});
  EXPECT_FALSE(input->IsVisible());

  // Without bounds the extreme finite floats stand in.
  service->ShowInputDialog("Rate", "", InputDialog::DecimalCallback([](float) {}), std::nullopt, std::nullopt, 0.0f);
  // The lower bound is the negative of the largest finite float. The smallest positive float would
  // not do, as it would shut out zero and every negative number.
  EXPECT_EQ(*input->floatMinAmount, -3.4028235e38f);
  EXPECT_EQ(*input->floatMaxAmount, 3.4028235e38f);
}

// The text form after a number form on the same window: the number validator no longer runs,
// and the field takes the text form's type and limit before its default text.
TEST_F(SharedDialogsTest, TheTextFormAfterANumberFormOnTheSameWindow) {
  std::vector<int32_t> amounts;
  AskInteger(1, 10, 5, &amounts);
  ui.Click(kConfirm);
  std::vector<std::string> texts;
  service->ShowInputDialog("Code", "Six digits",
                           InputDialog::TextCallback([&](const std::string& t) { texts.push_back(t); }), "",
                           Engine::InputContentType::Pin, 6);
  Frame();
  // Type returns how many characters the field took: six of the seven, with the last one refused
  // by the limit. The leading zeros survive because the entry is handled as text and not as a
  // number.
  EXPECT_EQ(ui.Type(kField, "0001234"), 6);
  EXPECT_EQ(ui.InputText(kField), "000123");
  ui.Click(kConfirm);
  EXPECT_EQ(texts, std::vector<std::string>{"000123"});
  // The list still holds just the 5 from the first confirm, so confirming the text form did not
  // run the integer callback again.
  EXPECT_EQ(amounts, std::vector<int32_t>{5});

  // And back: an amount longer than the PIN limit is written whole.
  AskInteger(std::nullopt, std::nullopt, 123456789, &amounts);
  EXPECT_EQ(ui.InputText(kField), "123456789");
}

TEST_F(SharedDialogsTest, CrossedBoundsAreReportedAndKept) {
  // The capture must exist before the dialog opens, because the warning is logged while it opens.
  Engine::LogCapture log;
  std::vector<int32_t> confirmed;
  AskInteger(10, 5, 7, &confirmed);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("min amount is more than max amount"));
  // The bounds are neither swapped nor dropped: the minimum stays 10 and the maximum stays 5, just
  // as they were passed in.
  EXPECT_EQ(*input->intMinAmount, 10);
  EXPECT_EQ(*input->intMaxAmount, 5);
}

// A password request opens the separate PIN window and leaves the ordinary input window hidden.
TEST_F(SharedDialogsTest, PasswordsGoToThePinDialog) {
  std::vector<std::string> codes;
  service->ShowPasswordDialog(TranslationManager::uiEnterBuildingPassword,
                              TranslationManager::uiEnterBuildingPasswordDescription,
                              InputDialog::TextCallback([&](const std::string& t) { codes.push_back(t); }), "",
                              Engine::InputContentType::Pin, 6);
  Frame();
  EXPECT_TRUE(service->passwordDialog->IsVisible());
  EXPECT_FALSE(input->IsVisible());
  // The service must count the password dialog too, as it is the only one open here.
  EXPECT_TRUE(service->IsAnyDialogVisible());
  // Four digits under a limit of six are accepted, so the limit is a maximum and not a required
  // length.
  ui.Type(kPinField, "4321");
  ui.Click(kPinConfirm);
  EXPECT_EQ(codes, std::vector<std::string>{"4321"});
  EXPECT_FALSE(service->IsAnyDialogVisible());
}

// The four flags stand for Okay, Yes, No and Cancel in that order, and the callbacks follow in the
// same order.
TEST_F(SharedDialogsTest, AMessageWithOnlyOkayFocusesItAndRunsItOnce) {
  int okays = 0;
  service->ShowMessageDialog(TranslationManager::uiLabelError, "Something failed", true, false, false, false,
                             [&] { ++okays; });
  Frame();
  EXPECT_TRUE(message->IsVisible());
  EXPECT_EQ(ui.ReadText(Button("Description")), "Something failed");
  EXPECT_TRUE(ui.IsActive(Button("Okay")));
  EXPECT_FALSE(ui.IsActive(Button("Yes")));
  EXPECT_FALSE(ui.IsActive(Button("No")));
  EXPECT_FALSE(ui.IsActive(Button("Cancel")));
  // Focus is compared by object, so it must be this very button and not merely one that looks the
  // same.
  EXPECT_EQ(focus->Selected(), &ui.Find(Button("Okay")));
  EXPECT_TRUE(ui.Click(Button("Okay")));
  EXPECT_EQ(okays, 1);
  EXPECT_FALSE(message->IsVisible());

  // Yes is shown after okay and ends with the focus.
  service->ShowMessageDialog("", "Sure?", true, true, true, false);
  // No frame is stepped between the call and this check, so the focus has to move within the call
  // itself.
  EXPECT_EQ(focus->Selected(), &ui.Find(Button("Yes")));
}

// The parameter is the name of the button object, which serves as both the path and the test name.
class EveryButton : public SharedDialogsTest, public ::testing::WithParamInterface<const char*> {};

// Shown again without callbacks, the dialog forgets the earlier ones: any button only closes it.
TEST_P(EveryButton, ClosesTheDialogAndCallsNothingWithoutCallbacks) {
  int called = 0;
  auto count = [&] { ++called; };
  // The second message replaces the first while it is still open. If a callback of the first were
  // kept, the click below would raise the count from 0 to 1.
  service->ShowMessageDialog("", "First", true, true, true, true, count, count, count, count);
  service->ShowMessageDialog("", "Second", true, true, true, true);
  Frame();
  EXPECT_EQ(ui.ReadText(Button("Description")), "Second");
  EXPECT_TRUE(ui.Click(Button(GetParam())));
  EXPECT_FALSE(message->IsVisible());
  EXPECT_EQ(called, 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, EveryButton, ::testing::Values("Okay", "Yes", "No", "Cancel"),
                         [](const auto& info) { return std::string(info.param); });

// A confirmation whose answer asks the next question on the same dialog keeps that question up.
TEST_F(SharedDialogsTest, ACallbackThatAsksAgainKeepsTheDialogOpen) {
  int answered = 0;
  // The outer callback runs inside the click on Yes and shows the second question on the dialog
  // that is just being answered. The dialog therefore must not hide itself after running a
  // callback, or the new question would vanish at once. The counter is captured by reference and
  // outlives both clicks.
  service->ShowMessageDialog("", "Delete?", false, true, false, true, nullptr, [&] {
    service->ShowMessageDialog("", "Really?", false, true, false, true, nullptr, [&] { ++answered; });
  });
  Frame();
  ui.Click(Button("Yes"));
  EXPECT_TRUE(message->IsVisible());
  EXPECT_EQ(ui.ReadText(Button("Description")), "Really?");
  ui.Click(Button("Yes"));
  // Only the second Yes reaches the inner callback, and that answer closes the dialog because
  // nothing asks again.
  EXPECT_EQ(answered, 1);
  EXPECT_FALSE(message->IsVisible());
}

// The reason is a plain number so that the table can also hold values that get the fallback text.
// The text is a pointer, so the check reads the string as it stands at that moment.
struct DisconnectCase {
  int32_t reason;
  std::string* text;
};

TEST_F(SharedDialogsTest, TheDisconnectDialogForEveryReason) {
  // Reasons 3, 8 and 9 share the unknown title; each of the others has its own text.
  const std::vector<DisconnectCase> cases = {
      {0, &TranslationManager::uiErrorConnectionFailed},
      {1, &TranslationManager::uiErrorConnectionTimeout},
      {2, &TranslationManager::uiErrorHostUnreachable},
      {3, &TranslationManager::unknownTitle},
      {4, &TranslationManager::uiErrorRemoteConnectionClose},
      {5, &TranslationManager::uiErrorKickedFromServer},
      {6, &TranslationManager::uiErrorConnectionRejected},
      {7, &TranslationManager::uiErrorInvalidProtocol},
      {8, &TranslationManager::unknownTitle},
      {9, &TranslationManager::unknownTitle},
  };
  for (const DisconnectCase& c : cases) {
    SCOPED_TRACE(c.reason);
    service->ShowDisconnectDialog(static_cast<DisconnectDialogReason>(c.reason));
    Frame();
    // Without this check an empty label would match an empty translation and the comparison below
    // would prove nothing.
    EXPECT_FALSE(c.text->empty());
    EXPECT_EQ(ui.ReadText(Button("Description")), *c.text);
    EXPECT_TRUE(ui.IsActive(Button("Okay")));
    EXPECT_FALSE(ui.IsActive(Button("Yes")) || ui.IsActive(Button("No")) || ui.IsActive(Button("Cancel")));
    // Closing the dialog in each round lets the next one start from a hidden window.
    EXPECT_TRUE(ui.Click(Button("Okay")));
    EXPECT_FALSE(message->IsVisible());
  }
  // Pins one text literally, leading underscore included. The loop compares the label with the
  // very string it is filled from, so it would not notice a changed text.
  EXPECT_EQ(TranslationManager::uiErrorKickedFromServer, "_You have been kicked out from server");
}

TEST_F(SharedDialogsTest, TheNetworkingReasonsAndAStopThisSideMade) {
  using Engine::DisconnectReason;
  using R = DisconnectDialogReason;
  // An empty expectation means that no dialog is due. Several network reasons share one dialog
  // reason: malformed data and a version mismatch both become InvalidProtocol.
  const std::vector<std::pair<DisconnectReason, std::optional<R>>> table = {
      {DisconnectReason::None, std::nullopt},
      {DisconnectReason::DisconnectPeerCalled, std::nullopt},
      {DisconnectReason::RemoteConnectionClose, R::RemoteConnectionClose},
      {DisconnectReason::Timeout, R::Timeout},
      {DisconnectReason::ConnectionFailed, R::ConnectionFailed},
      {DisconnectReason::ConnectionRejected, R::ConnectionRejected},
      {DisconnectReason::MalformedData, R::InvalidProtocol},
      {DisconnectReason::ServerStopped, R::RemoteConnectionClose},
      {DisconnectReason::VersionMismatch, R::InvalidProtocol},
      {DisconnectReason::ReadyTimeout, R::DisconnectPeerCalled},
  };
  // The number is printed on failure because a loop would otherwise not tell which row failed.
  for (const auto& [reason, expected] : table) EXPECT_EQ(DialogReasonOf(reason), expected) << static_cast<int>(reason);

  // This call comes first because it must leave the dialog hidden. After the next call, which
  // opens it, the same check could not tell the two apart.
  service->ShowDisconnectDialog(Engine::DisconnectInfo{DisconnectReason::DisconnectPeerCalled});
  EXPECT_FALSE(message->IsVisible());
  service->ShowDisconnectDialog(Engine::DisconnectInfo{DisconnectReason::ServerStopped});
  EXPECT_TRUE(message->IsVisible());
  EXPECT_EQ(ui.ReadText(Button("Description")), TranslationManager::uiErrorRemoteConnectionClose);
}

TEST_F(SharedDialogsTest, TheFirstServiceWins) {
  TestSupport::SharedDialogs second(world);
  // The reference turns false once its object is destroyed. A plain pointer could not be tested
  // after the frame below.
  Engine::Ref<GlobalDialog> later = second.service;
  ASSERT_TRUE(later);
  // The first service already holds the instance before any frame has run; the later one goes away
  // only during the next frame.
  EXPECT_EQ(GlobalDialog::Instance(), service);
  Frame();
  EXPECT_FALSE(later) << "the later service destroys its object";
  EXPECT_EQ(GlobalDialog::Instance(), service);
}

// Builds just an input dialog and a service, with no windows or buttons, to show the fallback for
// passwords.
TEST(GlobalDialogSetUp, WithoutAPasswordDialogPasswordsUseTheInputDialog) {
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::GameObject* inputObject = Engine::GameObject::Create(world, "Input");
  auto* dialog = inputObject->AddComponent<InputDialog>();
  Engine::GameObject* serviceObject = Engine::GameObject::Create(world, "Service");
  // The service stays inactive until its input dialog is assigned. The fallback is in place right
  // after activation, so assigning the dialog later would leave it nothing to fall back to.
  serviceObject->SetActive(false);
  auto* service = serviceObject->AddComponent<GlobalDialog>();
  service->inputDialog = dialog;
  serviceObject->SetActive(true);
  EXPECT_EQ(service->passwordDialog.Get(), dialog);
  std::vector<std::string> codes;
  service->ShowPasswordDialog("", "", InputDialog::TextCallback([&](const std::string& t) { codes.push_back(t); }), "",
                              Engine::InputContentType::Pin, 6);
  EXPECT_TRUE(dialog->IsVisible());
  EXPECT_TRUE(service->IsAnyDialogVisible());
  // There is no button to click in this world, so the handler is called directly.
  dialog->OnClickConfirm();
  // The text form hands on an empty string and closes, whereas the number forms refuse an empty
  // field.
  EXPECT_EQ(codes, std::vector<std::string>{""});
  EXPECT_FALSE(service->IsAnyDialogVisible());
}

}  // namespace
}  // namespace Varkendel
