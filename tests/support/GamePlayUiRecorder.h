#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "control/controller/IControllerDialogs.h"
#include "engine/core/World.h"
#include "kinds/hud_api/IGamePlayUi.h"

namespace TestSupport {

// Stands in for the gameplay HUD and the controller's other screens: records each call as a line,
// and the combat texts as values. The PIN dialog keeps its callback until ConfirmPin; whether a
// dialog blocks the controller, the pointer is over the interface or a text field has focus is
// what the test sets.
class GamePlayUiRecorder : public Varkendel::IGamePlayUi, public Varkendel::IControllerDialogs {
 public:
  struct CombatText {
    Varkendel::BaseGameEntity* entity;
    Varkendel::CombatAmountType type;
    int32_t amount;
    bool operator==(const CombatText&) const = default;
  };
  std::vector<CombatText> combatTexts;
  std::vector<std::string> calls;
  bool blockController = false;
  bool pointerOverUi = false;
  bool focusInputField = false;
  Varkendel::IVehicleDashboard* dashboard = nullptr;  // what VehicleDashboard hands out
  // What CrosshairElement and ZoomCrosshairImage hand out (a shipped HUD's, in a test that makes one).
  Engine::RectTransform* crosshair = nullptr;
  Engine::Image* zoomCrosshair = nullptr;

  explicit GamePlayUiRecorder(Engine::World& world) : world_(world) {
    world_.RegisterSingle<Varkendel::IGamePlayUi>(this);
    world_.RegisterSingle<Varkendel::IControllerDialogs>(this);
  }
  ~GamePlayUiRecorder() override {
    world_.UnregisterSingle<Varkendel::IGamePlayUi>(this);
    world_.UnregisterSingle<Varkendel::IControllerDialogs>(this);
  }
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
  void SelectControlsMode(int32_t index) override { calls.push_back("SelectControlsMode " + std::to_string(index)); }
  void ShowCurrentBuildingDialog(Varkendel::BaseGameEntity*) override {
    calls.emplace_back("ShowCurrentBuildingDialog");
  }
  void HideCurrentBuildingDialog() override { calls.emplace_back("HideCurrentBuildingDialog"); }
  void HideNpcDialog() override { calls.emplace_back("HideNpcDialog"); }
  void ShowWorkbenchDialog(Varkendel::BaseGameEntity*) override { calls.emplace_back("ShowWorkbenchDialog"); }
  void OnControllerDesetup(Varkendel::BaseGameEntity*) override { calls.emplace_back("OnControllerDesetup"); }
  Varkendel::IVehicleDashboard* VehicleDashboard() const override { return dashboard; }
  Engine::RectTransform* CrosshairElement() const override { return crosshair; }
  Engine::Image* ZoomCrosshairImage() const override { return zoomCrosshair; }

  bool IsBlockController() const override { return blockController; }
  bool IsPointerOverUi() const override { return pointerOverUi; }
  bool IsFocusInputField() const override { return focusInputField; }
  void FadeOut() override { calls.emplace_back("FadeOut"); }
  void ShowPinDialog(PinPurpose purpose, int32_t characterLimit, PinCallback onConfirm) override {
    calls.push_back(std::string(purpose == PinPurpose::SetPassword ? "ShowPinDialog(Set," : "ShowPinDialog(Enter,") +
                    std::to_string(characterLimit) + ")");
    pin_ = std::move(onConfirm);
  }
  // Confirms the open PIN dialog with `text`; false when none is open.
  bool ConfirmPin(const std::string& text) {
    if (!pin_) return false;
    PinCallback callback = std::move(pin_);
    pin_ = nullptr;
    callback(text);
    return true;
  }

 private:
  Engine::World& world_;
  PinCallback pin_;
};

}  // namespace TestSupport
