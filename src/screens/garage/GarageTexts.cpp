/*
 * Turns prices, speeds and collection counts into display values, with no state of its own.
 */
#include "screens/garage/GarageTexts.h"

#include <array>
#include <charconv>

#include "engine/util/NumberText.h"
#include "progress/options/OptionsValues.h"

namespace GameAssets::Scripts::Interface {

std::string GarageTexts::Price(int32_t price) { return Engine::NumberText::Spaced(price, 0); }

std::string GarageTexts::Plain(float value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // Reached only if the text doesn't fit the buffer; two decimals are then used.
  if (error != std::errc()) return Engine::NumberText::Fixed(value, 2);
  return {buffer.data(), end};
}

// With setting 0, 100 km/h becomes "62".
std::optional<std::string> GarageTexts::Speed(int32_t kmh, int32_t measurement) {
  if (measurement == 1) return Engine::NumberText::Fixed(kmh, 0);
  if (measurement == 0) return Engine::NumberText::Fixed(static_cast<float>(kmh) * OptionsValues::MilesMultiplier, 0);
  return std::nullopt;
}

std::string GarageTexts::CollectionText(int32_t owned, int32_t total) {
  return std::to_string(owned) + " / " + std::to_string(total);
}

float GarageTexts::CollectionFill(int32_t owned, int32_t total) {
  if (total <= 0) return 0;
  // Gives a fraction, not a percentage: 3 of 4 is 100 / 4 * 3 * 0.01, or 0.75.
  return 100.0f / static_cast<float>(total) * static_cast<float>(owned) * 0.01f;
}

}  // namespace GameAssets::Scripts::Interface
