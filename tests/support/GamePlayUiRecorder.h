#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "rpg_ui/hud/api/IGamePlayUi.h"

namespace TestSupport {

// Stands in for the gameplay HUD: records each call as a line, and the combat texts as values.
class GamePlayUiRecorder : public Varkendel::IGamePlayUi {
 public:
  struct CombatText {
    Varkendel::BaseGameEntity* entity;
    Varkendel::CombatAmountType type;
    int32_t amount;
    bool operator==(const CombatText&) const = default;
  };
  std::vector<CombatText> combatTexts;
  std::vector<std::string> calls;

  explicit GamePlayUiRecorder(Engine::World& world) : world_(world) {
    world_.RegisterSingle<Varkendel::IGamePlayUi>(this);
  }
  ~GamePlayUiRecorder() override { world_.UnregisterSingle<Varkendel::IGamePlayUi>(this); }
  GamePlayUiRecorder(const GamePlayUiRecorder&) = delete;
  GamePlayUiRecorder& operator=(const GamePlayUiRecorder&) = delete;

  void PrepareCombatText(Varkendel::BaseGameEntity* entity, Varkendel::CombatAmountType type, int32_t amount) override {
    combatTexts.push_back({entity, type, amount});
  }
  void OnControllerSetup(Varkendel::BaseGameEntity*) override { calls.emplace_back("OnControllerSetup"); }
  void SetTargetEntity(Varkendel::BaseGameEntity* e) override {
    calls.emplace_back(e ? "SetTargetEntity" : "SetTargetEntity(none)");
  }
  void SetActivePlayerCharacter(Varkendel::BaseGameEntity*) override { calls.emplace_back("SetActivePlayerCharacter"); }
  void ShowConstructBuildingDialog(Varkendel::BaseGameEntity*) override {
    calls.emplace_back("ShowConstructBuildingDialog");
  }
  void HideConstructBuildingDialog() override { calls.emplace_back("HideConstructBuildingDialog"); }
  void ShowCurrentBuildingDialog(Varkendel::BaseGameEntity*) override {
    calls.emplace_back("ShowCurrentBuildingDialog");
  }
  void HideCurrentBuildingDialog() override { calls.emplace_back("HideCurrentBuildingDialog"); }
  void HideNpcDialog() override { calls.emplace_back("HideNpcDialog"); }
  void ShowWorkbenchDialog(Varkendel::BaseGameEntity*) override { calls.emplace_back("ShowWorkbenchDialog"); }
  void OnControllerDesetup(Varkendel::BaseGameEntity*) override { calls.emplace_back("OnControllerDesetup"); }

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
