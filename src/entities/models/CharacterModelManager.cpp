/*
 * Keeps one active model per character and switches it between the main model and vehicle seat
 * models, while hiding and first person are handled as a separate visible state. The active model
 * is settled lazily on first read, and vehicle updates act only when the vehicle or seat changes.
 * Hide wishes and the first-person flag meet in UpdateVisibleState, which pushes the result to the
 * main model and toggles the first-person object.
 */
#include "entities/models/CharacterModelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/math/Quaternion.h"
#include "entities/models/BaseCharacterModel.h"

namespace Varkendel {

std::string CharacterModelManager::Description() const { return GetGameObject().Name() + " (CharacterModelManager)"; }

bool CharacterModelManager::SetupMainModel() {
  if (!mainModel) mainModel = GetGameObject().GetComponent<BaseCharacterModel>();
  if (!mainModel) {
    Engine::Log::Write(Engine::LogLevel::Error, Description(), "Can't find main model");
    return false;
  }
  return true;
}

// Setters are independent: if setter 0 asks to hide and setter 1 asks to show, the character stays
// hidden until setter 0 withdraws.
bool CharacterModelManager::IsHide() const {
  for (const auto& [setter, hide] : hideStates_)
    if (hide) return true;
  return false;
}

BaseCharacterModel* CharacterModelManager::ActiveModel() {
  if (!isSetupActiveModel_) {
    if (!mainModel) mainModel = GetGameObject().GetComponent<BaseCharacterModel>();
    activeModel_ = nullptr;
    SwitchModel(mainModel);
    isSetupActiveModel_ = true;
  }
  return activeModel_;
}

void CharacterModelManager::SwitchModel(BaseCharacterModel* nextModel) {
  // Switching to the model already active does nothing, so its SwitchModel is not run again with
  // itself as the previous model.
  if (activeModel_ && nextModel == activeModel_) return;
  BaseCharacterModel* previous = activeModel_;
  activeModel_ = nextModel;
  if (nextModel) nextModel->SwitchModel(previous);
}

const std::unordered_map<int32_t, const VehicleCharacterModel*>& CharacterModelManager::CacheVehicleModels() {
  if (!vehicleModelsBuilt_) {
    vehicleModelsBuilt_ = true;
    // The map points into vehicleModels and is built once, so that list must not be resized or
    // reordered afterwards. Entries without a vehicle type are left out; of two with the same data
    // id the later wins.
    for (const VehicleCharacterModel& entry : vehicleModels)
      if (entry.vehicleType) cacheVehicleModels_[entry.vehicleType->DataId()] = &entry;
  }
  return cacheVehicleModels_;
}

void CharacterModelManager::UpdatePassengingVehicle(const GameAssets::Scripts::Data::VehicleData* vehicleType,
                                                    uint8_t seatIndex) {
  BaseCharacterModel* next = mainModel;
  if (vehicleType) {
    const int32_t dataId = vehicleType->DataId();
    // Called every frame, so an unchanged vehicle and seat end here. With models {A, null}, seat 0
    // gives A, while seats 1 and 2 both fall back to the main model.
    if (dataId == dirtyVehicleDataId_ && seatIndex == dirtySeatIndex_) return;
    dirtyVehicleDataId_ = dataId;
    dirtySeatIndex_ = seatIndex;
    const auto& cache = CacheVehicleModels();
    auto it = cache.find(dataId);
    // A listed seat without a model shows the main model.
    if (it != cache.end() && seatIndex < it->second->modelsForEachSeats.size() &&
        it->second->modelsForEachSeats[seatIndex])
      next = it->second->modelsForEachSeats[seatIndex];
  } else {
    // A remembered id of 0 means on foot, so only the first update after leaving a vehicle
    // switches back.
    if (dirtyVehicleDataId_ == 0) return;
    dirtyVehicleDataId_ = 0;
    dirtySeatIndex_ = 0;
  }
  SwitchModel(next);
}

void CharacterModelManager::SetIsHide(uint8_t setter, bool isHide) {
  hideStates_[setter] = isHide;
  UpdateVisibleState();
}

void CharacterModelManager::SetIsFps(bool isFps) {
  if (isFps_ == isFps) return;
  isFps_ = isFps;
  UpdateVisibleState();
}

void CharacterModelManager::UpdateVisibleState() {
  if (mainModel) {
    EVisibleState state = EVisibleState::Visible;
    // Hiding outranks first person: with both set the main model becomes Invisible, not Fps.
    if (IsHide()) state = EVisibleState::Invisible;
    else if (isFps_) state = EVisibleState::Fps;
    mainModel->SetVisibleState(state);
  }
  if (fpsModel_ && fpsModel_->GetGameObject().ActiveSelf() != isFps_) fpsModel_->GetGameObject().SetActive(isFps_);
}

BaseCharacterModel* CharacterModelManager::InstantiateFpsModel(Engine::Transform* container) {
  if (!fpsModelPrefab) return nullptr;
  Engine::GameObject* copy = Engine::Instantiate(*fpsModelPrefab, container);
  copy->GetTransform().SetLocalPosition(fpsModelPositionOffsets);
  copy->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(fpsModelRotationOffsets));
  auto* model = copy->GetComponent<BaseCharacterModel>();
  if (!model) return nullptr;
  // The copy may wake only when first person is switched on; it belongs to this manager already.
  if (!model->ModelManager()) model->SetModelManager(this);
  if (mainModel) {
    model->SetEquipItems(mainModel->EquipItemsState());
    model->SetEquipWeapons(mainModel->EquipWeaponsState());
  }
  fpsModel_ = model;
  return model;
}

}  // namespace Varkendel
