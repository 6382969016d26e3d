/*
 * Registers the data records and components of the game with the content system, each under a text
 * name. `RegisterGameDataKinds` is the entry point: it runs the registrars of the separate areas,
 * then adds asset types through `Content::Register` and component types through
 * `Content::RegisterComponent`. Engine components are added only where the component registry has
 * no such name yet, and the sphere collider goes through a helper that also supplies its copy
 * routine. The entire list runs under one once flag, so repeat calls add nothing.
 */
#include "data/core/GameDataKinds.h"

#include <mutex>

#include "control/ControlComponentKinds.h"
#include "data/core/DefaultGMCommands.h"
#include "data/core/GameDatabase.h"
#include "data/core/GameInstance.h"
#include "data/core/GameInstanceTools.h"
#include "data/core/NetworkSetting.h"
#include "data/core/NewCharacterSetting.h"
#include "data/core/NpcDatabase.h"
#include "data/core/ResourcesFolderGameDatabase.h"
#include "data/core/SocialSystemSetting.h"
#include "data/core/WarpPortalDatabase.h"
#include "data/game/AiData.h"
#include "data/game/AvatarData.h"
#include "data/game/CameraPresetData.h"
#include "data/game/DeliveryChallengeData.h"
#include "data/game/EngineCustomizationData.h"
#include "data/game/FuelStationData.h"
#include "data/game/GroundConfigData.h"
#include "data/game/HospitalData.h"
#include "data/game/InterfaceDesignData.h"
#include "data/game/MountData.h"
#include "data/game/PaintCustomizationData.h"
#include "data/game/ParkingData.h"
#include "data/game/PropertyCustomizationData.h"
#include "data/game/PropertyData.h"
#include "data/game/RaceData.h"
#include "data/game/ReferenceManager.h"
#include "data/game/ServiceStationData.h"
#include "data/game/TurboCustomizationData.h"
#include "data/game/VehicleData.h"
#include "data/game/VehicleDataDeprecated.h"
#include "data/game/VehiclePhysicsData.h"
#include "data/game/VehicleSalesData.h"
#include "data/game/WheelCustomizationData.h"
#include "data/items/Item.h"
#include "data/items/ItemDataKinds.h"
#include "data/loaders/AddressableHolder.h"
#include "data/loaders/AddressableSceneHolder.h"
#include "data/loaders/ResourcesHolder.h"
#include "data/skills/AreaSkillEntityTypes.h"
#include "data/skills/DefaultGameplayRule.h"
#include "data/skills/SkillDataKinds.h"
#include "data/stats/DamageDeliveryTypes.h"
#include "data/stats/StatsDataKinds.h"
#include "data/world/HarvestableSpawnArea.h"
#include "data/world/MonsterSpawnArea.h"
#include "data/world/WorldDataKinds.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentTypes.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "entities/effects/PoolingGameEffectsPlayer.h"
#include "entities/types/UnHittable.h"
#include "records/utils/AnimationClip2D.h"
#include "records/utils/UtilsComponentKinds.h"

namespace Varkendel {

// Registers the sphere collider together with the function that copies one instance's settings to
// another. It has no once flag of its own: the name look-up is what makes a second call harmless,
// also when the name was registered elsewhere first.
void RegisterSphereColliderKind() {
  if (Engine::ComponentTypes::Find("SphereCollider")) return;
  Engine::ComponentTypes::Register<Engine::SphereCollider>(
      "SphereCollider", [](const Engine::Component& from, Engine::Component& to) {
        // The casts are unchecked, so both components must be sphere colliders. Radius, center and
        // trigger flag are all that is copied here; a further property that copies should keep
        // needs its own line.
        const auto& f = static_cast<const Engine::SphereCollider&>(from);
        auto& t = static_cast<Engine::SphereCollider&>(to);
        t.SetRadius(f.Radius());
        t.SetCenter(f.Center());
        t.SetIsTrigger(f.IsTrigger());
      });
}

void RegisterGameDataKinds() {
  static std::once_flag once;
  // If a registration throws, the flag stays unset and the next call starts again from the top of
  // the list. Nothing called in here may call `RegisterGameDataKinds` back, because it would then
  // wait on the very call it is part of.
  std::call_once(once, [] {
    using Engine::Content;
    namespace D = GameAssets::Scripts::Data;

    // The role-playing layer's records and settings.
    RegisterItemDataKinds();
    // Each of these registrars covers its own area, so a new skill, stats or world type belongs in
    // the matching one and not in this list.
    RegisterSkillDataKinds();
    RegisterStatsDataKinds();
    RegisterWorldDataKinds();
    // `Register` is used for data assets, which stand on their own; types that sit on an object go
    // through `RegisterComponent` further down.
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
    // The name leaves out the namespace, so two record types of the same name in different
    // namespaces would need different texts here.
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
    // Registered under its own name beside `VehicleData`, so content that names either type finds
    // the matching class.
    Content::Register<D::VehicleDataDeprecated>("VehicleDataDeprecated");
    Content::Register<D::MountData>("MountData");
    Content::Register<D::AiData>("AiData");
    Content::Register<D::CameraPresetData>("CameraPresetData");
    Content::Register<D::GroundConfigData>("GroundConfigData");
    Content::Register<D::InterfaceDesignData>("InterfaceDesignData");
    Content::Register<D::VehiclePhysicsData>("VehiclePhysicsData");

    // Components templates may carry.
    RegisterUtilsComponentKinds();
    // Takes in the control layer's components as well, so a caller of this function need not
    // register them separately.
    RegisterControlComponentKinds();
    Content::RegisterComponent<GameInstance>("GameInstance");
    Content::RegisterComponent<GameInstanceTools>("GameInstanceTools");
    Content::RegisterComponent<UnHittable>("UnHittable");
    // Pooled objects attacks and skills take out of their pools.
    Content::RegisterComponent<GameEffect>("GameEffect");
    Content::RegisterComponent<PoolingGameEffectsPlayer>("PoolingGameEffectsPlayer");
    // Looked up first because an engine type is not this list's own and may already be registered
    // under this name. The game's components below need no such test, as the once flag keeps this
    // code from adding them twice.
    if (!Engine::ComponentTypes::Find("ParticleSystem"))
      Content::RegisterComponent<Engine::ParticleSystem>("ParticleSystem");
    if (!Engine::ComponentTypes::Find("AudioSource")) Content::RegisterComponent<Engine::AudioSource>("AudioSource");
    if (!Engine::ComponentTypes::Find("LineRenderer")) Content::RegisterComponent<Engine::LineRenderer>("LineRenderer");
    // Their trigger volumes are spheres sized by the object's scale; a copy keeps the shape.
    RegisterSphereColliderKind();
    // These four come after the sphere collider, which their trigger volumes rely on, so one pass
    // makes both the entities and their shape available.
    Content::RegisterComponent<MissileDamageEntity>("MissileDamageEntity");
    Content::RegisterComponent<ProjectileEffect>("ProjectileEffect");
    Content::RegisterComponent<AreaDamageEntity>("AreaDamageEntity");
    Content::RegisterComponent<AreaBuffEntity>("AreaBuffEntity");
    // Areas that keep monsters and harvestables in the world.
    Content::RegisterComponent<MonsterSpawnArea>("MonsterSpawnArea");
    Content::RegisterComponent<HarvestableSpawnArea>("HarvestableSpawnArea");
    // Spelled out in full because the alias `D` covers only the `Data` namespace; this type and
    // the holders below live in `Managers` and `Loaders`.
    Content::RegisterComponent<GameAssets::Scripts::Managers::ReferenceManager>("ReferenceManager");
    Content::RegisterComponent<GameAssets::Scripts::Loaders::ResourcesHolder>("ResourcesHolder");
    Content::RegisterComponent<GameAssets::Scripts::Loaders::AddressableHolder>("AddressableHolder");
    Content::RegisterComponent<GameAssets::Scripts::Loaders::AddressableSceneHolder>("AddressableSceneHolder");
  });
}

}  // namespace Varkendel
