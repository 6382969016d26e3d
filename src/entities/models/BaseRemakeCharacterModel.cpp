/*
 * Answers look-ups of a 3D character's action animations and their timings by data id, and
 * prepares the records behind them. Awake fills empty movement clips first; later look-ups read
 * the per-model cache, which holds copies of the weapon and skill entries, and fall back to
 * defaultAnimations. The timing methods pass the record they find through TimingOf, which splits
 * it into speed rate, trigger times and total length. Separately, one handle tracks the current
 * action routine, and new skinned equipment is bound to an existing skeleton.
 */
#include "entities/models/BaseRemakeCharacterModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Varkendel {

// The filling has to precede any look-up: the cache copies the weapon entries when it is first
// read, so clips filled after that would reach weaponAnimations but not the copies.
void BaseRemakeCharacterModel::Awake() {
  PrepareMissingMovementAnimations();
  BaseCharacterModel::Awake();
}

// ---- records ------------------------------------------------------------------------------------

const std::vector<ActionAnimation>& BaseRemakeCharacterModel::GetRightHandAttackAnimations(int32_t dataId) {
  // The returned reference points into this model's cache or into defaultAnimations. It stays
  // valid until OnDestroy erases the cache entry, so it must not be kept beyond the model's life.
  const auto& weapons = CacheAnims().CacheWeaponAnimations;
  auto it = weapons.find(dataId);
  // The entry alone decides, not its content: a weapon type whose list is empty yields that empty
  // list, and the timing methods then return false instead of using the default attacks.
  return it != weapons.end() ? it->second.rightHandAttackAnimations : defaultAnimations.rightHandAttackAnimations;
}

const std::vector<ActionAnimation>& BaseRemakeCharacterModel::GetLeftHandAttackAnimations(int32_t dataId) {
  const auto& weapons = CacheAnims().CacheWeaponAnimations;
  auto it = weapons.find(dataId);
  return it != weapons.end() ? it->second.leftHandAttackAnimations : defaultAnimations.leftHandAttackAnimations;
}

const std::vector<ActionAnimation>& BaseRemakeCharacterModel::GetRightHandAttackAnimations(
    const WeaponType* weaponType) {
  // A null weapon type becomes id 0, which gives the default list unless an entry is cached under
  // 0.
  return GetRightHandAttackAnimations(weaponType ? weaponType->DataId() : 0);
}

const std::vector<ActionAnimation>& BaseRemakeCharacterModel::GetLeftHandAttackAnimations(
    const WeaponType* weaponType) {
  return GetLeftHandAttackAnimations(weaponType ? weaponType->DataId() : 0);
}

const ActionAnimation& BaseRemakeCharacterModel::GetSkillActivateAnimation(int32_t dataId) {
  const auto& skills = CacheAnims().CacheSkillAnimations;
  auto it = skills.find(dataId);
  // Unlike the attack lists, a single animation needs a clip to count. An entry without one is
  // passed over as a whole, so its extraDuration and trigger settings are not used either.
  if (it != skills.end() && it->second.activateAnimation.clip) return it->second.activateAnimation;
  return defaultAnimations.skillActivateAnimation;
}

const ActionAnimation& BaseRemakeCharacterModel::GetRightHandReloadAnimation(int32_t dataId) {
  const auto& weapons = CacheAnims().CacheWeaponAnimations;
  auto it = weapons.find(dataId);
  // Each hand is judged separately: an entry with a right-hand reload clip but no left-hand one
  // uses its own record here and the default record for the left hand.
  if (it != weapons.end() && it->second.rightHandReloadAnimation.clip) return it->second.rightHandReloadAnimation;
  return defaultAnimations.rightHandReloadAnimation;
}

const ActionAnimation& BaseRemakeCharacterModel::GetLeftHandReloadAnimation(int32_t dataId) {
  const auto& weapons = CacheAnims().CacheWeaponAnimations;
  auto it = weapons.find(dataId);
  if (it != weapons.end() && it->second.leftHandReloadAnimation.clip) return it->second.leftHandReloadAnimation;
  return defaultAnimations.leftHandReloadAnimation;
}

SkillActivateAnimationType BaseRemakeCharacterModel::UseSkillActivateAnimationType(int32_t dataId) {
  const auto& skills = CacheAnims().CacheSkillAnimations;
  auto it = skills.find(dataId);
  // Read from the entry even when its activateAnimation has no clip, so a skill can combine its
  // own type with the default activation record.
  return it != skills.end() ? it->second.activateAnimationType : SkillActivateAnimationType::UseActivateAnimation;
}

// Returns a copy, since an index outside the list needs a fresh empty animation that no record
// owns. Only the attack cases use index; for skills and reloads it is ignored.
ActionAnimation BaseRemakeCharacterModel::GetActionAnimation(AnimActionType animActionType, int32_t dataId,
                                                             int32_t index) {
  auto at = [index](const std::vector<ActionAnimation>& set) {
    return index >= 0 && static_cast<size_t>(index) < set.size() ? set[static_cast<size_t>(index)] : ActionAnimation{};
  };
  switch (animActionType) {
    case AnimActionType::AttackRightHand: return at(GetRightHandAttackAnimations(dataId));
    case AnimActionType::AttackLeftHand: return at(GetLeftHandAttackAnimations(dataId));
    case AnimActionType::SkillRightHand:
    // Both hands share the one activation record of a skill.
    case AnimActionType::SkillLeftHand: return GetSkillActivateAnimation(dataId);
    case AnimActionType::ReloadRightHand: return GetRightHandReloadAnimation(dataId);
    case AnimActionType::ReloadLeftHand: return GetLeftHandReloadAnimation(dataId);
    case AnimActionType::None:
    case AnimActionType::Generic: break;
  }
  return {};
}

// ---- timings ------------------------------------------------------------------------------------

void BaseRemakeCharacterModel::TimingOf(const ActionAnimation& animation, float& animSpeedRate,
                                        std::vector<float>& triggerDurations, float& totalDuration) {
  // The total is not divided by the speed rate here; the two are handed out separately. A
  // GetClipLength of 1.2 and an extraDuration of 0.3 give 1.5.
  animSpeedRate = animation.GetAnimSpeedRate();
  triggerDurations = animation.GetTriggerDurations();
  totalDuration = animation.GetClipLength() + animation.extraDuration;
}

bool BaseRemakeCharacterModel::TimingOf(const std::vector<ActionAnimation>& set, int32_t animationIndex,
                                        float& animSpeedRate, std::vector<float>& triggerDurations,
                                        float& totalDuration) {
  // The outputs are set before the check, so a caller that ignores a false result still reads
  // usable values: speed 1, one trigger at 0 and no duration.
  animSpeedRate = 1;
  triggerDurations = {0};
  totalDuration = 0;
  // The negative test comes before the cast to an unsigned type. With three animations, 0 to 2
  // pass, while -1 and 3 return false.
  if (set.empty() || animationIndex < 0 || static_cast<size_t>(animationIndex) >= set.size()) return false;
  TimingOf(set[static_cast<size_t>(animationIndex)], animSpeedRate, triggerDurations, totalDuration);
  return true;
}

bool BaseRemakeCharacterModel::GetRightHandAttackAnimation(int32_t dataId, int32_t animationIndex, float& animSpeedRate,
                                                           std::vector<float>& triggerDurations, float& totalDuration) {
  return TimingOf(GetRightHandAttackAnimations(dataId), animationIndex, animSpeedRate, triggerDurations, totalDuration);
}

bool BaseRemakeCharacterModel::GetLeftHandAttackAnimation(int32_t dataId, int32_t animationIndex, float& animSpeedRate,
                                                          std::vector<float>& triggerDurations, float& totalDuration) {
  return TimingOf(GetLeftHandAttackAnimations(dataId), animationIndex, animSpeedRate, triggerDurations, totalDuration);
}

bool BaseRemakeCharacterModel::GetRandomRightHandAttackAnimation(int32_t dataId, int32_t& animationIndex,
                                                                 float& animSpeedRate,
                                                                 std::vector<float>& triggerDurations,
                                                                 float& totalDuration) {
  const auto count = static_cast<int32_t>(GetRightHandAttackAnimations(dataId).size());
  // An empty list skips the draw and reports index 0; the call below then finds no animation at 0
  // and returns false with the neutral timings. The chosen index goes back to the caller so that
  // the same animation can be played.
  animationIndex = count > 0 ? Engine::Random::Range(0, count) : 0;
  return GetRightHandAttackAnimation(dataId, animationIndex, animSpeedRate, triggerDurations, totalDuration);
}

bool BaseRemakeCharacterModel::GetRandomLeftHandAttackAnimation(int32_t dataId, int32_t& animationIndex,
                                                                float& animSpeedRate,
                                                                std::vector<float>& triggerDurations,
                                                                float& totalDuration) {
  const auto count = static_cast<int32_t>(GetLeftHandAttackAnimations(dataId).size());
  animationIndex = count > 0 ? Engine::Random::Range(0, count) : 0;
  return GetLeftHandAttackAnimation(dataId, animationIndex, animSpeedRate, triggerDurations, totalDuration);
}

bool BaseRemakeCharacterModel::GetSkillActivateAnimation(int32_t dataId, float& animSpeedRate,
                                                         std::vector<float>& triggerDurations, float& totalDuration) {
  TimingOf(GetSkillActivateAnimation(dataId), animSpeedRate, triggerDurations, totalDuration);
  // True even when the record found is a default without a clip, because the look-up ends in some
  // record in every case. The reload versions below behave the same way.
  return true;
}

bool BaseRemakeCharacterModel::GetRightHandReloadAnimation(int32_t dataId, float& animSpeedRate,
                                                           std::vector<float>& triggerDurations, float& totalDuration) {
  TimingOf(GetRightHandReloadAnimation(dataId), animSpeedRate, triggerDurations, totalDuration);
  return true;
}

bool BaseRemakeCharacterModel::GetLeftHandReloadAnimation(int32_t dataId, float& animSpeedRate,
                                                          std::vector<float>& triggerDurations, float& totalDuration) {
  TimingOf(GetLeftHandReloadAnimation(dataId), animSpeedRate, triggerDurations, totalDuration);
  return true;
}

// ---- missing movement clips ----------------------------------------------------------------------

namespace {

using Clip = CharacterAnimationSet::Clip;

// An authored clip is kept, and an empty source leaves the field empty, so running the filling
// twice changes nothing more.
void Fill(Clip& field, Clip from) {
  if (!field) field = from;
}

// The eight directions of a group: forward diagonals, sides and backward from forward, then the
// backward diagonals from backward.
void FillGroup(Clip& forward, Clip& backward, Clip& left, Clip& right, Clip& forwardLeft, Clip& forwardRight,
               Clip& backwardLeft, Clip& backwardRight) {
  Fill(forwardLeft, forward);
  Fill(forwardRight, forward);
  Fill(left, forward);
  Fill(right, forward);
  // Backward has to be settled before its diagonals read it. With only forward authored, all eight
  // end up as forward; with forward and backward authored, backwardLeft takes backward while left
  // takes forward.
  Fill(backward, forward);
  Fill(backwardLeft, backward);
  Fill(backwardRight, backward);
}

}  // namespace

// Pastes the group name into the eight field names, so FILL_GROUP(set, move) passes set.moveClip,
// set.moveBackwardClip and so on. A group must therefore follow this naming exactly.
#define FILL_GROUP(s, g)                                                                                 \
  FillGroup((s).g##Clip, (s).g##BackwardClip, (s).g##LeftClip, (s).g##RightClip, (s).g##ForwardLeftClip, \
            (s).g##ForwardRightClip, (s).g##BackwardLeftClip, (s).g##BackwardRightClip)

void BaseRemakeCharacterModel::FillMissingMovementClips(CharacterAnimationSet& set) {
  FILL_GROUP(set, move);
  // Each further group gets its forward clip from moveClip before it is filled, and its directions
  // then come from that clip. With moveClip and moveLeftClip authored but no sprint clips,
  // sprintLeftClip becomes moveClip, not moveLeftClip.
  Fill(set.sprintClip, set.moveClip);
  FILL_GROUP(set, sprint);
  Fill(set.walkClip, set.moveClip);
  FILL_GROUP(set, walk);
  Fill(set.crouchMoveClip, set.moveClip);
  FILL_GROUP(set, crouchMove);
  Fill(set.crawlMoveClip, set.moveClip);
  FILL_GROUP(set, crawlMove);
  Fill(set.swimMoveClip, set.moveClip);
  FILL_GROUP(set, swimMove);
}

#undef FILL_GROUP

void BaseRemakeCharacterModel::PrepareMissingMovementAnimations() {
  FillMissingMovementClips(defaultAnimations);
  // Weapon sets are not completed from the default set: one without a moveClip keeps empty fields
  // in the groups that have no forward clip of their own.
  for (WeaponAnimations& entry : weaponAnimations) FillMissingMovementClips(entry);
}

// ---- action routine slot -------------------------------------------------------------------------

Engine::RoutineHandle BaseRemakeCharacterModel::StartedActionCoroutine(Engine::Routine routine) {
  // The previous routine is stopped before its handle is overwritten, as afterwards nothing here
  // could reach it.
  StopActionCoroutine();
  actionCoroutine_ = StartCoroutine(std::move(routine));
  return actionCoroutine_;
}

void BaseRemakeCharacterModel::StopActionCoroutine() {
  // The handle stays in the slot, so a set handle says that a routine was started, not that it is
  // still running.
  if (actionCoroutine_) StopCoroutine(actionCoroutine_);
}

// ---- skinned equipment -------------------------------------------------------------------------

void BaseRemakeCharacterModel::AddingNewModel(Engine::GameObject* newModel,
                                              const EquipmentContainer& equipmentContainer) {
  // Without a body renderer there is no skeleton to share, and the new model keeps its own bones.
  if (!newModel || !skinnedMeshRenderer) return;
  auto* mesh = newModel->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
  if (!mesh) return;
  // The body's bones are the first choice and are replaced below if the container's default model
  // has a skinned mesh. A default model without one leaves the body's binding in place.
  mesh->bones = skinnedMeshRenderer->bones;
  mesh->rootBone = skinnedMeshRenderer->rootBone;
  if (!equipmentContainer.defaultModel) return;
  if (auto* defaultMesh = equipmentContainer.defaultModel->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true)) {
    mesh->bones = defaultMesh->bones;
    mesh->rootBone = defaultMesh->rootBone;
  }
}

}  // namespace Varkendel
