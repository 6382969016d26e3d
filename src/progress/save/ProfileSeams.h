#pragma once

namespace Engine {
class World;
}

namespace GameAssets::Scripts::Progress {

class IAvatarSelectionView;
class ILoadingIconView;
class ISaveNoticeView;
class IProfileEconomy;
class IProfilePlayer;
class IProgressView;
class IVehicleSelectionView;

// The later subsystems the profile calls, as the world holds them at this moment; any may be
// missing (the headless start has no economy, player manager or screens yet).
struct ProfileSeams {
  IProfileEconomy* economy = nullptr;
  IProfilePlayer* player = nullptr;
  IAvatarSelectionView* avatarSelection = nullptr;
  IVehicleSelectionView* vehicleSelection = nullptr;
  IProgressView* progress = nullptr;
  ILoadingIconView* loadingIcon = nullptr;
  ISaveNoticeView* saveNotice = nullptr;

  static ProfileSeams Find(const Engine::World& world);
};

}  // namespace GameAssets::Scripts::Progress
