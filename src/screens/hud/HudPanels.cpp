/*
 * Drives HUD panels by switching game objects on and off. UIPanel handles one optional extra panel
 * and the opening sound, while UIPanelController flips a main panel against a list of objects that
 * are visible only when it is closed. Missing objects, animator or audio manager are skipped, so a
 * partly built template still works.
 */
#include "screens/hud/HudPanels.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/hud/UIGameEntityPanels.h"
#include "ui/audio/IAudioManager.h"

namespace Varkendel {

namespace {
void PlayOpenWindow() {
  if (auto* audio = GameAssets::Scripts::Audio::IAudioManager::Instance()) audio->PlayOpenWindowSound();
}
void SetActive(const Engine::Ref<Engine::GameObject>& ref, bool active) {
  if (Engine::GameObject* go = ref.Get()) go->SetActive(active);
}
}  // namespace

void UIPanel::Awake() {
  if (!extraPanel_1) extraPanel_1 = FindNamedChild(GetGameObject(), "ExtraPanel");
  // Must follow the lookup, or an extra panel found by name would stay as authored.
  CloseExtraPanel_1();
}

void UIPanel::OnEnable() {
  if (!skipAnimation) PlayOpenWindow();
}

void UIPanel::OpenExtraPanel_1() {
  if (!extraPanel_1) return;
  // Plays whatever skipAnimation says; that flag only silences the sound in OnEnable.
  PlayOpenWindow();
  SetActive(extraPanel_1, true);
}

void UIPanel::CloseExtraPanel_1() { SetActive(extraPanel_1, false); }

void UIPanelController::Awake() {
  Engine::GameObject& self = GetGameObject();
  if (!panel) panel = FindNamedChild(self, "Panel");
  if (objectsToDisable.empty())
    if (Engine::GameObject* group = FindNamedChild(self, "ObjectsToDisable"))
      for (Engine::Transform* child : group->GetTransform().Children())
        objectsToDisable.emplace_back(&child->GetGameObject());
  animator_ = GetComponent<Engine::Animator>();
  // Comes last because ClosePanel uses the panel, the list and the animator gathered above.
  // Without the flag, everything keeps its authored state until the first open or close.
  if (disableOnStart) ClosePanel();
}

void UIPanelController::OpenPanel() {
  if (Engine::Animator* animator = animator_.Get()) animator->SetBool("isOpen", true);
  SetActive(panel, true);
  for (const auto& object : objectsToDisable) SetActive(object, false);
}

void UIPanelController::ClosePanel() {
  if (Engine::Animator* animator = animator_.Get()) animator->SetBool("isOpen", false);
  SetActive(panel, false);
  for (const auto& object : objectsToDisable) SetActive(object, true);
}

}  // namespace Varkendel
