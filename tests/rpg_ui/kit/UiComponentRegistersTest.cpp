/*
 * Builds objects in a throwaway World and checks two paths through the UI wrappers. In the first,
 * register components made by name put each wrapper on their object into ComponentCollector, keyed
 * by the wrapper's exact type. In the second, a stat line formatted by CharacterStats goes through
 * a TextWrapper into the Text on the same object.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/utils/ComponentCollector.h"
#include "definitions/stats/CharacterStats.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"
#include "screens/character/CharacterUiComponentKinds.h"
#include "ui/kit/UiComponentRegisters.h"

namespace Varkendel {
namespace {

// Adds nothing of its own: it only gives the test a wrapper that is a TextWrapper by inheritance
// yet has another typeid.
class FancyTextWrapper : public TextWrapper {};

TEST(UiComponentRegistersTest, TemplatesCarryTheThreeRegistersByName) {
  RegisterCharacterUiComponentKinds();
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::GameObject* window = Engine::GameObject::Create(world, "Window");
  // The object stays inactive until its wrappers and registers are all in place; the collector is
  // read only after it is switched on.
  window->SetActive(false);
  auto* text = window->AddComponent<TextWrapper>();
  auto* fancy = window->AddComponent<FancyTextWrapper>();
  auto* input = window->AddComponent<InputFieldWrapper>();
  auto* dropdown = window->AddComponent<DropdownWrapper>();
  // As a template loaded from content makes them: by the names the game registers.
  for (const char* name : {"TextWrapperRegister", "InputFieldWrapperRegister", "DropdownWrapperRegister"}) {
    const Engine::ComponentTypes::Entry* entry = Engine::ComponentTypes::Find(name);
    // Stops the test here for an unknown name, before the null entry would be dereferenced.
    ASSERT_NE(entry, nullptr) << name;
    window->AddComponent(entry->create());
  }
  window->SetActive(true);

  const auto& texts = ComponentCollector::Get(typeid(TextWrapper));
  // One entry although two TextWrapper objects sit on the window, so the derived one is not
  // counted here. The assertion also guards the index below.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Get(), text);
  ASSERT_EQ(ComponentCollector::Get(typeid(FancyTextWrapper)).size(), 1u);  // filed under its own type
  EXPECT_EQ(ComponentCollector::Get(typeid(FancyTextWrapper))[0].Get(), fancy);
  ASSERT_EQ(ComponentCollector::Get(typeid(InputFieldWrapper)).size(), 1u);
  EXPECT_EQ(ComponentCollector::Get(typeid(InputFieldWrapper))[0].Get(), input);
  ASSERT_EQ(ComponentCollector::Get(typeid(DropdownWrapper)).size(), 1u);
  EXPECT_EQ(ComponentCollector::Get(typeid(DropdownWrapper))[0].Get(), dropdown);
}

TEST(UiComponentRegistersTest, StatLinesAreWrittenThroughTheTextWrapper) {
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::GameObject* label = Engine::GameObject::Create(world, "HpLabel");
  auto* shown = label->AddComponent<Engine::Text>();
  auto* wrapper = label->AddComponent<TextWrapper>();
  CharacterStats stats;
  stats.hp = 40;
  CharacterStats::TextTargets targets;
  targets.hp = wrapper;
  Engine::LanguageTable table;
  table.name = "Test";
  // The hp of 40 fills {0}, giving "Health 40".
  table.terms = {{CharacterStats::TextTerms::hp, "Health {0}"}};
  world.Service<Engine::Localization>().AddLanguage(std::move(table));
  EXPECT_EQ(CharacterStats::GetText(stats, false, false, targets), "Health 40");
  EXPECT_EQ(shown->text, "Health 40");
  EXPECT_EQ(wrapper->Text(), "Health 40");
}

}  // namespace
}  // namespace Varkendel
