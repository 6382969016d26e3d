// The profile's character file: "<escaped profile name>.sav" in the persistent data folder,
// holding the local save form of the player's character record.
#include <exception>

#include "base/records/BaseGameData.h"
#include "base/utils/GenericUtils.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "definitions/save/UnreadableSaveFile.h"
#include "definitions/stats/PlayerCharacter.h"
#include "definitions/world/Faction.h"
#include "engine/core/Log.h"
#include "engine/storage/PersistentDataFolder.h"
#include "engine/storage/StorageService.h"
#include "entities/character/CharacterEntity.h"
#include "progress/save/DataHolder.h"
#include "progress/save/ProfileSaveName.h"
#include "systems/economy/EconomyManager.h"
#include "systems/player/PlayerManager.h"

namespace GameAssets::Scripts::Managers {

namespace {

// The logger is built on the first call and reused after that; C++ runs that build once even when
// several threads arrive together.
const Engine::Logger& Log() {
  static const Engine::Logger log{"PlayerManager"};
  return log;
}

// Without a DataHolder instance the name is empty, and the callers below go on to build a file
// name from it.
std::string ProfileName() {
  const Progress::DataHolder* holder = Progress::DataHolder::Instance();
  return holder ? holder->ProfileName() : std::string();
}

// Passing an empty folder and keeping just the last path part gives the bare name the folder calls
// take, while the naming rule stays shared with CurrentSaveFilePath.
std::string FileNameOf(const std::string& profileName) {
  return Progress::ProfileSaveName::CharacterSaveFilePath({}, profileName).filename().string();
}

}  // namespace

std::filesystem::path PlayerManager::SaveFolder() const {
  return GetWorld().Service<Engine::StorageService>().Folder().Root();
}

std::string PlayerManager::CurrentSaveFilePath() const {
  return Progress::ProfileSaveName::CharacterSaveFilePath(SaveFolder(), ProfileName()).string();
}

// Not a pure query: a miss also writes a new character file before false is returned.
// LoadCurrentCharacterData calls it for that effect and ignores the result, since its read needs a
// file.
bool PlayerManager::IsCharacterDataExist(const std::string& profileName) {
  const std::string wanted = FileNameOf(profileName);
  const Engine::PersistentDataFolder& folder = GetWorld().Service<Engine::StorageService>().Folder();
  // Whole names are compared, so for a wanted "Fox.sav" a listed "Foxy.sav" is no match.
  for (const std::string& file : folder.List("*.sav"))
    if (file == wanted) return true;
  SaveNewCharacterData();
  return false;
}

// Fills the record in memory and leaves the writing to the callers. That lets
// LoadCurrentCharacterData reuse it after a failed read and decide first whether the file may be
// written.
void PlayerManager::FillNewCharacterData(::PlayerCharacterData& record) const {
  const std::string profile = ProfileName();
  // SaveAvatarDataToCharacterDara and SaveCharacterStats take an empty id to mean there is no
  // character, so a new record needs one before it is stored.
  record.SetId(Varkendel::GenericUtils::GetUniqueId(8));
  PlayerCharacterDataExtension::SetNewPlayerCharacterData(record, profile, baseCharacter ? baseCharacter->DataId() : 0,
                                                          0);
  // These setters run after SetNewPlayerCharacterData, so their values win over whatever it put in
  // the same fields.
  record.SetSaveName(Progress::ProfileSaveName::Escape(profile));
  record.SetFactionId(baseFaction ? baseFaction->DataId() : 0);
  const Progress::DataHolder* holder = Progress::DataHolder::Instance();
  // With no holder, or no avatar for the active index, the prefab name stays as
  // SetNewPlayerCharacterData left it.
  if (const Data::AvatarData* avatar = holder ? AvatarDataByIndex(holder->GetAvatarActive()) : nullptr)
    record.SetPrefabName(avatar->entityPrefabName);
}

void PlayerManager::SaveNewCharacterData() {
  ::PlayerCharacterData record;
  FillNewCharacterData(record);
  const Engine::PersistentDataFolder& folder = GetWorld().Service<Engine::StorageService>().Folder();
  Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(folder, record, FileNameOf(ProfileName()));
}

void PlayerManager::LoadCurrentCharacterData() {
  const std::string profile = ProfileName();
  IsCharacterDataExist(profile);
  const Engine::PersistentDataFolder& folder = GetWorld().Service<Engine::StorageService>().Folder();
  const std::string fileName = FileNameOf(profile);
  auto record = std::make_shared<::PlayerCharacterData>();
  // Cleared on each load because it speaks of the file being loaded now; a value left from an
  // earlier failure would keep blocking saves.
  characterFileKept = false;
  try {
    Varkendel::PlayerCharacterSaveFiles::LoadPersistentCharacterData(folder, *record, fileName);
  } catch (const std::exception& e) {
    // The player goes on with a new character; the unreadable file is kept aside, never written over.
    const std::string keptAs = Varkendel::UnreadableSaveFile::KeepAside(folder, fileName);
    record = std::make_shared<::PlayerCharacterData>();  // nothing of the failed read stays
    FillNewCharacterData(*record);
    // An empty name means the move failed and the bad file still sits under fileName. The flag
    // then makes both save methods return before they write.
    if (keptAs.empty()) {
      characterFileKept = true;
      Log().Error("The character file '" + fileName + "' cannot be read (" + e.what() +
                  ") nor moved aside; the profile plays a new character that is not saved over it");
    } else {
      Log().Error("The character file '" + fileName + "' cannot be read (" + e.what() + "); it is kept as '" + keptAs +
                  "' and the profile starts a new character");
      // Written only once the old file has been moved away, so the new character takes over the
      // profile's usual file name.
      Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(folder, *record, fileName);
    }
    playerCharacterData = std::move(record);
    return;
  }
  bool changed = false;
  // Raises the saved mp to at least the EnergyT2 race price. With a price of 30, a record holding
  // 12 goes to 30 and counts as changed, while one holding 45 stays. Without an EconomyManager the
  // step is skipped.
  if (const Economy::EconomyManager* economy = Economy::EconomyManager::Instance()) {
    const int32_t price = economy->Prices().RaceEnergyPrice(Data::EnergyPriceTier::EnergyT2);
    if (record->CurrentMp() < price) {
      record->SetCurrentMp(price);
      changed = true;
    }
  }
  if (record->CurrentHp() < kHpFloor) {
    record->SetCurrentHp(kHpFloor);
    changed = true;
  }
  // Records that needed no top-up cause no write. The member is set last, so an exception from the
  // save leaves the previous playerCharacterData in place.
  if (changed) Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(folder, *record, fileName);
  playerCharacterData = std::move(record);
}

// Works on the file, not on playerCharacterData: it reads the saved record, replaces the prefab
// name and writes the record back, so a failed read means nothing is written.
void PlayerManager::SaveAvatarDataToCharacterDara(const std::string& avatarPrefabName) {
  const Engine::PersistentDataFolder& folder = GetWorld().Service<Engine::StorageService>().Folder();
  const std::string fileName = FileNameOf(ProfileName());
  ::PlayerCharacterData record;
  try {
    Varkendel::PlayerCharacterSaveFiles::LoadPersistentCharacterData(folder, record, fileName);
  } catch (const std::exception& e) {
    Log().Error("The character file '" + fileName + "' cannot be read (" + e.what() + "); the avatar is not stored");
    return;
  }
  if (record.Id().empty() || characterFileKept) return;  // no file to change
  record.SetPrefabName(avatarPrefabName);
  Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(folder, record, fileName);
}

void PlayerManager::SaveCharacterStats() {
  const Engine::PersistentDataFolder& folder = GetWorld().Service<Engine::StorageService>().Folder();
  const std::string fileName = FileNameOf(ProfileName());
  if (characterFileKept) return;  // an unreadable file that could not be moved aside is not written over
  // In the open world the live character is what the player has now.
  if (auto* live = dynamic_cast<IPlayerCharacterData*>(PlayerCharacter())) {
    ::PlayerCharacterData record;
    // The edits below go to this copy, so the map names filled in reach the file but not the live
    // character.
    PlayerCharacterDataExtension::CloneTo(*live, record);
    // While the session comes down the live character is on no map any more: it is still where it
    // was loaded, and a record saved with no map could not be started again.
    if (record.CurrentMapName().empty() && playerCharacterData) {
      record.SetCurrentMapName(playerCharacterData->CurrentMapName());
      if (record.RespawnMapName().empty()) record.SetRespawnMapName(playerCharacterData->RespawnMapName());
    }
    // A character the lobby chose is not the profile's: it goes to its own file, never over the
    // profile's character.
    if (playerCharacterData && !playerCharacterData->Id().empty() && record.Id() != playerCharacterData->Id()) {
      if (record.SaveName().empty()) {
        Log().Warning("The character '" + record.CharacterName() + "' has no save name: it is not saved");
        return;
      }
      Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(folder, record);
      return;
    }
    Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(folder, record, fileName);
    return;
  }
  // Reached when there is no live character: the record held since the last load is saved instead,
  // unless it has no id.
  if (playerCharacterData && !playerCharacterData->Id().empty())
    Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(folder, *playerCharacterData, fileName);
}

}  // namespace GameAssets::Scripts::Managers
