/*
 * Puts itself into the world as the IGraphicsDeviceQuery single on construction and takes itself
 * out on destruction, so the world must outlive it.
 */
#pragma once

// The graphics-device query of a session, as a single of one world.

#include "engine/core/World.h"
#include "net/interest/IGraphicsDeviceQuery.h"

namespace TestSupport {

class FakeGraphicsDevice : public Porvane::IGraphicsDeviceQuery {
 public:
  FakeGraphicsDevice(Engine::World& world, bool nullDevice) : world_(world), nullDevice_(nullDevice) {
    world.RegisterSingle<Porvane::IGraphicsDeviceQuery>(this);
  }
  ~FakeGraphicsDevice() { world_.UnregisterSingle<Porvane::IGraphicsDeviceQuery>(this); }
  // The world is registered with this object's address, and a copy would unregister on destruction
  // without ever having registered.
  FakeGraphicsDevice(const FakeGraphicsDevice&) = delete;
  FakeGraphicsDevice& operator=(const FakeGraphicsDevice&) = delete;

  bool IsNullDevice() const override { return nullDevice_; }

 private:
  Engine::World& world_;
  bool nullDevice_;
};

}  // namespace TestSupport
