/*
 * Draws the car's instrument panel along two paths. Per frame, Update applies the layout and
 * LateUpdate writes labels and lamps while there is a current car. Fuel type, fuel and condition
 * arrive instead as pushed calls that write their widgets directly. Both paths rely on
 * BindChildren having found the widgets, and SetVehicleFuel also depends on the fuel type stored
 * by SetPlayerCarFuelType.
 */
#include "screens/dashboard/VehicleUiDashboardDisplay.h"

#include <string>

#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"
#include "progress/options/OptionsValues.h"
#include "screens/dashboard/IDashboardSources.h"
#include "screens/dashboard/VehicleUiDashboardInputs.h"

namespace GameAssets::Scripts::Interface {

namespace {

using Vehicles::DashboardDisplayType;

constexpr int32_t kPetrol = 0;
constexpr int32_t kElectric = 1;
// The comparison is strict: exactly 10 shows no warning.
constexpr float kLowLevel = 10.0f;  // fuel (litres or kWh) and condition (per cent) below which the warning shows
constexpr int32_t kRecordPlay = 1;
constexpr int32_t kRecordRecord = 2;

const Engine::Color kWhite{1, 1, 1, 1};
const Engine::Color kRed{1, 0, 0, 1};
const Engine::Color kGreen{0, 1, 0, 1};
const Engine::Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};
const Engine::Color kDarkRed{0.1f, 0, 0, 1};

void Show(Engine::GameObject* object, bool show) {
  // Compares the object's own flag, so the per-frame layout calls SetActive just on a change.
  if (object && object->ActiveSelf() != show) object->SetActive(show);
}

// Writes a label only when its text changes.
void Write(Engine::Text* label, const std::string& text) {
  if (label && label->text != text) label->SetText(text);
}

void Paint(Engine::Image* lamp, const Engine::Color& color) {
  if (lamp) lamp->color = color;
}

// A turn indicator: (a, a / 2, 0, 1), a = 1 lit and 0.5 dark.
Engine::Color Indicator(bool lit) {
  // Lit gives (1, 0.5, 0), dark gives (0.5, 0.25, 0): the same orange at half brightness.
  const float a = lit ? 1.0f : 0.5f;
  return {a, a / 2, 0, 1};
}

}  // namespace

void VehicleUiDashboardDisplay::Awake() {
  // Must precede the check below, because binding also looks for the inputs on this object.
  BindChildren();
  // Disabling stops the per-frame work; the pushed setters are plain calls and still write their
  // widgets.
  if (!inputs) SetEnabled(false);
}

void VehicleUiDashboardDisplay::Start() { CheckController(); }

void VehicleUiDashboardDisplay::CheckController() {
  BindChildren();
  Engine::Dropdown* choice = mobileControllers.Get();
  // Leaves the drop-down as it is when there are no inputs to ask.
  if (!choice || !inputs) return;
  choice->interactable = inputs->Sources().MobileControllerEnabled();
}

// The HUD binds the dashboard while the car controls that hold it may still be hidden, before it
// ever woke: the pushes bind the children themselves.
void VehicleUiDashboardDisplay::BindChildren() {
  if (bound_) return;
  // Set first, so the search runs once; children added later are not found by another call.
  bound_ = true;
  Engine::GameObject& self = GetGameObject();
  // Inputs assigned beforehand are kept.
  if (!inputs) inputs = self.GetComponent<VehicleUiDashboardInputs>();
  Engine::ChildBinding::Bind(topButtons, self, "TopButtons");
  Engine::ChildBinding::Bind(controllerButtons, self, "ControllerButtons");
  Engine::ChildBinding::Bind(gauges, self, "Gauges");
  Engine::ChildBinding::Bind(customizationMenu, self, "CustomizationMenu");
  Engine::ChildBinding::Bind(RPMLabel, self, "Gauges/RPMLabel");
  Engine::ChildBinding::Bind(KMHLabel, self, "Gauges/KMHLabel");
  Engine::ChildBinding::Bind(SpeedMeasurementLabel, self, "Gauges/SpeedMeasurementLabel");
  Engine::ChildBinding::Bind(GearLabel, self, "Gauges/GearLabel");
  Engine::ChildBinding::Bind(recordingLabel, self, "RecordingLabel");
  Engine::ChildBinding::Bind(ABS, self, "Gauges/Lamps/ABS");
  Engine::ChildBinding::Bind(ESP, self, "Gauges/Lamps/ESP");
  Engine::ChildBinding::Bind(Park, self, "Gauges/Lamps/Park");
  Engine::ChildBinding::Bind(Headlights, self, "Gauges/Lamps/Headlights");
  Engine::ChildBinding::Bind(leftIndicator, self, "Gauges/Lamps/LeftIndicator");
  Engine::ChildBinding::Bind(rightIndicator, self, "Gauges/Lamps/RightIndicator");
  Engine::ChildBinding::Bind(heatIndicator, self, "Gauges/Lamps/HeatIndicator");
  Engine::ChildBinding::Bind(fuelIndicator, self, "Gauges/Lamps/FuelIndicator");
  Engine::ChildBinding::Bind(rpmIndicator, self, "Gauges/Lamps/RpmIndicator");
  Engine::ChildBinding::Bind(fuelIcon, self, "Fuel/Icon");
  Engine::ChildBinding::Bind(fuelFill, self, "Fuel/Fill");
  Engine::ChildBinding::Bind(fuelLabel, self, "Fuel/Label");
  Engine::ChildBinding::Bind(fuelWarning, self, "Fuel/Warning");
  Engine::ChildBinding::Bind(damageFill, self, "Damage/Fill");
  Engine::ChildBinding::Bind(damageLabel, self, "Damage/Label");
  Engine::ChildBinding::Bind(damageWarning, self, "Damage/Warning");
  Engine::ChildBinding::Bind(mobileControllers, self, "ControllerButtons/MobileControllers");
}

void VehicleUiDashboardDisplay::SetPlayerCarFuelType(int32_t fuelType) {
  BindChildren();
  // Stored even without inputs, since SetVehicleFuel chooses its unit from it. The label itself
  // changes at the next fuel push.
  vehicleFuelType = fuelType;
  if (!inputs) return;
  std::string icon = inputs->Sources().FuelTypeIcon(fuelType);
  if (Engine::Image* image = fuelIcon.Get()) image->sprite = std::move(icon);
}

void VehicleUiDashboardDisplay::SetVehicleFuel(float fuel) {
  BindChildren();
  IDashboardSources* sources = inputs ? &inputs->Sources() : nullptr;
  // Without sources, -1 matches neither unit, so a petrol label keeps its text while an electric
  // one is still written in kWh.
  const int32_t measurement = sources ? sources->Measurement() : -1;
  if (vehicleFuelType == kElectric) Write(fuelLabel.Get(), Engine::NumberText::Fixed(fuel, 1) + " kWh");
  else if (vehicleFuelType == kPetrol && measurement == 1)
    Write(fuelLabel.Get(), Engine::NumberText::Fixed(fuel, 1) + " L");
  else if (vehicleFuelType == kPetrol && measurement == 0)
    Write(fuelLabel.Get(), Engine::NumberText::Fixed(fuel * OptionsValues::GallonMultiplier, 1) + " Gal");

  // One per cent of the tank. With a capacity of 50 and 20 in the tank, this is 0.5, the
  // percentage 40 and the fill 0.4. A capacity of 0 gives 0 per cent and avoids the division.
  percent_ = (sources ? sources->CurrentFuelTankCapacity() : 0.0f) * 0.01f;
  fuelPercentage_ = percent_ > 0 ? fuel / percent_ : 0.0f;
  if (Engine::Image* fill = fuelFill.Get()) fill->SetFillAmount(fuelPercentage_ * 0.01f);
  // Tests the amount, not the percentage: 8 litres warn even in a 16 litre tank that is half full.
  Show(fuelWarning.Get(), fuel < kLowLevel);
}

void VehicleUiDashboardDisplay::SetVehicleHealth(float health) {
  BindChildren();
  // The bar takes a fraction, the label the per cent value: 85 fills 0.85 and reads 85.0%.
  if (Engine::Image* fill = damageFill.Get()) fill->SetFillAmount(health * 0.01f);
  Write(damageLabel.Get(), Engine::NumberText::Fixed(health, 1) + "%");
  Show(damageWarning.Get(), health < kLowLevel);
}

// SetDisplayType merely stores the layout, so a switch becomes visible at the next Update.
void VehicleUiDashboardDisplay::Update() { ShowLayout(); }

void VehicleUiDashboardDisplay::ShowLayout() {
  // Each case sets all four groups, so no group stays visible from the previous layout.
  switch (displayType) {
    case DashboardDisplayType::Full:
      Show(topButtons.Get(), true);
      Show(controllerButtons.Get(), true);
      Show(gauges.Get(), true);
      Show(customizationMenu.Get(), false);
      break;
    case DashboardDisplayType::Customization:
      Show(topButtons.Get(), false);
      Show(controllerButtons.Get(), false);
      Show(gauges.Get(), false);
      Show(customizationMenu.Get(), true);
      break;
    case DashboardDisplayType::TopButtonsOnly:
      Show(topButtons.Get(), true);
      Show(controllerButtons.Get(), false);
      Show(gauges.Get(), false);
      Show(customizationMenu.Get(), false);
      break;
    case DashboardDisplayType::Off:
      Show(topButtons.Get(), false);
      Show(controllerButtons.Get(), false);
      Show(gauges.Get(), false);
      Show(customizationMenu.Get(), false);
      break;
  }
}

void VehicleUiDashboardDisplay::LateUpdate() {
  IDashboardSources::CarReadings car;
  // Without a current car the labels and lamps keep their last state. The record is created anew
  // for each frame, so fields the reader does not fill hold their defaults.
  if (!inputs || !inputs->Sources().ReadCurrentCar(car)) return;
  WriteLabels();
  WriteLamps(car);
}

void VehicleUiDashboardDisplay::WriteLabels() {
  // LateUpdate has already checked the inputs; another caller would have to do the same before
  // this dereference.
  const VehicleUiDashboardInputs& in = *inputs;
  IDashboardSources& sources = inputs->Sources();
  const int32_t measurement = sources.Measurement();
  Write(RPMLabel.Get(), Engine::NumberText::Fixed(in.RPM, 0));
  // Number and unit are written together, so they always agree. A measurement other than 0 or 1
  // leaves both labels alone.
  if (measurement == 1) {
    Write(KMHLabel.Get(), Engine::NumberText::Fixed(in.KMH, 0));
    Write(SpeedMeasurementLabel.Get(), "KMH");
  } else if (measurement == 0) {
    Write(KMHLabel.Get(), Engine::NumberText::Fixed(in.KMH * OptionsValues::MilesMultiplier, 0));
    Write(SpeedMeasurementLabel.Get(), "MPH");
  }
  // Neutral and a running gear change win over the direction, so a car shifting in reverse shows N
  // and not R.
  if (in.NGear || in.changingGear) Write(GearLabel.Get(), "N");
  else if (in.direction == 1) Write(GearLabel.Get(), Engine::NumberText::Fixed(in.Gear + 1, 0));
  else Write(GearLabel.Get(), "R");

  if (Engine::Text* label = recordingLabel.Get()) {
    const int32_t mode = sources.RecordMode();
    if (mode == kRecordRecord || mode == kRecordPlay) {
      // The label's object is hidden outside playing and recording, so it has to be shown again
      // here.
      Show(&label->GetGameObject(), true);
      Write(label, mode == kRecordRecord ? "Recording" : "Playing");
      label->color = mode == kRecordRecord ? kRed : kGreen;
    } else {
      Show(&label->GetGameObject(), false);
      Write(label, "");
    }
  }
}

// The first four lamps and the turn indicators follow the inputs component; the warning lamps
// follow the readings taken this frame.
void VehicleUiDashboardDisplay::WriteLamps(const IDashboardSources::CarReadings& car) {
  const VehicleUiDashboardInputs& in = *inputs;
  Paint(ABS.Get(), in.ABS ? kYellow : kWhite);
  Paint(ESP.Get(), in.ESP ? kYellow : kWhite);
  Paint(Park.Get(), in.Park ? kRed : kWhite);
  Paint(Headlights.Get(), in.Headlights ? kGreen : kWhite);
  Paint(heatIndicator.Get(), car.engineHeat >= 100.0f ? kRed : kDarkRed);
  Paint(fuelIndicator.Get(), car.fuelTank < 10.0f ? kRed : kDarkRed);
  // Lights within 500 revs of the maximum: with a maximum of 7000 it turns red from 6500.
  Paint(rpmIndicator.Get(), car.engineRPM >= car.maxEngineRPM - 500.0f ? kRed : kDarkRed);
  // The indicators are painted as a pair; if one lamp is missing, the other is left alone.
  if (leftIndicator && rightIndicator) {
    // Mode 3 is in both tests, so it lights both sides.
    const bool right = in.indicators == 1 || in.indicators == 3;
    const bool left = in.indicators == 2 || in.indicators == 3;
    Paint(rightIndicator.Get(), Indicator(right));
    Paint(leftIndicator.Get(), Indicator(left));
  }
}

}  // namespace GameAssets::Scripts::Interface
