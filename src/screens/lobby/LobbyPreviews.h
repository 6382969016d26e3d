#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

class ICharacterData;

namespace Varkendel {

class BaseCharacterModel;

// The preview models of the lobby's windows: display-only copies of a character's template.
class LobbyPreviews {
 public:
  // A copy under `container` (null, logged, when the template is missing or has no model).
  static BaseCharacterModel* Make(const ICharacterData& record, Engine::Transform* container);
  // The object of the copy that sits directly under `container`.
  static Engine::GameObject* RootOf(BaseCharacterModel& model, const Engine::Transform* container);
  static void SetActive(BaseCharacterModel* model, const Engine::Transform* container, bool active);
};

}  // namespace Varkendel
