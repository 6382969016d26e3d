#pragma once

#include <string>

#include "entities/character/CharacterEntity.h"
#include "support/DriveModelRecorder.h"
#include "support/EntityTemplates.h"
#include "support/TestCarEntity.h"

namespace CharacterTest {

// A character with a drive-model recorder and a recording movement, as the player template has.
inline TestSupport::EntityTemplate CharacterTemplate() {
  return TestSupport::EntityTemplate{"Character", [](Engine::GameObject& go) {
                                       go.AddComponent<Varkendel::CharacterEntity>();
                                       go.AddComponent<TestSupport::DriveModelRecorder>();
                                       go.AddComponent<TestSupport::RecordingMovement>();
                                     }};
}

// A two-seat car whose seats have their boarding transforms.
inline TestSupport::EntityTemplate TwoSeatCarTemplate() {
  return TestSupport::EntityTemplate{"TwoSeatCar", [](Engine::GameObject& go) {
                                       auto* car = go.AddComponent<TestSupport::TestCarEntity>();
                                       car->SetSeatCount(2);
                                       car->AddSeatTransforms();
                                     }};
}

inline TestSupport::DriveModelRecorder* DriveOf(Varkendel::CharacterEntity* c) {
  return c->GetGameObject().GetComponent<TestSupport::DriveModelRecorder>();
}

}  // namespace CharacterTest
