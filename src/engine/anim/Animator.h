#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

enum class AnimatorUpdateMode : uint8_t { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

struct AnimatorStateInfo {
  int32_t fullPathHash = 0;   // hash of "Layer.State"
  int32_t shortNameHash = 0;  // hash of "State"
  int32_t tagHash = 0;
  float normalizedTime = 0;  // whole loops plus the fraction
  float length = 0;          // seconds of the clip now behind the state
  float speed = 1;
  float speedMultiplier = 1;
  bool loop = false;
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;
};

// Runs a state machine per model: named parameters (hashed), layers of states whose clips come
// through the running controller (so an override table swaps them), transitions on
// conditions, Play and CrossFade, and the update mode's clock. It advances after the frame's
// Update hooks (LateUpdate), or once per physics step in the physics mode.
class Animator : public Behaviour {
 public:
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool applyRootMotion = false;
  float speed = 1;

  static int32_t StringToHash(std::string_view name);

  // Running a different authored controller starts the machine afresh; an override table over
  // the controller already running keeps states and parameters.
  void SetController(std::shared_ptr<const RuntimeAnimatorController> controller);
  const RuntimeAnimatorController* RuntimeController() const { return controller_.get(); }
  bool HasController() const { return controller_ != nullptr; }

  // Parameters. Unknown names are reported once and ignored (reads give 0 / false).
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int32_t id, float value);
  // Eases toward `value` with a critically damped spring of `dampTime` over `deltaTime`.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    SetFloat(StringToHash(name), value, dampTime, deltaTime);
  }
  void SetFloat(int32_t id, float value, float dampTime, float deltaTime);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int32_t id) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int32_t id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int32_t id) const;
  void SetInteger(std::string_view name, int32_t value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int32_t id, int32_t value);
  int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int32_t GetInteger(int32_t id) const;
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int32_t id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int32_t id);
  bool IsTriggerSet(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool HasParameter(int32_t id) const { return paramIndex_.count(id) != 0; }
  bool HasParameter(std::string_view name) const { return HasParameter(StringToHash(name)); }

  int32_t LayerCount() const { return static_cast<int32_t>(layers_.size()); }
  int32_t GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int32_t layer) const;
  void SetLayerWeight(int32_t layer, float weight);

  // Jumps to a state (layer -1: the first layer that has it). False when there is none.
  bool Play(std::string_view state, int32_t layer = -1, float normalizedTime = 0);
  // Blends into a state over a fraction of the current state's length / over seconds.
  bool CrossFade(std::string_view state, float normalizedDuration, int32_t layer = -1, float normalizedOffset = 0);
  bool CrossFadeInFixedTime(std::string_view state, float seconds, int32_t layer = -1, float normalizedOffset = 0);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int32_t layer) const;
  bool IsInTransition(int32_t layer) const;
  const std::string& CurrentStateName(int32_t layer) const;
  // The clip now behind the current state of the layer (after overrides), or null.
  AnimationClipPtr CurrentClip(int32_t layer) const;

  // One evaluation of `dt` seconds (normally driven by the update mode).
  void Advance(float dt);
  // Back to the default states and parameter values.
  void Rebind();
  Vector3 DeltaPosition() const { return deltaPosition_; }

  Event<int32_t, const std::string&> stateEntered;  // layer, state name
  Event<float> advanced;                            // after each evaluation, with its dt

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Param {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float f = 0;
    int32_t i = 0;
    bool b = false;
    float velocity = 0;  // damping state of SetFloat with a damp time
  };
  struct LayerRun {
    int32_t current = -1;
    float time = 0;  // normalized
    int32_t next = -1;
    float nextTime = 0;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    float weight = 1;
  };
  Param* FindParam(int32_t id, std::string_view what);
  const Param* FindParam(int32_t id) const;
  const AnimatorState* StateOf(int32_t layer, int32_t state) const;
  float StateLength(const AnimatorState& s) const;
  float StateSpeed(const AnimatorState& s) const;
  bool ConditionsHold(const AnimatorTransition& t, const LayerRun& run, int32_t layer) const;
  void ConsumeTriggers(const AnimatorTransition& t);
  void Enter(int32_t layer, int32_t state, float normalizedTime);
  bool StartFade(int32_t layer, int32_t state, float seconds, float offset);
  int32_t ResolveLayer(std::string_view state, int32_t layer, int32_t& stateIndex) const;
  void EvaluateTransitions(int32_t layer);
  AnimatorStateInfo Info(int32_t layer, int32_t state, float time) const;

  std::shared_ptr<const RuntimeAnimatorController> controller_;
  std::vector<Param> params_;
  std::unordered_map<int32_t, size_t> paramIndex_;
  std::vector<LayerRun> layers_;
  mutable std::unordered_set<int32_t> reported_;
  Vector3 deltaPosition_;
};

}  // namespace Engine
