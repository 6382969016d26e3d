#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "progress/property/IPropertyCustomizationScreen.h"
#include "screens/garage/VehiclePartScreens.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Interface {

// A home's furnishing screen, opened by the furniture trigger inside the interior while the
// installed set has at most 5 level points: one entry per furniture set of the locations, and for
// the set previewed its plan and the level and energy recovery it would give. Buying or selecting
// a set is the customisation base's; the set becomes the home's active one and its furniture is
// spawned in place of the old. Unset references are taken from the children of "Window":
// "Level", "Recovery" and "Plan".
class PropertyCustomizationScreen : public VehiclePartScreenOf<PropertyCustomizationScreen>,
                                    public Property::IPropertyCustomizationScreen {
 public:
  static constexpr int32_t kMostLevelPointsToFurnish = 5;
  using VehiclePartScreenOf<PropertyCustomizationScreen>::Instance;

  Engine::Ref<Engine::Text> propertyLevelText;
  Engine::Ref<Engine::Text> energyRestoreRateText;
  Engine::Ref<Engine::Image> planPreview;  // optional

  void OpenPropertyCustomization(Data::PropertyData* entity) override;
  // After every preview: the plan for the set's level points (0 to 6; others keep the picture)
  // and the level and recovery texts.
  void OpenPreviewCustomization();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::vector<const Data::CustomizationData*> Parts() const override;

 private:
  bool IsFirstInstance() const { return GetWorld().Single<PropertyCustomizationScreen>() == this; }

  Engine::Event<>::Handle previewHandle_ = 0;
  Engine::Event<>::Handle fadeOpenHandle_ = 0;
  Engine::Event<>::Handle fadeCloseHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
