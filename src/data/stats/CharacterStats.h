#pragma once

#include <string>

class ITextTarget;

// The flat character numbers of the RPG layer. Add and the two products combine the first
// fifteen fields, then run the "Add", "Multiply" and "MultiplyStats" extension hooks; armor is a
// legacy value that validation moves into the armor lists, so it is never combined.
struct CharacterStats {
  float hp = 0;
  float mp = 0;
  float accuracy = 0;
  float evasion = 0;
  float criRate = 0;
  float criDmgRate = 0;
  float blockRate = 0;
  float blockDmgRate = 0;
  float moveSpeed = 0;
  float atkSpeed = 0;
  float weightLimit = 0;
  float slotLimit = 0;
  float stamina = 0;
  float food = 0;
  float water = 0;
  float armor = 0;
  float testStats = 0;

  static const CharacterStats Empty;

  CharacterStats Add(const CharacterStats& b) const;
  CharacterStats Multiply(float multiplier) const;
  CharacterStats MultiplyStats(const CharacterStats& b) const;

  friend CharacterStats operator+(const CharacterStats& a, const CharacterStats& b) { return a.Add(b); }
  friend CharacterStats operator*(const CharacterStats& a, float multiplier) { return a.Multiply(multiplier); }
  friend CharacterStats operator*(const CharacterStats& a, const CharacterStats& b) { return a.MultiplyStats(b); }

  // The hooks the record answers itself: they carry testStats through the three operations.
  CharacterStats DevExtDemo_Add(CharacterStats b);
  CharacterStats DevExtDemo_Multiply(float multiplier);
  CharacterStats DevExtDemo_MultiplyStats(CharacterStats b);
  // Registers the three above once; the operations call it before their first firing.
  static void RegisterOwnHooks();

  // The stat line formats, composite formats with the number text as {0}: the translations of
  // the terms below in the current world's language (the term itself where there is none).
  struct TextFormats {
    std::string hp, mp, accuracy, evasion, criRate, criDmgRate, blockRate, blockDmgRate, weightLimit, slotLimit,
        moveSpeed, atkSpeed, stamina, food, water;
    static TextFormats Translated();
  };
  struct TextTerms {
    static constexpr const char* hp = "_Health:";
    static constexpr const char* mp = "_Energy:";
    static constexpr const char* accuracy = "_Accuracy:";
    static constexpr const char* evasion = "_Evasion:";
    static constexpr const char* criRate = "_Critical damage rate:";
    static constexpr const char* criDmgRate = "_Critical damage:";
    static constexpr const char* blockRate = "_Block rate:";
    static constexpr const char* blockDmgRate = "_Block damage:";
    static constexpr const char* weightLimit = "_Weight:";
    static constexpr const char* slotLimit = "_Slots:";
    static constexpr const char* moveSpeed = "_Move speed:";
    static constexpr const char* atkSpeed = "_Attack speed:";
    static constexpr const char* stamina = "_Stamina:";
    static constexpr const char* food = "_Hunger:";
    static constexpr const char* water = "_Thirst:";
  };
  // Where a window shows one stat's line (its text wrapper); absent ones are skipped.
  struct TextTargets {
    ITextTarget *hp = nullptr, *mp = nullptr, *armor = nullptr, *accuracy = nullptr, *evasion = nullptr,
                *criRate = nullptr, *criDmgRate = nullptr, *blockRate = nullptr, *blockDmgRate = nullptr,
                *moveSpeed = nullptr, *atkSpeed = nullptr, *weightLimit = nullptr, *slotLimit = nullptr,
                *stamina = nullptr, *food = nullptr, *water = nullptr;
  };
  // The lines of the non-zero stats joined by "\n", each the stat's translated format with the
  // number grouped by spaces. Each present target gets its line, also for a zero value; there is
  // no armor line, so that target is never set.
  static std::string GetText(const CharacterStats& data, bool isRate, bool isBonus, const TextTargets& targets);
  static std::string GetText(const CharacterStats& data, bool isRate, bool isBonus);

  template <class V>
  void Fields(V& v) {
    v("hp", hp);
    v("mp", mp);
    v("accuracy", accuracy);
    v("evasion", evasion);
    v("criRate", criRate);
    v("criDmgRate", criDmgRate);
    v("blockRate", blockRate);
    v("blockDmgRate", blockDmgRate);
    v("moveSpeed", moveSpeed);
    v("atkSpeed", atkSpeed);
    v("weightLimit", weightLimit);
    v("slotLimit", slotLimit);
    v("stamina", stamina);
    v("food", food);
    v("water", water);
    v("armor", armor);
    v("testStats", testStats);
  }
};
