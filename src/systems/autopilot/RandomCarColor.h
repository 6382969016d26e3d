#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace GameAssets::Scripts::Traffic {

// Gives a traffic car one body colour picked at random when it is created: a copy of the first
// body material, coloured, on every body renderer. With no colours the template's material stays.
class RandomCarColor : public Engine::Behaviour {
 public:
  static constexpr std::string_view kBaseColor = "_BaseColor";

  Engine::Ref<Engine::GameObject> vehicleModel;  // not read
  std::vector<Engine::Ref<Engine::Renderer>> meshRenderer;
  std::vector<Engine::Color> colors;

  const Engine::Material& BodyMaterial() const { return _bodyMaterial; }

  template <class V>
  void Fields(V& v) {
    v("vehicleModel", vehicleModel);
    v("meshRenderer", meshRenderer);
    v("colors", colors);
  }

 protected:
  void Awake() override;

 private:
  Engine::Material _bodyMaterial;
};

}  // namespace GameAssets::Scripts::Traffic
