#pragma once

#include "engine/core/Ref.h"
#include "net/social/SocialCharacterData.h"

namespace Varkendel {

class BasePlayerCharacterEntity;

// The record a member entry shows: the member as its group holds it, and the member's live
// entity where a list has one (the social lists leave it empty).
struct UISocialCharacterData {
  SocialCharacterData socialCharacter;
  Engine::Ref<BasePlayerCharacterEntity> characterEntity;

  UISocialCharacterData() = default;
  explicit UISocialCharacterData(SocialCharacterData member) : socialCharacter(std::move(member)) {}
};

}  // namespace Varkendel
