/*
 * Collects the profile's optional partner interfaces from a world into one struct of plain
 * pointers.
 */
#include "progress/save/ProfileSeams.h"

#include "engine/core/World.h"
#include "progress/save/IProfileEconomy.h"
#include "progress/save/IProfilePlayer.h"
#include "progress/save/ProfileViews.h"

namespace GameAssets::Scripts::Progress {

// Each lookup stands alone, so one missing subsystem leaves the others usable. The result is a
// snapshot: a subsystem registered later appears only after another Find.
ProfileSeams ProfileSeams::Find(const Engine::World& world) {
  ProfileSeams seams;
  seams.economy = world.Single<IProfileEconomy>();
  seams.player = world.Single<IProfilePlayer>();
  seams.avatarSelection = world.Single<IAvatarSelectionView>();
  seams.vehicleSelection = world.Single<IVehicleSelectionView>();
  seams.progress = world.Single<IProgressView>();
  seams.loadingIcon = world.Single<ILoadingIconView>();
  seams.saveNotice = world.Single<ISaveNoticeView>();
  return seams;
}

}  // namespace GameAssets::Scripts::Progress
