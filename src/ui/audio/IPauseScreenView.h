#pragma once

namespace GameAssets::Scripts::Audio {

// Whether the pause screen is shown: one-shot sound objects wait while it is. The pause screen
// registers itself as the world's single instance; without one nothing waits.
class IPauseScreenView {
 public:
  virtual ~IPauseScreenView() = default;
  virtual bool PauseScreenVisible() const = 0;
};

}  // namespace GameAssets::Scripts::Audio
