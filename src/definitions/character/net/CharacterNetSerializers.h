#pragma once

#include <memory>

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterHotkey.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterQuest.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/net/CharacterNetForm.h"
#include "engine/net/NetSerializer.h"

// The engine's generic network form for shared element records, so that synced lists and fields
// of them speak the element forms. A null element is sent as the empty record; every read makes
// a new record. Items and weapon sets are written for the writer's receiver (owner fields only
// to the owner).
template <class T>
concept CharacterNetElement = requires(Engine::NetWriter& w, Engine::NetReader& r, const T& c, T& m) {
  CharacterNetForm::Write(w, c);
  CharacterNetForm::Read(r, m);
};

template <class T>
  requires CharacterNetElement<T>
struct Engine::NetSerializer<std::shared_ptr<T>> {
  static void Write(NetWriter& w, const std::shared_ptr<T>& v) {
    if constexpr (std::is_same_v<T, CharacterItem> || std::is_same_v<T, EquipWeapons>) {
      CharacterNetForm::WriteForReceiver(w, v ? *v : EmptyOf());
    } else {
      CharacterNetForm::Write(w, v ? *v : EmptyOf());
    }
  }
  static std::shared_ptr<T> Read(NetReader& r) {
    auto v = std::make_shared<T>();
    CharacterNetForm::Read(r, *v);
    return v;
  }

 private:
  static const T& EmptyOf() {
    if constexpr (std::is_same_v<T, EquipWeapons>) {
      static const EquipWeapons empty;  // weapon sets have no shared empty record
      return empty;
    } else {
      return T::Empty();
    }
  }
};
