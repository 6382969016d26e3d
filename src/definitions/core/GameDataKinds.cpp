/*
 * Fills the content tables with the name-to-class pairs that content files use to say which record
 * or component they hold. One function does nearly all of it inside a single call_once: shared
 * kinds first, through their own register functions, then settings and databases, then the driving
 * records, and last the components that object templates may carry. The sphere collider has a
 * separate function because it is registered together with its own copy step. Both functions can
 * be called again without effect, one through the once flag and the other through a lookup by
 * name.
 */
#include "definitions/core/GameDataKinds.h"

#include <mutex>

#include "base/loaders/AddressableHolder.h"
#include "base/loaders/AddressableSceneHolder.h"
#include "base/loaders/ResourcesHolder.h"
#include "base/physics/ControlComponentKinds.h"
#include "base/utils/AnimationClip2D.h"
#include "base/utils/UtilsComponentKinds.h"
#include "definitions/core/DefaultGMCommands.h"
#include "definitions/core/GameDatabase.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/GameInstanceTools.h"
#include "definitions/core/NetworkSetting.h"
#include "definitions/core/NewCharacterSetting.h"
#include "definitions/core/NpcDatabase.h"
#include "definitions/core/ResourcesFolderGameDatabase.h"
#include "definitions/core/SocialSystemSetting.h"
#include "definitions/core/WarpPortalDatabase.h"
#include "definitions/driving/AiData.h"
#include "definitions/driving/AvatarData.h"
#include "definitions/driving/CameraPresetData.h"
#include "definitions/driving/DeliveryChallengeData.h"
#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/FuelStationData.h"
#include "definitions/driving/GroundConfigData.h"
#include "definitions/driving/HospitalData.h"
#include "definitions/driving/InterfaceDesignData.h"
#include "definitions/driving/MountData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/ParkingData.h"
#include "definitions/driving/PropertyCustomizationData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/ServiceStationData.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/VehicleDataDeprecated.h"
#include "definitions/driving/VehiclePhysicsData.h"
#include "definitions/driving/VehicleSalesData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "definitions/items/Item.h"
#include "definitions/items/ItemDataKinds.h"
#include "definitions/skills/AreaSkillEntityTypes.h"
#include "definitions/skills/DefaultGameplayRule.h"
#include "definitions/skills/SkillDataKinds.h"
#include "definitions/stats/DamageDeliveryTypes.h"
#include "definitions/stats/StatsDataKinds.h"
#include "definitions/world/HarvestableSpawnArea.h"
#include "definitions/world/MonsterSpawnArea.h"
#include "definitions/world/WorldDataKinds.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentTypes.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "kinds/effects/PoolingGameEffectsPlayer.h"
#include "kinds/types/UnHittable.h"

namespace Varkendel {

// The first registration under this name stands, whoever made it: when the lookup finds an entry,
// the copy step below is not installed over it.
void RegisterSphereColliderKind() {
  if (Engine::ComponentTypes::Find("SphereCollider")) return;
  // The second argument is the copy step, which brings the state of one collider over to another
  // of the same class.
  Engine::ComponentTypes::Register<Engine::SphereCollider>(
      "SphereCollider", [](const Engine::Component& from, Engine::Component& to) {
        // Both casts are unchecked. They rely on the function being registered for SphereCollider
        // alone, so that both arguments are of that class.
        const auto& f = static_cast<const Engine::SphereCollider&>(from);
        auto& t = static_cast<Engine::SphereCollider&>(to);
        // Only these three values are carried over. A further property that copies should keep has
        // to be added here, or the copy stays with the value it had before.
        t.SetRadius(f.Radius());
        t.SetCenter(f.Center());
        t.SetIsTrigger(f.IsTrigger());
      });
}

// When this returns, the tables are filled, even if another thread got here first: call_once makes
// later callers wait until the first run has finished. If a registration throws, the flag stays
// unset and the next call starts again from the top of the list.
void RegisterGameDataKinds() {
  // The flag belongs to the process, not to a world, so making a second world does not register
  // the kinds again.
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    namespace D = GameAssets::Scripts::Data;

    // The role-playing layer's records and settings.
    RegisterItemDataKinds();
    // The helper functions called in this block must not call RegisterGameDataKinds themselves:
    // entering call_once on the same flag from inside its own function would deadlock.
    RegisterSkillDataKinds();
    RegisterStatsDataKinds();
    RegisterWorldDataKinds();
    // The string is what content files refer to, so it is part of the data format. The class can
    // be renamed freely as long as the string stays, while a changed string cuts off files that
    // still use the old one.
    Content::Register<GameDatabase>("GameDatabase");
    Content::Register<ResourcesFolderGameDatabase>("ResourcesFolderGameDatabase");
    Content::Register<NetworkSetting>("NetworkSetting");
    Content::Register<NewCharacterSetting>("NewCharacterSetting");
    Content::Register<SocialSystemSetting>("SocialSystemSetting");
    Content::Register<WarpPortalDatabase>("WarpPortalDatabase");
    Content::Register<NpcDatabase>("NpcDatabase");
    Content::Register<DefaultGMCommands>("DefaultGMCommands");
    Content::Register<AnimationClip2D>("AnimationClip2D");

    // The game's own records.
    Content::Register<D::AvatarData>("AvatarData");
    // The alias D only shortens the C++ type. The registered names carry no namespace, so these
    // records share one flat set of names with the role-playing records above.
    Content::Register<D::EngineCustomizationData>("EngineCustomizationData");
    Content::Register<D::TurboCustomizationData>("TurboCustomizationData");
    Content::Register<D::PaintCustomizationData>("PaintCustomizationData");
    Content::Register<D::WheelCustomizationData>("WheelCustomizationData");
    Content::Register<D::PropertyCustomizationData>("PropertyCustomizationData");
    Content::Register<D::FuelStationData>("FuelStationData");
    Content::Register<D::ServiceStationData>("ServiceStationData");
    Content::Register<D::HospitalData>("HospitalData");
    Content::Register<D::VehicleSalesData>("VehicleSalesData");
    Content::Register<D::PropertyData>("PropertyData");
    Content::Register<D::RaceData>("RaceData");
    Content::Register<D::ParkingData>("ParkingData");
    Content::Register<D::DeliveryChallengeData>("DeliveryChallengeData");
    Content::Register<D::VehicleData>("VehicleData");
    // Has its own name beside VehicleData, so content that names either class gets exactly that
    // class.
    Content::Register<D::VehicleDataDeprecated>("VehicleDataDeprecated");
    Content::Register<D::MountData>("MountData");
    Content::Register<D::AiData>("AiData");
    Content::Register<D::CameraPresetData>("CameraPresetData");
    Content::Register<D::GroundConfigData>("GroundConfigData");
    Content::Register<D::InterfaceDesignData>("InterfaceDesignData");
    Content::Register<D::VehiclePhysicsData>("VehiclePhysicsData");

    // Components templates may carry.
    RegisterUtilsComponentKinds();
    RegisterControlComponentKinds();
    // The instance is itself a component kind, so an object template can carry it with its
    // settings already filled in.
    Content::RegisterComponent<GameInstance>("GameInstance");
    Content::RegisterComponent<GameInstanceTools>("GameInstanceTools");
    Content::RegisterComponent<UnHittable>("UnHittable");
    // Pooled objects attacks and skills take out of their pools.
    Content::RegisterComponent<GameEffect>("GameEffect");
    Content::RegisterComponent<PoolingGameEffectsPlayer>("PoolingGameEffectsPlayer");
    // These three kinds belong to the engine and may already have an entry. The lookup leaves such
    // an entry as it is instead of registering the name a second time.
    if (!Engine::ComponentTypes::Find("ParticleSystem"))
      Content::RegisterComponent<Engine::ParticleSystem>("ParticleSystem");
    if (!Engine::ComponentTypes::Find("AudioSource")) Content::RegisterComponent<Engine::AudioSource>("AudioSource");
    if (!Engine::ComponentTypes::Find("LineRenderer")) Content::RegisterComponent<Engine::LineRenderer>("LineRenderer");
    // Their trigger volumes are spheres sized by the object's scale; a copy keeps the shape.
    RegisterSphereColliderKind();
    Content::RegisterComponent<MissileDamageEntity>("MissileDamageEntity");
    Content::RegisterComponent<ProjectileEffect>("ProjectileEffect");
    Content::RegisterComponent<AreaDamageEntity>("AreaDamageEntity");
    Content::RegisterComponent<AreaBuffEntity>("AreaBuffEntity");
    // Areas that keep monsters and harvestables in the world.
    Content::RegisterComponent<MonsterSpawnArea>("MonsterSpawnArea");
    Content::RegisterComponent<HarvestableSpawnArea>("HarvestableSpawnArea");
    // The holder and manager classes live in other namespaces than the one D stands for, so they
    // are written out in full; their registered names are the bare class names again.
    Content::RegisterComponent<GameAssets::Scripts::Managers::ReferenceManager>("ReferenceManager");
    Content::RegisterComponent<GameAssets::Scripts::Loaders::ResourcesHolder>("ResourcesHolder");
    Content::RegisterComponent<GameAssets::Scripts::Loaders::AddressableHolder>("AddressableHolder");
    Content::RegisterComponent<GameAssets::Scripts::Loaders::AddressableSceneHolder>("AddressableSceneHolder");
  });
}

}  // namespace Varkendel
