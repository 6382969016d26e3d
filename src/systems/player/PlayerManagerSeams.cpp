/*
 * Connects the wallets, the profile and the vehicle exit code to the player manager and its
 * character. Each adapter forwards to the object it holds, and the wallets and the speed rule fall
 * back to zero, null or no action when that object is missing. Killing a jumping passenger is the
 * one place with steps of its own, and their order matters.
 */
#include "systems/player/PlayerManagerSeams.h"

#include "definitions/character/rules/CharacterStatsExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/BaseGameplayRule.h"
#include "definitions/stats/CharacterStats.h"
#include "entities/character/CharacterEntity.h"
#include "kinds/types/VehicleEntity.h"
#include "systems/player/PlayerManager.h"
#include "ui/framework/OverlayScreen.h"

namespace GameAssets::Scripts::Managers {

// ---- wallets ------------------------------------------------------------------------------------

int32_t RecordWallet::MaxHp() const {
  // Without a record the maximum is 0, the same answer CurrentHp gives in that case.
  if (!record) return 0;
  // The stats are worked out anew on each call, so a change to the record shows in the next result
  // without any cache to refresh.
  const CharacterStats stats = CharacterStatsExtension::GetStats(record.get(), true, true, nullptr);
  return CharacterStatsExtension::TruncateToInt32(stats.hp);
}

int32_t RecordWallet::MaxMp() const {
  if (!record) return 0;
  const CharacterStats stats = CharacterStatsExtension::GetStats(record.get(), true, true, nullptr);
  return CharacterStatsExtension::TruncateToInt32(stats.mp);
}

// The character pointer may be null, as when none is live: reads then give 0 and writes are
// dropped.
int32_t LiveCharacterWallet::CurrentHp() const { return character ? character->CurrentHp() : 0; }
void LiveCharacterWallet::SetCurrentHp(int32_t value) {
  if (character) character->SetCurrentHp(value);
}
int32_t LiveCharacterWallet::CurrentMp() const { return character ? character->CurrentMp() : 0; }
void LiveCharacterWallet::SetCurrentMp(int32_t value) {
  if (character) character->SetCurrentMp(value);
}
int32_t LiveCharacterWallet::MaxHp() const { return character ? character->MaxHp() : 0; }
int32_t LiveCharacterWallet::MaxMp() const { return character ? character->MaxMp() : 0; }
Varkendel::IVehicleEntity* LiveCharacterWallet::PassengingVehicleEntity() const {
  return character ? character->PassengingVehicleEntity() : nullptr;
}
// A null attacker is allowed and is passed on as null, so a death without an attacker still
// reaches the character.
void LiveCharacterWallet::Killed(Varkendel::IVehicleEntity* lastAttacker) {
  if (character) character->Killed(lastAttacker ? lastAttacker->Entity() : nullptr);
}

// ---- the profile --------------------------------------------------------------------------------

std::span<Data::VehicleData* const> ProfilePlayerSeam::VehiclesDataBase() const { return manager_.vehiclesDataBase; }
std::span<Data::AvatarData* const> ProfilePlayerSeam::AvatarsDataBase() const { return manager_.avatarsDataBase; }
std::span<Data::PaintCustomizationData* const> ProfilePlayerSeam::PaintData() const { return manager_.paintData; }
std::span<Data::PaintCustomizationData* const> ProfilePlayerSeam::VinylData() const { return manager_.vinylData; }
std::span<Data::WheelCustomizationData* const> ProfilePlayerSeam::WheelsData() const { return manager_.wheelsData; }
Data::VehicleData* ProfilePlayerSeam::DefaultVehicle() const { return manager_.defaultVehicle; }
Data::AvatarData* ProfilePlayerSeam::DefaultAvatar() const { return manager_.defaultAvatar; }
// Replaces the manager's character record, so a record pointer taken before this call may no
// longer be the current one.
void ProfilePlayerSeam::LoadCurrentCharacterData() { manager_.LoadCurrentCharacterData(); }
void ProfilePlayerSeam::SaveCharacterStats() { manager_.SaveCharacterStats(); }

// ---- the jump-out rule --------------------------------------------------------------------------

float VehicleExitRules::MinVelocityToJumpFromCar() const {
  // Without a game instance or a gameplay rule the threshold is 0.0f.
  const Varkendel::GameInstance* game = Varkendel::GameInstance::Instance();
  const BaseGameplayRule* rule = game ? game->GameplayRule() : nullptr;
  return rule ? rule->GetMinVelocityToJumpFromCar() : 0.0f;
}

// Only the position of the spawn pose is passed on, not its rotation; no spawn point gives an
// empty optional for the caller to handle.
std::optional<Engine::Vector3> VehicleExitRules::DriverExitFallback() const {
  const std::optional<Data::WorldPosition> spawn = manager_.CurrentCharacterSpawnPoint();
  if (!spawn) return std::nullopt;
  return spawn->position;
}

// Returns false, with nothing changed, when the passenger is not a character; true means the kill
// was carried out.
bool VehicleExitRules::KillJumpingPassenger(Varkendel::BaseGameEntity& passenger, Varkendel::VehicleEntity& vehicle) {
  auto* character = dynamic_cast<Varkendel::CharacterEntity*>(&passenger);
  if (!character) return false;
  // The hp is set to zero before Killed runs, so code reached from Killed already sees a character
  // with no hp left.
  character->SetCurrentHp(0);
  character->Killed(&vehicle);
  // Only the player of this process sees the flash.
  if (character == manager_.PlayerCharacter())
    if (Interface::OverlayScreen* overlay = Interface::OverlayScreen::Instance()) overlay->ShowDamageEffect();
  return true;
}

}  // namespace GameAssets::Scripts::Managers
