#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {
class CanvasGroup;
class PreferenceStore;
}  // namespace Engine

namespace GameAssets::Scripts::Input {

// One movable on-screen touch control: its position, scale and opacity are kept in the preference
// store under `saveKey` + "_X", "_Y", "_BTN_SCALE" and "_BTN_ALPHA" and loaded whenever the control
// becomes active. While a layout editor holds it (edit mode) it can be dragged, saved and reset.
class MobileInputConfig : public Engine::Behaviour,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler,
                          public Engine::IPointerDownHandler {
 public:
  static constexpr const char* KEY_X = "_X";
  static constexpr const char* KEY_Y = "_Y";
  static constexpr const char* KEY_SCALE = "_BTN_SCALE";
  static constexpr const char* KEY_ALPHA = "_BTN_ALPHA";
  static constexpr float DefaultScale = 1, MinScale = 0.5f, MaxScale = 2;
  static constexpr float DefaultAlpha = 0.5f, MinAlpha = 0.1f, MaxAlpha = 1;

  std::string saveKey = "_ANY_KEY_NAME_";
  Engine::Vector2 defaultPosition;
  bool isEditMode = false;
  bool autoSave = false;
  Engine::Event<Engine::Vector3> onLoadPosition;
  Engine::Event<Engine::Vector3> onSavePosition;
  Engine::Event<float> onLoadScale;
  Engine::Event<float> onLoadAlpha;
  Engine::Event<float> onSaveScale;
  Engine::Event<float> onSaveAlpha;
  Engine::Vector2 lastMousePosition;

  template <class V>
  void Fields(V& v) {
    v("saveKey", saveKey);
    v("defaultPosition", defaultPosition);
    v("autoSave", autoSave);
  }

  std::string SaveKeyX() const { return saveKey + KEY_X; }
  std::string SaveKeyY() const { return saveKey + KEY_Y; }
  std::string SaveKeyScale() const { return saveKey + KEY_SCALE; }
  std::string SaveKeyAlpha() const { return saveKey + KEY_ALPHA; }

  // The stored layout, with the defaults for absent keys; a stored scale or alpha outside its
  // range (or not a number) loads clamped into it (or as the default). Writing stores and flushes.
  Engine::Vector2 SavedPosition() const;
  void SetSavedPosition(const Engine::Vector2& position);
  float SavedScale() const;
  void SetSavedScale(float scale);
  float SavedAlpha() const;
  void SetSavedAlpha(float alpha);

  // What the control shows now.
  Engine::Vector2 CurrentPosition() const;
  void SetCurrentPosition(const Engine::Vector2& position);
  float CurrentScale() const;
  void SetCurrentScale(float scale);
  float CurrentAlpha();
  void SetCurrentAlpha(float alpha);

  void LoadPosition();
  void LoadScale();
  void LoadAlpha();
  // Edit mode only: store the current value and tell the save callback.
  void SavePosition();
  void SaveScale();
  void SaveAlpha();
  // Edit mode only: back to the default on screen; nothing is stored.
  void ResetPosition();
  void ResetScale();
  void ResetAlpha();
  // On screen only, in any mode, clamped to the ranges.
  void SetScale(float amount);
  void SetAlpha(float amount);

  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;
  void OnPointerDown(Engine::PointerEventData& e) override;

 protected:
  void OnEnable() override;

 private:
  Engine::PreferenceStore& Store() const;
  Engine::CanvasGroup& Group();

  Engine::Ref<Engine::CanvasGroup> canvasGroup_;
};

}  // namespace GameAssets::Scripts::Input
