/*
 * Exercises the input field, drop-down and text wrappers with and without the engine control they
 * forward to. With a control on the same object, writes to the wrapper are checked on the control
 * or read back through the wrapper. Without one, setters have no effect and getters return
 * defaults. All objects live in the fixture's own World.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/TermLookup.h"
#include "engine/ui/Text.h"
#include "ui/kit/DropdownWrapper.h"
#include "ui/kit/InputFieldWrapper.h"
#include "ui/kit/TextWrapper.h"

namespace Varkendel {
namespace {

// The scope is built from the world, so the world has to be declared first; it is then also
// destroyed last.
class WrappersTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::GameObject* Object(const char* name) { return Engine::GameObject::Create(world, name); }
};

// Without their control the input and drop-down wrappers answer neutrally and ignore writes.
TEST_F(WrappersTest, WrappersWithoutAControl) {
  // All the setters run before the reads, so the defaults below also show that the wrapper keeps
  // no copy: the limit of 6 reads back as 0.
  auto* field = Object("NoField")->AddComponent<InputFieldWrapper>();
  field->SetText("typed");
  field->SetInteractable(true);
  field->SetCharacterLimit(6);
  field->SetContentType(Engine::InputContentType::Pin);
  field->ActivateInputField();
  field->Select();
  EXPECT_EQ(field->Text(), "");
  EXPECT_FALSE(field->Interactable());
  EXPECT_FALSE(field->MultiLine());
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(field->CharacterLimit(), 0);
  EXPECT_EQ(field->ContentType(), Engine::InputContentType::Standard);
  EXPECT_EQ(field->GetInputType(), Engine::InputType::Standard);
  EXPECT_EQ(field->LineType(), Engine::InputLineType::SingleLine);
  EXPECT_EQ(field->OnValueChanged(), nullptr);

  auto* dropdown = Object("NoDropdown")->AddComponent<DropdownWrapper>();
  dropdown->SetValue(2);
  dropdown->SetOptions(std::vector<DropdownWrapper::OptionData>{DropdownWrapper::OptionData("a")});
  EXPECT_FALSE(dropdown->Interactable());
  EXPECT_EQ(dropdown->Value(), 0);
  // No value means there is no control at all, which differs from the empty list a control without
  // options gives.
  EXPECT_EQ(dropdown->Options(), std::nullopt);
  EXPECT_EQ(dropdown->OnValueChanged(), nullptr);

  // A text wrapper without its text writes nowhere and reads empty.
  auto* label = Object("NoText")->AddComponent<TextWrapper>();
  label->SetText("lost");
  EXPECT_EQ(label->Text(), "");
  label->SetActiveConnectedUi(true);  // nothing connected
}

TEST_F(WrappersTest, TheInputFieldWrapperForwardsToTheFieldOnItsObject) {
  Engine::GameObject* go = Object("Field");
  auto* toolkit = go->AddComponent<Engine::InputField>();
  auto* field = go->AddComponent<InputFieldWrapper>();
  // The test never assigns this reference; the wrapper found the control, which was already on the
  // object when the wrapper was added.
  EXPECT_EQ(field->toolkitInputField.Get(), toolkit);
  // The content type has to be set before the text, because it filters what is written: "12a3"
  // loses its letter and reads "123".
  field->SetContentType(Engine::InputContentType::IntegerNumber);
  field->SetText("12a3");
  EXPECT_EQ(field->Text(), "123");
  std::vector<std::string> seen;
  InputFieldWrapper::ChangeEvent listeners;
  listeners.Add([&](const std::string& t) { seen.push_back(t); });
  field->SetOnValueChanged(&listeners);
  field->SetText("45");
  // Detaching comes before the write of "6", so only "45" is recorded. It also leaves the field
  // without the address of a local event, as the field's world outlives this test body.
  field->SetOnValueChanged(nullptr);
  field->SetText("6");
  EXPECT_EQ(seen, std::vector<std::string>{"45"});
}

TEST_F(WrappersTest, DropdownOptionsGoInAndOutAsCopies) {
  Engine::GameObject* go = Object("Dropdown");
  auto* toolkit = go->AddComponent<Engine::Dropdown>();
  auto* dropdown = go->AddComponent<DropdownWrapper>();
  // Three shapes of option: text with image, image only, and blank.
  dropdown->SetOptions(std::vector<DropdownWrapper::OptionData>{DropdownWrapper::OptionData("Warrior", "warrior_icon"),
                                                                DropdownWrapper::OptionData::WithImage("mage_icon"),
                                                                DropdownWrapper::OptionData()});
  std::optional<std::vector<DropdownWrapper::OptionData>> first = dropdown->Options();
  std::optional<std::vector<DropdownWrapper::OptionData>> second = dropdown->Options();
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, *second);
  // Equal contents in different buffers: each call builds its own list.
  EXPECT_NE(first->data(), second->data());
  EXPECT_EQ((*first)[0], DropdownWrapper::OptionData("Warrior", "warrior_icon"));
  EXPECT_EQ((*first)[1].text, "");
  EXPECT_EQ((*first)[1].image, "mage_icon");
  (*first)[0].text = "Changed";
  // Editing and growing the returned list must leave the control as it was, still with three
  // options and "Warrior" first.
  first->push_back(DropdownWrapper::OptionData("Extra"));
  EXPECT_EQ(toolkit->Options().size(), 3u);
  EXPECT_EQ(toolkit->Options()[0].text, "Warrior");

  dropdown->SetValue(1);
  EXPECT_EQ(toolkit->Value(), 1);
  // Writing no value clears the control's options. Reading then gives an empty list and not
  // nullopt, because the control is still there.
  dropdown->SetOptions(std::nullopt);
  EXPECT_TRUE(toolkit->Options().empty());
  EXPECT_EQ(dropdown->Options(), std::vector<DropdownWrapper::OptionData>{});
}

TEST_F(WrappersTest, TheTextWrapperWritesTranslatesAndShowsItsCompanion) {
  // Knows a single term and returns nullopt for others, so "Price" can only come from a lookup of
  // "_Price:".
  Engine::TermLookup::Of(world).SetLookup([](std::string_view term) -> std::optional<std::string> {
    if (term == "_Price:") return std::string("Price");
    return std::nullopt;
  });
  Engine::GameObject* go = Object("Label");
  auto* text = go->AddComponent<Engine::Text>();
  go->AddComponent<Engine::LocalizedText>();
  auto* label = go->AddComponent<TextWrapper>();
  Engine::GameObject* icon = Object("Icon");
  label->connectedUi = icon;

  label->SetText("plain");
  EXPECT_EQ(label->Text(), "plain");
  EXPECT_TRUE(icon->ActiveSelf());  // the text alone leaves the companion as it is
  label->SetTextWithTranslation("_Price:");
  // The getter returns the term that was set, while the Text on the object holds its translation.
  EXPECT_EQ(label->TextWithTranslation(), "_Price:");
  EXPECT_EQ(text->text, "Price");
  label->SetActiveConnectedUi(false);
  EXPECT_FALSE(icon->ActiveSelf());
  label->SetActiveConnectedUi(true);
  EXPECT_TRUE(icon->ActiveSelf());
}

}  // namespace
}  // namespace Varkendel
