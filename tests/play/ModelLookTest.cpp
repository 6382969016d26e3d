#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "app/HeadlessGameStart.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/vehicle/VehicleController.h"
#include "support/WindowTestWorld.h"

namespace {

namespace fs = std::filesystem;

// The shipped cars parked in a row in a window, seen from behind and above their left side.
class ModelLookTest : public ::testing::Test {
 protected:
  ModelLookTest() : w(640, 360, ROADHAVEN_CONTENT) {
    Engine::World& world = w.World();
    const Engine::ContentReport report =
        GameAssets::Scripts::Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    EXPECT_TRUE(report.Clean()) << report.ToString();
    auto& store = world.Service<Engine::ContentStore>();
    float x = -7.5f;
    for (const char* name : {"CarHatchback", "CarRoadster", "CarVoltCoupe", "CarVoltSedan"}) {
      Engine::Template* t = store.FindTemplate(name);
      EXPECT_NE(t, nullptr) << name;
      if (!t) continue;
      Engine::GameObject* car = t->Instantiate();
      // Parked: the wheels stay where the template puts them.
      car->GetTransform().SetPosition({x, 0.5f, 0});
      car->GetComponent<Engine::Rigidbody>()->SetIsKinematic(true);
      car->GetComponent<Engine::VehicleController>()->SetEnabled(false);
      x += 5;
    }
    // Asphalt under them.
    Engine::GameObject* ground = Engine::GameObject::Create(world, "Ground");
    ground->AddComponent<Engine::MeshFilter>()->mesh = "Cube";
    Engine::Color::FromHtml("#5A5C60", ground->AddComponent<Engine::Renderer>()->color);
    ground->AddComponent<Engine::BoxCollider>();
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->GetTransform().SetLocalScale({40, 1, 40});
    Engine::GameObject* eye = Engine::GameObject::Create(world, "Eye");
    camera = eye->AddComponent<Engine::Camera>();
    camera->backgroundColor = {0.55f, 0.7f, 0.9f, 1};
    eye->GetTransform().SetPosition({-9, 4.5f, -9});
    eye->GetTransform().LookAt({0, 0.5f, 0});
    sun = Engine::GameObject::Create(world, "Sun")->AddComponent<Engine::Light>();
    sun->GetTransform().SetEulerAngles({50, 30, 0});
  }

  // Lets the particles rise, then draws a frame.
  void Settle() {
    for (int i = 0; i < 20; ++i) w.Frame();
  }

  // How many pixels of the last frame show the colour (hex as the templates write it).
  int Count(const std::string& hex) const {
    const auto value = static_cast<int>(std::strtol(hex.c_str() + 1, nullptr, 16));
    const int r = (value >> 16) & 255, g = (value >> 8) & 255, b = value & 255;
    int n = 0;
    for (int32_t y = 0; y < 360; ++y)
      for (int32_t x = 0; x < 640; ++x) {
        const auto p = w.Pixel(x, y);
        if (std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3) ++n;
      }
    return n;
  }

  TestSupport::WindowTestWorld w;
  Engine::Camera* camera = nullptr;
  Engine::Light* sun = nullptr;
};

// Under a white ambient light alone each surface shows its own colour: every part of the cars'
// models is drawn in the palette's colour its template gives it.
TEST_F(ModelLookTest, EveryPartOfTheCarsShowsInItsColour) {
  sun->SetEnabled(false);
  Engine::GraphicsSettings::Of(w.World()).SetAmbientLight({1, 1, 1, 1});
  Settle();
  const std::map<std::string, int> parts{
      {"#C8372D", 200},  // the hatchback's paint
      {"#2B3A4A", 100},  // the glass
      {"#C8281E", 4},    // the tail lights
      {"#2A2C30", 50},   // the bumpers
      {"#202226", 100},  // the tyres
      {"#B8BCC4", 20},   // the rims
  };
  for (const auto& [colour, least] : parts) EXPECT_GE(Count(colour), least) << colour;
}

// The row lit by the sun, as a picture beside the test's build folder (screens/cars.png).
TEST_F(ModelLookTest, TheCarsDrawnInDaylight) {
  Engine::GraphicsSettings::Of(w.World()).SetAmbientLight({0.45f, 0.45f, 0.5f, 1});
  const fs::path folder = fs::path(ROADHAVEN_PLAY_SHOTS) / "screens";
  fs::create_directories(folder);
  fs::remove(folder / "cars.png");
  for (int i = 0; i < 19; ++i) w.Frame();
  Engine::ScreenCapture::Of(w.World()).CaptureToFile((folder / "cars.png").string());
  w.Frame();
  EXPECT_TRUE(fs::exists(folder / "cars.png"));
}

}  // namespace
