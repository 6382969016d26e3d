/*
 * Collects the interface's shared colours in one asset, so that a palette can be supplied as data
 * through Fields.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/math/Color.h"

namespace GameAssets::Scripts::Data {

// The interface colours.
class InterfaceDesignData : public Engine::DataAsset {
 public:
  // The colours have no initialisers here, so one that a visitor doesn't fill in keeps whatever
  // Engine::Color's default constructor gives it.
  Engine::Color mainWhiteColor;
  Engine::Color mainGrayColor;
  Engine::Color mainGreenColor;
  Engine::Color mainPurpleColor;
  Engine::Color mainBlueColor;
  Engine::Color mainYellowColor;
  Engine::Color mainRedColor;
  Engine::Color mainTransparentColor;
  Engine::Color mainDarkBlueColor;
  // Named for its role, unlike the main colours, which are named for their look.
  Engine::Color selectedColor;

  template <class V>
  void Fields(V& v) {
    v("mainWhiteColor", mainWhiteColor);
    v("mainGrayColor", mainGrayColor);
    v("mainGreenColor", mainGreenColor);
    v("mainPurpleColor", mainPurpleColor);
    v("mainBlueColor", mainBlueColor);
    v("mainYellowColor", mainYellowColor);
    v("mainRedColor", mainRedColor);
    v("mainTransparentColor", mainTransparentColor);
    v("mainDarkBlueColor", mainDarkBlueColor);
    v("selectedColor", selectedColor);
  }
};

}  // namespace GameAssets::Scripts::Data
