#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/math/Color.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Varkendel {

// Small helpers used across the role-playing layer: record ids, the data-id hash, digests and
// scene-object helpers.
class GenericUtils {
 public:
  // The 62-character alphabet of every record id.
  static constexpr std::string_view kIdMask = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";

  // The 32-bit data id of a text (over its UTF-16 code units). A null text is a caller's fault.
  static int32_t GenerateHashId(std::string_view utf8);
  static int32_t GenerateHashId(std::u16string_view units);
  static int32_t GenerateHashId(const char* utf8);
  static int32_t GenerateHashId(const char16_t* units);

  // `length` characters of `mask` from crypto-strong non-zero bytes; index = byte mod (mask
  // length - 1), so the mask's last character never occurs. A mask shorter than 2 is a fault.
  static std::string GetUniqueId(int32_t length = 8, std::string_view mask = kIdMask);

  static std::string GetMD5(std::string_view utf8);
  // 1 when the world's draw is above 0.5, else -1.
  static int32_t GetNegativePositive();
  static Engine::Color SetAlpha(Engine::Color color, float alpha);

  // The number written with a standard format ("N<d>", "F<d>", "D<n>"), with "+" in front of
  // values of 0 or more. An unknown format is a fault.
  static std::string ToBonusString(int16_t value, std::string_view format);
  static std::string ToBonusString(int32_t value, std::string_view format);
  static std::string ToBonusString(float value, std::string_view format);
  static std::string FormatNumber(double value, bool integral, std::string_view format);

  // Whether some text input field of the active scene takes typed input. The fields are listed
  // on first use and kept until the active scene changes: fields made in between are not seen.
  static bool IsFocusInputField();
  // Parents `rect` to `parentRect` and makes it cover the parent exactly.
  static void SetAndStretchToParentSize(Engine::RectTransform* rect, Engine::RectTransform* parentRect);

  static void SetLayerRecursively(Engine::GameObject* object, int32_t layer, bool includeInactive);
  static void SetChildrenActive(Engine::Transform* transform, bool isActive);
  // Destroys every child object of the transform, last child first; they go at the end of the
  // frame. Nothing for a null transform.
  static void RemoveChildren(Engine::Transform* transform);

  template <class T>
  static std::vector<T*> GetComponents(const std::vector<Engine::GameObject*>& objects) {
    std::vector<T*> out;
    for (Engine::GameObject* go : objects)
      if (go)
        if (T* c = go->GetComponent<T>()) out.push_back(c);
    return out;
  }

  template <class T>
  static T* GetOrAddComponent(Engine::GameObject* object, const std::function<void(T*)>& onAddComponent = nullptr) {
    if (!object) return nullptr;
    if (T* existing = object->GetComponent<T>()) return existing;
    T* added = object->AddComponent<T>();
    if (onAddComponent) onAddComponent(added);
    return added;
  }

  template <class T>
  static void RemoveComponents(Engine::GameObject* object) {
    if (!object) return;
    for (T* c : object->GetComponents<T>()) Engine::DestroyImmediate(c);
  }
  template <class T>
  static void RemoveComponentsInChildren(Engine::GameObject* object, bool includeInactive) {
    if (!object) return;
    for (T* c : object->GetComponentsInChildren<T>(includeInactive)) Engine::DestroyImmediate(c);
  }
  template <class T>
  static void RemoveComponentsInParent(Engine::GameObject* object, bool includeInactive) {
    if (!object) return;
    for (Engine::GameObject* go : SelfAndAncestors(object, includeInactive))
      for (T* c : go->GetComponents<T>()) Engine::DestroyImmediate(c);
  }
  template <class T>
  static void RemoveObjectsByComponentInChildren(Engine::GameObject* object, bool includeInactive) {
    if (!object) return;
    std::vector<Engine::Ref<Engine::GameObject>> doomed;
    for (T* c : object->GetComponentsInChildren<T>(includeInactive)) doomed.emplace_back(&c->GetGameObject());
    DestroyAll(doomed);
  }
  template <class T>
  static void RemoveObjectsByComponentInParent(Engine::GameObject* object, bool includeInactive) {
    if (!object) return;
    std::vector<Engine::Ref<Engine::GameObject>> doomed;
    for (Engine::GameObject* go : SelfAndAncestors(object, includeInactive))
      if (go->GetComponent<T>()) doomed.emplace_back(go);
    DestroyAll(doomed);
  }

  // Fisher-Yates with the world's generator: j drawn from [i, count) for i = 0 .. count - 2.
  template <class T>
  static void ShuffleCustom(std::vector<T>* list) {
    if (!list || list->size() < 2) return;
    const auto count = static_cast<int32_t>(list->size());
    for (int32_t i = 0; i < count - 1; ++i) {
      const int32_t j = Engine::Random::Range(i, count);
      std::swap((*list)[static_cast<size_t>(i)], (*list)[static_cast<size_t>(j)]);
    }
  }
  template <class T>
  static void ShuffleCustom(std::vector<T>& list) {
    ShuffleCustom(&list);
  }

 private:
  static std::vector<Engine::GameObject*> SelfAndAncestors(Engine::GameObject* object, bool includeInactive);
  static void DestroyAll(std::vector<Engine::Ref<Engine::GameObject>>& objects);
};

}  // namespace Varkendel
