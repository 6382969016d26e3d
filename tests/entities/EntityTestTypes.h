#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/utils/DevExtUtils.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/entity/BaseGameEntityComponent.h"
#include "support/EntityTemplates.h"

namespace EntityTest {

// Each world's record of what its entities did, in order.
struct OrderLog {
  std::vector<std::string> lines;
};

inline OrderLog* LogOf(const Engine::Component& c) { return c.GetWorld().Single<OrderLog>(); }
inline void Note(const Engine::Component& c, const std::string& line) {
  if (OrderLog* log = LogOf(c)) log->lines.push_back(line);
}

// An entity whose permissions a test sets, and that logs its hooks to its world's OrderLog.
class TestEntity : public Varkendel::BaseGameEntity {
 public:
  bool canMove = true, canSprint = true, canCrouch = true, canCrawl = true;
  bool disableSecondComponentOnAwake = false;
  int updates = 0;
  bool updatedThisFrame = false;
  std::vector<std::string> ownerHellos;

  // The named hooks are fixed at their first firing for a type: registered before any instance.
  TestEntity() { RegisterHooks(); }

  bool CanMove() const override { return canMove; }
  bool CanSprint() const override { return canSprint; }
  bool CanCrouch() const override { return canCrouch; }
  bool CanCrawl() const override { return canCrawl; }

  // A to-owner call of the convention: CallOwnerHello runs TargetHello on the owning client.
  void CallOwnerHello(const std::string& text) { Call("TargetHello", text); }
  void TargetHello(const std::string& text) { ownerHellos.push_back(text); }
  void RegisterRemoteCalls(Engine::RemoteCalls& calls) override {
    BaseGameEntity::RegisterRemoteCalls(calls);
    calls.ToOwner("TargetHello", &TestEntity::TargetHello);
  }

  // Lets a test write the passenger record as the server's seating does.
  void WritePassengerRecord(const Varkendel::PassengingVehicle& record) { SetPassengingVehicleRecord(record); }

  static void RegisterHooks() {
    static std::once_flag once;
    std::call_once(once, [] {
      Varkendel::DevExtUtils::AddInstance<TestEntity>("Awake", &TestEntity::HookAwake);
      Varkendel::DevExtUtils::AddInstance<TestEntity>("OnDestroy", &TestEntity::HookOnDestroy);
    });
  }

 protected:
  void EntityAwake() override;
  void EntityStart() override { Note(*this, "Entity.EntityStart"); }
  void EntityUpdate() override {
    BaseGameEntity::EntityUpdate();
    ++updates;
    updatedThisFrame = true;
    Note(*this, "Entity.EntityUpdate");
  }
  void EntityLateUpdate() override {
    BaseGameEntity::EntityLateUpdate();
    updatedThisFrame = false;
    Note(*this, "Entity.EntityLateUpdate");
  }
  void EntityFixedUpdate() override { Note(*this, "Entity.EntityFixedUpdate"); }
  void EntityOnDestroy() override {
    BaseGameEntity::EntityOnDestroy();
    Note(*this, "Entity.EntityOnDestroy");
  }
  void UpdateCarMounting() override { Note(*this, "Entity.UpdateCarMounting"); }

 private:
  void HookAwake() { Note(*this, "Hook.Awake"); }
  void HookOnDestroy() { Note(*this, "Hook.OnDestroy"); }
};

// A component that logs each hook under its name.
template <char Tag>
class LoggingComponent : public Varkendel::BaseGameEntityComponent<Varkendel::BaseGameEntity> {
 public:
  void EntityAwake() override { Log("EntityAwake"); }
  void EntityStart() override { Log("EntityStart"); }
  void EntityUpdate() override { Log("EntityUpdate"); }
  void EntityLateUpdate() override { Log("EntityLateUpdate"); }
  void EntityFixedUpdate() override { Log("EntityFixedUpdate"); }
  void EntityOnDestroy() override { Log("EntityOnDestroy"); }

 protected:
  void ComponentOnEnable() override { Log("Enable"); }
  void ComponentOnDisable() override { Log("Disable"); }

 private:
  void Log(const char* what) { Note(*this, std::string(1, Tag) + "." + what); }
};
using ComponentA = LoggingComponent<'A'>;
using ComponentB = LoggingComponent<'B'>;

inline void TestEntity::EntityAwake() {
  Note(*this, "Entity.EntityAwake");
  if (disableSecondComponentOnAwake)
    if (auto* b = GetGameObject().GetComponent<ComponentB>()) b->SetComponentEnabled(false);
}

// An entity with a model and a recording movement (the usual shape of a character).
inline TestSupport::EntityTemplate MoverTemplate(
    const std::string& name = "Mover", Varkendel::MovementSecure mode = Varkendel::MovementSecure::NotSecure) {
  return TestSupport::EntityTemplate{name, [mode](Engine::GameObject& go) {
                                       go.AddComponent<TestSupport::RecordingModel>();
                                       go.AddComponent<TestSupport::RecordingMovement>();
                                       go.AddComponent<TestEntity>()->movementSecure = mode;
                                     }};
}

}  // namespace EntityTest
