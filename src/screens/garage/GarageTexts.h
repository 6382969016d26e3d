#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace GameAssets::Scripts::Interface {

// The number texts of the garage screens.
class GarageTexts {
 public:
  // A price with thousands grouped by one space ("20 000", "999").
  static std::string Price(int32_t price);
  // A float in its shortest exact form ("2", "1.6", "1150").
  static std::string Plain(float value);
  // A speed in km/h for the unit setting: 1 the whole km/h, 0 miles per hour (x 0.62) rounded;
  // none for any other setting (the text keeps what it shows).
  static std::optional<std::string> Speed(int32_t kmh, int32_t measurement);
  // The collection counter's text and fill; an empty list is 0 of 0 with an empty bar.
  static std::string CollectionText(int32_t owned, int32_t total);
  static float CollectionFill(int32_t owned, int32_t total);
};

}  // namespace GameAssets::Scripts::Interface
