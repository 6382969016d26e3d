/*
 * Pins the values that freshly built driving records start with, the number and order of their
 * reflected fields, and the integers behind the tier, club and class enums. Records are default
 * constructed and read straight away, so an edited default, a moved field or a shifted enumerator
 * shows up here.
 */
#include <gtest/gtest.h>

#include "definitions/driving/AiData.h"
#include "definitions/driving/GameEnums.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/VehiclePhysicsData.h"
#include "definitions/driving/VehiclePhysicsRuntime.h"
#include "engine/assets/Fields.h"

namespace GameAssets::Scripts::Data {
namespace {

TEST(GameRecordsTest, NewVehiclePhysicsPreset) {
  VehiclePhysicsData p;
  EXPECT_EQ(p.physicsDataName, "Physics V1");
  EXPECT_TRUE(p.steeringHelper && p.tractionHelper && p.angularDragHelper && p.counterSteering && p.limitSteering &&
              p.steeringSensitivity);
  EXPECT_TRUE(p.abs && p.esp && p.tcs && p.applyRelativeTorque);
  EXPECT_FALSE(p.applyExternalFrictions);
  // Asserted rather than expected, because the loop below indexes five keys and a shorter curve
  // would be read past its end.
  ASSERT_EQ(p.steeringCurve.Length(), 5);
  const float times[] = {0, 50, 100, 150, 200};
  const float values[] = {40, 20, 11, 6, 5};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(p.steeringCurve.keys[i].time, times[i]);
    EXPECT_FLOAT_EQ(p.steeringCurve.keys[i].value, values[i]);
  }
  EXPECT_FLOAT_EQ(p.driftSideAsymValue, 0.7f);
  EXPECT_FLOAT_EQ(p.forwExtrValue, 0.8f);
  // Adding or removing a reflected field changes this count and the one for the runtime type, so
  // the numbers move together with the records.
  EXPECT_EQ(Engine::FieldNames(p).size(), 55u);
  VehiclePhysicsRuntime runtime;
  EXPECT_EQ(Engine::FieldNames(runtime).size(), 54u);
  EXPECT_FALSE(runtime.abs);
}

TEST(GameRecordsTest, RecordDefaults) {
  VehicleData car;
  EXPECT_FLOAT_EQ(car.cameraDistance, 5);
  EXPECT_FLOAT_EQ(car.cameraHeight, 0.3f);
  RaceData race;
  EXPECT_FLOAT_EQ(race.previewWidth, 250);
  EXPECT_FLOAT_EQ(race.previewHeight, 250);
  PaintCustomizationData paint;
  EXPECT_FLOAT_EQ(paint.metallic, 0);
  EXPECT_FLOAT_EQ(paint.smoothness, 0.95f);
  AiData ai;
  EXPECT_FLOAT_EQ(ai.respawnOutOfLimitDistance, 30);
  EXPECT_FLOAT_EQ(ai.overtakeDistance, 9);
  EXPECT_EQ(Engine::FieldNames(ai).size(), 21u);
}

TEST(GameRecordsTest, VehicleFieldsIncludeThe32SeatPosesInOrder) {
  VehicleData car;
  const auto names = Engine::FieldNames(car);
  // Gives the index of a field name, or names.size() when it is absent. That is why passenger0 is
  // compared with the size before offsets are taken from it.
  const auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
  ASSERT_NE(at("passenger0"), static_cast<long>(names.size()));
  EXPECT_EQ(at("exit0"), at("passenger0") + 1);
  // A distance of eight means seat 0 keeps its eight names together, starting with passenger0 and
  // exit0, before passenger1 begins.
  EXPECT_EQ(at("passenger1"), at("passenger0") + 8);
  EXPECT_EQ(names.back(), "rightFootPos3");
  EXPECT_EQ(at("fpsCameraPos") + 1, at("passenger0"));
}

TEST(GameRecordsTest, PriceTierValues) {
  struct Case {
    VehiclePriceTier tier;
    int32_t value;
    const char* name;
  };
  // 64 and 65 sit on either side of the step from CoinS24 to CashH11, so a tier inserted earlier
  // would shift both.
  const Case cases[] = {{VehiclePriceTier::Free, 0, "Free"},        {VehiclePriceTier::CashG11, 1, "CashG11"},
                        {VehiclePriceTier::CoinS24, 64, "CoinS24"}, {VehiclePriceTier::CashH11, 65, "CashH11"},
                        {VehiclePriceTier::CoinH15, 71, "CoinH15"}, {VehiclePriceTier::CoinH25, 74, "CoinH25"}};
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int32_t>(c.tier), c.value);
    EXPECT_EQ(Engine::EnumToName(c.tier).value_or(""), c.name);
  }
  EXPECT_EQ(static_cast<int32_t>(PartPriceTier::CoinT1), 10);
  EXPECT_EQ(static_cast<int32_t>(PartPriceTier::CoinT9), 18);
  EXPECT_EQ(static_cast<int32_t>(PropertyPriceTier::CoinG3), 21);
  EXPECT_EQ(static_cast<int32_t>(EventPriceTier::CashT20), 20);
  EXPECT_EQ(static_cast<int32_t>(RacingClubType::HyperDrive), 8);
  EXPECT_EQ(static_cast<int32_t>(PropertyClassType::ClassG), 7);
  EXPECT_EQ(Engine::EnumFromName<CurrencyType>("Coin"), CurrencyType::Coin);
}

}  // namespace
}  // namespace GameAssets::Scripts::Data
