#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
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

  // Inline, as a cache rebuild combines hundreds of times: the fifteen fields, then the hook's
  // work done here when its list holds only the record's own method, else the list.
  // The fifteen fields the three operations combine before their hooks run (all but armor and
  // testStats, which the record's own hooks carry), in place.
  void AddCombined(const CharacterStats& b) {
    hp += b.hp;
    mp += b.mp;
    accuracy += b.accuracy;
    evasion += b.evasion;
    criRate += b.criRate;
    criDmgRate += b.criDmgRate;
    blockRate += b.blockRate;
    blockDmgRate += b.blockDmgRate;
    moveSpeed += b.moveSpeed;
    atkSpeed += b.atkSpeed;
    weightLimit += b.weightLimit;
    slotLimit += b.slotLimit;
    stamina += b.stamina;
    food += b.food;
    water += b.water;
  }
  void ScaleCombined(float m) {
    hp *= m;
    mp *= m;
    accuracy *= m;
    evasion *= m;
    criRate *= m;
    criDmgRate *= m;
    blockRate *= m;
    blockDmgRate *= m;
    moveSpeed *= m;
    atkSpeed *= m;
    weightLimit *= m;
    slotLimit *= m;
    stamina *= m;
    food *= m;
    water *= m;
  }
  void TimesCombined(const CharacterStats& b) {
    hp *= b.hp;
    mp *= b.mp;
    accuracy *= b.accuracy;
    evasion *= b.evasion;
    criRate *= b.criRate;
    criDmgRate *= b.criDmgRate;
    blockRate *= b.blockRate;
    blockDmgRate *= b.blockDmgRate;
    moveSpeed *= b.moveSpeed;
    atkSpeed *= b.atkSpeed;
    weightLimit *= b.weightLimit;
    slotLimit *= b.slotLimit;
    stamina *= b.stamina;
    food *= b.food;
    water *= b.water;
  }
  CharacterStats Add(const CharacterStats& b) const {
    CharacterStats r = *this;
    r.AddCombined(b);
    if (!OnlyOwnHooks(Combiner::Add)) return AddHooked(r, b);
    r.testStats += b.testStats;
    return r;
  }
  CharacterStats Multiply(float multiplier) const {
    CharacterStats r = *this;
    r.ScaleCombined(multiplier);
    if (!OnlyOwnHooks(Combiner::Multiply)) return MultiplyHooked(r, multiplier);
    r.testStats *= multiplier;
    return r;
  }
  CharacterStats MultiplyStats(const CharacterStats& b) const {
    CharacterStats r = *this;
    r.TimesCombined(b);
    if (!OnlyOwnHooks(Combiner::MultiplyStats)) return MultiplyStatsHooked(r, b);
    r.testStats *= b.testStats;
    return r;
  }

  friend CharacterStats operator+(const CharacterStats& a, const CharacterStats& b) { return a.Add(b); }
  friend CharacterStats operator*(const CharacterStats& a, float multiplier) { return a.Multiply(multiplier); }
  friend CharacterStats operator*(const CharacterStats& a, const CharacterStats& b) { return a.MultiplyStats(b); }

  // The hooks the record answers itself: they carry testStats through the three operations.
  CharacterStats DevExtDemo_Add(CharacterStats b);
  CharacterStats DevExtDemo_Multiply(float multiplier);
  CharacterStats DevExtDemo_MultiplyStats(CharacterStats b);
  // Registers the three above once; the operations call it before their first firing.
  static void RegisterOwnHooks();

  enum class Combiner : uint8_t { Add = 0, Multiply = 1, MultiplyStats = 2 };
  // Whether the combiner's hook list (fixed at its first firing) holds only the record's own
  // method; the first call makes the list.
  static bool OnlyOwnHooks(Combiner combiner) {
    const uint8_t state = combinerStates_[static_cast<size_t>(combiner)].load(std::memory_order_acquire);
    return state != 0 ? state == kOwnOnly : ResolveCombiner(combiner);
  }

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

 private:
  static constexpr uint8_t kOwnOnly = 1, kHooked = 2;  // 0: not made yet
  static bool ResolveCombiner(Combiner combiner);
  // The sum or product `r` passed through the combiner's hook list.
  static CharacterStats AddHooked(const CharacterStats& r, const CharacterStats& b);
  static CharacterStats MultiplyHooked(const CharacterStats& r, float multiplier);
  static CharacterStats MultiplyStatsHooked(const CharacterStats& r, const CharacterStats& b);
  static inline std::atomic<uint8_t> combinerStates_[3] = {};
};
