/*
 * Extends a vehicle event with its list of opponents and a preview made of an image, a location
 * and a size.
 */
#pragma once

#include <vector>

#include "definitions/driving/InfoRacer.h"
#include "definitions/driving/VehicleEventData.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Data {

// A race: one AI opponent per racer entry.
class RaceData : public VehicleEventData {
 public:
  // The length of this list sets the number of opponents; an empty list means none.
  std::vector<InfoRacer> racerInfo;
  Engine::AssetReference previewImage;
  Engine::Vector3 previewLocation;
  // Width and height default to the same value, which gives a square preview.
  float previewWidth = 250;
  float previewHeight = 250;

  template <class V>
  void Fields(V& v) {
    VehicleEventData::Fields(v);
    v("racerInfo", racerInfo);
    v("previewImage", previewImage);
    v("previewLocation", previewLocation);
    v("previewWidth", previewWidth);
    v("previewHeight", previewHeight);
  }
};

}  // namespace GameAssets::Scripts::Data
