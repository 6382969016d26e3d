#pragma once

#include <string>

#include "definitions/core/IGMCommandHost.h"

namespace Varkendel {

// What the party, guild and chat rules ask of a live player character beyond its stored record
// (ISessionPlayerCharacter): the guild name it shows as its second title, whether it is linked
// to a dealing partner (a trade or a pending party or guild invitation) and its game-master
// level. The player character entity implements it.
class ISocialPlayerCharacter : public IGMCommandUser {
 public:
  virtual std::string GuildName() const = 0;
  virtual void SetGuildName(const std::string& value) = 0;
  virtual bool HasDealingCharacter() const = 0;

 protected:
  ~ISocialPlayerCharacter() override = default;
};

}  // namespace Varkendel
