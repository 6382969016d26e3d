#pragma once

#include "engine/core/World.h"

namespace GameAssets::Scripts::Data {
class PropertyData;
}

namespace GameAssets::Scripts::Property {

// The furniture screen of a property, which the property screens build; it registers itself as
// the world's single instance of this interface. Without one the customization trigger does
// nothing.
class IPropertyCustomizationScreen {
 public:
  virtual ~IPropertyCustomizationScreen() = default;
  static IPropertyCustomizationScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IPropertyCustomizationScreen>() : nullptr;
  }
  // Opens only while the property's current furniture set has at most 5 level points.
  virtual void OpenPropertyCustomization(Data::PropertyData* property) = 0;
};

}  // namespace GameAssets::Scripts::Property
