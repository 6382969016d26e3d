/*
 * Registers each UI component type under a name, with a function that copies its values and, where
 * it refers to other objects, one that redirects those references. The two are separate because a
 * reference can point anywhere in the copied tree, so it can be redirected only when all the
 * copies exist. Add picks the pieces for a type at compile time.
 */
#include "engine/ui/UiComponentTypes.h"

#include <type_traits>

#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/RefRemap.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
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
// The references among the widgets (target graphics, content, bars, groups) are set once the
// whole tree is copied, from the original's, pointed at the copy's objects where they name the
// original's tree. Bars and groups are bound through their setters, which also subscribe.
template <class T>
void RemapReferences(const T& from, T& to, const RefRemap& map) {
  // Stands apart from the chain below because it applies to every type derived from Selectable,
  // which may then have a branch of its own as well.
  if constexpr (std::is_base_of_v<Selectable, T>) to.targetGraphic = map.Map(from.targetGraphic.Get());
  if constexpr (std::is_same_v<T, Toggle>) {
    to.graphic = map.Map(from.graphic.Get());
    // SetGroup registers the copy, and a copy that is on then turns the group's other toggles off.
    // Without a group the setter is not called.
    if (ToggleGroup* group = from.Group()) to.SetGroup(map.Map(group));
  } else if constexpr (std::is_same_v<T, Slider>) {
    to.fillRect = map.Map(from.fillRect.Get());
  } else if constexpr (std::is_same_v<T, InputField>) {
    to.textComponent = map.Map(from.textComponent.Get());
    to.placeholder = map.Map(from.placeholder.Get());
  } else if constexpr (std::is_same_v<T, Dropdown>) {
    to.captionText = map.Map(from.captionText.Get());
    to.captionImage = map.Map(from.captionImage.Get());
  } else if constexpr (std::is_same_v<T, ScrollRect>) {
    to.content = map.Map(from.content.Get());
    to.viewport = map.Map(from.viewport.Get());
    if (Scrollbar* bar = from.VerticalScrollbar()) to.SetVerticalScrollbar(map.Map(bar));
    if (Scrollbar* bar = from.HorizontalScrollbar()) to.SetHorizontalScrollbar(map.Map(bar));
  } else if constexpr (std::is_same_v<T, Canvas>) {
    to.worldCamera = map.Map(from.worldCamera.Get());
  } else if constexpr (std::is_same_v<T, LocalizedText>) {
    to.target = map.Map(from.target.Get());
  }
}

// Decides whether a type gets a remapper at all. A type with a branch in RemapReferences that
// fails this test would keep its references unset in copies, so the two must be changed together.
template <class T>
constexpr bool kHoldsReferences = std::is_base_of_v<Selectable, T> || std::is_same_v<T, ScrollRect> ||
                                  std::is_same_v<T, Canvas> || std::is_same_v<T, LocalizedText>;

template <class T>
void Add(const char* name) {
  // A name already taken is left as it is, so running the registration again changes nothing.
  if (ComponentTypes::Find(name)) return;
  ComponentTypes::Remapper remap;
  if constexpr (kHoldsReferences<T>) {
    // The casts are unchecked: both components must really be of type T.
    remap = [](const Component& from, Component& to, const RefRemap& map) {
      RemapReferences(static_cast<const T&>(from), static_cast<T&>(to), map);
    };
  }
  ComponentTypes::Register<T>(
      name,
      [](const Component& from, Component& to) {
        // Values go straight into the fields that T lists, past the setters, so copying a toggle's
        // isOn raises no event. The options of a drop-down are handed over separately.
        CopyFields(static_cast<const T&>(from), static_cast<T&>(to));
        if constexpr (std::is_same_v<T, Dropdown>)
          static_cast<Dropdown&>(to).SetOptions(static_cast<const Dropdown&>(from).Options());
      },
      std::move(remap));
  // Templates set the widgets' authored values (sizes, texts, terms, sorting) like any field.
  if constexpr (HasFields<T>) Content::RegisterComponentFields<T>();
}
}  // namespace

// The strings are what templates refer to, so renaming one breaks the templates that use it. A new
// component needs a line here, and if it holds references beyond targetGraphic, also a branch in
// RemapReferences.
void RegisterUiComponentTypes() {
  Add<RectTransform>("RectTransform");
  Add<Canvas>("Canvas");
  Add<CanvasGroup>("CanvasGroup");
  Add<CanvasScaler>("CanvasScaler");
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
