// One HUD frame: 200 name plates over NPCs (half within their visible distance), 50 combat
// amounts queued over 50 monsters and let out, and the window activators and the crosshair,
// against a plain loop doing the same distance tests and text writes. The HUD's share of the
// frame is the world's step with the HUD less the same world's step without it (the same NPCs,
// monsters and player), so the entities' own updates are not counted. All three run in each
// iteration, timed on the thread's processor clock; the counter hud_x_plain is the HUD's share over
// the plain loop (goal: within 2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "engine/core/Engine.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "kinds/types/GameEntityTypes.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/hud/HudActivators.h"
#include "screens/hud/HudComponentKinds.h"
#include "screens/hud/UICombatText.h"
#include "screens/hud/UIFollowWorldPosition.h"
#include "screens/hud/UIGameEntityPanels.h"
#include "support/FakeHudController.h"
#include "support/FakeHudSources.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

namespace {

using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;

// Builds the same scene twice, once with the HUD and once without, and gets the HUD's cost by
// subtracting one world's frame time from the other's. Setup places the player and camera, then
// the optional HUD, then the entities, and lets the world settle before timing begins. Each
// iteration steps both worlds and then runs the plain loop over the first scene's entities and
// texts. The totals become counters only after the last iteration.
constexpr int kPlates = 200;
constexpr int kMonsters = 50;
constexpr float kFrame = 1.0f / 60;

// The world is declared first because the scope, sources and controller are built on it;
// destruction runs in reverse, so it goes last.
struct Hud {
  Engine::World world;
  Engine::World::Scope scope{world};
  TestSupport::FakeHudSources sources{world};
  TestSupport::FakeHudController controller{world};
  GamePlayUi* ui = nullptr;
  std::vector<Varkendel::NpcEntity*> npcs;
  std::vector<Varkendel::BaseCharacterEntity*> monsters;
  // Title texts in plate order: plainTexts[i] belongs to the plate made for npcs[i], which Plain
  // relies on.
  std::vector<Engine::Text*> plainTexts;

  Engine::GameObject* Child(Engine::GameObject& parent, const char* name) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->GetTransform().SetParent(&parent.GetTransform());
    return go;
  }

  // Fixed for the object's life, because Frame uses ui whenever this is true and only AddHud sets
  // ui.
  const bool withHud;

  explicit Hud(bool withHud) : withHud(withHud) {
    Varkendel::RegisterHudComponentKinds();
    Engine::GameObject* camera = Engine::GameObject::Create(world, "Camera");
    camera->SetTag("MainCamera");  // the scene's camera, which the texts' followers project by
    camera->AddComponent<Engine::Camera>();
    auto* player = Engine::GameObject::Create(world, "Player")->AddComponent<Varkendel::PlayerCharacterEntity>();
    controller.owning = player;
    if (withHud) AddHud();
    AddEntities();
    // 40 frames of 1/60 s are about 0.67 s of game time, left untimed. They step the world
    // directly and not through Frame, so no combat amounts are queued yet.
    world.StepFrames(40, kFrame);
  }

  void AddHud() {
    Engine::GameObject* root = Engine::GameObject::Create(world, "GamePlayUi");
    // The root stays off until its children and the combat text field are in place, so the HUD is
    // not switched on half built.
    root->SetActive(false);
    Child(*root, "CombatTexts");
    for (const char* name : {"RefineItem", "DismantleItem", "RepairItem", "EnhanceSocketItem", "PlayerStorageItems"})
      Child(*root, name)->AddComponent<Varkendel::UiPanelBase>();
    Engine::GameObject* text = Engine::GameObject::Create(world, "Text");
    text->SetActive(false);
    text->AddComponent<Engine::Text>();
    text->AddComponent<Varkendel::UIFollowWorldPosition>();
    text->AddComponent<Varkendel::UIFollowWorldObject>();
    // 0.2 s spans 12 frames of 1/60 s, so 50 amounts a frame come to some 600 texts at once if
    // each is shown straight away.
    text->AddComponent<Varkendel::UICombatText>()->lifeTime = 0.2f;
    ui = root->AddComponent<GamePlayUi>();
    ui->uiCombatTextNormalDamage = text->GetComponent<Varkendel::UICombatText>();
    root->SetActive(true);

    // Each activator that switches objects gets a child of its own, so none of them toggles
    // another's.
    Engine::GameObject* activators = Engine::GameObject::Create(world, "Activators");
    activators->AddComponent<Varkendel::RefineItemUIActivator>()->activateObjects = {Child(*activators, "A")};
    activators->AddComponent<Varkendel::DismantleItemUIActivator>()->activateObjects = {Child(*activators, "B")};
    activators->AddComponent<Varkendel::RepairItemUIActivator>()->activateObjects = {Child(*activators, "C")};
    activators->AddComponent<Varkendel::StorageUIActivator>()->activateObjects = {Child(*activators, "D")};
    activators->AddComponent<Varkendel::ShopUIActivator>()->activateObjects = {Child(*activators, "E")};
    activators->AddComponent<Varkendel::ActivateButtonActivator>()->activateObjects = {Child(*activators, "F")};
    activators->AddComponent<Varkendel::SetCrosshairColorWhileHitDamageable>();
  }

  void AddEntities() {
    for (int i = 0; i < kPlates; ++i) {
      // Even plates are near and odd ones far. Measured from the origin, the farthest near one is
      // at (10, 8), about 12.8 away, and the far ones are at least 50, so a limit of 30 splits
      // them 100 to 100.
      const float distance = i % 2 == 0 ? 10.0f : 50.0f;
      Engine::GameObject* npcObject = Engine::GameObject::Create(world, "Npc");
      npcObject->AddComponent<Engine::NetworkIdentity>();  // every entity of the game is networked
      auto* npc = npcObject->AddComponent<Varkendel::NpcEntity>();
      npc->GetTransform().SetPosition({distance, 0, static_cast<float>(i % 10)});
      npc->SetTitle("Villager " + std::to_string(i));
      Engine::GameObject* plate = Engine::GameObject::Create(world, "Plate");
      plate->SetActive(false);
      Engine::GameObject* title = Child(*plate, "Title");
      plainTexts.push_back(title->AddComponent<Engine::Text>());
      title->AddComponent<Varkendel::TextWrapper>();
      auto* panel = plate->AddComponent<Varkendel::UINpcEntity>();
      panel->visibility = Varkendel::UIEntityVisibility::VisibleWhenNearby;
      plate->SetActive(true);
      // The plate gets its entity only once it is on. Without the HUD it is switched off again, so
      // the frame that is subtracted holds the NPC but no active plate.
      if (withHud) panel->SetEntity(npc);
      else plate->SetActive(false);
      npcs.push_back(npc);
    }
    for (int i = 0; i < kMonsters; ++i) {
      Engine::GameObject* monsterObject = Engine::GameObject::Create(world, "Monster");
      monsterObject->AddComponent<Engine::NetworkIdentity>();
      auto* monster = monsterObject->AddComponent<Varkendel::BaseCharacterEntity>();
      // The farthest spot is (14, 2), about 14.1 from the origin and inside Plain's limit of 20,
      // so every monster costs a text write. Monsters 15 apart share a spot.
      monster->GetTransform().SetPosition({static_cast<float>(i % 15), 0, 2});
      monsters.push_back(monster);
    }
  }

  // Amounts are queued before the step, so the step being timed already has them to handle.
  void Frame() {
    if (withHud)
      for (Varkendel::BaseCharacterEntity* monster : monsters)
        ui->PrepareCombatText(monster, Varkendel::CombatAmountType::NormalDamage, 1234);
    world.Step(kFrame);
  }

  // The same distance tests and text writes without the HUD's components.
  size_t Plain(int frame) {
    const Engine::Vector3 at = controller.owning->GetTransform().Position();
    size_t near = 0;
    for (int i = 0; i < kPlates; ++i) {
      const bool visible = Engine::Vector3::Distance(at, npcs[i]->GetTransform().Position()) <= 30;
      // Adds the bool as 0 or 1; returning the count gives the caller a result to keep alive.
      near += visible;
      if (visible) plainTexts[i]->SetText(npcs[i]->Title());
    }
    // Monsters borrow the first 50 plate texts, so an even one is written twice per call, title
    // and then amount. Adding the frame number makes the amount differ from call to call: 1234,
    // 1235 and so on.
    for (int i = 0; i < kMonsters; ++i)
      if (Engine::Vector3::Distance(at, monsters[i]->GetTransform().Position()) <= 20)
        plainTexts[i]->SetText(Varkendel::UiTexts::Format("{0}", Varkendel::UiTexts::N0(1234 + frame)));
    return near;
  }
};

// Processor time of this thread: the machine's other work does not count.
using Clock = BenchTiming::ThreadCpuClock;

double Nanoseconds(Clock::time_point from) {
  return std::chrono::duration<double, std::nano>(Clock::now() - from).count();
}

void BM_HudFrame(benchmark::State& state) {
  // Both scenes live through the whole run, and the one built last is destroyed first, so their
  // world scopes close in nested order.
  Hud hud(true);
  Hud bare(false);
  double frames = 0, bareFrames = 0, plain = 0;
  size_t near = 0;
  int frame = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    {
      // Two worlds are alive, so each phase opens a scope on the one it works in. All three phases
      // open and close theirs between the clock readings, which charges that cost to each alike.
      Engine::World::Scope scope(hud.world);
      hud.Frame();
    }
    frames += Nanoseconds(t0);
    t0 = Clock::now();
    {
      Engine::World::Scope scope(bare.world);
      bare.Frame();
    }
    bareFrames += Nanoseconds(t0);
    t0 = Clock::now();
    {
      Engine::World::Scope scope(hud.world);
      near += hud.Plain(frame++);
    }
    plain += Nanoseconds(t0);
    benchmark::DoNotOptimize(near);
  }
  // Subtracts totals, not single iterations, so noise in either direction can cancel out first. If
  // the bare world still took longer, say 950 against 900, the share is 0 and not -50.
  const double hudOnly = std::max(0.0, frames - bareFrames);
  const auto iterations = static_cast<double>(state.iterations());
  // With totals of 500 and 300 for the frames and 120 for the plain loop, this gives 200 / 120,
  // about 1.67. A plain total of zero reports 0 instead of dividing by it.
  state.counters["hud_x_plain"] = plain > 0 ? hudOnly / plain : 0;
  state.counters["ns_per_hud_share"] = hudOnly / iterations;
  state.counters["ns_per_frame_with_hud"] = frames / iterations;
  state.counters["ns_per_frame_without_hud"] = bareFrames / iterations;
  state.counters["ns_per_plain_frame"] = plain / iterations;
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
