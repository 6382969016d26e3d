/*
 * Runs scene loads and unloads against two small scenes written to a folder and read into the
 * world's content store. A load or unload call returns an operation at once, and stepping the
 * world carries it forward; the tests then look at the operation, the world's objects and the
 * recorded events. The last test drives the same scenes through addressable handles, whose release
 * unloads the scene.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/ContentStore.h"
#include "engine/core/Engine.h"
#include "engine/fixtures/ContentFolder.h"
#include "engine/fixtures/TestContentTypes.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

using Testing::ContentFolder;
using Testing::Spinner;

constexpr float kDt = 1.0f / 60.0f;

// Gives each test a fresh world with the scenes MainMenu and Terrain in its store, none of them
// loaded yet. The events list records loads, unloads and changes of the active scene in the order
// they fire, so tests can compare whole sequences.
class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before LoadFolder: the scene files name the TestSpinner component, and the
    // report is expected to be clean.
    Testing::RegisterTestContentTypes();
    folder.Write("scenes/MainMenu.json", R"({
      "type": "Scene", "address": "menu", "settings": {"fog": false},
      "objects": [
        {"name": "Camera", "position": [0, 1, -10]},
        {"name": "Menu", "components": [{"type": "TestSpinner", "speed": 3}],
         "children": [{"name": "Title"}]}
      ]})");
    folder.Write("scenes/Terrain.json", R"({
      "type": "Scene", "address": "terrain/0",
      "objects": [{"name": "Ground", "components": [{"type": "TestSpinner"}]}]})");
    const ContentReport report = world.Service<ContentStore>().LoadFolder(folder.Path());
    ASSERT_TRUE(report.Clean()) << report.ToString();
    scenes.sceneLoaded.Add([this](Scene& s, LoadSceneMode) { events.push_back("loaded " + s.Name()); });
    scenes.sceneUnloaded.Add([this](Scene& s) { events.push_back("unloaded " + s.Name()); });
    scenes.ActiveSceneChanged().Add([this](Scene&, Scene& next) { events.push_back("active " + next.Name()); });
  }
  // Steps until the operation is done, at most `frames` frames; returns the frames taken.
  int StepUntilDone(const SceneLoadOperation& op, int frames = 20) {
    // The limit turns an operation that never ends into a failed check instead of an endless loop.
    // An operation already done takes 0 frames.
    int n = 0;
    while (!op.IsDone() && n < frames) {
      world.Step(kDt);
      ++n;
    }
    return n;
  }

  World world;
  ContentFolder folder;
  // Initialised from world, so it must stay declared after it.
  SceneManager& scenes = SceneManager::Of(world);
  std::vector<std::string> events;
};

TEST_F(SceneManagerTest, HeldActivationStopsAtNineTenthsUntilAllowed) {
  LoadSceneParameters p;
  p.activateOnLoad = false;
  SceneLoadOperation op = scenes.LoadSceneAsync("MainMenu", p);
  EXPECT_FLOAT_EQ(op.Progress(), 0.0f);
  // Ten frames are far more than a load needs by default, which is two, so it is the hold that
  // keeps the progress at 0.9.
  world.StepFrames(10, kDt);
  EXPECT_FLOAT_EQ(op.Progress(), 0.9f);
  EXPECT_FALSE(op.IsDone());
  EXPECT_EQ(op.GetScene(), nullptr);
  // While held, the scene can't be seen from outside: not by name, not through its objects and not
  // through events.
  EXPECT_EQ(scenes.GetSceneByName("MainMenu"), nullptr);
  EXPECT_EQ(world.Find("Menu"), nullptr);
  EXPECT_TRUE(events.empty());

  // The content is ready by now, so one step is enough to activate and finish.
  op.SetAllowSceneActivation(true);
  world.Step(kDt);
  ASSERT_TRUE(op.IsDone());
  EXPECT_TRUE(op.Succeeded());
  EXPECT_FLOAT_EQ(op.Progress(), 1.0f);
  Scene* menu = op.GetScene();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(&scenes.GetActiveScene(), menu);
  ASSERT_EQ(menu->RootObjects().size(), 2u);
  EXPECT_EQ(menu->RootObjects()[0]->Name(), "Camera");
  EXPECT_EQ(menu->RootObjects()[1]->Name(), "Menu");
  EXPECT_NE(menu->RootObjects()[1]->GetTransform().Find("Title"), nullptr);
  Spinner* spinner = menu->RootObjects()[1]->GetComponent<Spinner>();
  EXPECT_EQ(spinner->awakeCount, 1);
  EXPECT_FLOAT_EQ(spinner->speed, 3.0f);
  EXPECT_EQ(world.Find("Menu"), menu->RootObjects()[1]);
  // A single load makes the new scene active before the old one goes, and reports the load last.
  // Listeners to the unload therefore already find the new active scene.
  EXPECT_EQ(events, (std::vector<std::string>{"active MainMenu", "unloaded Untitled", "loaded MainMenu"}));
  EXPECT_EQ(world.Service<ContentStore>().FindScene("MainMenu")->Settings()["fog"], false);
}

// Loading fills the first 0.9 evenly over the set frames, so three frames give 0.3 each. The third
// would reach 0.9, but activation is allowed and happens in that same step, so 1.0 is seen
// instead.
TEST_F(SceneManagerTest, ProgressRisesOverFramesAndCompletesInALaterFrame) {
  scenes.SetLoadingFrames(3);
  SceneLoadOperation op = scenes.LoadSceneAsync("MainMenu");
  std::vector<float> seen;
  for (int i = 0; i < 6 && !op.IsDone(); ++i) {
    world.Step(kDt);
    seen.push_back(op.Progress());
  }
  ASSERT_TRUE(op.IsDone());
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0], 0.3f, 1e-5f);
  EXPECT_NEAR(seen[1], 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(seen[2], 1.0f);
}

TEST_F(SceneManagerTest, AdditiveLoadAndUnload) {
  // With the default number of loading frames a load takes two steps.
  ASSERT_EQ(StepUntilDone(scenes.LoadSceneAsync("MainMenu")), 2);
  Scene* menu = scenes.GetSceneByName("MainMenu");
  ASSERT_NE(menu, nullptr);
  events.clear();

  SceneLoadOperation add = scenes.LoadSceneAsync("Terrain", LoadSceneMode::Additive);
  StepUntilDone(add);
  ASSERT_TRUE(add.Succeeded());
  Scene* terrain = add.GetScene();
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(&scenes.GetActiveScene(), menu);  // an additive load leaves the active scene
  EXPECT_EQ(scenes.SceneCount(), 2);
  EXPECT_NE(world.Find("Menu"), nullptr);
  // A Ref reads as null once its object is destroyed, so it can still be asked after the unload,
  // where a plain pointer would dangle.
  Ref<GameObject> ground(world.Find("Ground"));
  ASSERT_FALSE(ground.IsNull());
  EXPECT_EQ(events, (std::vector<std::string>{"loaded Terrain"}));

  SceneLoadOperation unload = scenes.UnloadSceneAsync(*terrain);
  EXPECT_FALSE(unload.IsDone());
  StepUntilDone(unload);
  EXPECT_TRUE(unload.Succeeded());
  EXPECT_TRUE(ground.IsNull());
  // The finished load's operation stops giving out its scene once that scene is unloaded.
  EXPECT_EQ(add.GetScene(), nullptr);
  EXPECT_EQ(scenes.SceneCount(), 1);
  EXPECT_NE(world.Find("Menu"), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded Terrain", "unloaded Terrain"}));
}

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsThePersistentOnes) {
  StepUntilDone(scenes.LoadSceneAsync("MainMenu"));
  StepUntilDone(scenes.LoadSceneAsync("Terrain", LoadSceneMode::Additive));
  GameObject* keeper = GameObject::Create(world, "Keeper");
  // Takes the keeper out of reach of the single load below. What holds it is not part of
  // SceneCount, which is 1 at the end.
  DontDestroyOnLoad(*keeper);
  Ref<GameObject> menuObject(world.Find("Menu"));

  // Terrain is already open from the additive load; the count of one afterwards shows that no
  // second Terrain stays beside the new one.
  SceneLoadOperation op = scenes.LoadSceneByKeyAsync("terrain/0", {});
  StepUntilDone(op);
  ASSERT_TRUE(op.Succeeded()) << op.Error();
  EXPECT_TRUE(menuObject.IsNull());
  EXPECT_EQ(world.Find("Keeper"), keeper);
  ASSERT_EQ(scenes.SceneCount(), 1);
  EXPECT_EQ(&scenes.GetActiveScene(), op.GetScene());
  EXPECT_EQ(scenes.GetActiveScene().Name(), "Terrain");
}

TEST_F(SceneManagerTest, AFailingLoadReportsFailure) {
  world.Service<ContentStore>().RegisterScene("Exploding", [](Scene& scene) {
    // Leaves an object in the scene before throwing, so the failure has something to clean up.
    GameObject::Create(scene.GetWorld(), "Half", &scene);
    throw std::runtime_error("builder broke");
  });
  StepUntilDone(scenes.LoadSceneAsync("MainMenu"));
  LogCapture log;
  struct Case {
    const char* name;
    const char* mentions;
  };
  // One load fails for want of a scene, the other inside its builder; both must end the same way,
  // with the reason in Error.
  for (const Case& c : {Case{"NoSuchScene", "no scene named 'NoSuchScene'"}, Case{"Exploding", "builder broke"}}) {
    LoadSceneParameters p;
    p.mode = LoadSceneMode::Additive;
    SceneLoadOperation op = scenes.LoadSceneAsync(c.name, p);
    bool completed = false;
    // Added after the load was asked for but before any step, so it is in place when the failure
    // comes. It stores Failed, so a callback that saw success would fail the check too.
    op.Completed([&](const SceneLoadOperation& o) { completed = o.Failed(); });
    EXPECT_LE(StepUntilDone(op), 3) << c.name;
    EXPECT_TRUE(op.IsDone());
    EXPECT_TRUE(op.Failed());
    EXPECT_TRUE(completed);
    EXPECT_NE(op.Error().find(c.mentions), std::string::npos) << op.Error();
    EXPECT_EQ(op.GetScene(), nullptr);
  }
  // The half-built scene is gone along with its object, and the scene that was active stays so.
  EXPECT_EQ(world.Find("Half"), nullptr);
  EXPECT_EQ(scenes.SceneCount(), 1);
  EXPECT_EQ(scenes.GetActiveScene().Name(), "MainMenu");
  EXPECT_GE(log.Count(LogLevel::Error), 2u);
  // A failed load must not keep the queue occupied, or later loads would wait for good.
  EXPECT_FALSE(scenes.IsBusy());
}

TEST_F(SceneManagerTest, UnloadingTheOnlySceneOrAnUnknownOneFails) {
  StepUntilDone(scenes.LoadSceneAsync("MainMenu"));
  // Neither call throws: the refusal arrives through the operation, which is checked after one
  // step.
  SceneLoadOperation only = scenes.UnloadSceneAsync(scenes.GetActiveScene());
  SceneLoadOperation unknown = scenes.UnloadSceneAsync("Nowhere");
  world.Step(kDt);
  EXPECT_TRUE(only.Failed());
  EXPECT_TRUE(unknown.Failed());
  EXPECT_NE(scenes.GetSceneByName("MainMenu"), nullptr);
}

TEST_F(SceneManagerTest, HigherPriorityStartsFirstAndAHeldLoadKeepsOthersWaiting) {
  StepUntilDone(scenes.LoadSceneAsync("MainMenu"));
  events.clear();
  // The fields are the mode, whether to activate on load, and the priority.
  LoadSceneParameters low{LoadSceneMode::Additive, true, 0};
  LoadSceneParameters high{LoadSceneMode::Additive, false, 100};
  SceneLoadOperation a = scenes.LoadSceneAsync("Terrain", low);
  SceneLoadOperation b = scenes.LoadSceneByKeyAsync("menu", high);
  // Six steps would do for both loads at two each, so a still being at 0 comes from waiting and
  // not from too few frames.
  world.StepFrames(6, kDt);
  EXPECT_FLOAT_EQ(b.Progress(), 0.9f);  // started first, now held
  EXPECT_FLOAT_EQ(a.Progress(), 0.0f);  // waits behind it
  b.SetAllowSceneActivation(true);
  StepUntilDone(a);
  EXPECT_TRUE(a.Succeeded());
  EXPECT_TRUE(b.Succeeded());
  // The order of activation follows priority, 100 before 0, although Terrain was asked for first.
  EXPECT_EQ(events, (std::vector<std::string>{"loaded MainMenu", "loaded Terrain"}));
}

TEST_F(SceneManagerTest, AddressableSceneHandleReleaseUnloadsTheScene) {
  StepUntilDone(scenes.LoadSceneAsync("MainMenu"));
  Addressables& addressables = Addressables::Of(world);
  auto handle = addressables.LoadSceneAsync("terrain/0", LoadSceneMode::Additive, true, 100);
  EXPECT_FALSE(handle.IsDone());
  for (int i = 0; i < 10 && !handle.IsDone(); ++i) world.Step(kDt);
  ASSERT_TRUE(handle.Succeeded()) << handle.Error();
  // The result is looked up in a world to get the scene, and gives a pointer that holds until the
  // unload.
  Scene* terrain = handle.Result().GetScene(world);
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->Name(), "Terrain");

  SceneLoadOperation unload = addressables.UnloadSceneAsync(handle);
  EXPECT_TRUE(handle.IsValid());  // until the unload has finished
  StepUntilDone(unload);
  EXPECT_FALSE(handle.IsValid());
  EXPECT_EQ(scenes.GetSceneByName("Terrain"), nullptr);

  // Releasing a second load's handle unloads that scene too; a missing key fails.
  auto again = addressables.LoadSceneAsync("terrain/0", LoadSceneMode::Additive);
  // Waits in line with the valid load; its failure must not spoil the other.
  auto missing = addressables.LoadSceneAsync("no/such/scene", LoadSceneMode::Additive);
  for (int i = 0; i < 10 && !(again.IsDone() && missing.IsDone()); ++i) world.Step(kDt);
  EXPECT_TRUE(missing.Failed());
  ASSERT_TRUE(again.Succeeded());
  again.Release();
  // Release returns no operation to wait on, so the unload is given two frames to finish.
  world.StepFrames(2, kDt);
  EXPECT_EQ(scenes.GetSceneByName("Terrain"), nullptr);
  EXPECT_EQ(scenes.SceneCount(), 1);
}

}  // namespace
}  // namespace Engine
