/*
 * Resolves a path to an object on each call, then either sends pointer, key and text events to the
 * world's event system or reads a component's value. SetSlider and the last step of PickOption act
 * on the component directly. Nothing is remembered between calls except the world, so a path may
 * lead to a different object once the scene changes. A missing object or component ends in a
 * std::runtime_error, except in TryFind, which returns null.
 */
#include "engine/ui/UiDriver.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {
namespace {
std::runtime_error Missing(std::string_view path, const char* what) {
  return std::runtime_error("UiDriver: '" + std::string(path) + "' has no " + what);
}
template <class T>
T& Need(GameObject& go, std::string_view path, const char* what) {
  if (T* t = go.GetComponent<T>()) return *t;
  throw Missing(path, what);
}
}  // namespace

GameObject* UiDriver::TryFind(std::string_view path) const {
  // For "Shop/Window/Buy" the root name is "Shop" and the rest, "Window/Buy", is searched below
  // it. Without a slash the whole path is the root name.
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  GameObject* found = nullptr;
  for (const auto& scene : world_.Scenes()) {
    if (!scene->IsLoaded()) continue;
    for (GameObject* root : scene->RootObjects()) {
      // The first match wins. A root with the right name but without the child does not end the
      // search; a later root of the same name is tried too.
      if (found || root->IsDestroyed() || root->Name() != rootName) continue;
      if (slash == std::string_view::npos) {
        found = root;
      } else if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) {
        found = &t->GetGameObject();
      }
    }
  }
  return found;
}

GameObject& UiDriver::Find(std::string_view path) const {
  if (GameObject* go = TryFind(path)) return *go;
  throw std::runtime_error("UiDriver: no object at '" + std::string(path) + "'");
}

Vector2 UiDriver::CenterOf(std::string_view path) const {
  // Brings the canvases up to date first, so that the rectangle reflects changes made since the
  // last update.
  Canvas::ForceUpdateCanvases(world_);
  return RectTransform::Ensure(Find(path)).ScreenRect().center();
}

bool UiDriver::ClickAt(const Vector2& p, PointerButton button) {
  EventSystem& es = EventSystem::Of(world_);
  // The move comes first so that the pointer is already over the target when the press arrives.
  es.PointerMove(p);
  es.PointerDown(p, button);
  es.PointerUp(p, button);
  return true;
}

bool UiDriver::Click(std::string_view path, PointerButton button) {
  GameObject& target = Find(path);
  const Vector2 p = CenterOf(path);
  EventSystem& es = EventSystem::Of(world_);
  // The hit test comes before the click because the click's handlers may close, move or destroy
  // what lies there. The click is sent even if something else is on top; only the result tells.
  const auto hits = es.RaycastAll(p);
  const GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
  const bool reached = top && (top == &target || top->GetTransform().IsChildOf(target.GetTransform()));
  ClickAt(p, button);
  return reached;
}

int32_t UiDriver::Type(std::string_view path, std::string_view text) {
  GameObject& go = Find(path);
  InputField& field = Need<InputField>(go, path, "input field");
  if (!field.IsFocused()) Click(path);
  // A field that did not take the focus, for instance because another element covers it, gets no
  // text at all.
  if (!field.IsFocused()) return 0;
  const std::u16string before = field.GetText16();
  int32_t taken = 0;
  // One character at a time, as a keyboard delivers them.
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    // The first byte of a UTF-8 character gives its length: "é" starts with 0xC3 and is sent as
    // two bytes in one piece.
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    const std::u16string was = field.GetText16();
    EventSystem::Of(world_).TextInput(text.substr(i, n));
    // A character counts only if the field's text changed, so one that the field rejects is left
    // out.
    if (field.GetText16() != was) ++taken;
    i += n;
  }
  (void)before;
  return taken;
}

void UiDriver::PressKey(KeyCode key, bool shift) { EventSystem::Of(world_).KeyDown(key, shift); }

bool UiDriver::PickOption(std::string_view path, int32_t index) {
  Dropdown& d = Need<Dropdown>(Find(path), path, "drop-down");
  Click(path);
  // The drop-down stays closed if the click did not reach it or it does not respond; nothing is
  // picked then.
  if (!d.IsExpanded()) return false;
  d.PickOption(index);
  return true;
}

bool UiDriver::PickOption(std::string_view path, std::string_view optionText) {
  Dropdown& d = Need<Dropdown>(Find(path), path, "drop-down");
  // Takes the first option with exactly this text. The search comes before the click, so an
  // unknown text throws without opening the list.
  for (size_t i = 0; i < d.Options().size(); ++i)
    if (d.Options()[i].text == optionText) return PickOption(path, static_cast<int32_t>(i));
  throw Missing(path, ("option '" + std::string(optionText) + "'").c_str());
}

void UiDriver::SetSlider(std::string_view path, float value) {
  Slider& s = Need<Slider>(Find(path), path, "slider");
  // Sets the value without any pointer events; the slider still clamps it and raises its change
  // event. A slider that is not interactable is left alone, as it would be for a player.
  if (s.IsInteractable()) s.SetValue(value);
}

void UiDriver::DragTo(std::string_view fromPath, const Vector2& to, int32_t steps) {
  const Vector2 from = CenterOf(fromPath);
  EventSystem& es = EventSystem::Of(world_);
  es.PointerMove(from);
  es.PointerDown(from);
  // At least one step is needed: it avoids a division by zero below and makes sure the pointer
  // reaches the end point before the release. With 4 steps from x 0 to 100 the moves go to 25, 50,
  // 75 and 100.
  if (steps < 1) steps = 1;
  for (int32_t i = 1; i <= steps; ++i)
    es.PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  es.PointerUp(to);
}

void UiDriver::DragOnto(std::string_view fromPath, std::string_view targetPath, int32_t steps) {
  // The target's centre is worked out before the press, so the drag does not follow a target that
  // moves meanwhile.
  DragTo(fromPath, CenterOf(targetPath), steps);
}

std::string UiDriver::ReadRichText(std::string_view path) const {
  GameObject& go = Find(path);
  // The input field is asked first, since the search below it could otherwise come upon one of its
  // own texts, such as the placeholder.
  if (auto* f = go.GetComponent<InputField>()) return f->DisplayText();
  if (auto* t = go.GetComponentInChildren<Text>(true)) return t->text;
  throw Missing(path, "text");
}

std::string UiDriver::ReadText(std::string_view path) const {
  GameObject& go = Find(path);
  if (auto* f = go.GetComponent<InputField>()) return f->DisplayText();
  if (auto* t = go.GetComponentInChildren<Text>(true)) return t->PlainText();
  throw Missing(path, "text");
}

bool UiDriver::IsActive(std::string_view path) const { return Find(path).ActiveInHierarchy(); }

bool UiDriver::IsInteractable(std::string_view path) const {
  return Need<Selectable>(Find(path), path, "control").IsInteractable();
}

// The Engine:: prefix is needed because the member function Toggle hides the class name inside
// UiDriver.
bool UiDriver::IsOn(std::string_view path) const { return Need<Engine::Toggle>(Find(path), path, "toggle").IsOn(); }

float UiDriver::Fill(std::string_view path) const { return Need<Image>(Find(path), path, "image").FillAmount(); }

Color UiDriver::ColorOf(std::string_view path) const { return Need<Graphic>(Find(path), path, "graphic").color; }

float UiDriver::SliderValue(std::string_view path) const { return Need<Slider>(Find(path), path, "slider").Value(); }

int32_t UiDriver::DropdownValue(std::string_view path) const {
  return Need<Dropdown>(Find(path), path, "drop-down").Value();
}

std::string UiDriver::InputText(std::string_view path) const {
  return Need<InputField>(Find(path), path, "input field").GetText();
}

}  // namespace Engine
