/*
 * One object implements all three economy interfaces, so a purchase under test can get its prices,
 * payment and ownership from the same instance. The price methods are plain arithmetic on the
 * tier. PayCash and PayCrypto both go through Pay, which debits a wallet and logs the outcome, and
 * the ownership, fitting and display calls log themselves too. Since they all append to the one
 * `steps` vector, a test can check order across the interfaces, such as payment before ownership
 * before saving. The const queries leave no entry there.
 */
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "definitions/driving/CustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "systems/economy/IGarageCheckout.h"
#include "systems/economy/IGaragePurchaseServices.h"
#include "systems/economy/IPartPurchaseServices.h"

// Stands in for the garage's checkout and its car, avatar and part services at once: an economy
// (or none) whose prices follow the tiers (a car 1000 a tier, an avatar 100, a part 10 a tier
// plus the club or home class), cash and crypto wallets that pay while they cover the price, a
// profile (or none) with its owned cars and avatars, and every step recorded in order.
class FakeGarageShop : public GameAssets::Scripts::Economy::IGarageCheckout,
                       public GameAssets::Scripts::Economy::IGaragePurchaseServices,
                       public GameAssets::Scripts::Economy::IPartPurchaseServices {
 public:
  using CarPartSlot = GameAssets::Scripts::Economy::CarPartSlot;

  // Read only by CanCharge. With it false the prices still answer and Pay still debits, so
  // stopping a purchase is up to the caller.
  bool economy = true;
  bool profile = true;
  // Both wallets start empty, so any positive price is refused until the test funds them.
  int32_t cash = 0;
  int32_t crypto = 0;
  // Setting the same car or avatar owned twice keeps one entry here but adds two to `steps`, which
  // is where a repeated grant shows up.
  std::set<int32_t> ownedCars, ownedAvatars;
  std::vector<std::string> steps;

  // ---- checkout ----
  bool CanCharge() const override { return economy; }
  int32_t VehiclePrice(GameAssets::Scripts::Data::VehiclePriceTier tier) const override {
    return 1000 * static_cast<int32_t>(tier);
  }
  int32_t AvatarPrice(GameAssets::Scripts::Data::AvatarPriceTier tier) const override {
    return 100 * static_cast<int32_t>(tier);
  }
  int32_t CarPartPrice(const GameAssets::Scripts::Data::CustomizationData& part,
                       GameAssets::Scripts::Data::RacingClubType club) const override {
    // Tier value 2 with club value 3 costs 23. Tier and club can be read back from the price only
    // while the club value stays below 10: tier 2 with club 10 would cost 30, the same as tier 3
    // with club 0.
    return 10 * static_cast<int32_t>(part.priceTier) + static_cast<int32_t>(club);
  }
  int32_t HomePartPrice(const GameAssets::Scripts::Data::CustomizationData& part,
                        GameAssets::Scripts::Data::PropertyClassType homeClass) const override {
    return 10 * static_cast<int32_t>(part.priceTier) + static_cast<int32_t>(homeClass);
  }
  bool PayCash(int32_t amount, const std::string& item) override { return Pay(cash, "cash", amount, item); }
  bool PayCrypto(int32_t amount, const std::string& item) override { return Pay(crypto, "crypto", amount, item); }

  // ---- both services ----
  bool HasProfile() const override { return profile; }
  void ShowChanges() override { steps.emplace_back("shown"); }
  void Save() override { steps.emplace_back("save"); }

  // ---- cars and avatars ----
  bool VehicleOwned(int32_t car) const override { return ownedCars.contains(car); }
  bool AvatarOwned(int32_t avatar) const override { return ownedAvatars.contains(avatar); }
  void SetVehicleOwned(int32_t car) override {
    ownedCars.insert(car);
    steps.push_back("car " + std::to_string(car) + " owned");
  }
  void SetAvatarOwned(int32_t avatar) override {
    ownedAvatars.insert(avatar);
    steps.push_back("avatar " + std::to_string(avatar) + " owned");
  }
  // Neither active setter checks ownership or keeps the choice; the entry in `steps` is the only
  // trace.
  void SetActiveVehicle(int32_t car) override { steps.push_back("car " + std::to_string(car) + " active"); }
  void SetActiveAvatar(int32_t avatar) override { steps.push_back("avatar " + std::to_string(avatar) + " active"); }
  void SaveAvatarToCharacter(const std::string& avatarPrefabName) override {
    steps.push_back("character wears " + avatarPrefabName);
  }
  void ReportSelect(const std::string& item) override { steps.push_back("selected " + item); }

  // ---- parts ----
  void FitCarPart(int32_t car, CarPartSlot slot, int32_t part) override {
    // The names are indexed by the numeric value of CarPartSlot, so their order must follow the
    // enum. A value above 4 makes `at` throw std::out_of_range, so a new slot needs a name here
    // first.
    static constexpr std::array<const char*, 5> kSlots = {"paint", "vinyl", "wheels", "engine", "turbo"};
    steps.push_back(std::string(kSlots.at(static_cast<size_t>(slot))) + " " + std::to_string(part) + " on car " +
                    std::to_string(car));
  }
  void SetPartOwned(int32_t part) override { steps.push_back("part " + std::to_string(part) + " owned"); }
  void FitHomePart(int32_t home, int32_t part) override {
    steps.push_back("part " + std::to_string(part) + " in home " + std::to_string(home));
  }
  void ShowFitted(const GameAssets::Scripts::Data::VehicleData& car) override {
    steps.push_back("card of car " + std::to_string(car.entityIndex));
  }
  void PlayPaintSound() override { steps.emplace_back("paint sound"); }
  void PlayRepairSound() override { steps.emplace_back("repair sound"); }
  void UpdateMap() override { steps.emplace_back("map"); }
  void RestoreLook() override { steps.emplace_back("look restored"); }

 private:
  // The wallet comes in by reference, so one body serves both currencies and the debit lands in
  // the public field the test reads.
  bool Pay(int32_t& wallet, const char* currency, int32_t amount, const std::string& item) {
    // A balance equal to the price is enough: 1000 cash pays 1000 and leaves 0, while 999 is
    // refused, stays 999 and logs "short of cash". A price of 0 passes even on an empty wallet and
    // is logged as paid.
    if (wallet < amount) {
      steps.push_back(std::string("short of ") + currency);
      return false;
    }
    wallet -= amount;
    steps.push_back("paid " + std::to_string(amount) + " " + currency + " for " + item);
    return true;
  }
};
