#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPoser.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/vehicle/VehicleController.h"
#include "entities/models/BaseCharacterModel.h"
#include "entities/models/CharacterModelManager.h"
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

  // The avatar (or another figure's template) standing at `x` in front of the cars, its animator
  // put in `state` once its model has given it its clips (then left there: nothing moves it on).
  // A figure drawn below its root (the NPCs stand a metre above their feet, as the maps place
  // them; the walking wolf on its mover's capsule) stands with its feet on the ground.
  Engine::GameObject* Figure(float x, const char* state, const char* name = "PlayerCharacter", float z = -4) {
    Engine::Template* t = w.World().Service<Engine::ContentStore>().FindTemplate(name);
    EXPECT_NE(t, nullptr) << name;
    if (!t) return nullptr;
    Engine::GameObject* figure = t->Instantiate();
    const auto* figureNode = figure->GetTransform().Find("Figure");
    const float feet = figureNode ? -figureNode->LocalPosition().y : 0.0f;
    figure->GetTransform().SetPosition({x, feet, z});
    figure->GetTransform().SetEulerAngles({0, 90, 0});
    figures.push_back({figure, state});
    return figure;
  }
  void StartFigures() {
    w.Frame();
    for (auto& [figure, state] : figures) {
      for (Engine::Behaviour* b : figure->GetComponents<Engine::Behaviour>())
        if (!dynamic_cast<Engine::Animator*>(b) && !dynamic_cast<Engine::ClipPoser*>(b)) b->SetEnabled(false);
      if (auto* body = figure->GetComponent<Engine::Rigidbody>()) body->SetIsKinematic(true);
      auto* animator = figure->GetComponent<Engine::Animator>();
      // The seat is reached as the game reaches it, by the driving flag.
      if (std::string(state) == "Driving") {
        animator->SetBool("IsDriving", true);
      } else {
        EXPECT_TRUE(animator->Play(state, 0)) << state;
      }
    }
  }
  Engine::Transform* Bone(Engine::GameObject* figure, const char* path) { return figure->GetTransform().Find(path); }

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

  // The screen box of a figure at (`x`, 0, -4): `halfWidth` to each side, `height` tall, `halfDepth`
  // before and behind it, clamped to the screen.
  struct ScreenBox {
    int32_t x0 = 640, y0 = 360, x1 = 0, y1 = 0;
  };
  ScreenBox BoxAround(float x, float halfWidth, float height, float halfDepth) const {
    ScreenBox b;
    for (float dx : {-halfWidth, halfWidth})
      for (float y : {0.0f, height})
        for (float dz : {-halfDepth, halfDepth}) {
          const Engine::Vector3 p = camera->WorldToScreenPoint({x + dx, y, -4 + dz});
          b.x0 = std::min(b.x0, static_cast<int32_t>(p.x)), b.x1 = std::max(b.x1, static_cast<int32_t>(p.x));
          b.y0 = std::min(b.y0, static_cast<int32_t>(p.y)), b.y1 = std::max(b.y1, static_cast<int32_t>(p.y));
        }
    b.x0 = std::clamp(b.x0, 0, 639), b.x1 = std::clamp(b.x1, 0, 639);
    b.y0 = std::clamp(b.y0, 0, 359), b.y1 = std::clamp(b.y1, 0, 359);
    return b;
  }
  std::vector<TestSupport::WindowTestWorld::Rgba> Pixels(const ScreenBox& b) const {
    std::vector<TestSupport::WindowTestWorld::Rgba> pixels;
    for (int32_t y = b.y0; y <= b.y1; ++y)
      for (int32_t x = b.x0; x <= b.x1; ++x) pixels.push_back(w.Pixel(x, y));
    return pixels;
  }
  // How many of the box's pixels change by more than a faint shade over the next `frames` frames.
  int ChangedOver(const ScreenBox& b, int frames) {
    const auto first = Pixels(b);
    for (int i = 0; i < frames; ++i) w.Frame();
    const auto second = Pixels(b);
    int changed = 0;
    for (size_t i = 0; i < first.size(); ++i)
      if (std::abs(first[i].r - second[i].r) + std::abs(first[i].g - second[i].g) + std::abs(first[i].b - second[i].b) >
          24)
        ++changed;
    return changed;
  }

  TestSupport::WindowTestWorld w;
  std::vector<std::pair<Engine::GameObject*, const char*>> figures;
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

// The avatar's figure takes the pose of the clip its state plays: the walk swings its legs apart,
// the seat bends its knees and drops its hips; standing still it keeps its legs together.
TEST_F(ModelLookTest, TheAvatarWalksRunsAndSits) {
  Engine::GameObject* idle = Figure(-4, "Idle");
  Engine::GameObject* walk = Figure(-2.5f, "WalkForward");
  Engine::GameObject* run = Figure(-1, "MoveForward");
  Engine::GameObject* sit = Figure(0.5f, "Driving");
  ASSERT_TRUE(idle && walk && run && sit);
  StartFigures();
  auto spread = [&](Engine::GameObject* f) {
    return Engine::Quaternion::Angle(Bone(f, "Figure/Hips/LegL")->LocalRotation(),
                                     Bone(f, "Figure/Hips/LegR")->LocalRotation());
  };
  float walkMost = 0, runMost = 0, idleMost = 0;
  for (int i = 0; i < 60; ++i) {
    w.Frame();
    walkMost = std::max(walkMost, spread(walk));
    runMost = std::max(runMost, spread(run));
    idleMost = std::max(idleMost, spread(idle));
  }
  EXPECT_LT(idleMost, 1.0f);
  EXPECT_GT(walkMost, 40.0f);
  EXPECT_GT(runMost, walkMost + 20) << "the run strides farther than the walk";
  EXPECT_GT(
      Engine::Quaternion::Angle(Bone(sit, "Figure/Hips/LegL/ShinL")->LocalRotation(), Engine::Quaternion::identity),
      60.0f);
  EXPECT_LT(Bone(sit, "Figure/Hips")->LocalPosition().y, 0.6f);
}

// The walk drawn: the skinned figure's pixels change between two frames a quarter of a stride
// apart, and it shows its shirt, trousers and skin (under a white ambient light alone each
// surface shows its palette colour).
TEST_F(ModelLookTest, TheSkinnedFigureMovesBetweenTwoFramesOfTheWalk) {
  sun->SetEnabled(false);
  Engine::GraphicsSettings::Of(w.World()).SetAmbientLight({1, 1, 1, 1});
  Engine::GameObject* walker = Figure(-2.5f, "WalkForward");
  ASSERT_TRUE(walker);
  camera->GetTransform().SetPosition({-2.5f, 1.0f, -9});
  camera->GetTransform().LookAt({-2.5f, 0.9f, -4});
  StartFigures();
  for (int i = 0; i < 3; ++i) w.Frame();
  // The figure's box on the screen.
  const ScreenBox box = BoxAround(-2.5f, 0.7f, 1.9f, 0.7f);
  ASSERT_GT(box.x1 - box.x0, 40);
  ASSERT_GT(box.y1 - box.y0, 100);
  EXPECT_GE(Count("#3B6EA8"), 300) << "the shirt";
  EXPECT_GE(Count("#2E3440"), 300) << "the trousers";
  EXPECT_GE(Count("#E0B48E"), 100) << "the skin";
  EXPECT_GT(ChangedOver(box, 16), 150) << "pixels in the figure's box";
}

// Every figure of the world finds its model when it wakes (a monster without one once logged
// "Can't find main model" for each wolf a map spawned) and plays its own idle clip on its own
// bones, with no error or warning logged on the way.
TEST_F(ModelLookTest, EveryFigureFindsItsModelAndPlaysItsIdle) {
  struct Case {
    const char* name;
    const char* idle;  // the clip posing it standing; null for a figure drawn by sprites
  };
  const Case cases[] = {{"PlayerCharacter", "Avatar_Idle"}, {"WolfMonster", "Wolf_Idle"},
                        {"NavWolfMonster", "Wolf_Idle"},    {"WolfMonster2D", nullptr},
                        {"Warden", "Avatar_Idle"},          {"Trader", "Avatar_Idle"},
                        {"Drover", "Avatar_Idle"}};
  std::vector<std::string> logged;
  const auto listener = Engine::Log::AddListener([&](const Engine::LogEntry& entry) {
    if (entry.level != Engine::LogLevel::Info) logged.push_back(entry.tag + ": " + entry.message);
  });
  std::vector<std::pair<const Case*, Engine::GameObject*>> made;
  float x = -6;
  for (const Case& c : cases) {
    Engine::Template* t = w.World().Service<Engine::ContentStore>().FindTemplate(c.name);
    ASSERT_NE(t, nullptr) << c.name;
    Engine::GameObject* figure = t->Instantiate();
    figure->GetTransform().SetPosition({x += 1.5f, 0, -4});
    if (auto* body = figure->GetComponent<Engine::Rigidbody>()) body->SetIsKinematic(true);
    made.emplace_back(&c, figure);
  }
  // Woken, the entities stand still: this world runs no game (the model and its poser go on).
  for (const auto& [c, figure] : made)
    for (Engine::Behaviour* b : figure->GetComponents<Engine::Behaviour>())
      if (!dynamic_cast<Engine::Animator*>(b) && !dynamic_cast<Engine::ClipPoser*>(b) &&
          !dynamic_cast<Varkendel::BaseCharacterModel*>(b))
        b->SetEnabled(false);
  for (int i = 0; i < 5; ++i) w.Frame();
  Engine::Log::RemoveListener(listener);
  EXPECT_TRUE(logged.empty()) << ::testing::PrintToString(logged);
  for (const auto& [c, figure] : made) {
    SCOPED_TRACE(c->name);
    if (figure->GetComponent<Varkendel::CharacterModelManager>()) {
      EXPECT_NE(figure->GetComponent<Varkendel::CharacterModelManager>()->MainModel(), nullptr);
    }
    if (!c->idle) continue;
    const auto* poser = figure->GetComponent<Engine::ClipPoser>();
    ASSERT_NE(poser, nullptr);
    ASSERT_NE(poser->PosedClip(), nullptr);
    EXPECT_EQ(poser->PosedClip()->name, c->idle);
    EXPECT_FALSE(poser->PosedClip()->tracks.empty());
  }
}

// The wolf's trot drawn: its skinned body's pixels change between two frames a quarter of a stride
// apart, and it shows its coat, its pale belly and its dark legs and ears.
TEST_F(ModelLookTest, TheWolfMovesBetweenTwoFramesOfItsWalk) {
  sun->SetEnabled(false);
  Engine::GraphicsSettings::Of(w.World()).SetAmbientLight({1, 1, 1, 1});
  Engine::GameObject* wolf = Figure(-2.5f, "WalkForward", "WolfMonster");
  ASSERT_TRUE(wolf);
  camera->GetTransform().SetPosition({-2.5f, 0.7f, -6.5f});
  camera->GetTransform().LookAt({-2.5f, 0.45f, -4});
  StartFigures();
  for (int i = 0; i < 3; ++i) w.Frame();
  const ScreenBox box = BoxAround(-2.5f, 0.9f, 0.95f, 0.4f);
  ASSERT_GT(box.x1 - box.x0, 100);
  ASSERT_GT(box.y1 - box.y0, 60);
  EXPECT_GE(Count("#6E6A64"), 1000) << "the coat";
  EXPECT_GE(Count("#45413D"), 100) << "the legs' and ears' dark fur";
  // A quarter of the one-second trot later.
  EXPECT_GT(ChangedOver(box, 15), 150) << "pixels in the wolf's box";
}

// Each NPC wears its own clothes over the avatar's figure: standing side by side under a white
// light, each shows the colours of its trade (the warden's jacket, the trader's apron and shirt,
// the drover's waistcoat and cap) besides the skin they share.
TEST_F(ModelLookTest, EachNpcShowsItsOwnClothes) {
  sun->SetEnabled(false);
  Engine::GraphicsSettings::Of(w.World()).SetAmbientLight({1, 1, 1, 1});
  ASSERT_TRUE(Figure(-4, "Idle", "Warden", -6));
  ASSERT_TRUE(Figure(-2.5f, "Idle", "Trader", -6));
  ASSERT_TRUE(Figure(-1, "Idle", "Drover", -6));
  camera->GetTransform().SetPosition({-2.5f, 1.2f, -11});
  camera->GetTransform().LookAt({-2.5f, 0.9f, -6});
  StartFigures();
  Settle();
  for (const char* colour : {"#4E6B3C", "#6A4A2E", "#A8453A", "#D8CCB0", "#4A3A2E", "#5C5E62", "#C49A5E", "#E0B48E"})
    EXPECT_GE(Count(colour), 40) << colour;
}

// The row lit by the sun with the avatar walking, running and seated in front of it, the NPCs and
// the wolves beside them, as a picture beside the test's build folder (screens/models.png).
TEST_F(ModelLookTest, TheModelsDrawnInDaylight) {
  Figure(-4, "Idle");
  Figure(-2.5f, "WalkForward");
  Figure(-1, "MoveForward");
  Figure(0.5f, "Driving");
  // The NPCs and the wolves nearer the eye, in front of the row.
  Figure(-3.2f, "Idle", "Warden", -7);
  Figure(-2.1f, "Idle", "Trader", -7.2f);
  Figure(-1, "Idle", "Drover", -7.4f);
  Figure(0.6f, "MoveForward", "WolfMonster", -8);
  Figure(2, "Idle", "NavWolfMonster", -8.4f);
  StartFigures();
  Engine::GraphicsSettings::Of(w.World()).SetAmbientLight({0.45f, 0.45f, 0.5f, 1});
  const fs::path folder = fs::path(ROADHAVEN_PLAY_SHOTS) / "screens";
  fs::create_directories(folder);
  fs::remove(folder / "models.png");
  for (int i = 0; i < 19; ++i) w.Frame();
  Engine::ScreenCapture::Of(w.World()).CaptureToFile((folder / "models.png").string());
  w.Frame();
  EXPECT_TRUE(fs::exists(folder / "models.png"));
}

}  // namespace
