/*
 * Plain crosshair tuning values that start visible with zero spread, growth and recoil, and are
 * handed by name to a visitor.
 */
#pragma once

// How a weapon's crosshair spreads and recovers (per frame values).
struct CrosshairSetting {
  bool hidden = false;
  float expandPerFrameWhileMoving = 0;
  float expandPerFrameWhileAttacking = 0;
  float shrinkPerFrame = 0;
  float shrinkPerFrameWhenAttacked = 0;
  float minSpread = 0;
  float maxSpread = 0;
  float recoil = 0;

  // A new member needs its own line here, or visitors of this struct will not see it.
  template <class V>
  void Fields(V& v) {
    v("hidden", hidden);
    v("expandPerFrameWhileMoving", expandPerFrameWhileMoving);
    v("expandPerFrameWhileAttacking", expandPerFrameWhileAttacking);
    v("shrinkPerFrame", shrinkPerFrame);
    v("shrinkPerFrameWhenAttacked", shrinkPerFrameWhenAttacked);
    v("minSpread", minSpread);
    v("maxSpread", maxSpread);
    v("recoil", recoil);
  }
};
