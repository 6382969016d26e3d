/*
 * Works out a car's stats with its fitted parts, fills the garage's stat card and shows how a
 * previewed part would change it. SetVehicleSelectUi starts from the car's defaults, adds the
 * parts reported for the car and keeps both totals and parts in the fields. SetPreview compares a
 * part with those fields, so it depends on the last SetVehicleSelectUi. Both hide the difference
 * labels first, and the helpers that show a label rely on that.
 */
#include "screens/garage/VehicleDataUi.h"

#include <string>

#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/GameEnums.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/options/OptionsValues.h"
#include "screens/garage/GarageTexts.h"
#include "systems/tools/Utilities.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/FirstScreen.h"
#include "ui/player/IGaragePlayerManager.h"

namespace GameAssets::Scripts::Interface {

namespace {

// The unit setting for speeds, 0 when there are no options. The card labels a speed KMH for 1 and
// MPH otherwise.
int32_t Measurement() {
  const OptionsValues* options = OptionsValues::Instance();
  return options ? options->measurement : 0;
}

void SetText(const Engine::Ref<Engine::Text>& ref, std::string value) {
  if (Engine::Text* text = ref.Get()) text->SetText(std::move(value));
}

// Switches the label's object and not its text, so a hidden label keeps its last string until it
// is set again.
void ShowLabel(const Engine::Ref<Engine::Text>& ref, bool show) {
  if (Engine::Text* text = ref.Get()) text->GetGameObject().SetActive(show);
}

// Shows the label with the sign and the size of the change from `fitted` to `previewed`;
// hidden when they are equal.
void Difference(const Engine::Ref<Engine::Text>& label, int32_t previewed, int32_t fitted) {
  // Equal values leave the label untouched; it is hidden because HideDifferences ran before.
  if (previewed == fitted) return;
  ShowLabel(label, true);
  // Kept positive, with the sign added as text: 40 previewed against 60 fitted gives 20 and shows
  // "-20".
  const int32_t change = previewed > fitted ? previewed - fitted : fitted - previewed;
  SetText(label, (previewed > fitted ? "+" : "-") + std::to_string(change));
}

// The same for a speed, in the unit of the setting; any other setting keeps the label's text.
void SpeedDifference(const Engine::Ref<Engine::Text>& label, int32_t previewed, int32_t fitted) {
  if (previewed == fitted) return;
  ShowLabel(label, true);
  const int32_t change = previewed > fitted ? previewed - fitted : fitted - previewed;
  // The sign is put in front afterwards, because the conversion is given only the size of the
  // change.
  if (const auto text = GarageTexts::Speed(change, Measurement()))
    SetText(label, (previewed > fitted ? "+" : "-") + *text);
}

// An empty slot counts as 0 points, so callers need no null check.
template <class Part>
int32_t Points(const Part* part) {
  return part ? part->levelPoints : 0;
}

}  // namespace

// A later instance returns before binding anything. In the first one the panel starts hidden and
// appears with ShowVehicleDataPanel(true).
void VehicleDataUi::Awake() {
  if (!KeepFirstScreen(*this)) return;
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(panel, self, "Panel");
  ChildBinding::Bind(vehicleName, self, "Panel/Name");
  ChildBinding::Bind(vehicleLevel, self, "Panel/Level");
  ChildBinding::Bind(clubIcon, self, "Panel/ClubIcon");
  ChildBinding::Bind(classIcon, self, "Panel/ClassIcon");
  ChildBinding::Bind(vehicleDrv, self, "Panel/Drive");
  ChildBinding::Bind(vehicleEng, self, "Panel/Engine");
  ChildBinding::Bind(vehicleGr, self, "Panel/Gears");
  ChildBinding::Bind(vehicleWl, self, "Panel/Wheels");
  ChildBinding::Bind(vehicleMass, self, "Panel/Mass");
  ChildBinding::Bind(vehicleHp, self, "Panel/Horsepower");
  ChildBinding::Bind(vehicleSpeed, self, "Panel/Speed");
  ChildBinding::Bind(vehicleRpm, self, "Panel/Rpm");
  ChildBinding::Bind(vehicleTrq, self, "Panel/Torque");
  ChildBinding::Bind(levelAddText, self, "Panel/LevelAdd");
  ChildBinding::Bind(rpmAddText, self, "Panel/RpmAdd");
  ChildBinding::Bind(trqAddText, self, "Panel/TorqueAdd");
  ChildBinding::Bind(hpAddText, self, "Panel/HorsepowerAdd");
  ChildBinding::Bind(speedAddText, self, "Panel/SpeedAdd");
  ShowVehicleDataPanel(false);
}

void VehicleDataUi::OnDestroy() {
  if (IsFirstInstance()) GetWorld().UnregisterSingle(this);
}

void VehicleDataUi::ShowVehicleDataPanel(bool show) {
  if (Engine::GameObject* root = panel.Get()) root->SetActive(show);
}

void VehicleDataUi::HideDifferences() {
  for (const auto* label : {&levelAddText, &rpmAddText, &trqAddText, &hpAddText, &speedAddText})
    ShowLabel(*label, false);
}

void VehicleDataUi::SetVehicleSelectUi(const Data::VehicleData* car) {
  HideDifferences();
  // Without a car the differences are hidden, but the card and the fields keep the values of the
  // last car.
  if (!car) return;
  // The totals restart from the car's defaults at each call, so filling the card twice does not
  // add the parts twice.
  level = defaultLevel = car->defaultLevel;
  torque = defaultTorque = car->defaultTorque;
  rpm = defaultRpm = car->defaultRpm;
  speed = defaultSpeed = car->defaultMaxSpeed;

  IGaragePlayerManager* player = IGaragePlayerManager::Instance();
  // Gives -1 for a slot in which the car has no default part, so the lookups below need no null
  // check of their own.
  const auto index = [](const auto* part) { return part ? part->entityIndex : -1; };
  const int32_t carIndex = car->entityIndex;
  // The player manager is asked with the car's index and the index of its default part; without a
  // manager the default parts themselves are used. Any slot may end up null.
  vehicleEngine = player ? player->GetEngineData(carIndex, index(car->engine)) : car->engine;
  vehicleTurbo = player ? player->GetTurboData(carIndex, index(car->turbo)) : car->turbo;
  vehiclePaint = player ? player->GetPaintData(carIndex, index(car->paint)) : car->paint;
  vehicleVinyl = player ? player->GetVinylData(carIndex, index(car->vinyl)) : car->vinyl;
  vehicleWheel = player ? player->GetWheelsData(carIndex, index(car->wheels)) : car->wheels;
  // Torque is raised by the engine alone and rpm by the turbo alone, but speed by both, and
  // SetPreview counts on this. A base speed of 200, an engine adding 15 and a turbo adding 10 give
  // 225.
  if (vehicleEngine) {
    level += vehicleEngine->levelPoints;
    torque += vehicleEngine->addTorque;
    speed += vehicleEngine->addSpeed;
  }
  if (vehicleTurbo) {
    level += vehicleTurbo->levelPoints;
    rpm += vehicleTurbo->addRpm;
    speed += vehicleTurbo->addSpeed;
  }
  level += Points(vehiclePaint) + Points(vehicleVinyl) + Points(vehicleWheel);

  SetText(vehicleName, car->entityName);
  SetText(vehicleLevel, std::to_string(level));
  if (const Managers::ReferenceManager* references = Managers::ReferenceManager::Instance()) {
    if (Engine::Image* icon = clubIcon.Get()) icon->sprite = references->RacingClubIcon(car->racingClubType).key;
    if (Engine::Image* icon = classIcon.Get()) icon->sprite = references->SubClassIcon(car->subClass).key;
  }
  // Computed from the totals, so it has to follow the sums above to include the fitted parts.
  SetText(vehicleHp,
          std::to_string(Tools::Utilities::Horsepower(static_cast<float>(torque), static_cast<float>(rpm))) + " HP");
  const int32_t measurement = Measurement();
  // When the setting yields no speed text, the label keeps what it showed before.
  if (const auto text = GarageTexts::Speed(speed, measurement))
    SetText(vehicleSpeed, *text + (measurement == 1 ? " KMH" : " MPH"));
  SetText(vehicleRpm, std::to_string(rpm) + " RM");
  SetText(vehicleTrq, std::to_string(torque) + " Nm");
  SetText(vehicleMass, GarageTexts::Plain(car->mass) + " KG");
  const auto drive = Engine::EnumToName(car->driveType);
  // A drive type without a name is shown as its number.
  SetText(vehicleDrv, drive ? std::string(*drive) : std::to_string(static_cast<int32_t>(car->driveType)));
  SetText(vehicleEng, car->engineType + " " + GarageTexts::Plain(car->engineLiters) + "L");
  SetText(vehicleGr, std::to_string(car->defaultGears));
  SetText(vehicleWl, "R" + GarageTexts::Plain(car->wheelRadius.y));
}

void VehicleDataUi::SetPreview(const Data::CustomizationData* part) {
  HideDifferences();
  if (!part) return;
  // The part's class decides which fitted part it is compared with; a part of any other class
  // leaves all the labels hidden.
  if (const auto* engine = dynamic_cast<const Data::EngineCustomizationData*>(part)) {
    Difference(levelAddText, engine->levelPoints, Points(vehicleEngine));
    // The subtraction gives what the fitted engine adds, or 0 without one. A base of 300 with a
    // fitted +40 is 340, so previewing an engine with +60 shows "+20".
    Difference(trqAddText, engine->addTorque, torque - defaultTorque);
    // Compared with the fitted engine's own share, since `speed - defaultSpeed` would also contain
    // the turbo's.
    SpeedDifference(speedAddText, engine->addSpeed, vehicleEngine ? vehicleEngine->addSpeed : 0);
  } else if (const auto* turbo = dynamic_cast<const Data::TurboCustomizationData*>(part)) {
    Difference(levelAddText, turbo->levelPoints, Points(vehicleTurbo));
    Difference(rpmAddText, turbo->addRpm, rpm - defaultRpm);
    SpeedDifference(speedAddText, turbo->addSpeed, vehicleTurbo ? vehicleTurbo->addSpeed : 0);
  } else if (const auto* paint = dynamic_cast<const Data::PaintCustomizationData*>(part)) {
    // Paints and vinyls share one class, so `isVinyl` picks the slot; otherwise a vinyl would be
    // measured against the fitted paint.
    Difference(levelAddText, paint->levelPoints, Points(paint->isVinyl ? vehicleVinyl : vehiclePaint));
  } else if (const auto* wheels = dynamic_cast<const Data::WheelCustomizationData*>(part)) {
    Difference(levelAddText, wheels->levelPoints, Points(vehicleWheel));
  }
}

}  // namespace GameAssets::Scripts::Interface
