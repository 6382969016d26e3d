/*
 * Runs the state machines of a controller, one LayerRun per layer, over a parameter table all
 * layers share. Setters change parameters; Advance then starts transitions, moves state times,
 * finishes blends and gathers root motion. Play and the CrossFade calls bypass the conditions and
 * go straight to Enter or StartFade. States are held as indices into the base controller's layers,
 * so Rebind must rebuild everything when that base changes.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimatorPhysicsStepper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextHash.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"

namespace Engine {
namespace {
const Logger kLog{"Animator"};
// CurrentStateName returns a reference, so its empty answer needs storage that outlives the call.
const std::string kNoState;
}  // namespace

int32_t Animator::StringToHash(std::string_view name) { return TextHash32(name); }

bool AnimatorStateInfo::IsName(std::string_view name) const {
  // Accepts the bare state name or the layer-qualified one, such as "Run" or "Base.Run"; Info
  // fills both hashes.
  const int32_t h = Animator::StringToHash(name);
  return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

void Animator::SetController(std::shared_ptr<const RuntimeAnimatorController> controller) {
  // Compared before the move below empties the argument. Two controllers over one base have the
  // same parameters and state indices, so a swap between them keeps values, times and blends
  // running; only the clips resolved may differ.
  const bool sameBase = controller_ && controller && &controller_->Base() == &controller->Base();
  controller_ = std::move(controller);
  if (!sameBase) Rebind();
}

// Puts parameters back to their defaults and layers to their default states, dropping running
// blends. It does not raise stateEntered.
void Animator::Rebind() {
  params_.clear();
  paramIndex_.clear();
  layers_.clear();
  deltaPosition_ = Vector3::zero;
  if (!controller_) return;
  const AnimatorController& base = controller_->Base();
  for (const AnimatorParameter& p : base.Parameters()) {
    Param param;
    param.name = p.name;
    param.type = p.type;
    param.f = p.defaultFloat;
    param.i = p.defaultInt;
    param.b = p.defaultBool;
    // Stores a position, not a pointer, because params_ may reallocate as it grows.
    paramIndex_[StringToHash(p.name)] = params_.size();
    params_.push_back(std::move(param));
  }
  for (size_t l = 0; l < base.Layers().size(); ++l) {
    const AnimatorLayer& layer = base.Layers()[l];
    LayerRun run;
    run.weight = l == 0 ? 1.0f : layer.defaultWeight;  // the base layer always counts fully
    // Without a named default the first state is used. A negative index means the layer has no
    // current state: Advance skips it until Play or a fade enters one.
    run.current = layer.defaultState.empty() ? (layer.states.empty() ? -1 : 0) : layer.FindState(layer.defaultState);
    layers_.push_back(run);
  }
}

Animator::Param* Animator::FindParam(int32_t id, std::string_view what) {
  auto it = paramIndex_.find(id);
  if (it != paramIndex_.end()) return &params_[it->second];
  // Warns once per id, as setters are often called each frame. The returned pointer is good until
  // the next Rebind.
  if (reported_.insert(id).second)
    kLog.Warning("Parameter " + std::to_string(id) + " does not exist (" + std::string(what) + " on '" +
                 GetGameObject().Name() + "')");
  return nullptr;
}

// The silent lookup, used by getters and transition conditions.
const Animator::Param* Animator::FindParam(int32_t id) const {
  auto it = paramIndex_.find(id);
  return it == paramIndex_.end() ? nullptr : &params_[it->second];
}

void Animator::SetFloat(int32_t id, float value) {
  if (Param* p = FindParam(id, "SetFloat")) {
    p->f = value;
    // Drops leftover damping speed, so a later damped call starts from rest.
    p->velocity = 0;
  }
}

void Animator::SetFloat(int32_t id, float value, float dampTime, float deltaTime) {
  Param* p = FindParam(id, "SetFloat");
  if (!p) return;
  if (dampTime <= 0) {
    p->f = value;
    p->velocity = 0;
    return;
  }
  // The velocity is kept in the parameter between calls, so smoothing depends on calling this
  // repeatedly with the time passed. Infinity means no speed limit.
  p->f = Mathf::SmoothDamp(p->f, value, p->velocity, dampTime, std::numeric_limits<float>::infinity(), deltaTime);
}

float Animator::GetFloat(int32_t id) const {
  const Param* p = FindParam(id);
  if (!p) return 0;
  // Integers are stored apart from floats, so they are converted here.
  return p->type == AnimatorParameterType::Int ? static_cast<float>(p->i) : p->f;
}

void Animator::SetBool(int32_t id, bool value) {
  if (Param* p = FindParam(id, "SetBool")) p->b = value;
}

bool Animator::GetBool(int32_t id) const {
  const Param* p = FindParam(id);
  return p && p->b;
}

void Animator::SetInteger(int32_t id, int32_t value) {
  if (Param* p = FindParam(id, "SetInteger")) p->i = value;
}

int32_t Animator::GetInteger(int32_t id) const {
  const Param* p = FindParam(id);
  return p ? p->i : 0;
}

void Animator::SetTrigger(int32_t id) {
  // A trigger uses the same flag as a bool. It stays raised until a transition that tests it
  // starts or ResetTrigger lowers it.
  if (Param* p = FindParam(id, "SetTrigger")) p->b = true;
}

void Animator::ResetTrigger(int32_t id) {
  if (Param* p = FindParam(id, "ResetTrigger")) p->b = false;
}

int32_t Animator::GetLayerIndex(std::string_view name) const {
  if (!controller_) return -1;
  const auto& layers = controller_->Base().Layers();
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == name) return static_cast<int32_t>(i);
  return -1;
}

float Animator::GetLayerWeight(int32_t layer) const {
  return layer >= 0 && layer < LayerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int32_t layer, float weight) {
  // Layer 0 is refused, which keeps the base layer at the full weight Rebind gave it.
  if (layer > 0 && layer < LayerCount()) layers_[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

const AnimatorState* Animator::StateOf(int32_t layer, int32_t state) const {
  // Covers the -1 used for "no state", so callers can pass run.current unchecked.
  if (!controller_ || layer < 0 || layer >= LayerCount() || state < 0) return nullptr;
  const auto& states = controller_->Base().Layers()[static_cast<size_t>(layer)].states;
  return static_cast<size_t>(state) < states.size() ? &states[static_cast<size_t>(state)] : nullptr;
}

float Animator::StateLength(const AnimatorState& s) const {
  // Asks controller_ rather than its base, so the length is that of the clip the current
  // controller supplies.
  AnimationClipPtr clip = controller_->ResolveClip(s.motion);
  return clip ? clip->length : 0.0f;
}

float Animator::StateSpeed(const AnimatorState& s) const {
  // A speed of 1.5 with a parameter at 2 plays at 3. A named parameter that does not exist reads
  // as 0, so the state stands still.
  return s.speed * (s.speedParameter.empty() ? 1.0f : GetFloat(StringToHash(s.speedParameter)));
}

// A negative layer searches all layers and takes the first that has the state; otherwise only the
// given one is tried. stateIndex is meaningful only when the result is not -1.
int32_t Animator::ResolveLayer(std::string_view state, int32_t layer, int32_t& stateIndex) const {
  if (!controller_) return -1;
  const auto& layers = controller_->Base().Layers();
  for (int32_t l = 0; l < LayerCount(); ++l) {
    if (layer >= 0 && l != layer) continue;
    stateIndex = layers[static_cast<size_t>(l)].FindState(state);
    if (stateIndex >= 0) return l;
  }
  return -1;
}

// Makes the state current at once and cancels any blend. Both indices must be valid, as the state
// is dereferenced for its name.
void Animator::Enter(int32_t layer, int32_t state, float normalizedTime) {
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  run.current = state;
  run.time = normalizedTime;
  run.next = -1;
  run.fadeElapsed = run.fadeDuration = 0;
  // Raised last, so listeners already see the new state.
  stateEntered.Invoke(layer, StateOf(layer, state)->name);
}

bool Animator::Play(std::string_view state, int32_t layer, float normalizedTime) {
  int32_t s = -1;
  const int32_t l = ResolveLayer(state, layer, s);
  if (l < 0) {
    kLog.Warning("Play: state '" + std::string(state) + "' could not be found on '" + GetGameObject().Name() + "'");
    return false;
  }
  Enter(l, s, normalizedTime);
  return true;
}

// The old state stays current until Advance finishes the blend. A fade started during another
// replaces its target, and the earlier target is never entered.
bool Animator::StartFade(int32_t layer, int32_t state, float seconds, float offset) {
  if (seconds <= 0) {
    Enter(layer, state, offset);
    return true;
  }
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  run.next = state;
  run.nextTime = offset;
  run.fadeElapsed = 0;
  run.fadeDuration = seconds;
  return true;
}

bool Animator::CrossFade(std::string_view state, float normalizedDuration, int32_t layer, float normalizedOffset) {
  int32_t s = -1;
  const int32_t l = ResolveLayer(state, layer, s);
  if (l < 0) {
    kLog.Warning("CrossFade: state '" + std::string(state) + "' could not be found on '" + GetGameObject().Name() +
                 "'");
    return false;
  }
  const AnimatorState* from = StateOf(l, layers_[static_cast<size_t>(l)].current);
  // The duration is a share of the current state's length: 0.25 of a 2 second clip fades for 0.5
  // seconds. With no current state or no clip the result is 0 and the switch is immediate.
  return StartFade(l, s, from ? normalizedDuration * StateLength(*from) : 0.0f, normalizedOffset);
}

bool Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int32_t layer, float normalizedOffset) {
  int32_t s = -1;
  const int32_t l = ResolveLayer(state, layer, s);
  if (l < 0) {
    kLog.Warning("CrossFade: state '" + std::string(state) + "' could not be found on '" + GetGameObject().Name() +
                 "'");
    return false;
  }
  // The duration is already in seconds, so the current state's length plays no part.
  return StartFade(l, s, seconds, normalizedOffset);
}

// The exit time and all conditions must hold together; a condition on an unknown parameter fails
// the transition.
bool Animator::ConditionsHold(const AnimatorTransition& t, const LayerRun& run, int32_t layer) const {
  // Both are in state lengths: an exit time of 0.9 on a 2 second clip is reached after 1.8 seconds
  // at normal speed. The time is not wrapped for loops, so once passed it stays passed.
  if (t.hasExitTime && run.time < t.exitTime) return false;
  if (!t.hasExitTime && t.conditions.empty()) return false;  // such a transition would never leave
  for (const AnimatorCondition& c : t.conditions) {
    const Param* p = FindParam(StringToHash(c.parameter));
    if (!p) return false;
    // Used by the numeric modes; If and IfNot read the flag instead, which serves bools and
    // triggers alike.
    const float v = p->type == AnimatorParameterType::Int ? static_cast<float>(p->i) : p->f;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        if (!p->b) return false;
        break;
      case AnimatorConditionMode::IfNot:
        if (p->b) return false;
        break;
      case AnimatorConditionMode::Greater:
        if (!(v > c.threshold)) return false;
        break;
      case AnimatorConditionMode::Less:
        if (!(v < c.threshold)) return false;
        break;
      case AnimatorConditionMode::Equals:
        if (v != c.threshold) return false;
        break;
      case AnimatorConditionMode::NotEqual:
        if (v == c.threshold) return false;
        break;
    }
  }
  (void)layer;
  return true;
}

// Lowers just the triggers the transition tested; its bools keep their values.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions) {
    auto it = paramIndex_.find(StringToHash(c.parameter));
    if (it != paramIndex_.end() && params_[it->second].type == AnimatorParameterType::Trigger)
      params_[it->second].b = false;
  }
}

// Starts at most one transition per call, the first in authored order that fits within its pass.
void Animator::EvaluateTransitions(int32_t layer) {
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  if (run.next >= 0 || run.current < 0) return;  // a running blend is not interrupted
  const AnimatorLayer& def = controller_->Base().Layers()[static_cast<size_t>(layer)];
  const std::string& currentName = def.states[static_cast<size_t>(run.current)].name;
  // Transitions from any state are looked at first, then those of the current state.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : def.transitions) {
      const bool anyState = t.from.empty();
      if ((pass == 0) != anyState) continue;
      if (!anyState && t.from != currentName) continue;
      // Without this an any-state transition whose bool stays true would restart its own state
      // again and again.
      if (anyState && t.to == currentName && !t.canTransitionToSelf) continue;
      if (!ConditionsHold(t, run, layer)) continue;
      const int32_t target = def.FindState(t.to);
      if (target < 0) continue;
      // Done only when the target exists, so a transition that is skipped leaves its triggers
      // raised. Layers share parameters and run in order, so a trigger used up by layer 0 is
      // already down when layer 1 is evaluated in the same step.
      ConsumeTriggers(t);
      const AnimatorState& from = def.states[static_cast<size_t>(run.current)];
      // A duration is either seconds or a share of the state being left: 0.1 of a 3 second clip
      // gives 0.3 seconds.
      StartFade(layer, target, t.fixedDuration ? t.duration : t.duration * StateLength(from), 0);
      return;
    }
  }
}

void Animator::Advance(float dt) {
  // Cleared first, so a step without root motion does not repeat the last one.
  deltaPosition_ = Vector3::zero;
  if (!controller_) return;
  const float scaled = dt * speed;
  for (int32_t l = 0; l < LayerCount(); ++l) {
    // Comes before the current state is read, since a zero-length transition changes it here and
    // the new state then receives this step's time.
    EvaluateTransitions(l);
    LayerRun& run = layers_[static_cast<size_t>(l)];
    const AnimatorState* current = StateOf(l, run.current);
    if (!current) continue;
    // Times are counted in state lengths, so 0.5 seconds of a 2 second clip at normal speed adds
    // 0.25.
    const float length = StateLength(*current);
    const float stateSpeed = StateSpeed(*current);
    // A state without a clip length still moves on, one normalized unit per second.
    run.time += scaled * stateSpeed / (length > 0 ? length : 1.0f);
    if (l == 0) {
      AnimationClipPtr clip = controller_->ResolveClip(current->motion);
      // Turns the clip's local velocity into world movement: 2 units per second over 0.02 seconds
      // gives 0.04 units along the object's own axis. Only the base layer's current state counts,
      // so a blend's target moves the object only after it is entered.
      if (clip) deltaPosition_ = GetTransform().Rotation() * (clip->rootVelocity * (scaled * stateSpeed));
    }
    // Both states keep playing during a blend. The fade runs on the animator's speed but not on
    // either state's own speed.
    if (run.next >= 0) {
      const AnimatorState* next = StateOf(l, run.next);
      const float nextLength = StateLength(*next);
      run.nextTime += scaled * StateSpeed(*next) / (nextLength > 0 ? nextLength : 1.0f);
      run.fadeElapsed += scaled;
      // A 0.25 second fade advanced by 0.1 ends on the third step, at 0.3. The target carries on
      // from the time it gathered while blending instead of starting over.
      if (run.fadeElapsed >= run.fadeDuration) {
        const float t = run.nextTime;
        Enter(l, run.next, t);
      }
    }
  }
  // The movement is computed even with root motion off, which leaves deltaPosition_ available
  // without moving the object.
  if (applyRootMotion && deltaPosition_ != Vector3::zero)
    GetTransform().SetPosition(GetTransform().Position() + deltaPosition_);
  // Listeners run after all layers and the position are updated, and get the step before the speed
  // factor. Nothing is raised without a controller.
  advanced.Invoke(dt);
}

AnimatorStateInfo Animator::Info(int32_t layer, int32_t state, float time) const {
  AnimatorStateInfo info;
  const AnimatorState* s = StateOf(layer, state);
  // An invalid layer or state gives a default record.
  if (!s) return info;
  const AnimatorLayer& def = controller_->Base().Layers()[static_cast<size_t>(layer)];
  info.shortNameHash = StringToHash(s->name);
  info.fullPathHash = StringToHash(def.name + "." + s->name);
  info.tagHash = StringToHash(s->tag);
  info.normalizedTime = time;
  AnimationClipPtr clip = controller_->ResolveClip(s->motion);
  info.length = clip ? clip->length : 0.0f;
  info.loop = clip && clip->loop;
  info.speed = s->speed;
  // Reported apart from the state's own speed; StateSpeed is the product of the two.
  info.speedMultiplier = s->speedParameter.empty() ? 1.0f : GetFloat(StringToHash(s->speedParameter));
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const LayerRun& run = layers_[static_cast<size_t>(layer)];
  // During a blend this is still the state being left; the target is in GetNextAnimatorStateInfo.
  return Info(layer, run.current, run.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int32_t layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const LayerRun& run = layers_[static_cast<size_t>(layer)];
  return run.next >= 0 ? Info(layer, run.next, run.nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int32_t layer) const {
  return layer >= 0 && layer < LayerCount() && layers_[static_cast<size_t>(layer)].next >= 0;
}

const std::string& Animator::CurrentStateName(int32_t layer) const {
  if (layer < 0 || layer >= LayerCount()) return kNoState;
  const AnimatorState* s = StateOf(layer, layers_[static_cast<size_t>(layer)].current);
  return s ? s->name : kNoState;
}

AnimationClipPtr Animator::CurrentClip(int32_t layer) const {
  if (layer < 0 || layer >= LayerCount()) return nullptr;
  const AnimatorState* s = StateOf(layer, layers_[static_cast<size_t>(layer)].current);
  return s ? controller_->ResolveClip(s->motion) : nullptr;
}

void Animator::OnEnable() { AnimatorPhysicsStepper::Of(GetWorld()).Add(*this); }

// Looks the stepper up and tolerates its absence, unlike OnEnable, which uses the result directly.
void Animator::OnDisable() {
  if (auto* stepper = GetWorld().FindService<AnimatorPhysicsStepper>()) stepper->Remove(*this);
}

// Advances the two frame-driven modes, one on scaled and one on unscaled time. An animator in
// another mode gets no step here.
void Animator::LateUpdate() {
  const Time& time = GetWorld().GetTime();
  if (updateMode == AnimatorUpdateMode::Normal) Advance(time.deltaTime);
  if (updateMode == AnimatorUpdateMode::UnscaledTime) Advance(time.unscaledDeltaTime);
}

}  // namespace Engine
