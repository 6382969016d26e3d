/*
 * Turns each controller request into one line of text in `calls`, oldest first, so a test can
 * compare what a controller asked for with plain strings. The object registers itself as the
 * world's IControllerRequests when it is made and withdraws in its destructor, so the world must
 * outlive it. Nothing is carried out: a request leaves only its line.
 */
#pragma once

#include <string>
#include <vector>

#include "control/controller/IControllerRequests.h"
#include "engine/core/World.h"

namespace TestSupport {

// Stands in for the player's NPC, warp and building requests until the player entity sends
// them: each is recorded as a line naming the request and its target.
class RecordingControllerRequests : public Varkendel::IControllerRequests {
 public:
  std::vector<std::string> calls;

  explicit RecordingControllerRequests(Engine::World& world) : world_(world) {
    world_.RegisterSingle<Varkendel::IControllerRequests>(this);
  }
  ~RecordingControllerRequests() override { world_.UnregisterSingle<Varkendel::IControllerRequests>(this); }
  // The world is given this object's address, and a copy's destructor would unregister the
  // interface a second time.
  RecordingControllerRequests(const RecordingControllerRequests&) = delete;
  RecordingControllerRequests& operator=(const RecordingControllerRequests&) = delete;

  void NpcActivate(uint32_t id) override { Add("NpcActivate", id); }
  void EnterWarp(uint32_t id) override { Add("EnterWarp", id); }
  // Only the slot is noted, as in "ConstructBuilding(slot 3)"; position, rotation and the last id
  // are dropped, so a test can't check them here.
  void ConstructBuilding(int16_t itemIndex, const Engine::Vector3&, const Engine::Quaternion&, uint32_t) override {
    calls.push_back("ConstructBuilding(slot " + std::to_string(itemIndex) + ")");
  }
  void DestroyBuilding(uint32_t id) override { Add("DestroyBuilding", id); }
  void SetBuildingPassword(uint32_t id, const std::string& pin) override { Add("SetBuildingPassword", id, pin); }
  void LockBuilding(uint32_t id) override { Add("LockBuilding", id); }
  void UnlockBuilding(uint32_t id) override { Add("UnlockBuilding", id); }
  void OpenDoor(uint32_t id, const std::string& pin) override { Add("OpenDoor", id, pin); }
  void CloseDoor(uint32_t id) override { Add("CloseDoor", id); }
  void OpenStorage(uint32_t id, const std::string& pin) override { Add("OpenStorage", id, pin); }

 private:
  void Add(const char* what, uint32_t id) { calls.push_back(std::string(what) + "(" + std::to_string(id) + ")"); }
  // The quotes keep an empty pin visible: id 7 with pin "12" reads OpenDoor(7,"12"), with no pin
  // OpenDoor(7,"").
  void Add(const char* what, uint32_t id, const std::string& pin) {
    calls.push_back(std::string(what) + "(" + std::to_string(id) + ",\"" + pin + "\")");
  }
  Engine::World& world_;
};

}  // namespace TestSupport
