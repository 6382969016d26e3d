/*
 * Moves a touch control's layout between the preference store and the screen. Loading reads the
 * stored value, applies it and then reports what the control shows; saving goes the other way and
 * works only in edit mode. Dragging and the scale and alpha setters change the screen alone, so a
 * change lasts only once a save follows. Each load or save handles position, scale or alpha on its
 * own, with its own keys and event.
 */
#include "systems/touch/MobileInputConfig.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/math/Mathf.h"
#include "engine/storage/StorageService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "systems/touch/MobileInputConfigManager.h"

namespace GameAssets::Scripts::Input {

namespace {

// A stored value that is no number loads as the default; any other is held inside the range.
float Ranged(float stored, float fallback, float min, float max) {
  // The finite test comes first because a NaN would pass through a clamp built on comparisons. For
  // the scale, a stored 3 loads as 2 and a NaN as 1.
  return std::isfinite(stored) ? Engine::Mathf::Clamp(stored, min, max) : fallback;
}

}  // namespace

Engine::PreferenceStore& MobileInputConfig::Store() const {
  return GetWorld().Service<Engine::StorageService>().Preferences();
}

Engine::Vector2 MobileInputConfig::SavedPosition() const {
  const Engine::PreferenceStore& store = Store();
  return {store.GetFloat(SaveKeyX(), defaultPosition.x), store.GetFloat(SaveKeyY(), defaultPosition.y)};
}

void MobileInputConfig::SetSavedPosition(const Engine::Vector2& position) {
  Engine::PreferenceStore& store = Store();
  store.SetFloat(SaveKeyX(), position.x);
  store.SetFloat(SaveKeyY(), position.y);
  // Flushed once, after both coordinates are set, so the pair is written out together.
  store.Flush();
}

float MobileInputConfig::SavedScale() const {
  return Ranged(Store().GetFloat(SaveKeyScale(), DefaultScale), DefaultScale, MinScale, MaxScale);
}

void MobileInputConfig::SetSavedScale(float scale) {
  Store().SetFloat(SaveKeyScale(), scale);
  Store().Flush();
}

float MobileInputConfig::SavedAlpha() const {
  return Ranged(Store().GetFloat(SaveKeyAlpha(), DefaultAlpha), DefaultAlpha, MinAlpha, MaxAlpha);
}

void MobileInputConfig::SetSavedAlpha(float alpha) {
  Store().SetFloat(SaveKeyAlpha(), alpha);
  Store().Flush();
}

Engine::Vector2 MobileInputConfig::CurrentPosition() const {
  return Engine::RectTransform::Ensure(GetGameObject()).AnchoredPosition();
}

void MobileInputConfig::SetCurrentPosition(const Engine::Vector2& position) {
  Engine::RectTransform::Ensure(GetGameObject()).SetAnchoredPosition(position);
}

// One axis is enough, because SetCurrentScale gives all three the same value.
float MobileInputConfig::CurrentScale() const { return GetTransform().LocalScale().x; }

void MobileInputConfig::SetCurrentScale(float scale) { GetTransform().SetLocalScale({scale, scale, scale}); }

// Finds the canvas group on first use and adds one if the object has none, then keeps the
// reference. Reading the alpha can therefore add a component, which is why CurrentAlpha is not
// const.
Engine::CanvasGroup& MobileInputConfig::Group() {
  if (!canvasGroup_) {
    canvasGroup_ = GetGameObject().GetComponent<Engine::CanvasGroup>();
    if (!canvasGroup_) canvasGroup_ = GetGameObject().AddComponent<Engine::CanvasGroup>();
  }
  return *canvasGroup_;
}

float MobileInputConfig::CurrentAlpha() { return Group().alpha; }

void MobileInputConfig::SetCurrentAlpha(float alpha) { Group().alpha = alpha; }

void MobileInputConfig::LoadPosition() {
  SetCurrentPosition(SavedPosition());
  const Engine::Vector2 p = CurrentPosition();
  onLoadPosition.Invoke({p.x, p.y, 0});
}

void MobileInputConfig::LoadScale() {
  SetCurrentScale(SavedScale());
  onLoadScale.Invoke(CurrentScale());
}

void MobileInputConfig::LoadAlpha() {
  SetCurrentAlpha(SavedAlpha());
  onLoadAlpha.Invoke(CurrentAlpha());
}

void MobileInputConfig::SavePosition() {
  if (!isEditMode) return;
  const Engine::Vector2 p = CurrentPosition();
  SetSavedPosition(p);
  onSavePosition.Invoke({p.x, p.y, 0});
}

void MobileInputConfig::SaveScale() {
  if (!isEditMode) return;
  SetSavedScale(CurrentScale());
  onSaveScale.Invoke(CurrentScale());
}

void MobileInputConfig::SaveAlpha() {
  if (!isEditMode) return;
  SetSavedAlpha(CurrentAlpha());
  onSaveAlpha.Invoke(CurrentAlpha());
}

// After a reset the store still holds the old layout, and the next load brings it back unless
// SavePosition runs first.
void MobileInputConfig::ResetPosition() {
  if (isEditMode) SetCurrentPosition(defaultPosition);
}

void MobileInputConfig::ResetScale() {
  if (isEditMode) SetCurrentScale(DefaultScale);
}

void MobileInputConfig::ResetAlpha() {
  if (isEditMode) SetCurrentAlpha(DefaultAlpha);
}

void MobileInputConfig::SetScale(float amount) { SetCurrentScale(Engine::Mathf::Clamp(amount, MinScale, MaxScale)); }

void MobileInputConfig::SetAlpha(float amount) { SetCurrentAlpha(Engine::Mathf::Clamp(amount, MinAlpha, MaxAlpha)); }

void MobileInputConfig::OnBeginDrag(Engine::PointerEventData& e) {
  if (isEditMode) lastMousePosition = e.position;
}

void MobileInputConfig::OnDrag(Engine::PointerEventData& e) {
  if (!isEditMode) return;
  // Moves by the step since the last event, not to the pointer itself, so the control doesn't jump
  // to centre on the finger. From (100, 200) to (110, 195) it shifts by (10, -5).
  const Engine::Vector2 moved = e.position - lastMousePosition;
  GetTransform().SetPosition(GetTransform().Position() + Engine::Vector3{moved.x, moved.y, 0});
  // Without this update each event would add the whole distance since the drag began.
  lastMousePosition = e.position;
}

void MobileInputConfig::OnEndDrag(Engine::PointerEventData&) {
  // Without autoSave the dragged position stays on screen only, until the editor saves it.
  if (isEditMode && autoSave) SavePosition();
}

void MobileInputConfig::OnPointerDown(Engine::PointerEventData&) {
  if (!isEditMode) return;
  // With no editor registered in the world the press selects nothing.
  if (MobileInputConfigManager* editor = MobileInputConfigManager::Instance(GetWorld()))
    editor->SelectMobileInput(this);
}

// Runs on every activation, so unsaved screen changes give way to the stored layout.
void MobileInputConfig::OnEnable() {
  LoadPosition();
  LoadScale();
  LoadAlpha();
}

}  // namespace GameAssets::Scripts::Input
