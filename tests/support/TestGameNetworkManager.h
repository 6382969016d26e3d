/*
 * Provides two recording doubles for network tests: a game manager that logs calls instead of
 * carrying most of them out, and a client-side object that answers for the disconnect dialog and
 * the owning character. In the manager, operations on a character go through `Record` and message
 * handlers through `RecordMessage`, and both append to the one `calls` list, so it shows the order
 * across all of them. Public flags choose the answers, and a test sets them before it triggers the
 * call. The client double is reached through the world, where its constructor registers it under
 * both interfaces.
 */
#pragma once

#include <string>
#include <vector>

#include "net/BaseGameNetworkManager.h"
#include "net/IDisconnectDialog.h"

namespace TestSupport {

// The network game manager with the game's operations stood in for: each records its name and
// the character's id in `calls`; the server handlers of chat and the cash shop record the id and
// the payload's size (chat then goes on to its routing); the storage additions and take-outs
// record their name and fail.
class TestGameNetworkManager : public Varkendel::BaseGameNetworkManager {
 public:
  // Entries are in call order and take three forms: "OpenStorage hero" for a character with id
  // hero, "Chat 12" for a message with 12 bytes unread, and the bare name for the storage
  // additions and take-outs, which get no character.
  std::vector<std::string> calls;
  bool instanceMap = false;
  // The cash-shop requests get the refusal of a manager without a shop; otherwise no answer.
  bool refuseCashShop = false;
  // The list GetStorageEntityItems hands out, empty at each call.
  std::vector<CharacterItemPtr> storageEntityItems;

  using BaseGameNetworkManager::CreateGuild;
  using BaseGameNetworkManager::CreateParty;
  // Overriding one overload hides the base's others of that name; the using-declarations above
  // keep them callable on this class. The flags and other arguments are dropped, so a test can
  // check who asked but not with what values.
  void CreateParty(Varkendel::INetPlayerCharacter& c, bool, bool) override { Record("CreateParty", c); }
  void CreateGuild(Varkendel::INetPlayerCharacter& c, const std::string&) override { Record("CreateGuild", c); }
  void OpenStorage(Varkendel::INetPlayerCharacter& c) override { Record("OpenStorage", c); }
  void CloseStorage(Varkendel::INetPlayerCharacter& c) override { Record("CloseStorage", c); }
  void MoveItemToStorage(Varkendel::INetPlayerCharacter& c, const Varkendel::StorageId&, int16_t, int16_t,
                         int16_t) override {
    Record("MoveItemToStorage", c);
  }
  void MoveItemFromStorage(Varkendel::INetPlayerCharacter& c, const Varkendel::StorageId&, int16_t, int16_t,
                           int16_t) override {
    Record("MoveItemFromStorage", c);
  }
  void SwapOrMergeStorageItem(Varkendel::INetPlayerCharacter& c, const Varkendel::StorageId&, int16_t,
                              int16_t) override {
    Record("SwapOrMergeStorageItem", c);
  }
  void IncreaseStorageItems(const Varkendel::StorageId&, const CharacterItem&,
                            const IncreaseStorageItemsCallback& callback) override {
    calls.emplace_back("IncreaseStorageItems");
    // The callback runs before this method returns, so the caller must be ready for the answer
    // while still inside its own call. An unset callback is skipped.
    if (callback) callback(false);
  }
  void DecreaseStorageItems(const Varkendel::StorageId&, int32_t, int16_t,
                            const DecreaseStorageItemsCallback& callback) override {
    calls.emplace_back("DecreaseStorageItems");
    // Failure comes with a value-initialised second argument, again before the method returns.
    if (callback) callback(false, {});
  }
  bool IsStorageEntityOpen(Varkendel::IStorageEntity*) override { return false; }
  std::vector<CharacterItemPtr>& GetStorageEntityItems(Varkendel::IStorageEntity*) override {
    // The same vector is handed out whichever entity is asked for. Items a caller puts in can be
    // read from the field afterwards, but only until the next call clears them.
    storageEntityItems.clear();
    return storageEntityItems;
  }
  void DepositGold(Varkendel::INetPlayerCharacter& c, int32_t) override { Record("DepositGold", c); }
  void WithdrawGold(Varkendel::INetPlayerCharacter& c, int32_t) override { Record("WithdrawGold", c); }
  void DepositGuildGold(Varkendel::INetPlayerCharacter& c, int32_t) override { Record("DepositGuildGold", c); }
  void WithdrawGuildGold(Varkendel::INetPlayerCharacter& c, int32_t) override { Record("WithdrawGuildGold", c); }
  void FindCharacters(Varkendel::INetPlayerCharacter& c, const std::string&) override { Record("FindCharacters", c); }
  void AddFriend(Varkendel::INetPlayerCharacter& c, const std::string&) override { Record("AddFriend", c); }
  void RemoveFriend(Varkendel::INetPlayerCharacter& c, const std::string&) override { Record("RemoveFriend", c); }
  void GetFriends(Varkendel::INetPlayerCharacter& c) override { Record("GetFriends", c); }
  void WarpCharacter(Varkendel::INetPlayerCharacter& c, const std::string&, const Engine::Vector3&, bool,
                     const Engine::Vector3&) override {
    Record("WarpCharacter", c);
  }
  void WarpCharacterToInstance(Varkendel::INetPlayerCharacter& c, const std::string&, const Engine::Vector3&, bool,
                               const Engine::Vector3&) override {
    Record("WarpCharacterToInstance", c);
  }
  bool IsInstanceMap() override { return instanceMap; }

 protected:
  void HandleChatAtServer(Engine::NetMessage& m) override {
    // Recorded before the base handler runs, because the size is what the reader has left and any
    // reading would shrink it.
    RecordMessage("Chat", m);
    BaseGameNetworkManager::HandleChatAtServer(m);
  }
  void HandleRequestCashShopInfo(Engine::NetMessage& m) override {
    RecordMessage("CashShopInfo", m);
    // With the flag off, the request ends here: it is recorded and the base handler never sees it.
    if (refuseCashShop) BaseGameNetworkManager::HandleRequestCashShopInfo(m);
  }
  void HandleRequestCashShopBuy(Engine::NetMessage& m) override {
    RecordMessage("CashShopBuy", m);
    if (refuseCashShop) BaseGameNetworkManager::HandleRequestCashShopBuy(m);
  }

 private:
  void Record(const std::string& what, Varkendel::INetPlayerCharacter& c) { calls.push_back(what + " " + c.Id()); }
  // Takes the count from the reader's current position without moving it, so a handler called
  // afterwards still gets the whole payload.
  void RecordMessage(const std::string& what, Engine::NetMessage& m) {
    calls.push_back(what + " " + std::to_string(m.reader.Remaining()));
  }
};

// The HUD's disconnect dialog and the controller's owning character, recording what they are
// asked; registered as their world's singles while they live.
class FakeClientServices : public Varkendel::IDisconnectDialog, public Varkendel::IOwningCharacterCaches {
 public:
  // The defaulted comparison covers both the reason and the extra data, so a test can compare
  // `dialogs` with an expected list in one step.
  struct Shown {
    Engine::DisconnectReason reason;
    std::string extraData;
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> dialogs;
  // Counts only the calls that succeeded; those refused for want of an owning character leave it
  // unchanged.
  int makeCachesCalls = 0;
  bool hasOwningCharacter = true;

  // Each interface is registered separately, since a lookup goes by interface type. The world is
  // kept by reference and used again in the destructor, so it must outlive this object.
  explicit FakeClientServices(Engine::World& world) : world_(world) {
    world_.RegisterSingle<Varkendel::IDisconnectDialog>(this);
    world_.RegisterSingle<Varkendel::IOwningCharacterCaches>(this);
  }
  ~FakeClientServices() {
    world_.UnregisterSingle<Varkendel::IDisconnectDialog>(this);
    world_.UnregisterSingle<Varkendel::IOwningCharacterCaches>(this);
  }
  // The world is given this object's address. A copy would never have been registered, yet its
  // destructor would unregister itself.
  FakeClientServices(const FakeClientServices&) = delete;
  FakeClientServices& operator=(const FakeClientServices&) = delete;

  void ShowDisconnectDialog(Engine::DisconnectReason reason, const std::string& extraData) override {
    dialogs.push_back({reason, extraData});
  }
  bool ForceOwningCharacterMakeCaches() override {
    // Clearing `hasOwningCharacter` plays a client whose character isn't there yet: the caller
    // gets false and nothing is counted.
    if (!hasOwningCharacter) return false;
    ++makeCachesCalls;
    return true;
  }

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
