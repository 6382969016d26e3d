// The UI helpers of GenericUtils: the text-input focus test and the stretch helper.
#include <memory>
#include <optional>
#include <vector>

#include "base/utils/GenericUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace Varkendel {

namespace {

// The input fields of the active scene as first listed, per world, dropped when the active
// scene changes.
class InputFieldFocusCache : public Engine::WorldService {
 public:
  struct State {
    std::optional<std::vector<Engine::Ref<Engine::InputField>>> inputFields;
    bool isSetOnActiveSceneChanged_ResetInputField = false;
  };

  explicit InputFieldFocusCache(Engine::World& world) : world_(world) {}

  bool IsFocused() {
    if (!state_->inputFields) {
      std::vector<Engine::Ref<Engine::InputField>> fields;
      for (Engine::GameObject* root : world_.ActiveScene().RootObjects())
        for (Engine::InputField* field : root->GetComponentsInChildren<Engine::InputField>(true))
          fields.emplace_back(field);
      state_->inputFields = std::move(fields);
    }
    for (const auto& ref : *state_->inputFields)
      if (const Engine::InputField* field = ref.Get(); field && field->IsFocused()) return true;
    if (!state_->isSetOnActiveSceneChanged_ResetInputField) {
      // The handler shares the state, so it stays safe whichever of world and service goes first.
      std::weak_ptr<State> weak = state_;
      world_.activeSceneChanged.Add([weak](Engine::Scene&, Engine::Scene&) {
        if (auto state = weak.lock()) state->inputFields.reset();
      });
      state_->isSetOnActiveSceneChanged_ResetInputField = true;
    }
    return false;
  }

 private:
  Engine::World& world_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace

bool GenericUtils::IsFocusInputField() { return Engine::World::Current().Service<InputFieldFocusCache>().IsFocused(); }

void GenericUtils::SetAndStretchToParentSize(Engine::RectTransform* rect, Engine::RectTransform* parentRect) {
  if (!rect || !parentRect) return;
  rect->GetTransform().SetParent(&parentRect->GetTransform());
  rect->GetTransform().SetLocalScale({1, 1, 0});
  rect->SetAnchoredPosition({0, 0});
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({0, 0});
}

}  // namespace Varkendel
