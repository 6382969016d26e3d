#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "progress/world/IFpsCheckUp.h"

// Stands in for the first-run frame-rate check: `done` is its stored state; a run is counted,
// its real time noted, and it finishes at once unless `finishOnRun` is false.
class FakeFpsCheckUp : public Engine::Behaviour, public GameAssets::Scripts::Managers::IFpsCheckUp {
 public:
  bool done = false;
  bool finishOnRun = true;
  bool inputHeld = false;
  int runs = 0;
  double runAt = -1;

  bool FpsCheckUpDone() const override { return done; }
  void HoldInputForFpsCheckUp() override { inputHeld = true; }
  void RunFpsCheckUp() override {
    ++runs;
    runAt = GetWorld().GetTime().realtimeSinceStartup;
    if (finishOnRun) {
      done = true;
      inputHeld = false;
    }
  }

 protected:
  // It takes the place of the options screen's check when the screen was made first.
  void Awake() override {
    Engine::World& world = GetWorld();
    if (IFpsCheckUp* current = world.Single<IFpsCheckUp>()) world.UnregisterSingle(current);
    world.RegisterSingle<IFpsCheckUp>(this);
  }
  void OnDestroy() override { GetWorld().UnregisterSingle<IFpsCheckUp>(this); }
};
