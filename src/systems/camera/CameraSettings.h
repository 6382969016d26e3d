#pragma once

namespace GameAssets::Scripts::Cameras {

// How far behind, how high above and how far to the side a camera rig sits from what it follows.
struct CameraSettings {
  float distance = 0;
  float height = 0;
  float offset = 0;
};

}  // namespace GameAssets::Scripts::Cameras
