#include "engine/ui/UiComponentTypes.h"

#include <type_traits>

#include "engine/assets/Fields.h"
#include "engine/core/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ListLayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {
namespace {
// References to other objects are not copied: inside a copy they would still name the
// original's objects.
template <class T>
void Add(const char* name) {
  if (ComponentTypes::Find(name)) return;
  ComponentTypes::Register<T>(name, [](const Component& from, Component& to) {
    CopyFields(static_cast<const T&>(from), static_cast<T&>(to));
    if constexpr (std::is_same_v<T, Dropdown>)
      static_cast<Dropdown&>(to).SetOptions(static_cast<const Dropdown&>(from).Options());
  });
}
}  // namespace

void RegisterUiComponentTypes() {
  Add<RectTransform>("RectTransform");
  Add<Canvas>("Canvas");
  Add<CanvasGroup>("CanvasGroup");
  Add<Text>("Text");
  Add<LocalizedText>("LocalizedText");
  Add<Image>("Image");
  Add<RawImage>("RawImage");
  Add<Button>("Button");
  Add<Toggle>("Toggle");
  Add<ToggleGroup>("ToggleGroup");
  Add<Slider>("Slider");
  Add<Scrollbar>("Scrollbar");
  Add<InputField>("InputField");
  Add<Dropdown>("Dropdown");
  Add<ScrollRect>("ScrollRect");
  Add<VerticalLayoutGroup>("VerticalLayoutGroup");
  Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  Add<GridLayoutGroup>("GridLayoutGroup");
  Add<LayoutElement>("LayoutElement");
  Add<ContentSizeFitter>("ContentSizeFitter");
}

}  // namespace Engine
