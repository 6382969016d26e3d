#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "entities/models/VehicleCharacterModel.h"
#include "kinds/entity/BaseGameEntityComponent.h"
#include "kinds/types/GameEntityTypes.h"

namespace Varkendel {

class BaseCharacterModel;

// Decides which of a character's models is shown and animated: the main third-person model, a
// first-person model made on request, or the model of the vehicle seat the character sits in;
// and merges the wishes to hide the character into one visible state. Entity code asks it for
// the active model every time instead of keeping one.
class CharacterModelManager : public BaseGameEntityComponent<BaseCharacterEntity> {
 public:
  static constexpr uint8_t HIDE_SETTER_ENTITY = 0;
  static constexpr uint8_t HIDE_SETTER_CONTROLLER = 1;

  BaseCharacterModel* mainModel = nullptr;  // the model on this object when not set
  Engine::GameObject* fpsModelPrefab = nullptr;
  Engine::Vector3 fpsModelPositionOffsets;
  Engine::Vector3 fpsModelRotationOffsets;            // Euler degrees
  Engine::Behaviour* visibilityController = nullptr;  // the avatar spawner's; not used here
  std::vector<VehicleCharacterModel> vehicleModels;

  template <class V>
  void Fields(V& v) {
    v("mainModel", mainModel);
    v("fpsModelPrefab", fpsModelPrefab);
    v("fpsModelPositionOffsets", fpsModelPositionOffsets);
    v("fpsModelRotationOffsets", fpsModelRotationOffsets);
    v("vehicleModels", vehicleModels);
  }

  BaseCharacterModel* MainModel() const { return mainModel; }
  BaseCharacterModel* FpsModel() const { return fpsModel_; }
  void SetFpsModel(BaseCharacterModel* model) { fpsModel_ = model; }
  bool IsFps() const { return isFps_; }
  void SetIsFpsFlag(bool isFps) { isFps_ = isFps; }
  // Any setter wishes the character hidden.
  bool IsHide() const;

  // The model shown now; the first read shows the main model.
  BaseCharacterModel* ActiveModel();
  void SwitchModel(BaseCharacterModel* nextModel);
  // Every frame with the ridden vehicle's record (null on foot) and the seat index.
  void UpdatePassengingVehicle(const GameAssets::Scripts::Data::VehicleData* vehicleType, uint8_t seatIndex);
  void SetIsHide(uint8_t setter, bool isHide);
  void SetIsFps(bool isFps);
  // A copy of the first-person template under `container`, fed the main model's worn items and
  // weapons; null without a template.
  BaseCharacterModel* InstantiateFpsModel(Engine::Transform* container);
  // Whether a main model is known; logs "Can't find main model" otherwise.
  bool SetupMainModel();

  std::string Description() const;

 protected:
  void EntityAwake() override { SetupMainModel(); }

 private:
  void UpdateVisibleState();
  const std::unordered_map<int32_t, const VehicleCharacterModel*>& CacheVehicleModels();

  BaseCharacterModel* fpsModel_ = nullptr;
  BaseCharacterModel* activeModel_ = nullptr;
  bool isSetupActiveModel_ = false;
  bool isFps_ = false;
  std::map<uint8_t, bool> hideStates_;
  int32_t dirtyVehicleDataId_ = 0;
  uint8_t dirtySeatIndex_ = 0;
  std::unordered_map<int32_t, const VehicleCharacterModel*> cacheVehicleModels_;
  bool vehicleModelsBuilt_ = false;
};

}  // namespace Varkendel
